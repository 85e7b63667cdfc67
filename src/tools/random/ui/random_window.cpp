/*
 * Builds the random sets window and runs its Compute. One ToolForm lays out two information boxes,
 * two fixed notes, five input boxes and four buttons. Compute goes to compute(), and Back, Home
 * and What go through bindSetWindowCommands with unloadRandomSets and the random sets info text.
 * propose() writes the console's row and column counts into the information boxes. compute()
 * copies all seven box texts into RandomBoxes and hands them, with the console grid CCost, to
 * computeRandomSets, which may rewrite txtNumber in that struct.
 */
#include "tools/random/ui/random_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/app_icon.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/tool_form.h"
#include "tools/shared/ui/tool_window_parts.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

RandomWindow::RandomWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmRandom");
    setWindowTitle(QStringLiteral("RANDOM SETS"));
    setWindowIcon(tabrixIcon());
    ToolForm form(this, QStringLiteral("Sets of Random Numbers"), "lnlRandom");
    lnlRandom = form.title;
    txtMaxSets =
        form.addInformationBox(QStringLiteral("Current Maximum Sets="), "lblMaxSets", "txtMaxSets");
    txtMaxNumber = form.addInformationBox(QStringLiteral("Current Maximum Numbers/Set="),
                                          "lblMaxNumb", "txtMaxNumber");
    // The maximum seed note is text only; nothing in this window checks the seed against it.
    form.addNote(QStringLiteral(" Maximum starting Number=999999"), "txtMaxStart");
    txtSets = form.addBox(QStringLiteral("Number of sets to compute:"), "Label1", "txtSets");
    txtNumber =
        form.addBox(QStringLiteral("Number of Random Numbers in each Set:"), "Label2", "txtNumber");
    form.addNote(QStringLiteral("Range of Numbers in each Set:"), "Label3");
    txtRangeLo = form.addBox(QStringLiteral("Lowest:"), "lblLow", "txtRangeLo");
    txtRangeHi = form.addBox(QStringLiteral("Highest:"), "lblHigh", "txtRangeHi");
    txtStart = form.addBox(QStringLiteral("Starting Seed:"), "Label4", "txtStart");
    cmdCompute = form.addButton(QStringLiteral("Compute"), "cmdCompute");
    cmdHome = form.addButton(QStringLiteral("Home"), "cmdHome");
    cmdBack = form.addButton(QStringLiteral("Back to Spreadsheet"), "cmdBack");
    cmdWhat = form.addButton(QStringLiteral("What are these random numbers?"), "cmdWhat");
    form.finish();

    onCommand(cmdCompute, [this] { compute(); });
    // The three buttons share one binding; only Compute has its own handler.
    bindSetWindowCommands(this, session_, {cmdBack, cmdHome, cmdWhat},
                          &TabrixWindows::unloadRandomSets, InfoUses::randomSets(),
                          "frmRandomInfo");
}

void RandomWindow::propose(int rows, int cols) {
    txtMaxSets->setText(QString::number(rows));
    txtMaxNumber->setText(QString::number(cols));
}

void RandomWindow::compute() {
    // Both maximum boxes are copied too, though the request is read from the other five.
    RandomBoxes boxes{txtMaxSets->text(), txtMaxNumber->text(), txtSets->text(), txtNumber->text(),
                      txtRangeLo->text(), txtRangeHi->text(),   txtStart->text()};
    // A successful Compute unloads this window: nothing of it is touched afterwards.
    if (!computeRandomSets(session_, boxes, session_.windows.loadConsole().CCost).isDone()) {
        // After a refused count above 50, the box shows the 50 that computeRandomSets wrote into
        // boxes.txtNumber.
        txtNumber->setText(boxes.txtNumber);
    }
}

}  // namespace vorn
