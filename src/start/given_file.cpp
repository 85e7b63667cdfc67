/*
 * Opens a file named at start as if the user had picked it on the input source window. That window
 * is shown first. A Session that shares every part of the given one except its services is then
 * handed to the native loader or to the delimited importer, chosen by peeking at the file's head.
 * The services are wrapped so the open-file dialog returns the path without asking. Only a
 * successful load unloads the input source window.
 */
#include "start/given_file.h"

#include <QFile>
#include <algorithm>

#include "intake/delimited_import.h"
#include "intake/native_file.h"
#include "intake/native_format.h"
#include "start/start_actions.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// Enough of a file to see what it holds.
constexpr qint64 kHeadBytes = 4096;

// The desktop's services, except that the open-file dialog answers with the given file at once:
// the loaders run as if the user had chosen it there.
class GivenFileServices : public Services {
public:
    GivenFileServices(Services& desktop, QString path)
        : desktop_(desktop), path_(std::move(path)) {}

    // The request is ignored. Every open-file dialog the loaders ask for answers with the given
    // path, while all other members pass straight to the desktop services.
    std::optional<QString> openFileDialog(const FileDialogRequest&) override { return path_; }

    int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
        return desktop_.msgBox(text, buttons, icon, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        return desktop_.inputBox(prompt, title, defaultText);
    }
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override {
        return desktop_.passwordBox(prompt, title);
    }
    std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                  const QStringList& items) override {
        return desktop_.chooseItem(prompt, title, items);
    }
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override {
        return desktop_.saveFileDialog(request);
    }
    std::optional<FontChoice> fontDialog(const FontChoice& current) override {
        return desktop_.fontDialog(current);
    }
    std::optional<OleColor> colorDialog(OleColor current) override {
        return desktop_.colorDialog(current);
    }
    bool printerSetupDialog(const QString& title) override {
        return desktop_.printerSetupDialog(title);
    }
    Printer& printer() override { return desktop_.printer(); }
    bool shellExecute(const QString& target) override { return desktop_.shellExecute(target); }
    bool startProgram(const QString& commandLine, WindowStyle style) override {
        return desktop_.startProgram(commandLine, style);
    }
    std::optional<QString> registryRead(const QString& key, const QString& valueName) override {
        return desktop_.registryRead(key, valueName);
    }
    QString userName() override { return desktop_.userName(); }
    void setBusy(bool busy) override { desktop_.setBusy(busy); }
    void progress(qint64 done, qint64 total) override { desktop_.progress(done, total); }

private:
    Services& desktop_;
    QString path_;
};

}  // namespace

bool looksLikeNativeDatabase(const QString& path) {
    QFile file(path);
    // peek reads up to kHeadBytes without moving the read position, and a shorter file gives what
    // it has. A file that cannot be opened counts as not native, so it goes to the delimited
    // importer.
    return file.open(QIODevice::ReadOnly) && looksLikeNativeFile(file.peek(kHeadBytes));
}

bool openGivenFile(Session& session, const QString& path) {
    // The input source window is shown and typing blocked first, so a failed load leaves the user
    // on that window.
    StartActions::loadExistingDatabase(session);
    GivenFileServices given(session.services, path);
    // given must outlive withFile, which uses it as its services. Both last to the end of this
    // call.
    Session withFile{session.ws,    given,           session.drive,
                     session.files, session.windows, session.infoWindows};
    const bool loaded = looksLikeNativeDatabase(path)
                            ? loadNativeFile(withFile)
                            : importDelimitedText(withFile, DelimitedSource::ExcelCsv);
    if (loaded) {
        session.windows.unloadInputSource();
    }
    return loaded;
}

}  // namespace vorn
