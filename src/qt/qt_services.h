#pragma once

#include <QString>
#include <memory>

#include "qt/progress_display.h"
#include "workspace/services.h"

class QPrinter;

namespace vorn {

class QtPrinter;

// The services on the desktop: Qt dialogs, the desktop's URL handler, detached processes, the
// registry stand-in file, the printer and the override cursor.
class QtServices : public Services {
public:
    // registryPath: the local path of the registry stand-in file. printFolder: where printouts
    // are written as PDF files when no printer is installed (the user's documents folder when
    // empty).
    explicit QtServices(QString registryPath, QString printFolder = {});
    ~QtServices() override;

    int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
    std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                  const QStringList& items) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const FontChoice& current) override;
    std::optional<OleColor> colorDialog(OleColor current) override;
    bool printerSetupDialog(const QString& title) override;
    Printer& printer() override;
    bool shellExecute(const QString& target) override;
    bool startProgram(const QString& commandLine, WindowStyle style) override;
    std::optional<QString> registryRead(const QString& key, const QString& valueName) override;
    QString userName() override;
    void setBusy(bool busy) override;
    void progress(qint64 done, qint64 total) override;

    // The dialog that shows a long operation's progress.
    ProgressDisplay& progressDisplay() { return progress_; }

    // The device the set-up dialog configures: the system's default printer when there is
    // one, otherwise PDF output.
    QPrinter& printerDevice();

private:
    QtPrinter& desktopPrinter();

    std::optional<QString> chooseFile(const FileDialogRequest& request, int acceptMode);
    std::optional<QString> askForText(const QString& prompt, const QString& title,
                                      const QString& defaultText, int echoMode);

    QString registryPath_;
    QString printFolder_;
    QString lastDirectory_;
    bool busy_ = false;
    ProgressDisplay progress_;
    std::unique_ptr<QPrinter> device_;  // outlives the printer that draws on it
    std::unique_ptr<QtPrinter> printer_;
};

// The title a message box or input box shows when none is given.
QString applicationTitle();

}  // namespace vorn
