/*
 * Builds the find window and routes its controls to the ThoughtFinder and ThoughtPad functions.
 * openFrom remembers a recall window in a QPointer and fills lstAll from its names; every later
 * Find reads that window's names afresh. A successful Find replaces hits_ and lstBox, picking a
 * hit appends its text to txtThought, and Print works on hits_ with lstBox's selected row. A click
 * in the date list fills the beginning or the ending box, depending on which option button is
 * checked.
 */
#include "thoughts/ui/search_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "navigator/ui/built_in_picture.h"
#include "navigator/webrova_session.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/list_columns.h"
#include "thoughts/thought_pad.h"
#include "thoughts/ui/recall_window.h"
#include "thoughts/ui/thought_widgets.h"

namespace vorn {

namespace {

// A plain label with its design name; unlike makeRedCaption, it sets no font or colour.
QLabel* caption(const QString& text, const char* designName) {
    return withDesignName(new QLabel(text), designName);
}

// A one-line box holding the given text. Its accessible name is its label's text with spaces
// trimmed, and it becomes that label's buddy.
QLineEdit* box(const QString& text, const char* designName, QLabel* label) {
    auto* edit = withDesignName(new QLineEdit(text), designName);
    edit->setAccessibleName(label->text().trimmed());
    label->setBuddy(edit);
    return edit;
}

}  // namespace

SearchWindow::SearchWindow(WebrovaSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmThought");
    setWindowTitle(QStringLiteral("Find a thought"));
    setWindowIcon(webrovaIcon());
    setAttribute(Qt::WA_QuitOnClose, false);
    setStyleSheet(QStringLiteral("QWidget#frmThought { background: white; }"));

    Label1 = makeBanner("Label1");
    Image1 = withDesignName(new QLabel, "Image1");
    Image1->setPixmap(QPixmap::fromImage(builtInPicture()));
    Image1->setAccessibleName(QStringLiteral("Picture"));

    auto* top = new QHBoxLayout;
    // The query part takes any spare width, while the picture keeps its own size at the top.
    top->addWidget(buildQuery(), 1);
    top->addWidget(Image1, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(Label1);
    layout->addLayout(top);
    // The results take all of the spare height.
    layout->addWidget(buildResults(), 1);

    // Runs only after buildQuery and buildResults have created every control it connects.
    wireCommands();
    // The query first, then its hits and what acts on them, then the date picking.
    QWidget* order[] = {txtTarget, txtBegin, txtEnd,    chkCase, cmdFind, lstBox, txtThought,
                        frmClear,  cmdPrint, cmdReturn, lstAll,  Option1, Option2};
    // Chains consecutive pairs, so Tab follows the array.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    setWindowState(Qt::WindowMaximized);
}

// The date list gets one third of the width and the query and option frames two thirds. The part
// is returned as one widget with no margins, so it lines up with the rest of the window.
QWidget* SearchWindow::buildQuery() {
    lblAll = caption(QStringLiteral("List of all Thoughts"), "lblAll");
    lstAll = makeList("lstAll", lblAll->text(), {}, QStringLiteral("List of all files"));
    makeMultiColumn(lstAll, 2);
    lstAll->setMinimumWidth(260);

    Frame1 = makeFrame(QStringLiteral("Find a text string"), "Frame1");
    lblthoutht = caption(QStringLiteral("Target String:"), "lblthoutht");
    // The target starts empty, and lineHolds treats an empty target as held by any line that is
    // not empty.
    txtTarget = box(QString(), "txtTarget", lblthoutht);
    txtTarget->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
    txtTarget->setToolTip(QStringLiteral("Find a word or phrase - string"));
    lblBegin = caption(QStringLiteral("Beginning Date i.e. 04-01-2009"), "lblBegin");
    // The format text is itself ten characters, so an unedited box passes the length check and is
    // then reported as a beginning thought that does not exist.
    txtBegin = box(QStringLiteral("mm-dd-yyyy"), "txtBegin", lblBegin);
    lblEnd = caption(QStringLiteral(" Ending Date  .   i.e. 07-04-2009"), "lblEnd");
    txtEnd = box(QStringLiteral("mm-dd-yyyy"), "txtEnd", lblEnd);
    chkCase = makeCheck(QStringLiteral("Case Sensitive?"), "chkCase");
    cmdFind = makeButton(QStringLiteral("Find"), "cmdFind", QStringLiteral("Find target string"));
    auto* query = new QGridLayout(Frame1);
    query->addWidget(lblthoutht, 0, 0);
    query->addWidget(txtTarget, 0, 1);
    query->addWidget(lblBegin, 1, 0);
    query->addWidget(txtBegin, 1, 1);
    query->addWidget(lblEnd, 2, 0);
    query->addWidget(txtEnd, 2, 1);
    query->addWidget(chkCase, 3, 0);
    query->addWidget(cmdFind, 3, 1);
    // Only the column of boxes widens.
    query->setColumnStretch(1, 1);

    fraSelect = makeFrame(QStringLiteral("Select Beginning or Ending date from list of thoughts"),
                          "fraSelect");
    Option1 = makeOption(QStringLiteral("Beginning Date"), "Option1");
    Option2 = makeOption(QStringLiteral("Ending Date"), "Option2");
    // A click in the date list fills the beginning date until the user says otherwise.
    Option1->setChecked(true);
    auto* options = new QHBoxLayout(fraSelect);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch(1);

    auto* dates = new QVBoxLayout;
    dates->addWidget(lblAll);
    dates->addWidget(lstAll, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(fraSelect);
    right->addStretch(1);

    auto* part = new QWidget;
    auto* layout = new QHBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(dates, 1);
    layout->addLayout(right, 2);
    return part;
}

// The hit list gets one third of the width and the text column two thirds; the stretch pushes
// Return to the right-hand end of the button row.
QWidget* SearchWindow::buildResults() {
    lblHitBox = caption(QStringLiteral("Hit File List"), "lblHitBox");
    lstBox = makeList("lstBox", lblHitBox->text(), {},
                      QStringLiteral("Double click a file to show the text"));
    makeMultiColumn(lstBox, 2);
    lstBox->setMinimumWidth(260);
    lbltext = caption(QStringLiteral("Text from target file"), "lbltext");
    txtThought = makeNoteBox("txtThought", lbltext->text(), QString(), "white");
    lbltext->setBuddy(txtThought);
    frmClear = makeButton(QStringLiteral("Clear Text"), "frmClear");
    cmdPrint = makeButton(QStringLiteral("Print this thought"), "cmdPrint");
    cmdReturn = makeButton(QStringLiteral("Return"), "cmdReturn");

    auto* hitColumn = new QVBoxLayout;
    hitColumn->addWidget(lblHitBox);
    hitColumn->addWidget(lstBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frmClear);
    buttons->addWidget(cmdPrint);
    buttons->addStretch(1);
    buttons->addWidget(cmdReturn);
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(lbltext);
    textColumn->addWidget(txtThought, 1);
    textColumn->addLayout(buttons);

    auto* part = new QWidget;
    auto* layout = new QHBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(hitColumn, 1);
    layout->addLayout(textColumn, 2);
    return part;
}

void SearchWindow::wireCommands() {
    // A row chosen in the date list goes to pickDate by its index.
    onItemChosen(lstAll, [this](int row) { pickDate(row); });
    onCommand(cmdFind, [this] { find(); });
    onItemChosen(lstBox, [this](int row) { showHit(row); });
    onCommand(frmClear, [this] { txtThought->clear(); });
    onCommand(cmdPrint, [this] {
        // The row selected in lstBox indexes hits_, not the recall list.
        ThoughtPad::print(session_.services, session_.thoughts, hits_, selectedRow(lstBox));
    });
    onCommand(cmdReturn, [this] { emit returnRequested(); });
    onCloseBox(this, cmdReturn);
}

QStringList SearchWindow::names() const {
    // The recall list is read at each call; once the recall window is destroyed the QPointer is
    // null and the list is empty.
    return recall_ ? recall_->names() : QStringList();
}

void SearchWindow::openFrom(RecallWindow* recall) {
    recall_ = recall;
    // dates_ is a snapshot. Recalls or deletions in the recall window after this do not reach
    // lstAll until openFrom runs again, though Find always reads the current names.
    dates_ = ThoughtFinder::dateKeys(names());
    showEntries(lstAll, dates_);
}

void SearchWindow::pickDate(int row) {
    // An out-of-range row shows the nothing-selected box and leaves both date boxes as they were.
    const std::optional<QString> date = ThoughtFinder::pickDate(session_.services, dates_, row);
    if (!date) {
        return;
    }
    // Option1 starts checked; with neither option checked the date goes nowhere.
    if (Option1->isChecked()) {
        txtBegin->setText(*date);
    } else if (Option2->isChecked()) {
        txtEnd->setText(*date);
    }
}

void SearchWindow::find() {
    // The query is read from the boxes at the moment Find is pressed.
    const ThoughtQuery query{txtTarget->text(), txtBegin->text(), txtEnd->text(),
                             chkCase->isChecked()};
    // When the query is refused, hits_ and lstBox keep what they held before.
    if (const std::optional<QStringList> hits =
            ThoughtFinder::find(session_.services, session_.thoughts, names(), query)) {
        // An empty result still replaces the hits, which clears lstBox.
        hits_ = *hits;
        showEntries(lstBox, hits_);
    }
}

void SearchWindow::showHit(int row) {
    if (const std::optional<QString> text =
            ThoughtFinder::hitText(session_.services, session_.thoughts, hits_, row)) {
        // Texts of several hits pile up until Clear Text.
        QString shown = txtThought->toPlainText() + toBoxText(*text);
        txtThought->setPlainText(shown);
        // The cursor moves to the end, which brings the newest hit into view.
        txtThought->moveCursor(QTextCursor::End);
    }
}

}  // namespace vorn
