#pragma once

#include <QHash>
#include <QString>

#include "workspace/services.h"

namespace vorn {

class Drive;
class SequentialFiles;

// One place that shows an information text: the file, the hidden window and text box that
// collect it, and how the message box presents it.
struct InfoUse {
    QString path;     // Windows path below the install drive
    QString window;   // the collecting window, e.g. "frmTabrixInfo"
    QString textBox;  // its text box, e.g. "txtInfo1"
    Icon icon;
    QString title;  // empty: the application's title
};

namespace InfoUses {
InfoUse tabrixInfo();
InfoUse disclaimer();
InfoUse summaryStatistics();
InfoUse correlation();
InfoUse tTest();
InfoUse anova();
InfoUse merlin();
InfoUse cashFlow();
InfoUse randomSets();
InfoUse primes();
InfoUse passKey();
InfoUse gettingStarted();
}  // namespace InfoUses

// The collecting windows: created at their first use and kept for the whole run, so their text
// boxes keep what was read and a second reading appends to it.
class InfoWindows {
public:
    QString& textBox(const QString& window) { return texts_[window]; }
    bool isLoaded(const QString& window) const { return texts_.contains(window); }

private:
    QHash<QString, QString> texts_;
};

// The text of an information file: its items up to the item "<EOF>" (included), each followed
// by CR LF. A file that cannot be opened, or ends before "<EOF>", gives its failure instead.
struct InfoReading {
    enum Status { Read, Unopened, Incomplete };
    Status status = Read;
    QString text;
};
InfoReading readInformation(const QString& localPath, SequentialFiles& files);

// Reads the file item by item up to the item "<EOF>" (included), appending each item and CR LF
// to text, then shows the whole text in a message box. A missing file or one without "<EOF>"
// leaves text as it was and shows a message naming the file instead. Returns whether the text
// was shown.
bool showInformation(const InfoUse& use, QString& text, const Drive& drive, SequentialFiles& files,
                     Services& services);

}  // namespace vorn
