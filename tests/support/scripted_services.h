#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "workspace/printer.h"
#include "workspace/services.h"

namespace vorn::testing {

// One thing that reached the recording printer.
struct PrintEvent {
    enum Kind { Line, NewPage, Picture, End, Abort };
    Kind kind = Line;
    QString text;    // a printed line (one line: texts with line breaks are recorded split)
    PrintFont font;  // the font the line was printed in
    QImage picture;
};

// A Printer double: records every line with its font, every page break, picture, end and
// abort. It can be told to fail: after a given number of calls that worked, every call raises
// a ServiceError, as a printer that ran out of paper would.
class RecordingPrinter : public Printer {
public:
    std::vector<PrintEvent> events;

    void failAfter(int goodCalls) { callsLeft_ = goodCalls; }
    void failAlways() { callsLeft_ = 0; }
    // What endDocument() answers: the file a document was written to, empty for a printer.
    void setOutputFile(const QString& file) { outputFile_ = file; }

    // The texts of the printed lines, in order; with pageBreaks, a page break shows as "<page>".
    QStringList lines(bool pageBreaks = false) const;
    int count(PrintEvent::Kind kind) const;

    PrintFont font() const override { return font_; }
    void setFont(const PrintFont& font) override;
    void printLine(const QString& text) override;
    void newPage() override;
    void printPicture(const QImage& picture) override;
    QString endDocument() override;
    void abortDocument() noexcept override;

private:
    void call();

    PrintFont font_;
    int callsLeft_ = -1;  // negative: never fails
    QString outputFile_;
};

// One recorded call to a service.
struct ServiceCall {
    QString kind;  // "msgBox", "inputBox", "passwordBox", "choose", "openFile", "saveFile",
                   // "font", "color", "printer", "shell", "start", "registry", "userName"
    QString text;  // message, prompt, target, command line or key
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString detail;  // default text, initial file name, value name ...
};

// One progress report: how far, and in which busy period it came (periods count from 1, each
// setBusy(true) after not busy starting the next; 0 when it came while not busy).
struct ProgressCall {
    qint64 done = 0;
    qint64 total = 0;
    int busyPeriod = 0;
};

// A Services double for tests: records every call and answers from queues. A dialog that needs
// an answer nobody queued fails the test; a plain OK message box needs none.
class ScriptedServices : public Services {
public:
    ~ScriptedServices() override;

    // Queue answers, consumed in order.
    void answerMsgBox(int answer) { msgAnswers_.push_back(answer); }
    void answerInput(std::optional<QString> answer) { inputAnswers_.push_back(std::move(answer)); }
    void answerChoice(std::optional<int> index) { choiceAnswers_.push_back(index); }
    void answerOpenFile(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }
    void answerSaveFile(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
    void answerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }
    void answerColor(std::optional<OleColor> color) { colorAnswers_.push_back(color); }
    void answerPrinterSetup(bool ok) { printerAnswers_.push_back(ok); }
    RecordingPrinter& recordingPrinter() { return printer_; }
    void setRegistryValue(const QString& key, const QString& name, const QString& value) {
        registry_[key + QLatin1Char('|') + name] = value;
    }
    void setUserName(const QString& name) { userName_ = name; }
    void setShellResult(bool ok) { shellResult_ = ok; }
    void setStartResult(bool ok) { startResult_ = ok; }

    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::vector<ServiceCall> callsOf(const QString& kind) const;
    void clearCalls() {
        calls_.clear();
        progress_.clear();
    }
    bool isBusy() const { return busy_; }
    const std::vector<ProgressCall>& progressCalls() const { return progress_; }
    // Every queued answer was taken.
    bool allAnswersUsed() const;

    int msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    // Answered from the input box's queue, recorded as "passwordBox".
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
    std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                  const QStringList& items) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const FontChoice& current) override;
    std::optional<OleColor> colorDialog(OleColor current) override;
    bool printerSetupDialog(const QString& title) override;
    Printer& printer() override { return printer_; }
    bool shellExecute(const QString& target) override;
    bool startProgram(const QString& commandLine, WindowStyle style) override;
    std::optional<QString> registryRead(const QString& key, const QString& valueName) override;
    QString userName() override;
    void setBusy(bool busy) override;
    void progress(qint64 done, qint64 total) override;

private:
    template <typename T>
    T take(std::deque<T>& queue, const QString& what, T fallback);

    std::vector<ServiceCall> calls_;
    std::deque<int> msgAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<int>> choiceAnswers_;
    std::deque<std::optional<QString>> openAnswers_;
    std::deque<std::optional<QString>> saveAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<std::optional<OleColor>> colorAnswers_;
    std::deque<bool> printerAnswers_;
    QMap<QString, QString> registry_;
    QString userName_ = QStringLiteral("tester");
    bool shellResult_ = true;
    bool startResult_ = true;
    bool busy_ = false;
    int busyPeriods_ = 0;
    std::vector<ProgressCall> progress_;
    RecordingPrinter printer_;
};

}  // namespace vorn::testing
