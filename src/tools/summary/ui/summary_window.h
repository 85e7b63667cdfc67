#pragma once

#include <QStringList>
#include <QWidget>

#include "tools/summary/summary_sheet.h"

class QChartView;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;

namespace vorn {

class ModalListModel;
struct Session;

// frmSumStat: the sixteen summary measures of the field chosen in the list.
class SummaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SummaryWindow(Session& session, QWidget* parent = nullptr);

    // What the toolbar does before showing the window: the list visible and filled afresh, the
    // sixteen value captions empty.
    void prepare(const QStringList& fieldIds);
    // A choice in the field list, as a click or Enter makes it.
    void chooseField(int index);
    ModalListModel* modalModel() const { return modal_; }

    QLabel* lblStatistics = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdWhat = nullptr;
    QLabel* Label17 = nullptr;
    QListWidget* lstFields = nullptr;
    QLabel* lblMoses = nullptr;
    QListView* lstModes = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    ByLabel<SummaryLabel, QLabel*> values;  // Label20 .. Label36
    // The chosen field's histogram with its box plot under it.
    QChartView* chtSummary = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildResults();
    void showSheet();
    void drawPlot(const std::vector<double>& sorted, const ComputeResult& result);

    Session& session_;
    SummarySheet sheet_;
    ModalListModel* modal_ = nullptr;
};

}  // namespace vorn
