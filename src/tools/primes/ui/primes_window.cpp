/*
 * Builds the prime sequences window and runs its Compute. The constructor lays out, through one
 * ToolForm, two information boxes, three input boxes and four buttons. It then binds Compute to
 * compute() and hands Back, Home and What to bindSetWindowCommands together with unloadPrimeSets
 * and the primes info text. propose() only writes the console's row and column counts into the two
 * information boxes. compute() copies every box's text into PrimeBoxes and passes them, with the
 * console grid CCost, to computePrimeSets.
 */
#include "tools/primes/ui/primes_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/app_icon.h"
#include "qt/commands.h"
#include "qt/design_name.h"
#include "qt/tool_form.h"
#include "tools/shared/ui/tool_window_parts.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

PrimesWindow::PrimesWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmRndPrimes");
    setWindowTitle(QStringLiteral(" Prime Numbers"));
    setWindowIcon(tabrixIcon());
    ToolForm form(this, QStringLiteral("Sets of Prime Number Sequences"), "lblRndAlpha");
    lblRndAlpha = form.title;
    txtMaxSets =
        form.addInformationBox(QStringLiteral("Current Maximum Sets"), "Label1", "txtMaxSets");
    txtMaxNumber = form.addInformationBox(QStringLiteral("Maximum entries per Set"), "lblStart",
                                          "txtMaxNumber");
    txtSets = form.addBox(QStringLiteral("Number of Sets to Compute"), "Label3", "txtSets");
    txtNumber = form.addBox(QStringLiteral("Number of entries in each Set"), "Label4", "txtNumber");
    txtRangeLo = form.addBox(QStringLiteral("Starting Number"), "lblStartN", "txtRangeLo");
    // The starting number box opens at 1, so a Compute with that box untouched still has a start.
    txtRangeLo->setText(QStringLiteral("1"));
    cmdCompute = form.addButton(QStringLiteral("Compute"), "cmdCompute");
    cmdHome = form.addButton(QStringLiteral("Home"), "cmdHome");
    cmdBack = form.addButton(QStringLiteral("Return to SpreadSheet"), "cmdBack");
    cmdWhat = form.addButton(QStringLiteral("What are these sequences?"), "cmdWhat");
    form.finish();

    onCommand(cmdCompute, [this] { compute(); });
    bindSetWindowCommands(this, session_, {cmdBack, cmdHome, cmdWhat},
                          &TabrixWindows::unloadPrimeSets, InfoUses::primes(), "frmPrimeInfo");
}

void PrimesWindow::propose(int rows, int cols) {
    txtMaxSets->setText(QString::number(rows));
    txtMaxNumber->setText(QString::number(cols));
}

void PrimesWindow::compute() {
    PrimeBoxes boxes{txtMaxSets->text(), txtMaxNumber->text(), txtSets->text(), txtNumber->text(),
                     txtRangeLo->text()};
    // Only a result other than done writes back, and then only the count box, from whatever text
    // the computation left in boxes.txtNumber.
    if (!computePrimeSets(session_, boxes, session_.windows.loadConsole().CCost).isDone()) {
        txtNumber->setText(boxes.txtNumber);
    }
}

}  // namespace vorn
