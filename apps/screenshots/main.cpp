// Renders every tabrix window to a PNG file, so anyone can look at them without clicking
// through the program: screenshots OUTPUT_DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <cstdio>
#include <functional>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "navigator/ui/webrova_app.h"
#include "navigator/ui/webrova_window.h"
#include "present/record_presentation.h"
#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/desktop_style.h"
#include "start/password_lock.h"
#include "start/ui/login_window.h"
#include "start/ui/tabrix_app.h"
#include "thoughts/thought_folder.h"
#include "thoughts/ui/recall_window.h"
#include "thoughts/ui/search_window.h"
#include "workspace/drive.h"
#include "workspace/flex_grid.h"
#include "workspace/matrix_start.h"

namespace {

// Sizes the window either to the primary screen's available area or to its preferred size, shows
// it, and writes its picture to dir/name.png. It prints "wrote" or "FAILED" for each file. A null
// window prints a message and returns false, so callers can chain the results as "save(...) && ok"
// and still go on to the next window.
bool save(QWidget* window, const QString& dir, const QString& name, bool maximized) {
    if (window == nullptr) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(name));
        return false;
    }
    if (maximized) {
        // Maximised: the whole screen the display gives (1280 x 800, or larger when asked).
        window->resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    } else {
        window->adjustSize();
    }
    window->show();
    // Runs the queued events once so that the show and resize take effect before grab() paints the
    // window into a pixmap.
    QApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A matrix as a user might keep it: named fields, numbered records, numbers and words.
void fillSample(vorn::FlexGrid& grid, int records, int fields) {
    // The batch lives until the function returns, so every change below falls inside one bulk
    // update of the grid.
    const vorn::FlexGrid::BulkUpdate batch(grid);
    // Row 0 holds the field names and column 0 the record numbers, so the grid is one larger each
    // way: 200 records by 8 fields gives 201 x 9.
    grid.resize(records + 1, fields + 1);
    static const char* const kRegions[] = {"North", "South", "East", "West"};
    for (int c = 1; c <= fields; ++c) {
        grid.setTextAt(0, c,
                       c == 1 ? QStringLiteral("Region") : QStringLiteral("Q%1 Sales").arg(c - 1));
    }
    for (int r = 1; r <= records; ++r) {
        // Records are numbered 10, 20, 30 and so on.
        grid.setTextAt(r, 0, QString::number(10 * r));
        // Regions cycle with r % 4: record 1 is South, record 4 is North.
        grid.setTextAt(r, 1, QString::fromLatin1(kRegions[r % 4]));
        for (int c = 2; c <= fields; ++c) {
            // A fixed formula, so every run shows the same figures. For r=1, c=2: (37+22) % 900 =
            // 59, plus 100.25 * 2 = 200.5, which gives "259.50". Fields whose number is a multiple
            // of 3 get no added offset.
            grid.setTextAt(r, c,
                           QString::number((r * 37 + c * 11) % 900 + 100.25 * (c % 3), 'f', 2));
        }
    }
    grid.setCurrentCell(1, 1);
}

// Survey figures as an office might keep them: a region, sales and costs of four quarters
// (in thousands), staff and a customer rating.
void fillSurvey(vorn::FlexGrid& grid, int records) {
    const vorn::FlexGrid::BulkUpdate batch(grid);
    static const char* const kFields[] = {"Region",   "Q1 Sales", "Q2 Sales", "Q3 Sales",
                                          "Q4 Sales", "Costs",    "Staff",    "Rating"};
    // The eight fields plus the identifier column make 9 columns, and the header row makes records
    // + 1 rows.
    grid.resize(records + 1, 9);
    for (int c = 1; c <= 8; ++c) {
        grid.setTextAt(0, c, QString::fromLatin1(kFields[c - 1]));
    }
    static const char* const kRegions[] = {"North", "South", "East", "West"};
    for (int r = 1; r <= records; ++r) {
        // The base lies between 120 and 184, since r*53 % 47 is 0..46 and 6*(r%4) is 0..18. For
        // record 1 it is 120 + 6 + 6 = 132.
        const double base = 120 + (r * 53 % 47) + 6 * (r % 4);
        grid.setTextAt(r, 0, QString::number(1000 + r));
        grid.setTextAt(r, 1, QString::fromLatin1(kRegions[r % 4]));
        for (int q = 0; q < 4; ++q) {
            // Each quarter grows the base by 6% and adds a fixed offset between -11 and 11. For
            // r=1, q=0: 132 + 17 - 11 = 138.0.
            const double sales = base * (1 + 0.06 * q) + ((r * 17 + q * 29) % 23) - 11;
            grid.setTextAt(r, 2 + q, QString::number(sales, 'f', 1));
        }
        // Costs for record 1: 132 * 0.62 = 81.84, plus 7, gives 88.84.
        grid.setTextAt(r, 6, QString::number(base * 0.62 + (r * 7 % 13), 'f', 2));
        // Staff runs from 3 to 11, and the rating runs from 2.0 to 5.0 in half steps.
        grid.setTextAt(r, 7, QString::number(3 + r % 9));
        grid.setTextAt(r, 8, QString::number(2 + (r * 3 % 7) * 0.5, 'f', 1));
    }
    grid.setCurrentCell(1, 1);
}

