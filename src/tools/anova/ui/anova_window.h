/*
 * Declares frmFisher, the ANOVA window. Its controls are public pointers named as the window's
 * design names, and captions maps each AnovaCaption to its value label. sheet_ holds the results
 * and the grids that the grid views display, so it must outlive those views, which the destructor
 * deletes first.
 */
#pragma once

#include <QStringList>
#include <QWidget>

#include "tools/anova/anova_sheet.h"

class QChartView;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

class ClickableLabel;
class GridView;
struct Session;

// frmFisher: one-way analysis of variance over the selected fields, with Tukey's HSD.
class AnovaWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnovaWindow(Session& session, QWidget* parent = nullptr);
    ~AnovaWindow() override;

    void appendFields(const QStringList& fieldIds);
    void compute();
    // Gives direct access to the results and grids that compute fills and showSheet displays.
    AnovaSheet& sheet() { return sheet_; }

    QLabel* lblHeader = nullptr;
    ClickableLabel* lblWhat = nullptr;
    QLabel* lbllstMeanS = nullptr;
    QListWidget* tstSelect = nullptr;
    QLabel* lstVariable = nullptr;
    QLabel* lblMean = nullptr;
    QListWidget* lstVar1 = nullptr;
    QListWidget* lstMean = nullptr;
    QLabel* lblSummary = nullptr;
    QGroupBox* Summary = nullptr;
    QLabel* lblSignificant = nullptr;
    QLabel* lblSigYes = nullptr;
    QLabel* lblVsig = nullptr;
    QLabel* lblTukey = nullptr;
    GridView* grdTukey = nullptr;
    QLabel* lblTukey95 = nullptr;
    GridView* grdTukey95 = nullptr;
    QLabel* lblTukey99 = nullptr;
    GridView* grdTukey99 = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    // The ten value labels, filled by buildSummary and buildTukey and keyed like
    // AnovaSheet::captions.
    ByLabel<AnovaCaption, QLabel*> captions;
    // A box plot of each selected group, in their order.
    QChartView* chtGroups = nullptr;

private:
    QGroupBox* buildSummary();
    QWidget* buildTukey();
    void showSheet();
    void drawPlot(const ComputeResult& result);

    Session& session_;
    AnovaSheet sheet_;
};

}  // namespace vorn
