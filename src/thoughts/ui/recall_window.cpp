/*
 * Builds the past-thoughts window and routes its buttons to the ThoughtPad functions, keeping
 * names_ as the list that lstThoughts shows. Each command passes names_ and the list widget's
 * selected row, then redraws the list or the note box from what comes back. Find and Return only
 * emit signals, and the owner of the window acts on them. The search window also ranges over
 * names_, reading it through names().
 */
#include "thoughts/ui/recall_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "thoughts/ui/thought_widgets.h"

namespace vorn {

RecallWindow::RecallWindow(WebrovaSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    withDesignName(this, "frmSaveFile");
    setWindowTitle(QStringLiteral("My past thoughts"));
    setWindowIcon(webrovaIcon());
    // Closing this window does not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    // The selector names the design name set above, so the white background applies to this window
    // and not to its children.
    setStyleSheet(QStringLiteral("QWidget#frmSaveFile { background: white; }"));

    lblRetrieval = makeBanner("lblRetrieval");
    Label1 = makeRedCaption(QStringLiteral("Stored thought/note"), "Label1");
    // The note box takes the caption's text as its accessible name.
    txtThoughts = makeNoteBox("txtThoughts", Label1->text(), QStringLiteral("Cumulative thoughts"),
                              "#FFFFE0");
    Label1->setBuddy(txtThoughts);
    cmdClear = makeButton(QStringLiteral("Clear"), "cmdClear");
    lblThoughts =
        makeRedCaption(QStringLiteral("Past thoughts named as DateTime of Capture"), "lblThoughts");
    lstThoughts =
        makeList("lstThoughts", lblThoughts->text(), {},
                 QStringLiteral("List of file names containing thoughts at the time stamp"));
    lstThoughts->setStyleSheet(QStringLiteral("QListWidget { background: #FFFFE0; }"));
    makeMultiColumn(lstThoughts, 6);
    cmdShow = makeButton(QStringLiteral("Show selected thought"), "cmdShow");
    cdmDelete = makeButton(QStringLiteral("Delete that thought"), "cdmDelete");
    cmdFind = makeButton(QStringLiteral("Find a thought"), "cmdFind");
    cmdPrint = makeButton(QStringLiteral("Print that thought"), "cmdPrint");
    cmdReturn = makeButton(QStringLiteral("Return"), "cmdReturn");
    Image1 = withDesignName(new QLabel, "Image1");
    Image1->setPixmap(QPixmap::fromImage(builtInPicture()));
    Image1->setAccessibleName(QStringLiteral("Picture"));

    auto* note = new QVBoxLayout;
    note->addWidget(Label1);
    note->addWidget(txtThoughts, 1);
    note->addWidget(cmdClear, 0, Qt::AlignLeft);
    auto* side = new QVBoxLayout;
    side->addWidget(Image1, 0, Qt::AlignHCenter);
    side->addStretch(1);
    // Every command button gets the same minimum width, so the side column lines up.
    for (QPushButton* b : {cmdShow, cdmDelete, cmdFind, cmdPrint, cmdReturn}) {
        b->setMinimumWidth(220);
        side->addWidget(b);
    }
    auto* top = new QHBoxLayout;
    top->addLayout(note, 1);
    top->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblRetrieval);
    // A stretch of 3 against the list's 2 gives the note area the larger share of any extra
    // height.
    layout->addLayout(top, 3);
    layout->addWidget(lblThoughts);
    layout->addWidget(lstThoughts, 2);

    // Runs after every button and list exists, since the connections need those widget pointers.
    wireCommands();
    // From the list to what acts on its selection, then to the note and its Clear.
    QWidget* order[] = {lstThoughts, cmdShow,   cdmDelete,   cmdFind,
                        cmdPrint,    cmdReturn, txtThoughts, cmdClear};
    // Chains each widget to the next, so Tab follows the order of the array.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    setWindowState(Qt::WindowMaximized);
}

void RecallWindow::recall() {
    // Merges the folder's current names into names_, after which the whole list widget is redrawn
    // from it.
    ThoughtPad::recall(session_.services, session_.thoughts, names_);
    showEntries(lstThoughts, names_);
}

void RecallWindow::showSelected() {
    // Show and double-click both come here with the list widget's current row.
    if (const std::optional<QString> text = ThoughtPad::show(session_.services, session_.thoughts,
                                                             names_, selectedRow(lstThoughts))) {
        // CR LF becomes LF before the text goes into the box.
        txtThoughts->setPlainText(toBoxText(*text));
    } else {
        // A failed show clears the note box, so an earlier thought's text is not left looking like
        // the selected one.
        txtThoughts->clear();
    }
}

void RecallWindow::wireCommands() {
    onCommand(cmdShow, [this] { showSelected(); });
    onItemActivated(lstThoughts, [this] { showSelected(); });
    onCommand(cdmDelete, [this] {
        const qsizetype selected = selectedRow(lstThoughts);
        // remove returns nothing, so a change in size is how the lambda learns that a thought was
        // deleted; the list is redrawn only then.
        const qsizetype before = names_.size();
        ThoughtPad::remove(session_.services, session_.thoughts, names_, selected);
        if (names_.size() != before) {
            showEntries(lstThoughts, names_);
        }
    });
    onCommand(cmdPrint, [this] {
        // Prints from names_ with the row selected in lstThoughts.
        ThoughtPad::print(session_.services, session_.thoughts, names_, selectedRow(lstThoughts));
    });
    onCommand(cmdClear, [this] { txtThoughts->clear(); });
    onCommand(cmdFind, [this] { emit findRequested(); });
    onCommand(cmdReturn, [this] { emit returnRequested(); });
    onCloseBox(this, cmdReturn);
}

}  // namespace vorn