// Presses a button of the console's toolbar, as a user would.
void pressToolbar(vorn::TabrixApp& tabrix, const QString& key) {
    // Triggers every action on the tblNew toolbar whose object name matches. If none matches,
    // nothing happens.
    for (QAction* action : tabrix.consoleWindow()->tblNew->actions()) {
        if (action->objectName() == key) {
            action->trigger();
        }
    }
}

// Adds each given row to the selection; rows that are already selected stay selected.
void selectRows(QListWidget* list, std::initializer_list<int> rows) {
    for (const int row : rows) {
        list->item(row)->setSelected(true);
    }
}

// Each window at 1280 x 800 and on a large screen.
bool saveBothSizes(QWidget* window, const QString& dir, const QString& name) {
    // The first picture is maximised. The window is then resized to 1920 x 1080 and saved as
    // name-large.png, and both results count toward the returned value.
    bool ok = save(window, dir, name, true);
    window->resize(1920, 1080);
    QApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral("-large.png");
    ok = window->grab().save(path) && ok;
    std::printf("wrote %s\n", qPrintable(path));
    return ok;
}

// Shows a modal dialog through `open`, photographs it once it is up, then closes it.
bool saveModal(const QString& dir, const QString& name, const std::function<void()>& open) {
    bool ok = false;
    // The timer is queued before open() runs, because the dialog's own event loop keeps open()
    // from returning. After 400 ms it grabs whatever modal widget is active and closes it, which
    // lets open() return. If no modal widget is up by then, nothing is written and ok stays false.
    QTimer::singleShot(400, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr) {
            const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
            ok = dialog->grab().save(path);
            std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
            dialog->close();
        }
    });
    open();
    return ok;
}

