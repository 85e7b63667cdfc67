#pragma once

#include <QDateTime>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QGridLayout;

namespace vorn {

class ClickableLabel;
struct ConsoleModel;
struct Session;

// The record presentation window (frmPresent): one record of the console's matrix as a form,
// field identifier beside value, with the marked field's value and the time of showing on top.
// It holds no state of its own beyond its labels: it draws itself from PresentRow, the mark and
// the grid whenever it is shown, after each of its commands and when the grid changes.
//
// Every field gets its line, however many there are, in a list that scrolls when they do not
// fit.
class PresentWindow : public QWidget {
    Q_OBJECT
public:
    PresentWindow(Session& session, ConsoleModel& model, QWidget* parent = nullptr);

    // What SHOW and the paging commands ask of the window: take the time of showing, draw the
    // presented record and come to the front, maximised, with the focus.
    void showPresentation();
    // Draws the presented record again; the time of showing stays.
    void refresh();

    // The field lines: Label1(i) holds the identifier, Label2(i) the value of field i. Index 0
    // is an unused pair, always hidden, so that line i is field i. Lines beyond the matrix's fields
    // are hidden.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    ClickableLabel* Label1(int field) const { return lines_.at(field).id; }
    ClickableLabel* Label2(int field) const { return lines_.at(field).value; }

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    // Says why no record is shown (a matrix without records, or a row that is gone).
    QLabel* lblNoRecord = nullptr;
    QScrollArea* fieldArea = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdLast = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdExitall = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FieldLine {
        ClickableLabel* id = nullptr;
        ClickableLabel* value = nullptr;
    };

    QWidget* buildHeading();
    QWidget* buildFieldArea();
    QWidget* buildButtons();
    void wireCommands();
    void ensureLines(int fields);
    // Runs a command of the window, then draws what it left.
    void run(void (*command)(Session&, ConsoleModel&));
    void scheduleRefresh();
    void showMarkedValue();

    Session& session_;
    ConsoleModel& model_;
    QGridLayout* fieldGrid_ = nullptr;
    std::vector<FieldLine> lines_;
    QDateTime shownAt_;
    QString markedValue_;
    bool refreshPending_ = false;
    bool modelGone_ = false;
};

}  // namespace vorn
