/*
 * Builds the record presentation window: a heading row, a scrolling grid of field lines and a
 * column of command buttons, all redrawn from presentedRecord by refresh. Button clicks go through
 * run, which calls a RecordPresentation command and then redraws; a click on a field line calls
 * changeValue and then redraws. Cell changes and shape resets of the console grid are folded into
 * one deferred redraw by scheduleRefresh. Once the grid is destroyed, modelGone_ turns every
 * command and redraw into a no-op and the window deletes itself. Field lines are made on demand
 * and never removed; refresh hides the ones the matrix does not use.
 */
#include "present/ui/present_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "present/presented_record.h"
#include "present/record_presentation.h"
#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/close_box.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/qt_colors.h"
#include "workspace/console_model.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

constexpr double kHeadingPoints = 16;
constexpr double kLinePoints = 12;
constexpr int kIdentifierWidth = 260;
// The value box's inner margin; identifiers use one pixel more to make up for the value's
// one-pixel frame.
constexpr int kValueMargin = 3;

// Labels show the user's texts as they are: a cell holding "<b>" is not markup.
template <typename L>
L* plainLabel(L* label, const char* designName) {
    withDesignName(label, designName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* headingLabel(const char* designName, bool green) {
    auto* label = plainLabel(new QLabel, designName);
    setPoints(label, kHeadingPoints, true);
    label->setMargin(6);
    if (green) {
        // A plain QLabel paints no background of its own, so the green Window colour only shows
        // with auto-fill on.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, toQColor(kGreen));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

// The lines form two arrays of labels; each element is named with its index: "Label1(3)".
ClickableLabel* lineLabel(const QString& arrayName, int index) {
    auto* label = new ClickableLabel(QString());
    // For example, arrayName "Label2" and index 3 give "Label2(3)", used both as the object name
    // and as the accessible description.
    const QString designName = QStringLiteral("%1(%2)").arg(arrayName).arg(index);
    label->setObjectName(designName);
    label->setAccessibleDescription(designName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setPoints(label, kLinePoints);
    label->hide();
    return label;
}

// Tells a matrix with only the identifier row apart from a PresentRow that falls outside a matrix
// that does have records.
QString noRecordText(const PresentedRecord& shown) {
    return shown.matrixHasRecords
               ? QStringLiteral(
                     "There is no record at this position: ShowNext goes to the first "
                     "record, ShowPrevious to the last.")
               : QStringLiteral("This matrix has no records.");
}

}  // namespace

PresentWindow::PresentWindow(Session& session, ConsoleModel& model, QWidget* parent)
    : QWidget(parent), session_(session), model_(model) {
    withDesignName(this, "frmPresent");
    setWindowTitle(QStringLiteral("Present"));
    setWindowIcon(tabrixIcon());
    // Identifiers without a record are greyed, yet must stay readable on the light green.
    setStyleSheet(QStringLiteral("#frmPresent { background: %1; }"
                                 " #fieldList QLabel:disabled { color: #505050; }")
                      .arg(toQColor(kLightGreen).name()));
    // Without this attribute a plain QWidget subclass ignores the style sheet's background rule.
    setAttribute(Qt::WA_StyledBackground);

    lblNoRecord = new QLabel;
    lblNoRecord->setObjectName(QStringLiteral("lblNoRecord"));
    setPoints(lblNoRecord, kLinePoints, true);
    lblNoRecord->setWordWrap(true);
    lblNoRecord->hide();

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(buildFieldArea(), 1);
    body->addWidget(buildButtons());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(buildHeading());
    layout->addWidget(lblNoRecord);
    layout->addLayout(body, 1);

    // Wiring needs the buttons and the grid built above, and refresh writes to every label, so
    // both must come last.
    wireCommands();
    // Gives the date and time labels a value for the first draw; showPresentation takes the time
    // again.
    shownAt_ = QDateTime::currentDateTime();
    refresh();
}

QWidget* PresentWindow::buildHeading() {
    Label3 = headingLabel("Label3", true);
    Label3->setText(QStringLiteral("Record/Field Selected"));
    Label4 = headingLabel("Label4", true);
    // One line, shortened to its room: the whole value is on its field's line below.
    Label4->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label4->setMinimumWidth(200);
    Label5 = headingLabel("Label5", false);
    Label6 = headingLabel("Label6", false);

    auto* heading = new QWidget;
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(Label3);
    row->addWidget(Label4, 1);
    row->addSpacing(24);
    row->addWidget(Label5);
    row->addWidget(Label6);
    return heading;
}

QWidget* PresentWindow::buildFieldArea() {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("fieldList"));
    fieldGrid_ = new QGridLayout;
    fieldGrid_->setHorizontalSpacing(16);
    fieldGrid_->setVerticalSpacing(6);
    fieldGrid_->setColumnMinimumWidth(0, kIdentifierWidth);
    // Column 0 keeps the identifier width and column 1 takes the rest, so long values wrap inside
    // the window.
    fieldGrid_->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(4, 4, 12, 4);
    column->addLayout(fieldGrid_);
    // The stretch keeps a short list of fields packed at the top.
    column->addStretch(1);

    // The window's light green shows through: the list and the scrolling viewport paint nothing.
    fieldArea = new QScrollArea;
    fieldArea->setObjectName(QStringLiteral("fieldArea"));
    fieldArea->setWidgetResizable(true);
    fieldArea->setFrameShape(QFrame::NoFrame);
    // With no horizontal scrolling, word-wrapped values have to wrap to the viewport's width.
    fieldArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fieldArea->setWidget(list);
    fieldArea->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    ensureLines(0);
    return fieldArea;
}

QWidget* PresentWindow::buildButtons() {
    cmdNext = makeButton(QStringLiteral("ShowNext"), "cmdNext");
    cmdPrevious = makeButton(QStringLiteral("ShowPrevious"), "cmdPrevious");
    cmdFirst = makeButton(QStringLiteral("Show First"), "cmdFirst");
    cmdLast = makeButton(QStringLiteral("Show Last"), "cmdLast");
    cmdExit = makeButton(QStringLiteral("Back to Spreadsheet"), "cmdExit");
    cmdHome = makeButton(QStringLiteral("Home"), "cmdHome");
    cmdExitall = makeButton(QStringLiteral("EXIT"), "cmdExitall");

    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // cmdExitall is left out of the loop because it is painted red with white text; the gap after
    // cmdLast separates paging from the ways out.
    for (QPushButton* button : {cmdNext, cmdPrevious, cmdFirst, cmdLast, cmdExit, cmdHome}) {
        paintButton(button, kYellow, kBlack);
        setPoints(button, kLinePoints);
        column->addWidget(button);
        if (button == cmdLast) {
            column->addSpacing(24);
        }
    }
    paintButton(cmdExitall, kRed, kWhite);
    setPoints(cmdExitall, kLinePoints);
    column->addWidget(cmdExitall);
    column->addStretch(1);
    return buttons;
}

void PresentWindow::wireCommands() {
    connect(cmdNext, &QPushButton::clicked, this, [this] { run(RecordPresentation::showNext); });
    connect(cmdPrevious, &QPushButton::clicked, this,
            [this] { run(RecordPresentation::showPrevious); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { run(RecordPresentation::showFirst); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { run(RecordPresentation::showLast); });
    onCloseBox(this, cmdExit);
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { run(RecordPresentation::backToSpreadsheet); });
    connect(cmdExitall, &QPushButton::clicked, this,
            [this] { run(RecordPresentation::exitToConsole); });
    connect(cmdHome, &QPushButton::clicked, this, [this] {
        // home takes only the session; a lambda that captures nothing converts to the plain
        // function pointer run expects.
        run([](Session& session, ConsoleModel&) { RecordPresentation::home(session); });
    });

    // Edits made on the console while the window is open show here too.
    FlexGrid& grid = model_.CCost;
    // Each signal only schedules a redraw, so a burst of changes costs a single refresh.
    connect(&grid, &FlexGrid::cellChanged, this, &PresentWindow::scheduleRefresh);
    connect(&grid, &FlexGrid::shapeReset, this, &PresentWindow::scheduleRefresh);
    // The grid goes with its console; a window left open on it must not outlive it.
    connect(&grid, &QObject::destroyed, this, [this] {
        // Set before deleteLater, so a queued redraw or a click already waiting touches neither
        // the destroyed grid nor model_.
        modelGone_ = true;
        hide();
        deleteLater();
    });
}

void PresentWindow::ensureLines(int fields) {
    while (lineCount() <= fields) {
        const int field = lineCount();
        FieldLine line{lineLabel(QStringLiteral("Label1"), field),
                       lineLabel(QStringLiteral("Label2"), field)};
        line.id->setFixedWidth(kIdentifierWidth);
        // The identifier's text sits level with the text inside the value's box.
        line.id->setMargin(kValueMargin + 1);
        line.value->setFrameStyle(QFrame::Box | QFrame::Plain);
        line.value->setMargin(kValueMargin);
        fieldGrid_->addWidget(line.id, field, 0, Qt::AlignTop);
        fieldGrid_->addWidget(line.value, field, 1, Qt::AlignTop);
        // Either label of a line changes the field's value, never its identifier.
        for (ClickableLabel* label : {line.id, line.value}) {
            // `field` is captured by value, so each label keeps the field it was made for. The
            // window redraws itself afterwards because changeValue alters the grid but not the
            // labels.
            connect(label, &ClickableLabel::clicked, this, [this, field] {
                if (!modelGone_) {
                    RecordPresentation::changeValue(session_, model_, field);
                    refresh();
                }
            });
        }
        lines_.push_back(line);
    }
}

void PresentWindow::run(void (*command)(Session&, ConsoleModel&)) {
    // Buttons can still be clicked after the grid's destruction has been signalled but before
    // deleteLater has run.
    if (modelGone_) {
        return;
    }
    command(session_, model_);
    refresh();
}

void PresentWindow::scheduleRefresh() {
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    // A direct refresh before the timer fires clears the flag, so the queued call then skips a
    // second, needless draw.
    QTimer::singleShot(0, this, [this] {
        if (refreshPending_) {
            refresh();
        }
    });
}

void PresentWindow::refresh() {
    refreshPending_ = false;
    if (modelGone_) {
        return;
    }
    const PresentedRecord shown = presentedRecord(session_.ws, model_.CCost);
    // fields is Cols-1, because presentedRecord skips column 0.
    const int fields = static_cast<int>(shown.fieldIds.size());
    ensureLines(fields);
    for (int field = 1; field < lineCount(); ++field) {
        const FieldLine& line = lines_[field];
        const bool used = field <= fields;
        const bool valued = used && shown.hasRecord;
        line.id->setText(used ? shown.fieldIds[field - 1] : QString());
        line.id->setVisible(used);
        // Without a record there is nothing to change: the identifiers are shown greyed.
        line.id->setEnabled(shown.hasRecord);
        line.value->setText(valued ? shown.values[field - 1] : QString());
        line.value->setVisible(valued);
    }
    // The value is kept so that a resize can elide it again without reading the grid.
    markedValue_ = shown.markedValue;
    showMarkedValue();
    // Month-day-year date and 24-hour time, both from the moment the window was shown, not the
    // moment of this redraw.
    Label5->setText(shownAt_.toString(QStringLiteral("MM-dd-yyyy")));
    Label6->setText(shownAt_.toString(QStringLiteral("HH:mm:ss")));
    lblNoRecord->setText(shown.hasRecord ? QString() : noRecordText(shown));
    lblNoRecord->setVisible(!shown.hasRecord);
}

void PresentWindow::showPresentation() {
    shownAt_ = QDateTime::currentDateTime();
    refresh();
    showMaximized();
    raise();
    activateWindow();
}

void PresentWindow::showMarkedValue() {
    QString line = markedValue_;
    // Line breaks become blanks so the value fits on the heading's single line; the tooltip keeps
    // the breaks.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Margins lie inside the contents rectangle, so they come off both sides. For example, a width
    // of 300 with margin 6 leaves 288 pixels of text.
    const int room = Label4->contentsRect().width() - 2 * Label4->margin();
    const QString shown = Label4->fontMetrics().elidedText(line, Qt::ElideRight, room);
    Label4->setText(shown);
    // The tooltip is set only when text was cut off, and it carries the full unaltered value.
    Label4->setToolTip(shown == line ? QString() : markedValue_);
}

void PresentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Label4's width follows the window's, so the marked value is elided again to fit.
    showMarkedValue();
}

void PresentWindow::showEvent(QShowEvent* event) {
    // Drawing before the base handler covers shows that do not go through showPresentation, such
    // as a plain show().
    refresh();
    QWidget::showEvent(event);
}

}  // namespace vorn
