#pragma once

#include <QString>
#include <memory>

#include "workspace/printer.h"
#include "workspace/text_columns.h"

class QPainter;
class QPrinter;

namespace vorn {

// The printer on the desktop. A document goes to the printer the device names; when it names
// none (no printer is installed, or the set-up dialog chose a file), it is written as a PDF: to
// the file the dialog chose, or else to a new file named by the date and time in the print
// folder.
class QtPrinter : public Printer {
public:
    QtPrinter(QPrinter& device, QString printFolder);
    ~QtPrinter() override;

    PrintFont font() const override { return font_; }
    void setFont(const PrintFont& font) override;
    void printLine(const QString& text) override;
    void newPage() override;
    void printPicture(const QImage& picture) override;
    QString endDocument() override;
    void abortDocument() noexcept override;

    // Points a device that writes PDF at a fresh file of the print folder, unless it already
    // writes to a file of the user's choosing; the set-up dialog then shows where output goes.
    void nameOutputFile();

private:
    bool writesFile() const;
    QPainter& document();
    void beginDocument();
    void startPage();
    void applyFont();
    void drawTextLine(const QString& line);
    void drawWord(const PlacedWord& word, double cell, double baseline);
    void drawLetters(const QString& letters, double x, double room, double baseline);
    void drawEmoji(const QString& emoji, double x, double room, double baseline);

    QPrinter& device_;
    QString printFolder_;
    PrintFont font_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0;      // where the next line starts, in device pixels from the page's top
    QString autoFile_;  // the file name this printer chose itself, if it chose one
};

}  // namespace vorn
