#pragma once

#include <QMap>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "workspace/services.h"

namespace vorn::testing {

// One recorded call to a service.
struct ServiceCall {
    QString kind;  // "msgBox", "inputBox", "openFile", "saveFile", "font", "color", "printer",
                   // "shell", "start", "registry", "userName"
    QString text;  // message, prompt, target, command line or key
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString detail;  // default text, initial file name, value name ...
};

// A Services double for tests: records every call and answers from queues. A dialog that needs
// an answer nobody queued fails the test; a plain OK message box needs none.
class ScriptedServices : public Services {
public:
    ~ScriptedServices() override;

    // Queue answers, consumed in order.
    void answerMsgBox(int answer) { msgAnswers_.push_back(answer); }
    void answerInput(std::optional<QString> answer) { inputAnswers_.push_back(std::move(answer)); }
    void answerOpenFile(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }
    void answerSaveFile(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
    void answerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }
    void answerColor(std::optional<OleColor> color) { colorAnswers_.push_back(color); }
    void answerPrinterSetup(bool ok) { printerAnswers_.push_back(ok); }
    void setRegistryValue(const QString& key, const QString& name, const QString& value) {
        registry_[key + QLatin1Char('|') + name] = value;
    }
    void setUserName(const QString& name) { userName_ = name; }
    void setShellResult(bool ok) { shellResult_ = ok; }
    void setStartResult(bool ok) { startResult_ = ok; }

    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::vector<ServiceCall> callsOf(const QString& kind) const;
    void clearCalls() { calls_.clear(); }
    bool isBusy() const { return busy_; }
    // Every queued answer was taken.
    bool allAnswersUsed() const;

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
    void setBusy(bool busy) override { busy_ = busy; }

private:
    template <typename T>
    T take(std::deque<T>& queue, const QString& what, T fallback);

    std::vector<ServiceCall> calls_;
    std::deque<int> msgAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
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
};

}  // namespace vorn::testing
