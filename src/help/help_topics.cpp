/*
 * Supports the help window. It keeps a fixed list that pairs each topic's displayed text with a
 * text file under \vorn\text\. Its readers call showInformation with the help window's form, text
 * box, icon and title, and they change the caller's string in place. After that they unload the
 * window through session.windows. A topic then shows the window again; the editing guide and the
 * getting-started text leave it closed.
 */
#include "help/help_topics.h"

#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn::HelpTopics {

namespace {

// The topics' texts keep their spellings ("Column(Add Right}", "Matk(Remove)"): they are what
// the users of earlier versions look for.
HelpTopic topic(const char* text, const char* file) {
    // The topic text is converted as Latin-1, and the path is the file name appended to the
    // backslash folder.
    return {QString::fromLatin1(text), QStringLiteral("\\vorn\\text\\") + QLatin1String(file)};
}

// Bundles the path with the help form's name, its hidden text box, the information icon and the
// title for showInformation.
InfoUse topicUse(const QString& path) {
    return {path, QStringLiteral("frmHELP"), QStringLiteral("txtHelpOn"), Icon::Information,
            QStringLiteral("Tabrix Help")};
}

}  // namespace

const std::vector<HelpTopic>& topics() {
    // The list is static and built once. Its order matters: the window lists the topics in this
    // order, and showTopic picks the file by the clicked row's index.
    static const std::vector<HelpTopic> list{
        topic("About", "about.txt"),
        topic("All  Input File Formats", "ASCIIIn.txt"),
        topic("ASCII Output File Format", "ASCIIOut.txt"),
        topic("Auto ID Records", "AutoID.txt"),
        topic("Bookmark", "Bookmark.txt"),
        topic("Column(Add Left)", "ColAddL.txt"),
        topic("Column(Add Right}", "ColAddR.txt"),
        topic("Column(Copy)", "ColCopy.txt"),
        topic("Column(Cut)", "ColCut.txt"),
        topic("Column(Delete)", "ColDel.txt"),
        topic("Column(paste)", "ColPaste.txt"),
        topic("EDIT", "Edit.txt"),
        topic("File", "File.txt"),
        topic("Find", "Find.txt"),
        topic("General Description", "GDescrip.txt"),
        topic("Getting Started", "GetStart.txt"),
        topic("Home", "Home.txt"),
        topic("Keyboard Input", "KeyIn.txt"),
        topic("Mark", "mark.txt"),
        topic("Mark(set)", "markset.txt"),
        topic("Matk(Remove)", "markremo.txt"),
        topic("Restore Bookmarked Matrix", "RBook.txt"),
        topic("Restore Field ID's", "Rfids.txt"),
        topic("Restore Initial Matrix", "RInitial.txt"),
        topic("Restore Row ID's", "RRids.txt"),
        topic("Row(Add after)", "AddRowA.txt"),
        topic("Row(Add Before)", "AddRowB.txt"),
        topic("Row(Copy)", "RowCopy.txt"),
        topic("Row(Cut)", "RowCut.txt"),
        topic("Row(Delete)", "RowDelet.txt"),
        topic("Row(Paste)", "RowPaste.txt"),
        topic("Save File", "SAVE.txt"),
        topic("Setup", "Setup.txt"),
        topic("Show", "Show.txt"),
        topic("Snapshot", "Snapshot.txt"),
        topic("Sort", "Sort.txt"),
        topic("Unmark", "Unmark.txt"),
        topic("VBA", "VBA.txt"),
    };
    return list;
}

QString editingGuidePath() {
    // The same file as the "EDIT" topic's entry.
    return QStringLiteral("\\vorn\\text\\Edit.txt");
}

QString helpOnStart() {
    // Ends in CR LF, so the first text read in starts on its own line.
    return QStringLiteral("Help on Zelt/Basic\r\n");
}

void readTopicFile(Session& session, const QString& path, QString& helpOn) {
    showInformation(topicUse(path), helpOn, session.drive, session.files, session.services);
    // The help window is unloaded only after the text has been shown.
    session.windows.unloadHelp();
}

void showTopic(Session& session, int index, QString& helpOn) {
    const auto& list = topics();
    // An index of −1 or of 38 and above returns before any reading, leaving `helpOn` and the
    // window as they were.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    readTopicFile(session, list[static_cast<std::size_t>(index)].path, helpOn);
    // readTopicFile has just unloaded the window, so this brings it back fresh.
    session.windows.showHelp();
}

void editingTheDatabase(Session& session, QString& helpOn) {
    // No showHelp here, so the window stays closed.
    readTopicFile(session, editingGuidePath(), helpOn);
}

void gettingStarted(Session& session, QString& helpText) {
    showInformation(InfoUses::gettingStarted(), helpText, session.drive, session.files,
                    session.services);
    session.windows.unloadHelp();
}

void close(Session& session) {
    session.windows.unloadHelp();
}

}  // namespace vorn::HelpTopics
