/*
 * Builds the cash-flow window and keeps it in step with a CashSheet. The left panel holds the
 * field list, the four account lists, the cost of capital and the buttons. The right side holds
 * four result frames in a two-by-two grid above a chart. Compute copies the list selection and the
 * cost of capital into sheet_ and lets computeCashFlow fill the sheet from the console's grid.
 * showSheet and drawChart then copy the sheet into the widgets, so the sheet is the only state the
 * results are drawn from.
 */
#include "tools/cash/ui/cash_window.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>

#include "present/ui/printing.h"
#include "qt/app_icon.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/control_makers.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "tools/shared/ui/fresh_chart.h"
#include "workspace/info_text.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

// The design names of each account's controls, account 1 first.
struct AccountNames {
    // Design names of the controls that carry each account's data; paybackText is the wording of
    // the payback line, used as it stands.
    const char* lblVar;
    const char* list;
    const char* payback;
    const char* presentValue;
    const char* messageLine;
    const char* messageValue;
    const char* rateLine;
    const char* rateValue;
    const char* paybackText;
};

const std::array<AccountNames, 4> kNames{{
    {"lblVar1", "List2", "Label17", "Label18", "Label3", "Label19", "Label4", "Label21",
     "The payback for this initial investement occurs in period"},
    {"lblVar2", "List3", "Label22", "Label24", "Label9", "Label25", "Label10", "Label23",
     "The payback for this initial investment occurs in period"},
    {"lblVar3", "List4", "Label26", "Label28", "Label6", "Label27", "Label5", "Label29",
     "The payback for this initial investement occurs in period"},
    {"lblVar4", "List5", "Label32", "Label33", "Label16", "Label31", "Label14", "Label30",
     "The payback for this initial investment occurs in period"},
}};

// The line colour of each account's chart series, indexed like the accounts.
const std::array<QColor, 4> kAccountColors{QColor(0x1F, 0x4E, 0x9C), QColor(0xC0, 0x39, 0x2B),
                                           QColor(0x27, 0xAE, 0x60), QColor(0x8E, 0x44, 0xAD)};

QLabel* label(const QString& text, const char* designName) {
    return withDesignName(new QLabel(text), designName);
}

}  // namespace

CashWindow::CashWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    withDesignName(this, "frmCash");
    setWindowTitle(QStringLiteral("Cash Flow Analysis"));
    setWindowIcon(tabrixIcon());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(namedFont(QStringLiteral("Arial"), 9.75, true, true));

    lblAnalysis =
        label(QStringLiteral("Cashflow Analysis and Discounted Rate of Return"), "lblAnalysis");
    lblAnalysis->setFont(namedFont(QStringLiteral("Arial"), 15.75, true));
    lblAnalysis->setAlignment(Qt::AlignCenter);
    lblAnalysis->setStyleSheet(QStringLiteral("color: red; background: white;"));

    auto* frames = new QGridLayout;
    for (int j = 0; j < CashSheet::kAccounts; ++j) {
        // Account j goes to row j / 2 and column j % 2, so accounts 1 and 2 are on top and 3 and 4
        // below.
        frames->addWidget(buildFrame(j), j / 2, j % 2);
    }
    chart = withDesignName(new QChartView(new QChart), "chtCash");
    chart->setAccessibleName(QStringLiteral("Present value by period"));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumHeight(200);

    auto* right = new QVBoxLayout;
    right->addLayout(frames);
    right->addWidget(chart, 1);

    auto* body = new QHBoxLayout;
    // buildFrame has already filled each account's frame controls; buildChoice now adds the
    // heading and list of the same AccountControls.
    body->addWidget(buildChoice());
    body->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->addWidget(lblAnalysis);
    layout->addLayout(body, 1);
    resize(1240, 780);

    onCommand(cmdCompute, [this] { compute(); });
    onCommand(Command1, [this] {
        showInformation(InfoUses::cashFlow(), session_.infoWindows.textBox("frmCashInfo"),
                        session_.drive, session_.files, session_.services);
    });
    onCommand(cmdPrint, [this] { printForm(*this, session_.services); });
    // Back first unloads this window and then shows the console, and the close box runs the same
    // command.
    onCommand(cmdBack, [this] {
        session_.windows.unloadCashFlow();
        session_.windows.showConsole();
    });
    onCloseBox(this, cmdBack);
    // The chart is drawn once at construction, so it shows its empty axes before any Compute.
    drawChart();
}

