#pragma once

#include <QString>
#include <QStringList>

class QImage;

namespace vorn {

class Services;

// The font of the lines that follow. The face is always the printer's fixed-pitch face, so
// listings padded with blanks line up on paper as they do in the text.
struct PrintFont {
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool operator==(const PrintFont&) const = default;
};

// The printer as the windows use it: lines of text, pages and pictures go into one document,
// which the printer receives when it is ended. The first output after an end starts a new
// document. Every failure is raised as a ServiceError; the document begun is then still open
// and the caller drops it with abortDocument().
class Printer {
public:
    virtual ~Printer() = default;

    virtual PrintFont font() const = 0;
    virtual void setFont(const PrintFont& font) = 0;
    // Prints the text and ends the line. A line break inside the text (CR LF, LF or CR) starts
    // a new line there, so a text ending in CR LF is followed by an empty line.
    virtual void printLine(const QString& text) = 0;
    virtual void newPage() = 0;
    // A picture of a window, scaled down where needed to fit the page.
    virtual void printPicture(const QImage& picture) = 0;
    // Hands the document over. Answers the file it was written to, or empty text when a
    // printer took it (or nothing had been printed).
    virtual QString endDocument() = 0;
    // Drops the document begun, whatever state a failure left it in.
    virtual void abortDocument() noexcept = 0;
};

// The lines a text passed to printLine() comes out as.
QStringList printedLines(const QString& text);

// Ends the printer's document; when it went into a file rather than to a printer, the user is
// told where to find it. Raises ServiceError as endDocument() does.
void finishDocument(Services& services);

}  // namespace vorn
