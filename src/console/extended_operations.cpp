/*
 * Holds the six categories of further programs offered by the Functions list, built once and kept
 * for the rest of the program's run. Also formats a category into the text of its message box.
 */
#include "console/extended_operations.h"

namespace vorn {

namespace {

// Five blanks: they trail the heading and lead each program line.
const QString kIndent = QStringLiteral("     ");
const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

// Programs packaged for the usual Linux desktops, each with the command that starts it, since
// that is what VBA asks for. Programs without a window of their own (R, glpsol, ledger ...) are
// best started in a terminal: x-terminal-emulator -e R.
const std::vector<ApplicationCategory>& applicationCategories() {
    // A function-local static: it is built on the first call and shared by every later one, so
    // callers may keep the returned reference. The entry order is the list's index order, from 0
    // Engineering to 5 Statistical, and kXitIndex follows it. Each entry gives item, heading,
    // title, then the program lines, and each line ends with the command to run in parentheses.
    // Heading and title need not echo the item: Optimization's heading and title speak of
    // Management Science, and Hypothesis Testing's title is Hypothesis Programs.
    static const std::vector<ApplicationCategory> categories{
        {QStringLiteral("Engineering"),
         QStringLiteral("Engineering Programs:"),
         QStringLiteral("Engineering Programs"),
         {QStringLiteral("GNU Octave - matrices, signals and control (octave)"),
          QStringLiteral("Scilab - numerical simulation and Xcos block diagrams (scilab)"),
          QStringLiteral("ngspice - electronic circuit simulation (ngspice)"),
          QStringLiteral("KiCad - schematics and printed circuit boards (kicad)"),
          QStringLiteral("FreeCAD - parametric 3D design and FEM (freecad)"),
          QStringLiteral("LibreCAD - 2D drafting (librecad)")}},
        {QStringLiteral("Financial"),
         QStringLiteral("Financial Programs:"),
         QStringLiteral("Financial Programs"),
         {QStringLiteral("GnuCash - double-entry accounting and reports (gnucash)"),
          QStringLiteral("KMyMoney - accounts, budgets and forecasts (kmymoney)"),
          QStringLiteral("HomeBank - household budget and statistics (homebank)"),
          QStringLiteral("Skrooge - personal finances and investments (skrooge)"),
          QStringLiteral("Ledger - plain-text accounting (ledger)"),
          QStringLiteral("LibreOffice Calc - NPV, IRR and loan functions (localc)")}},
        {QStringLiteral("Hypothesis Testing"),
         QStringLiteral("Hypothesis Testing Programs:"),
         QStringLiteral("Hypothesis Programs"),
         {QStringLiteral("R - t, chi-square, Wilcoxon and Kruskal-Wallis tests (R)"),
          QStringLiteral("PSPP - t-tests, ANOVA and nonparametric tests (psppire)"),
          QStringLiteral("gretl - tests on regressions and time series (gretl)"),
          QStringLiteral("Python with SciPy - the tests of scipy.stats (python3)"),
          QStringLiteral("GNU Octave - ttest, anova and kstest (octave)")}},
        {QStringLiteral("Mathematical"),
         QStringLiteral("Mathematical Programs:"),
         QStringLiteral("Mathematical Programs"),
         {QStringLiteral("wxMaxima - computer algebra and calculus (wxmaxima)"),
          QStringLiteral("GNU Octave - linear algebra and equations (octave)"),
          QStringLiteral("Scilab - numerical analysis (scilab)"),
          QStringLiteral("PARI/GP - number theory (gp)"),
          QStringLiteral("gnuplot - function and data plots (gnuplot)")}},
        {QStringLiteral("Optimization"),
         QStringLiteral("Management Science Programs:"),
         QStringLiteral("Management Science Programs"),
         {QStringLiteral("GLPK - linear and integer programming (glpsol)"),
          QStringLiteral("COIN-OR CBC - mixed-integer programming (cbc)"),
          QStringLiteral("lp_solve - linear programming (lp_solve)"),
          QStringLiteral("LibreOffice Calc - the Solver for spreadsheet models (localc)"),
          QStringLiteral("GNU Octave - fminsearch, linprog and qp (octave)")}},
        {QStringLiteral("Statistical"),
         QStringLiteral("Statistical Programs:"),
         QStringLiteral("Statistical Programs"),
         {QStringLiteral("R - statistical computing and graphics (R)"),
          QStringLiteral("PSPP - descriptives, regression and factor analysis (psppire)"),
          QStringLiteral("gretl - regression, time series and forecasting (gretl)"),
          QStringLiteral("LabPlot - plots, curve fitting and statistics (labplot2)"),
          QStringLiteral("LibreOffice Calc - descriptive statistics and regression (localc)")}},
    };
    return categories;
}

QString categoryMessage(const ApplicationCategory& category) {
    // The heading line also carries five trailing blanks: for Engineering it reads Engineering
    // Programs:, then five blanks, then CR LF.
    QString text = category.heading + kIndent + kLineEnd;
    for (const QString& application : category.applications) {
        // Each program gets its own line, so a category with six programs gives seven lines; an
        // empty list would leave only the heading line.
        text += kIndent + application + kLineEnd;
    }
    return text;
}

}  // namespace vorn
