#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "tools/cash/cash_flow.h"
#include "tools/shared/compute_result.h"

namespace vorn {

class FlexGrid;
struct Session;

// What one account frame of the cash-flow window shows.
struct CashAccountView {
    QString lblVar;        // the account's field identifier above its list
    QStringList flows;     // its list: the cell texts, one a period
    QString frameCaption;  // the frame's caption
    QString payback;       // value beside the payback line
    QString presentValue;  // value beside the present value line
    QString messageLine;   // Label3 / Label9 / Label6 / Label16
    QString messageValue;  // Label19 / Label25 / Label27 / Label31
    QString rateLine = QStringLiteral("The discounted rate of return is");
    QString rateValue;               // Label21 / Label23 / Label29 / Label30
    std::vector<double> cumulative;  // for the chart: present value by period
};

// What the cash-flow window (frmCash) shows besides its widgets.
struct CashSheet {
    static constexpr int kAccounts = 4;
    // The window's working storage holds 121 periods; the command line has no such limit.
    static constexpr int kMaxPeriods = 121;

    QStringList List1;         // field identifiers, appended by the toolbar
    std::vector<bool> chosen;  // List1's selection, item by item
    QString txtR;              // cost of capital in percent
    std::array<CashAccountView, kAccounts> accounts;
};

// The message line and its text for a rate that was not found, shared by the window and the
// command line.
QString rateMessage(const CashAccount& account);

// Compute: analyses the first four chosen fields in column order. Refused: no account chosen or
// no cost of capital given; Failed: the input error. Either shows its message box, and what was
// shown until then stays.
ComputeResult computeCashFlow(Session& session, CashSheet& sheet, const FlexGrid& CCost);

}  // namespace vorn
