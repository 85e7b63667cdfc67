/*
 * Implements the workspace's services on the Qt desktop: message, input, list, file, font and
 * colour dialogs, printing, launching programs and URLs, reading values through RegistryFile, the
 * user name and the busy cursor. Each dialog method pauses the progress display first and parents
 * its dialog to ownerWindow(). Printing lazily builds one QPrinter device and one QtPrinter that
 * draws on it. The set-up dialog edits that same device, so its settings carry into later
 * printouts. Because device_ is declared before printer_, the printer is destroyed first. The
 * folder of the last file chosen is remembered as the start of the next file dialog.
 */
#include "qt/qt_services.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/desktop_open.h"
#include "qt/font_color_dialog.h"
#include "qt/owner_window.h"
#include "qt/qt_colors.h"
#include "qt/qt_printer.h"
#include "qt/text_boxes.h"
#include "workspace/dialog_start.h"
#include "workspace/registry_file.h"

namespace vorn {

namespace {

// Texts longer than this are shown in a scrolling box instead of a plain message box, so a
// long information text never runs off the screen.
constexpr int kMaxPlainMessageLines = 28;

// Maps the workspace's button sets to Qt's standard-button flags; a value outside the enum falls
// back to a lone Ok.
QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Turns a clicked Qt standard button into the workspace's answer code; any other value, such as
// NoButton, counts as Cancel.
int answerCode(int standardButton) {
    switch (standardButton) {
        case QMessageBox::Ok:
            return kOk;
        case QMessageBox::Cancel:
            return kCancel;
        case QMessageBox::Abort:
            return kAbort;
        case QMessageBox::Retry:
            return kRetry;
        case QMessageBox::Ignore:
            return kIgnore;
        case QMessageBox::Yes:
            return kYes;
        case QMessageBox::No:
            return kNo;
        default:
            return kCancel;
    }
}

// Exclamation becomes Qt's Warning icon; a value outside the enum shows no icon.
QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? applicationTitle() : title;
}

// Makes every line end a single LF. The CRLF pass must run first, or each "\r\n" would turn into
// two breaks. Example: "a\r\nb\rc" gives "a\nb\nc".
QString displayText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A message box whose text scrolls: same icon, title and buttons, answer codes as usual.
int longMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    QDialog dialog(ownerWindow());
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    if (icon != Icon::None) {
        // A throwaway QMessageBox supplies the style's pixmap, so the scrolling box shows the same
        // icon picture as an ordinary message box.
        QMessageBox probe;
        probe.setIcon(messageIcon(icon));
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(probe.iconPixmap());
        iconLabel->setAlignment(Qt::AlignTop);
        row->addWidget(iconLabel);
    }
    auto* textBox = new PlainTextBox(text);
    textBox->setReadOnly(true);
    textBox->setAccessibleName(title);
    textBox->setMinimumSize(700, 520);
    row->addWidget(textBox, 1);
    layout->addLayout(row);
    auto* box = new QDialogButtonBox;
    // Stays kCancel when the dialog is closed without a button, for example by Escape or the title
    // bar.
    int answer = kCancel;
    const QMessageBox::StandardButtons wanted = standardButtons(buttons);
    // QMessageBox and QDialogButtonBox use the same flag values for standard buttons, so each
    // single bit set in wanted is cast straight into a dialog button, one bit at a time from
    // FirstButton to LastButton.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        if (wanted & b) {
            QPushButton* button = box->addButton(static_cast<QDialogButtonBox::StandardButton>(b));
            // The lambda captures dialog and answer by reference, which holds because
            // dialog.exec() returns before either leaves scope.
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &answer, b] {
                answer = answerCode(b);
                dialog.accept();
            });
        }
    }
    layout->addWidget(box);
    // An Ok-only box closed without a click still answers kOk, as msgBox does; other button sets
    // keep kCancel.
    if (dialog.exec() != QDialog::Accepted && buttons == Buttons::Ok) {
        answer = kOk;
    }
    return answer;
}

// Builds a Qt name filter with an all-files entry after it; an empty, "*.*" or "*" pattern gives
// only the all-files entry. Example: "*.txt" becomes "*.txt;;All files (*)".
QString dialogFilter(const QString& pattern) {
    if (pattern.isEmpty() || pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
        return QStringLiteral("All files (*)");
    }
    return QStringLiteral("%1;;All files (*)").arg(pattern);
}

}  // namespace

// Prefers the display name and falls back to the application name when no display name is set.
QString applicationTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QApplication::applicationName() : name;
}

QtServices::QtServices(QString registryPath, QString printFolder)
    : registryPath_(std::move(registryPath)), printFolder_(std::move(printFolder)) {
    // An empty print folder becomes the writable documents location that Qt reports.
    if (printFolder_.isEmpty()) {
        printFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
}
QtServices::~QtServices() = default;

int QtServices::msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    progress_.pause();
    const QString shown = displayText(text);
    // Line breaks are counted after normalising, so CR-only texts count too. A text with 28 or
    // more breaks (29 or more lines) goes to the scrolling dialog.
    if (shown.count(QLatin1Char('\n')) >= kMaxPlainMessageLines) {
        return longMessage(shown, buttons, icon, titleOrDefault(title));
    }
    QMessageBox box(messageIcon(icon), titleOrDefault(title), shown, standardButtons(buttons),
                    ownerWindow());
    // Texts such as "<EOF>" must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // No clicked button means the box was closed without one; that answers Ok for an Ok-only box
    // and Cancel otherwise.
    if (box.clickedButton() == nullptr) {
        return buttons == Buttons::Ok ? kOk : kCancel;
    }
    return answerCode(box.standardButton(box.clickedButton()));
}