QWidget* CashWindow::buildChoice() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    Command1 = makeButton(QStringLiteral("What is cashflow analysis?"), "Command1");
    auto* lblCash = label(QStringLiteral("Select Account"), "lblCash");
    List1 = makeList("List1", lblCash->text());
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* lblCost =
        label(QStringLiteral("What is the estimated cost of capital (percent)?"), "lblCost");
    lblCost->setWordWrap(true);
    txtR = withDesignName(new QLineEdit, "txtR");
    txtR->setAccessibleName(lblCost->text());
    lblCost->setBuddy(txtR);
    cmdCompute = makeButton(QStringLiteral("Compute"), "cmdCompute");
    cmdBack = makeButton(QStringLiteral("Return to SpreadSheet"), "cmdBack");
    cmdPrint = makeButton(QStringLiteral("Print this form"), "cmdPrint");
    int row = 0;
    grid->addWidget(Command1, row++, 0, 1, 2);
    grid->addWidget(lblCash, row++, 0, 1, 2);
    grid->addWidget(List1, row++, 0, 1, 2);
    for (int j = 0; j < CashSheet::kAccounts; ++j) {
        AccountControls& a = accounts[static_cast<std::size_t>(j)];
        const AccountNames& names = kNames[static_cast<std::size_t>(j)];
        a.lblVar = label({}, names.lblVar);
        a.list = makeList(names.list, QStringLiteral("Account %1").arg(j + 1));
        a.list->setMaximumHeight(110);
        makeDisplayOnly(a.list);
        // The account lists sit in two columns of two. With row 3, account 1 uses rows 3 and 4 in
        // column 0 and account 2 the same rows in column 1. Accounts 3 and 4 use rows 5 and 6.
        grid->addWidget(a.lblVar, row + (j / 2) * 2, j % 2);
        grid->addWidget(a.list, row + (j / 2) * 2 + 1, j % 2);
    }
    // Skips the four rows the account lists took.
    row += 4;
    grid->addWidget(lblCost, row++, 0, 1, 2);
    grid->addWidget(txtR, row++, 0, 1, 2);
    for (QPushButton* button : {cmdCompute, cmdBack, cmdPrint}) {
        button->setMinimumHeight(32);
        grid->addWidget(button, row++, 0, 1, 2);
    }
    // Row 2 holds List1, so it takes any spare height of the panel.
    grid->setRowStretch(2, 1);
    panel->setFixedWidth(330);
    return panel;
}

QWidget* CashWindow::buildFrame(int account) {
    AccountControls& a = accounts[static_cast<std::size_t>(account)];
    const AccountNames& names = kNames[static_cast<std::size_t>(account)];
    a.frame = makeFrame({}, "fraAccount");
    // Gives each frame its own object name, fraAccount1 to fraAccount4.
    a.frame->setObjectName(QStringLiteral("fraAccount%1").arg(account + 1));
    a.payback = label({}, names.payback);
    a.presentValue = label({}, names.presentValue);
    a.messageLine = label({}, names.messageLine);
    a.messageValue = label({}, names.messageValue);
    // The rate line starts with the same wording as CashAccountView::rateLine until the first
    // showSheet.
    a.rateLine = label(QStringLiteral("The discounted rate of return is"), names.rateLine);
    a.rateValue = label({}, names.rateValue);
    auto* grid = new QGridLayout(a.frame);
    auto* paybackLine = new QLabel(QString::fromLatin1(names.paybackText));
    paybackLine->setWordWrap(true);
    grid->addWidget(paybackLine, 0, 0);
    grid->addWidget(a.payback, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("The present value of this investment is")), 1, 0);
    grid->addWidget(a.presentValue, 1, 1);
    a.messageLine->setWordWrap(true);
    grid->addWidget(a.messageLine, 2, 0);
    grid->addWidget(a.messageValue, 2, 1);
    a.rateLine->setWordWrap(true);
    grid->addWidget(a.rateLine, 3, 0);
    grid->addWidget(a.rateValue, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 80);
    return a.frame;
}

