#pragma once

#include <QString>
#include <memory>

#include "workspace/services.h"

class QPrinter;

namespace vorn {

// The services on the desktop: Qt dialogs, the desktop's URL handler, detached processes, the
// registry stand-in file and the override cursor.
class QtServices : public Services {
public:
    // registryPath: the local path of the registry stand-in file.
    explicit QtServices(QString registryPath);
    ~QtServices() override;

    int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const FontChoice& current) override;
    std::optional<OleColor> colorDialog(OleColor current) override;
    bool printerSetupDialog() override;
    bool shellExecute(const QString& target) override;
    bool startProgram(const QString& commandLine, WindowStyle style) override;
    std::optional<QString> registryRead(const QString& key, const QString& valueName) override;
    QString userName() override;
    void setBusy(bool busy) override;

    QPrinter& printer();

private:
    std::optional<QString> chooseFile(const FileDialogRequest& request, int acceptMode);

    QString registryPath_;
    QString lastDirectory_;
    bool busy_ = false;
    std::unique_ptr<QPrinter> printer_;
};

// The title a message box or input box shows when none is given.
QString applicationTitle();

}  // namespace vorn
