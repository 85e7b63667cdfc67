#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

#include "workspace/grid_types.h"

namespace vorn {

class Printer;

// Button sets and icons of the message box, with the platform's answer codes.
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum Answer : int { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

struct FileDialogRequest {
    QString title;
    QString initialName;  // a pattern such as "*.txt" or a file name
    QString filter;       // one pattern
};

struct FontChoice {
    FontSpec font;
    OleColor color = kBlack;
};

enum class WindowStyle { NormalFocus, MaximizedFocus };

// Raised by a service into the caller's failure path, like a cancelled dialog that was asked to
// raise an error or a printer that failed.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every outside effect the programs have goes through this interface: the Qt implementation
// reaches the desktop, the scripted double in the tests records and answers.
class Services {
public:
    virtual ~Services() = default;

    // Modal message box; answers one of the Answer codes. An empty title shows the
    // application's title.
    virtual int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    // Input box: the typed text, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                            const QString& defaultText = {}) = 0;
    // An input box whose typed text is never shown, for a password. A service without one asks
    // with the input box.
    virtual std::optional<QString> passwordBox(const QString& prompt, const QString& title = {}) {
        return inputBox(prompt, title);
    }
    // A choice of one of `items` (at least one), the first proposed: the chosen index, or nothing
    // when the user cancelled.
    virtual std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                          const QStringList& items) = 0;
    // File dialogs: the chosen full local path, or nothing when cancelled.
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> fontDialog(const FontChoice& current) = 0;
    virtual std::optional<OleColor> colorDialog(OleColor current) = 0;
    // The printer set-up dialog under the given title: false when the user cancelled.
    virtual bool printerSetupDialog(const QString& title) = 0;
    // The printer every printout goes to; the set-up dialog configures it.
    virtual Printer& printer() = 0;

    // Ask the desktop to open a web address, a "mailto:" address, a document or a program.
    virtual bool shellExecute(const QString& target) = 0;
    // Start a program by its command line, without a shell; does not wait.
    virtual bool startProgram(const QString& commandLine, WindowStyle style) = 0;

    // Machine values under HKEY_LOCAL_MACHINE; nothing when the key or value is absent.
    virtual std::optional<QString> registryRead(const QString& key, const QString& valueName) = 0;
    virtual QString userName() = 0;
    // A long operation is under way while busy: the pointer shows it, and once the operation
    // has run long enough to be noticed, so does a progress dialog.
    virtual void setBusy(bool busy) = 0;
    // How far the operation has come: `done` of `total` steps. Operations tell it through a
    // ProgressReport, a few hundred times at most, never once per cell.
    virtual void progress(qint64 done, qint64 total) = 0;
};

// The busy pointer for as long as the guard lives, whichever way the operation ends. A message
// box must not show under it: where one follows the work, release() gives the normal pointer back
// before the message.
class BusyPointer {
public:
    explicit BusyPointer(Services& services) : services_(&services) { services.setBusy(true); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void release() {
        if (services_) {
            std::exchange(services_, nullptr)->setBusy(false);
        }
    }

private:
    Services* services_;
};

}  // namespace vorn
