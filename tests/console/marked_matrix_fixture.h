#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <ostream>
#include <vector>

#include "support/grid_text.h"
#include "support/printers.h"
#include "support/session_fixture.h"
#include "workspace/console_model.h"
#include "workspace/workspace.h"

namespace vorn::testing {

// A session with a console holding a small matrix (3 records, 2 fields, identifiers around them)
// for the mark and clipboard commands. Every cell's text names its content, so a shifted matrix
// shows at a glance where each record and field went.
class MarkedMatrixTest : public ::testing::Test, protected SessionParts {
protected:
    static std::vector<QStringList> matrix() {
        return {{"", "F1", "F2"},  //
                {"R1", "a", "b"},
                {"R2", "c", "d"},
                {"R3", "e", "f"}};
    }

    MarkedMatrixTest() {
        load(matrix());
        // The order of outside effects: console shown and hidden, grid shown and hidden, focus.
        QObject::connect(&grid(), &FlexGrid::visibilityChanged, [this](bool shown) {
            windows_.log << (shown ? "gridShown" : "gridHidden");
        });
        QObject::connect(&grid(), &FlexGrid::focusRequested, [this] { windows_.log << "focus"; });
    }

    FlexGrid& grid() { return console_.CCost; }

    void load(const std::vector<QStringList>& rows) {
        grid().clear();
        setRows(grid(), rows);
        grid().setFixedRows(0);
        grid().setFixedCols(0);
        grid().setCurrentCell(0, 0);
        windows_.log.clear();
    }

    void markAt(int row, int col) {
        ws_.MarkSet = true;
        ws_.MarkRow = row;
        ws_.MarkCol = col;
    }

    std::pair<int, int> current() { return {grid().row(), grid().col()}; }

    // Every message box shown, as "text|title|icon".
    QStringList messages() const {
        QStringList shown;
        for (const ServiceCall& call : services_.callsOf(QStringLiteral("msgBox"))) {
            EXPECT_EQ(call.buttons, Buttons::Ok) << call.text.toStdString();
            shown << call.text + QLatin1Char('|') + call.title + QLatin1Char('|') +
                         iconName(call.icon);
        }
        return shown;
    }

    // The cells that carry a colour of their own, as "row,col colour".
    QStringList paintedCells() {
        QStringList painted;
        for (int r = 0; r < grid().rows(); ++r) {
            for (int c = 0; c < grid().cols(); ++c) {
                if (grid().hasOwnBackColor(r, c)) {
                    painted << QStringLiteral("%1,%2 %3")
                                   .arg(r)
                                   .arg(c)
                                   .arg(colorName(grid().backColorAt(r, c)));
                }
            }
        }
        return painted;
    }

    static QString iconName(Icon icon) {
        switch (icon) {
            case Icon::None:
                return QStringLiteral("none");
            case Icon::Exclamation:
                return QStringLiteral("exclamation");
            default:
                return QStringLiteral("other");
        }
    }

    static QString colorName(OleColor color) {
        switch (color) {
            case kWhite:
                return QStringLiteral("white");
            case kGreen:
                return QStringLiteral("green");
            case kRed:
                return QStringLiteral("red");
            default:
                return QString::number(color, 16);
        }
    }

    ConsoleModel console_;
};

}  // namespace vorn::testing
