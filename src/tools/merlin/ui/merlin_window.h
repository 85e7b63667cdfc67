#pragma once

#include <QWidget>

#include "tools/merlin/merlin_sheet.h"

class QChartView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorn {

class GridView;
struct Session;

// Merlin (frmMerlin): triple exponential smoothing of one field, with a chart of the observed,
// smoothed and forecast values that follows every SMOOTH. Controls carry their design names.
class MerlinWindow : public QWidget {
    Q_OBJECT
public:
    explicit MerlinWindow(Session& session, QWidget* parent = nullptr);
    ~MerlinWindow() override;

    // The toolbar's preparation from the console's matrix.
    void prepare(const QStringList& fieldIds, int rows, int cols);
    MerlinSheet& sheet() { return sheet_; }

    QLabel* lblMerlintitle = nullptr;
    QPushButton* cmdMerlin = nullptr;
    QListWidget* lstSmooth = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    GridView* grdSmoothed = nullptr;
    QLabel* AObserved = nullptr;
    QLabel* ASmoothed = nullptr;
    QLabel* ADifference = nullptr;
    QLabel* APercentDiff = nullptr;
    QLabel* lblMAD1 = nullptr;
    QLabel* lblMSE1 = nullptr;
    QLabel* lblAFinal = nullptr;
    QLabel* lblBFinal = nullptr;
    QLabel* lblCfinal = nullptr;
    QPushButton* cmdForecast = nullptr;
    GridView* grdFuture = nullptr;
    QPushButton* cmdSmooth = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdPrint = nullptr;
    QChartView* chart = nullptr;

private:
    QWidget* buildInputs();
    QWidget* buildResults();
    void chooseField(int index);
    void smooth();
    void showSheet();
    void drawChart();

    Session& session_;
    MerlinSheet sheet_;
};

}  // namespace vorn
