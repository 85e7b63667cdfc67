/*
 * Supplies, for each information text, the file, the collecting window and text box, the icon and
 * the title. It reads such a file item by item through SequentialFiles and shows the result in a
 * message box. showInformation resolves the path against the install drive, calls readInformation,
 * and turns each failure status into a message that names the file. On success the reading is
 * appended to the caller's string, so a text box that already holds an earlier reading grows with
 * each showing.
 */
#include "workspace/info_text.h"

#include <QDir>

#include "workspace/drive.h"
#include "workspace/sequential_files.h"

namespace vorn {

namespace InfoUses {
InfoUse tabrixInfo() {
    return {QStringLiteral("\\VORN\\Text\\TabrixInfo.txt"), QStringLiteral("frmTabrixInfo"),
            QStringLiteral("txtInfo1"), Icon::Information, QStringLiteral("Tabrix Information")};
}
InfoUse disclaimer() {
    return {QStringLiteral("\\VORN\\Text\\Disclaimer.txt"), QStringLiteral("frmDisclaimer"),
            QStringLiteral("Text1"), Icon::Exclamation, QStringLiteral("Tabrix Disclaimer")};
}
// An empty title here and in the entries below leaves the message box to use the application's
// title.
InfoUse summaryStatistics() {
    return {QStringLiteral("C:\\VORN\\Text\\SummaryInfo.txt"),
            QStringLiteral("frmSumInfo"),
            QStringLiteral("txtSum"),
            Icon::Information,
            {}};
}
InfoUse correlation() {
    return {QStringLiteral("C:\\VORN\\Text\\Correlation1.txt"),
            QStringLiteral("frmTestCInfo"),
            QStringLiteral("Correlate"),
            Icon::Information,
            {}};
}
InfoUse tTest() {
    return {QStringLiteral("C:\\VORN\\Text\\Gossett.txt"),
            QStringLiteral("frmTestMInfo"),
            QStringLiteral("txtGossett"),
            Icon::Information,
            {}};
}
InfoUse anova() {
    return {QStringLiteral("C:\\VORN\\Text\\Fisher.txt"),
            QStringLiteral("frmTestFInfo"),
            QStringLiteral("txtFisher"),
            Icon::Information,
            {}};
}
InfoUse merlin() {
    return {QStringLiteral("\\VORN\\Text\\Merlin.txt"),
            QStringLiteral("frmMerlinInfo"),
            QStringLiteral("txtMerlin"),
            Icon::Information,
            {}};
}
InfoUse cashFlow() {
    return {QStringLiteral("\\VORN\\Text\\CashInfo.txt"),
            QStringLiteral("frmCashInfo"),
            QStringLiteral("txtCashInfo"),
            Icon::Information,
            {}};
}
InfoUse randomSets() {
    return {QStringLiteral("C:\\VORN\\Text\\Random.txt"), QStringLiteral("frmRandomInfo"),
            QStringLiteral("txtRandom"), Icon::Information,
            QStringLiteral("Random Table Information")};
}
InfoUse primes() {
    return {QStringLiteral("C:\\VORN\\Text\\Primes.txt"), QStringLiteral("frmPrimeInfo"),
            QStringLiteral("txtPrime"), Icon::Information,
            QStringLiteral("Prime Table Information")};
}
InfoUse passKey() {
    return {QStringLiteral("C:\\VORN\\Text\\PassKey.txt"),
            QStringLiteral("frmPassKeyInfo"),
            QStringLiteral("txtPasskey"),
            Icon::Information,
            {}};
}
InfoUse gettingStarted() {
    return {QStringLiteral("\\vorn\\text\\GetStart.txt"), QStringLiteral("frmHELP"),
            QStringLiteral("txtHelpText"), Icon::Information,
            QStringLiteral("Getting Started with Tabrix")};
}
}  // namespace InfoUses

// File number 2 serves the whole reading; when the open fails, Unopened is returned before
// anything is read, with nothing to close.
InfoReading readInformation(const QString& localPath, SequentialFiles& files) {
    static const QString kEndItem = QStringLiteral("<EOF>");
    InfoReading reading;
    try {
        files.openInput(2, localPath);
    } catch (const FileError&) {
        reading.status = InfoReading::Unopened;
        return reading;
    }
    try {
        QString item;
        // The "<EOF>" item itself is appended before the loop ends: the items "A" and "<EOF>" give
        // "A\r\n<EOF>\r\n".
        do {
            item = files.inputItem(2);
            reading.text += item;
            reading.text += QStringLiteral("\r\n");
        } while (item != kEndItem);
    } catch (const FileError&) {
        // A read error, including running out of items before "<EOF>", discards everything read so
        // far.
        reading = {InfoReading::Incomplete, {}};
    }
    // Reached after both a full and an incomplete reading, so the file is closed in either case.
    files.close(2);
    return reading;
}

bool showInformation(const InfoUse& use, QString& text, const Drive& drive, SequentialFiles& files,
                     Services& services) {
    const QString localPath = drive.resolve(use.path);
    // Native separators are used only in the messages; the file is read through localPath.
    const QString shownPath = QDir::toNativeSeparators(localPath);
    const InfoReading reading = readInformation(localPath, files);
    if (reading.status == InfoReading::Unopened) {
        services.msgBox(
            QStringLiteral("The information file %1 could not be opened.").arg(shownPath),
            Buttons::Ok, Icon::Exclamation, use.title);
        return false;
    }
    if (reading.status == InfoReading::Incomplete) {
        services.msgBox(QStringLiteral("The information file %1 is incomplete: it does not end "
                                       "with the line <EOF>.")
                            .arg(shownPath),
                        Buttons::Ok, Icon::Exclamation, use.title);
        return false;
    }
    // Appended only after a full reading, so a failure leaves the caller's text untouched; the box
    // then shows the whole text, earlier contents included.
    text += reading.text;
    services.msgBox(text, Buttons::Ok, use.icon, use.title);
    return true;
}

}  // namespace vorn
