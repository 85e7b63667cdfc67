/*
 * Builds the results of the cash-flow window from the chosen columns of a grid, for up to four
 * accounts. computeCashFlow clears every view and gathers the chosen columns' identifiers and cell
 * texts. It then checks the cost of capital and the period limit, and runs analyseCashFlow on each
 * account. showAccount writes each account's results into its view as formatted text. The views
 * are the shared state, and the window reads them after each Compute whether it finished, was
 * refused or failed.
 */
#include "tools/cash/cash_sheet.h"

#include <cmath>

#include "tools/shared/input_error.h"
#include "tools/shared/limit_message.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

const QString kNeedToKnow = QStringLiteral("Need to know");

void clearResults(CashSheet& sheet) {
    // Frame captions change only once the accounts are known to be analysed.
    for (CashAccountView& view : sheet.accounts) {
        const QString caption = view.frameCaption;
        view = CashAccountView{};
        // Clearing rateLine removes the wording a view starts with, so the line stays empty unless
        // an account's rate is found.
        view.rateLine.clear();
        view.frameCaption = caption;
    }
}

// The flows of one field, or nothing when a cell is empty or not a number.
std::optional<std::vector<double>> flowsOf(const QStringList& texts) {
    std::vector<double> flows;
    flows.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts) {
        const std::optional<double> value = readNumber(text);
        // One unreadable cell rejects the whole account, so no partial list of flows is returned.
        if (!value) {
            return std::nullopt;
        }
        flows.push_back(*value);
    }
    return flows;
}

// Shows one account's results; false when its rate search divided by zero.
bool showAccount(CashAccountView& view, const CashAccount& account) {
    view.cumulative = account.cumulative;
    // With no payback the payback text stays empty, and the window's chart then draws no payback
    // marker for the account.
    if (account.payback) {
        view.payback = QString::number(*account.payback);
    }
    view.presentValue = formatMask(account.presentValue, QStringLiteral("######.00"));
    switch (account.outcome) {
        case RateOutcome::NoOutlay:
            return true;
        // Returning false makes computeCashFlow stop and report an input error.
        case RateOutcome::Undefined:
            return false;
        case RateOutcome::Found:
            view.rateLine = QStringLiteral("The discounted rate of return for this investment is:");
            // The rate is a fraction, so 0.1888 is shown as 18.88 under the mask.
            view.rateValue = formatMask(100.0 * account.rate, QStringLiteral("###.00"));
            return true;
        case RateOutcome::OutlayExceeds:
            view.messageLine = rateMessage(account);
            view.messageValue = plainNumberText(account.excess);
            return true;
        case RateOutcome::Above1000:
        case RateOutcome::NoRate:
            view.messageLine = rateMessage(account);
            return true;
    }
    return true;
}

}  // namespace

QString rateMessage(const CashAccount& account) {
    switch (account.outcome) {
        case RateOutcome::OutlayExceeds:
            return QStringLiteral("The outlay on this investment exceeds the income by:");
        case RateOutcome::Above1000:
            return QStringLiteral("The rate of return exceeds 1000%");
        case RateOutcome::NoRate:
            return QStringLiteral(
                "These flows have no rate of return: their present value is not 0 at any rate");
        case RateOutcome::Found:
            return QStringLiteral("The discounted rate of return for this investment is:");
        case RateOutcome::NoOutlay:
        case RateOutcome::Undefined:
            break;
    }
    // NoOutlay and Undefined have no message, so callers get an empty string.
    return {};
}

ComputeResult computeCashFlow(Session& session, CashSheet& sheet, const FlexGrid& CCost) {
    clearResults(sheet);
    // Row 0 of the grid holds the field identifiers, so a grid of 11 rows gives 10 periods.
    const int n = CCost.rows() - 1;
    std::vector<int> columns;
    for (int c = 1; c < CCost.cols(); ++c) {
        // Column c matches List1 item c - 1, and columns beyond the selection list count as not
        // chosen.
        const auto item = static_cast<std::size_t>(c - 1);
        if (item < sheet.chosen.size() && sheet.chosen[item]) {
            columns.push_back(c);
        }
    }
    if (columns.empty()) {
        session.services.msgBox(QStringLiteral("Please select from 1 to 4 investment accounts"),
                                Buttons::Ok, Icon::Critical, kNeedToKnow);
        return ComputeResult::refused();
    }
    if (columns.size() > CashSheet::kAccounts) {
        // Only the first four chosen columns are analysed, in column order, and the rest are
        // dropped without a message.
        columns.resize(CashSheet::kAccounts);
    }
    // The identifiers and cell texts are loaded before the remaining checks, so the account lists
    // show the chosen data even when Compute is then refused or fails.
    for (std::size_t j = 0; j < columns.size(); ++j) {
        CashAccountView& view = sheet.accounts[j];
        view.lblVar = CCost.textAt(0, columns[j]);
        for (int r = 1; r <= n; ++r) {
            view.flows << CCost.textAt(r, columns[j]);
        }
    }
    if (sheet.txtR.isEmpty()) {
        session.services.msgBox(QStringLiteral("Please enter a value for the cost of capital"),
                                Buttons::Ok, Icon::Critical, kNeedToKnow);
        return ComputeResult::refused();
    }
    if (n > CashSheet::kMaxPeriods) {
        inputError(session,
                   withLimit(kInputError, QStringLiteral("The cash-flow analysis takes at most %1 "
                                                         "periods (records); this matrix has %2.")
                                              .arg(CashSheet::kMaxPeriods)
                                              .arg(countText(n))));
        return ComputeResult::failed();
    }
    const std::optional<double> percent = readNumber(sheet.txtR);
    if (!percent) {
        inputError(session);
        return ComputeResult::failed();
    }
    // The sign of the cost of capital is ignored: both 12.5 and -12.5 give 0.125.
    const double rate = std::fabs(*percent) / 100.0;
    for (CashAccountView& view : sheet.accounts) {
        // All four captions are set, so the frames of unused accounts get the empty identifier
        // that clearResults left.
        view.frameCaption = view.lblVar;
    }
    for (std::size_t j = 0; j < columns.size(); ++j) {
        CashAccountView& view = sheet.accounts[j];
        const std::optional<std::vector<double>> flows = flowsOf(view.flows);
        // The first account that fails stops the loop: accounts before it keep their results and
        // later ones stay cleared.
        if (!flows || !showAccount(view, analyseCashFlow(*flows, rate))) {
            inputError(session);
            return ComputeResult::failed();
        }
    }
    return ComputeResult::done();
}

}  // namespace vorn
