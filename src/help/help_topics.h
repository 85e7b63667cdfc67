#pragma once

#include <QString>
#include <vector>

namespace vorn {

struct Session;

// One entry of the help window's topic list and the text file it shows.
struct HelpTopic {
    QString topic;  // as the list shows it
    QString path;   // Windows path on the current drive
};

// What the help window (frmHELP) does, apart from its widgets. Every reading ends by closing
// the window, so each text is read into a fresh window and nothing accumulates.
namespace HelpTopics {

// The 38 topics in list order: the list index chooses the file.
const std::vector<HelpTopic>& topics();
QString editingGuidePath();
// The one line the hidden topic text box starts with, so every topic's message begins with it.
QString helpOnStart();

// Topic reading: appends the file's items, each followed by CR LF, up to and including the
// item "<EOF>", to `helpOn`, shows the whole text titled "Tabrix Help" and closes the help
// window. A missing file, or one without "<EOF>", shows a message naming it instead.
void readTopicFile(Session& session, const QString& path, QString& helpOn);

// A click on topic `index`: reads its file, then the help window comes back freshly loaded, its
// topic list hidden again. An index outside the list does nothing.
void showTopic(Session& session, int index, QString& helpOn);
// "Editing the Database": the editing guide; the help window stays closed afterwards.
void editingTheDatabase(Session& session, QString& helpOn);
// "Getting_Started": the getting-started text by the information-window pattern into the
// window's visible text box, titled "Getting Started with Tabrix"; then the window closes.
void gettingStarted(Session& session, QString& helpText);
// OK and Cancel.
void close(Session& session);

}  // namespace HelpTopics

}  // namespace vorn