// webrova's windows with a few thoughts of the kind the pad is for.
bool webrovaShots(const QString& out, const QString& driveRoot) {
    // Each note is saved with its fixed date and time, so that the recall and search windows have
    // entries to list.
    const vorn::ThoughtFolder folder{vorn::Drive(driveRoot)};
    const struct {
        QDate date;
        QTime time;
        const char* text;
    } notes[] = {
        {QDate(2009, 4, 1), QTime(9, 5, 7), "Ann's birthday on Friday\r\nBring the cake"},
        {QDate(2009, 4, 1), QTime(13, 45, 30), "Call the bank about the loan"},
        {QDate(2008, 5, 10), QTime(18, 30, 0), "Anniversary dinner at 8, table for two"},
        {QDate(2011, 6, 30), QTime(10, 10, 10), "Birthday list: Jürgen, Chloé, 佐藤さん"},
        {QDate(2009, 7, 4), QTime(8, 0, 0), "Fireworks at the lake\r\nBirthday of Sam"},
    };
    for (const auto& note : notes) {
        folder.save(QString::fromUtf8(note.text), QDateTime(note.date, note.time));
    }
    // The app is built on the same root the notes were just written to.
    vorn::WebrovaApp webrova(driveRoot);
    webrova.start();
    bool ok = save(webrova.mainWindow(), out, QStringLiteral("webrova"), true);
    webrova.mainWindow()->cmdFavorites->click();
    ok = save(webrova.mainWindow(), out, QStringLiteral("webrova-favourites"), true) && ok;
    webrova.openRecall();
    vorn::RecallWindow* recall = webrova.recallWindow();
    // Shows the first thought, so the recall picture has its text displayed.
    recall->lstThoughts->setCurrentRow(0);
    recall->cmdShow->click();
    ok = save(recall, out, QStringLiteral("webrova-recall"), true) && ok;
    webrova.openSearch();
    vorn::SearchWindow* search = webrova.searchWindow();
    search->txtTarget->setText(QStringLiteral("birthday"));
    // Read month first, these dates span 1 April to 4 July 2009, the days of the two 2009 notes
    // that mention a birthday.
    search->txtBegin->setText(QStringLiteral("04-01-2009"));
    search->txtEnd->setText(QStringLiteral("07-04-2009"));
    search->cmdFind->click();
    search->lstBox->setCurrentRow(0);
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand to run what a real
    // click would.
    search->lstBox->itemClicked(search->lstBox->item(0));
    ok = save(search, out, QStringLiteral("webrova-search"), true) && ok;
    // Exits the app before returning, so its windows are gone before the next tabrix shots.
    webrova.exit();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrix"));
    vorn::applyDesktopStyle();
    // Without an argument, the pictures go to "screenshots" under the working directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    // The temporary drive is seeded with the installed tree so the program finds its files. It is
    // removed when main returns.
    QTemporaryDir driveDir;
    vorn::Drive::seed(driveDir.path(), vorn::Drive::installedTree());
    vorn::TabrixApp tabrix(driveDir.path());
    bool ok = true;

    // The login window is built directly on its own lock over the same drive, not through
    // TabrixApp, and is saved at its natural size.
    vorn::SequentialFiles files;
    vorn::Drive drive(driveDir.path());
    vorn::PasswordLock lock(drive, files);
    vorn::LoginWindow login(lock, tabrix.session().services);
    ok = save(&login, out, QStringLiteral("login"), false) && ok;

    tabrix.showStartScreen();
    ok = save(tabrix.startScreen(), out, QStringLiteral("start-screen"), true) && ok;
    // Emitting the label's clicked() signal opens its modal information dialog, which saveModal
    // photographs and closes.
    ok = saveModal(out, QStringLiteral("info-what-is-tabrix"),
                   [&] { tabrix.startScreen()->lblWhat->clicked(); }) &&
         ok;
    ok = saveModal(out, QStringLiteral("info-disclaimer"),
                   [&] { tabrix.startScreen()->lblDisclaimer->clicked(); }) &&
         ok;
    tabrix.showAbout();
    ok = save(tabrix.aboutBox(), out, QStringLiteral("about-box"), false) && ok;
    tabrix.showInputSource();
    ok = save(tabrix.inputSourceWindow(), out, QStringLiteral("input-source"), true) && ok;
    tabrix.showKeyboardWizard();
    ok = save(tabrix.keyboardWizard(), out, QStringLiteral("keyboard-wizard"), true) && ok;
    // An empty matrix gives the blank console picture. The save window is shown next and unloaded
    // again before the grid is filled.
    vorn::startEmptyMatrix(tabrix.session());
    ok = save(tabrix.consoleWindow(), out, QStringLiteral("console-blank"), true) && ok;
    tabrix.showSaveWindow();
    ok = save(tabrix.saveWindow(), out, QStringLiteral("save-window"), false) && ok;
    tabrix.unloadSaveWindow();

    fillSample(tabrix.loadConsole().CCost, 200, 8);
    ok = save(tabrix.consoleWindow(), out, QStringLiteral("console-200-records"), true) && ok;

    // The mark picks record 5, field 2, which presentMarkedRecord uses as the record to present.
    vorn::Workspace& ws = tabrix.workspace();
    ws.MarkSet = true;
    ws.MarkRow = 5;
    ws.MarkCol = 2;
    vorn::presentMarkedRecord(tabrix.session(), tabrix.loadConsole());
    ok = save(tabrix.presentWindow(), out, QStringLiteral("present"), true) && ok;
    tabrix.unloadRecordPresentation();
    tabrix.showPrintWindow();
    ok = save(tabrix.printWindow(), out, QStringLiteral("print-window"), true) && ok;
    tabrix.unloadPrintWindow();
    tabrix.showPortal();
    ok = save(tabrix.portalWindow(), out, QStringLiteral("portal"), true) && ok;
    tabrix.unloadPortal();
    tabrix.showHelp();
    ok = save(tabrix.helpWindow(), out, QStringLiteral("help"), false) && ok;

    // The analysis windows with results: a sales series and three investment accounts.
    vorn::FlexGrid& grid = tabrix.loadConsole().CCost;
    // There are 12 periods plus the header row, and four series plus the period column.
    grid.resize(13, 5);
    const char* const kColumns[5][13] = {
        {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
        {"Sales", "112", "118", "132", "129", "121", "135", "148", "148", "136", "119", "104",
         "118"},
        {"Plant", "-1000", "600", "700", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"Shop", "-1000", "500", "600", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"Fleet", "-2500", "300", "400", "450", "500", "550", "600", "600", "600", "600", "600",
         "600"}};
    // kColumns is indexed [column][row], so the outer loop runs over columns. For example, Plant
    // has -1000 in period 1, then 600 and 700.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 13; ++r) {
            grid.setTextAt(r, c, QString::fromLatin1(kColumns[c][r]));
        }
    }
    tabrix.showMerlin({"Sales", "Plant", "Shop", "Fleet"}, 13, 5);
    vorn::MerlinWindow* merlin = tabrix.merlinWindow();
    merlin->lstSmooth->setCurrentRow(0);
    // As with the search list, itemClicked is emitted by hand, because setCurrentRow alone does
    // not send it.
    merlin->lstSmooth->itemClicked(merlin->lstSmooth->item(0));
    merlin->cmdSmooth->click();
    ok = save(merlin, out, QStringLiteral("merlin"), true) && ok;
    tabrix.showCashFlow({"Sales", "Plant", "Shop", "Fleet"});
    vorn::CashWindow* cash = tabrix.cashWindow();
    // Selects rows 1 to 3 of List1, leaving row 0 unselected.
    for (int i = 1; i < 4; ++i) {
        cash->List1->item(i)->setSelected(true);
    }
    cash->txtR->setText(QStringLiteral("10"));
    cash->cmdCompute->click();
    ok = save(cash, out, QStringLiteral("cash-flow"), true) && ok;
    // The random and prime windows filled in, then the console with the table each wrote.
    tabrix.showRandomSets(13, 5);
    vorn::RandomWindow* random = tabrix.randomWindow();
    const std::pair<QLineEdit*, const char*> randomRequest[] = {{random->txtSets, "12"},
                                                                {random->txtNumber, "5"},
                                                                {random->txtRangeLo, "1"},
                                                                {random->txtRangeHi, "50"},
                                                                {random->txtStart, "4711"}};
    for (const auto& [box, text] : randomRequest) {
        box->setText(QString::fromLatin1(text));
    }
    // The request is photographed before Compute, so its filled-in boxes show. The console is then
    // saved at its natural size with the table the computation wrote.
    ok = save(random, out, QStringLiteral("random-sets"), true) && ok;
    random->cmdCompute->click();
    ok = save(tabrix.consoleWindow(), out, QStringLiteral("random-sets-console"), false) && ok;
    tabrix.showPrimeSets(13, 5);
    vorn::PrimesWindow* primes = tabrix.primesWindow();
    primes->txtSets->setText(QStringLiteral("12"));
    primes->txtNumber->setText(QStringLiteral("5"));
    primes->txtRangeLo->setText(QStringLiteral("1000"));
    ok = save(primes, out, QStringLiteral("primes"), true) && ok;
    primes->cmdCompute->click();
    ok = save(tabrix.consoleWindow(), out, QStringLiteral("primes-console"), false) && ok;
    tabrix.showPassKey();
    vorn::PassKeyWindow* passKey = tabrix.passKeyWindow();
    passKey->options[7]->setChecked(true);  // FansyAnsi
    passKey->sheet().grdPass.setTag(QStringLiteral("10"));
    tabrix.workspace().FreshCell = true;  // the stored width, no prompt
    passKey->cmdCompute->click();
    // Appends a name to whatever the computation left in txtName.
    passKey->txtName->setText(passKey->txtName->text() + QStringLiteral(" Ana Müller"));
    ok = save(passKey, out, QStringLiteral("passkey"), true) && ok;
    // A second seeded temporary drive keeps webrova's notes apart from the tabrix drive.
    QTemporaryDir webrovaDrive;
    vorn::Drive::seed(webrovaDrive.path(), vorn::Drive::installedTree());
    ok = webrovaShots(out, webrovaDrive.path()) && ok;
    // The 48 survey records fill the console. Each toolbar press below then opens an analysis
    // window through its action's object name.
    fillSurvey(tabrix.loadConsole().CCost, 48);
    tabrix.showConsole();
    pressToolbar(tabrix, QStringLiteral("Save10"));
    vorn::SummaryWindow* summary = tabrix.summaryWindow();
    summary->chooseField(3);
    ok = saveBothSizes(summary, out, QStringLiteral("summary-statistics")) && ok;
    pressToolbar(tabrix, QStringLiteral("Save7"));
    vorn::CorrelationWindow* correlation = tabrix.correlationWindow();
    // Selects list rows 1 to 7 before computing, leaving row 0 out.
    selectRows(correlation->lstVar, {1, 2, 3, 4, 5, 6, 7});
    correlation->compute();
    ok = saveBothSizes(correlation, out, QStringLiteral("correlation")) && ok;
    pressToolbar(tabrix, QStringLiteral("Save5"));
    vorn::TTestWindow* tTest = tabrix.tTestWindow();
    selectRows(tTest->tstSelect, {1, 2, 3, 4, 5});
    tTest->compute();
    ok = saveBothSizes(tTest, out, QStringLiteral("t-test")) && ok;
    pressToolbar(tabrix, QStringLiteral("Save6"));
    vorn::AnovaWindow* anova = tabrix.anovaWindow();
    selectRows(anova->tstSelect, {1, 2, 3, 4});
    anova->compute();
    ok = saveBothSizes(anova, out, QStringLiteral("anova")) && ok;
    // The exit status is 1 if any picture failed.
    return ok ? 0 : 1;
}
