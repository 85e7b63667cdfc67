/*
 * Implements the two test doubles declared alongside. The recording printer turns each Printer
 * call into a PrintEvent and can be scripted to throw. The scripted services record every Services
 * call as a ServiceCall before answering it. Dialog answers come from one queue per dialog kind
 * through take(), which fails the test on a dialog nobody queued for and returns a cancel-like
 * fallback so the code under test keeps running. Busy state and progress reports are tracked
 * together so each report can be tied to the busy period it came in.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorn::testing {

QStringList RecordingPrinter::lines(bool pageBreaks) const {
    QStringList out;
    // Picture, End and Abort events never show here; a NewPage appears as "<page>" only when
    // pageBreaks is set.
    for (const PrintEvent& event : events) {
        if (event.kind == PrintEvent::Line) {
            out << event.text;
        } else if (pageBreaks && event.kind == PrintEvent::NewPage) {
            out << QStringLiteral("<page>");
        }
    }
    return out;
}

int RecordingPrinter::count(PrintEvent::Kind kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const PrintEvent& e) { return e.kind == kind; }));
}

// The failure countdown that every recording call except abortDocument passes through: a negative
// count never fails, zero throws, and a positive count drops by one. With failAfter(2) the first
// two calls take it 2 → 1 → 0, and the third and every later call throws.
void RecordingPrinter::call() {
    if (callsLeft_ == 0) {
        throw ServiceError("the recording printer was told to fail");
    }
    if (callsLeft_ > 0) {
        --callsLeft_;
    }
}

void RecordingPrinter::setFont(const PrintFont& font) {
    call();
    font_ = font;
}

void RecordingPrinter::printLine(const QString& text) {
    call();
    // One Line event per piece that printedLines gives back, each stamped with the font current at
    // the time.
    for (const QString& line : printedLines(text)) {
        events.push_back({PrintEvent::Line, line, font_, {}});
    }
}

void RecordingPrinter::newPage() {
    call();
    events.push_back({PrintEvent::NewPage, {}, font_, {}});
}

void RecordingPrinter::printPicture(const QImage& picture) {
    call();
    events.push_back({PrintEvent::Picture, {}, font_, picture});
}

QString RecordingPrinter::endDocument() {
    call();
    events.push_back({PrintEvent::End, {}, font_, {}});
    return outputFile_;
}

// Bypasses call(), so an abort is recorded even after the printer was told to fail, and it cannot
// throw.
void RecordingPrinter::abortDocument() noexcept {
    events.push_back({PrintEvent::Abort, {}, font_, {}});
}

// An answer queued but never asked for fails the test that owned this double.
ScriptedServices::~ScriptedServices() {
    EXPECT_TRUE(allAnswersUsed()) << "a queued dialog answer was never asked for";
}

template <typename T>
T ScriptedServices::take(std::deque<T>& queue, const QString& what, T fallback) {
    // Every caller pushes its ServiceCall before calling take, so calls_.back() is the dialog
    // being answered, and its text goes into the failure message.
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << what.toStdString() << ": "
                      << calls_.back().text.toStdString();
        return fallback;
    }
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

std::vector<ServiceCall> ScriptedServices::callsOf(const QString& kind) const {
    std::vector<ServiceCall> out;
    for (const ServiceCall& call : calls_) {
        if (call.kind == kind) {
            out.push_back(call);
        }
    }
    return out;
}

bool ScriptedServices::allAnswersUsed() const {
    return msgAnswers_.empty() && inputAnswers_.empty() && choiceAnswers_.empty() &&
           openAnswers_.empty() && saveAnswers_.empty() && fontAnswers_.empty() &&
           colorAnswers_.empty() && printerAnswers_.empty();
}

int ScriptedServices::msgBox(const QString& text, Buttons buttons, Icon icon,
                             const QString& title) {
    calls_.push_back({QStringLiteral("msgBox"), text, title, buttons, icon, {}});
    // A plain OK box answers kOk without a queue. If answers are queued, though, even an OK box
    // takes the next one, so queued answers must follow the order of all message boxes, OK ones
    // included.
    if (buttons == Buttons::Ok && msgAnswers_.empty()) {
        return kOk;
    }
    // With nothing queued for a box with other buttons, the test fails and the box answers
    // kCancel.
    return take(msgAnswers_, QStringLiteral("message box"), static_cast<int>(kCancel));
}

std::optional<QString> ScriptedServices::inputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultText) {
    calls_.push_back(
        {QStringLiteral("inputBox"), prompt, title, Buttons::OkCancel, Icon::None, defaultText});
    return take(inputAnswers_, QStringLiteral("input box"), std::optional<QString>());
}

std::optional<QString> ScriptedServices::passwordBox(const QString& prompt, const QString& title) {
    calls_.push_back(
        {QStringLiteral("passwordBox"), prompt, title, Buttons::OkCancel, Icon::None, QString()});
    // Shares inputAnswers_ with inputBox, so input and password answers are consumed in one
    // combined order.
    return take(inputAnswers_, QStringLiteral("password box"), std::optional<QString>());
}

std::optional<int> ScriptedServices::chooseItem(const QString& prompt, const QString& title,
                                                const QStringList& items) {
    calls_.push_back({QStringLiteral("choose"), prompt, title, Buttons::OkCancel, Icon::None,
                      items.join(QLatin1Char('|'))});
    return take(choiceAnswers_, QStringLiteral("choice"), std::optional<int>());
}

std::optional<QString> ScriptedServices::openFileDialog(const FileDialogRequest& request) {
    calls_.push_back({QStringLiteral("openFile"), request.filter, request.title, Buttons::Ok,
                      Icon::None, request.initialName});
    return take(openAnswers_, QStringLiteral("open dialog"), std::optional<QString>());
}

std::optional<QString> ScriptedServices::saveFileDialog(const FileDialogRequest& request) {
    calls_.push_back({QStringLiteral("saveFile"), request.filter, request.title, Buttons::Ok,
                      Icon::None, request.initialName});
    return take(saveAnswers_, QStringLiteral("save dialog"), std::optional<QString>());
}

std::optional<FontChoice> ScriptedServices::fontDialog(const FontChoice& current) {
    calls_.push_back({QStringLiteral("font"), current.font.name, {}, Buttons::Ok, Icon::None, {}});
    return take(fontAnswers_, QStringLiteral("font dialog"), std::optional<FontChoice>());
}

std::optional<OleColor> ScriptedServices::colorDialog(OleColor current) {
    calls_.push_back(
        {QStringLiteral("color"), QString::number(current), {}, Buttons::Ok, Icon::None, {}});
    return take(colorAnswers_, QStringLiteral("colour dialog"), std::optional<OleColor>());
}

bool ScriptedServices::printerSetupDialog(const QString& title) {
    calls_.push_back({QStringLiteral("printer"), {}, title, Buttons::Ok, Icon::None, {}});
    return take(printerAnswers_, QStringLiteral("printer dialog"), false);
}

bool ScriptedServices::shellExecute(const QString& target) {
    calls_.push_back({QStringLiteral("shell"), target, {}, Buttons::Ok, Icon::None, {}});
    return shellResult_;
}

bool ScriptedServices::startProgram(const QString& commandLine, WindowStyle style) {
    calls_.push_back({QStringLiteral("start"),
                      commandLine,
                      {},
                      Buttons::Ok,
                      Icon::None,
                      style == WindowStyle::MaximizedFocus ? QStringLiteral("maximized")
                                                           : QStringLiteral("normal")});
    return startResult_;
}

std::optional<QString> ScriptedServices::registryRead(const QString& key,
                                                      const QString& valueName) {
    calls_.push_back({QStringLiteral("registry"), key, {}, Buttons::Ok, Icon::None, valueName});
    // Uses the same key|name composite that setRegistryValue stores under; an unset value reads as
    // nullopt, not as an empty string.
    const auto it = registry_.constFind(key + QLatin1Char('|') + valueName);
    if (it == registry_.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

QString ScriptedServices::userName() {
    calls_.push_back({QStringLiteral("userName"), {}, {}, Buttons::Ok, Icon::None, {}});
    return userName_;
}

// Only a change from not busy to busy starts a new period: setBusy(true) twice in a row counts
// once, and setBusy(false) never changes the count.
void ScriptedServices::setBusy(bool busy) {
    if (busy && !busy_) {
        ++busyPeriods_;
    }
    busy_ = busy;
}

void ScriptedServices::progress(qint64 done, qint64 total) {
    // Stamps the report with the current period, or 0 while not busy. For example, after
    // setBusy(true), setBusy(false), setBusy(true), a report carries 2.
    progress_.push_back({done, total, busy_ ? busyPeriods_ : 0});
}

}  // namespace vorn::testing