std::optional<QString> QtServices::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) {
    return askForText(prompt, title, defaultText, QLineEdit::Normal);
}

std::optional<QString> QtServices::passwordBox(const QString& prompt, const QString& title) {
    return askForText(prompt, title, QString(), QLineEdit::Password);
}

// echoMode carries a QLineEdit::EchoMode as an int. A cancelled dialog gives no value, which is
// distinct from an accepted empty text.
std::optional<QString> QtServices::askForText(const QString& prompt, const QString& title,
                                              const QString& defaultText, int echoMode) {
    progress_.pause();
    QInputDialog dialog(ownerWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(static_cast<QLineEdit::EchoMode>(echoMode));
    dialog.setTextValue(defaultText);
    dialog.setMinimumWidth(360);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

std::optional<int> QtServices::chooseItem(const QString& prompt, const QString& title,
                                          const QStringList& items) {
    progress_.pause();
    QInputDialog dialog(ownerWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // Preselects the first item; items.value(0) gives an empty string for an empty list rather
    // than failing.
    dialog.setTextValue(items.value(0));
    dialog.setMinimumWidth(360);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The choice is found again by its text. With duplicate items the first match's index is
    // returned, and a text not in the list gives no value.
    const qsizetype chosen = items.indexOf(dialog.textValue());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

std::optional<QString> QtServices::openFileDialog(const FileDialogRequest& request) {
    return chooseFile(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::saveFileDialog(const FileDialogRequest& request) {
    return chooseFile(request, QFileDialog::AcceptSave);
}

std::optional<QString> QtServices::chooseFile(const FileDialogRequest& request, int acceptMode) {
    progress_.pause();
    // dialogStart derives the starting folder and the proposed file name from the request's
    // initial name and lastDirectory_.
    const DialogStart start = dialogStart(request.initialName, lastDirectory_);
    QFileDialog dialog(ownerWindow(), request.title, start.folder, dialogFilter(request.filter));
    if (!start.proposedName.isEmpty()) {
        dialog.selectFile(start.proposedName);
    }
    dialog.setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    // Opening requires an existing file, while saving accepts any name, including a new one.
    dialog.setFileMode(acceptMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // The chosen file's folder becomes the starting folder of the next file dialog, whether it
    // opens or saves.
    lastDirectory_ = QFileInfo(path).absolutePath();
    return path;
}

std::optional<FontChoice> QtServices::fontDialog(const FontChoice& current) {
    progress_.pause();
    return chooseFontAndColor(current, ownerWindow());
}

std::optional<OleColor> QtServices::colorDialog(OleColor current) {
    progress_.pause();
    // QColorDialog::getColor returns an invalid colour when cancelled, which becomes no value.
    const QColor chosen = QColorDialog::getColor(toQColor(current), ownerWindow());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return fromQColor(chosen);
}

QPrinter& QtServices::printerDevice() {
    // Made once, in high resolution. With no default printer it writes PDF; otherwise it targets
    // the default printer by name. Later calls return this same device with any settings the
    // set-up dialog made.
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull()) {
            device_->setOutputFormat(QPrinter::PdfFormat);
        } else {
            device_->setPrinterName(defaultPrinter.printerName());
        }
    }
    return *device_;
}

QtPrinter& QtServices::desktopPrinter() {
    // Built on printerDevice(), so the printer draws on the very device the set-up dialog changes.
    if (!printer_) {
        printer_ = std::make_unique<QtPrinter>(printerDevice(), printFolder_);
    }
    return *printer_;
}

Printer& QtServices::printer() {
    return desktopPrinter();
}

bool QtServices::printerSetupDialog(const QString& title) {
    progress_.pause();
    // Without a printer the dialog offers the file the printout will be written to.
    desktopPrinter().nameOutputFile();
    // The dialog edits the shared device in place; the result only tells whether it was accepted.
    QPrintDialog dialog(&printerDevice(), ownerWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    return dialog.exec() == QDialog::Accepted;
}

// An existing executable file is started detached with no arguments. Anything else is read as a
// URL or path by QUrl::fromUserInput and handed to openOnDesktop.
bool QtServices::shellExecute(const QString& target) {
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        return QProcess::startDetached(file.absoluteFilePath(), {});
    }
    const QUrl url = QUrl::fromUserInput(target);
    return url.isValid() && openOnDesktop(url);
}

bool QtServices::startProgram(const QString& commandLine, WindowStyle /*style*/) {
    // Split like a command line but never hand it to a shell.
    QStringList parts = QProcess::splitCommand(commandLine);
    // A command line with no words starts nothing and reports failure.
    if (parts.isEmpty()) {
        return false;
    }
    // The first word is the program and the remaining words are its arguments; the window style is
    // not used.
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}

std::optional<QString> QtServices::registryRead(const QString& key, const QString& valueName) {
    // A new RegistryFile is made on every read; nothing is cached here.
    return RegistryFile(registryPath_).read(key, valueName);
}

QString QtServices::userName() {
    // Uses the effective user's account name. If that lookup fails, the USER environment variable
    // is used, which may be empty.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    return qEnvironmentVariable("USER");
}

void QtServices::setBusy(bool busy) {
    // A call with the state already in force does nothing. Qt stacks override cursors, so this
    // keeps exactly one push and one restore per busy period.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        progress_.begin();
    } else {
        // Leaving busy undoes the steps in reverse order: progress ends first, then the cursor is
        // restored.
        progress_.end();
        QApplication::restoreOverrideCursor();
    }
}

void QtServices::progress(qint64 done, qint64 total) {
    progress_.report(done, total);
}

}  // namespace vorn