void CashWindow::appendFields(const QStringList& fieldIds) {
    // The widget and sheet_.List1 are appended in the same order, so item i of each is the same
    // field, which compute relies on when it copies the selection by index.
    List1->addItems(fieldIds);
    sheet_.List1 << fieldIds;
}

void CashWindow::compute() {
    // chosen is rebuilt with one entry per List1 item, so index i matches item i and column i + 1
    // of the grid.
    sheet_.chosen.assign(static_cast<std::size_t>(List1->count()), false);
    for (int i = 0; i < List1->count(); ++i) {
        sheet_.chosen[static_cast<std::size_t>(i)] = List1->item(i)->isSelected();
    }
    sheet_.txtR = txtR->text();
    // Whichever way Compute ends, the sheet holds what the window is to show.
    computeCashFlow(session_, sheet_, session_.windows.loadConsole().CCost);
    showSheet();
    drawChart();
}

void CashWindow::showSheet() {
    // Every view field is copied, empty ones included, so results cleared by computeCashFlow also
    // blank their labels and lists.
    for (std::size_t j = 0; j < accounts.size(); ++j) {
        const CashAccountView& view = sheet_.accounts[j];
        AccountControls& a = accounts[j];
        a.lblVar->setText(view.lblVar);
        a.list->clear();
        a.list->addItems(view.flows);
        a.frame->setTitle(view.frameCaption);
        a.payback->setText(view.payback);
        a.presentValue->setText(view.presentValue);
        a.messageLine->setText(view.messageLine);
        a.messageValue->setText(view.messageValue);
        a.rateLine->setText(view.rateLine);
        a.rateValue->setText(view.rateValue);
    }
}

void CashWindow::drawChart() {
    QChart* c = showFreshChart(chart);
    c->setTitle(QStringLiteral("Present value by period (payback where it reaches 0)"));
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Period"));
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    auto* paybacks = new QScatterSeries;
    paybacks->setName(QStringLiteral("Payback"));
    paybacks->setMarkerSize(11);
    paybacks->setColor(Qt::black);
    // low and high start at 0, so the value axis always includes 0, where payback happens;
    // cumulative values -100, -10 and 50 give the range -100 to 50.
    double low = 0;
    double high = 0;
    int periods = 1;
    for (std::size_t j = 0; j < sheet_.accounts.size(); ++j) {
        const CashAccountView& view = sheet_.accounts[j];
        // Accounts with no cumulative values, whether not chosen or not analysed, get no series.
        if (view.cumulative.empty()) {
            continue;
        }
        auto* series = new QLineSeries;
        series->setName(view.lblVar);
        series->setPen(QPen(kAccountColors[j], 2.0));
        // Each line starts at period 0 with value 0, before period 1's present value.
        series->append(0, 0);
        for (std::size_t t = 0; t < view.cumulative.size(); ++t) {
            series->append(static_cast<double>(t + 1), view.cumulative[t]);
            low = std::min(low, view.cumulative[t]);
            high = std::max(high, view.cumulative[t]);
        }
        periods = std::max(periods, static_cast<int>(view.cumulative.size()));
        bool ok = false;
        // An empty payback text fails to parse, so only accounts with a payback get a marker,
        // placed at cumulative[payback - 1], the value of that period.
        const int payback = view.payback.toInt(&ok);
        if (ok) {
            paybacks->append(payback, view.cumulative[static_cast<std::size_t>(payback - 1)]);
        }
        c->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    c->addSeries(paybacks);
    paybacks->attachAxis(x);
    paybacks->attachAxis(y);
    x->setRange(0, periods);
    // There are at most 13 ticks: 5 periods give ticks at 0 .. 5, while 30 periods give 13 ticks
    // across 0 .. 30.
    x->setTickCount(std::min(periods, 12) + 1);
    // When high equals low, as with no accounts where both stay 0, the range is widened to low + 1
    // so it is not empty.
    y->setRange(low, high > low ? high : low + 1);
    y->applyNiceNumbers();
    if (c->series().size() == 1) {  // the paybacks alone: no account was analysed
        leaveAxesUnnumbered(c);
    }
    c->legend()->setAlignment(Qt::AlignRight);
}

}  // namespace vorn
