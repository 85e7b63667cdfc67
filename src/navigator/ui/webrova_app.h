#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "navigator/webrova_session.h"
#include "thoughts/thought_folder.h"
#include "workspace/drive.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"

namespace vorn {

class RecallWindow;
class SearchWindow;
class WebrovaWindow;

// The webrova program: its main window, and the recall and search windows it opens on the side.
// Only Exit ends it.
class WebrovaApp {
public:
    // services: the desktop's unless a stand-in is given.
    explicit WebrovaApp(const QString& driveRoot, std::unique_ptr<Services> services = nullptr);
    ~WebrovaApp();
    WebrovaApp(const WebrovaApp&) = delete;
    WebrovaApp& operator=(const WebrovaApp&) = delete;

    void start();

    WebrovaWindow* mainWindow() const { return main_.get(); }
    RecallWindow* recallWindow() const;
    SearchWindow* searchWindow() const;

    void openRecall();
    void closeRecall();
    void openSearch();
    void closeSearch();
    void exit();

private:
    Drive drive_;
    std::unique_ptr<Services> services_;
    SequentialFiles files_;
    ThoughtFolder thoughts_;
    WebrovaSession session_;
    std::unique_ptr<WebrovaWindow> main_;
    QPointer<RecallWindow> recall_;
    QPointer<SearchWindow> search_;
};

}  // namespace vorn
