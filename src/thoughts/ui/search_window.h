#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

class RecallWindow;
struct WebrovaSession;

// "Find a thought" (frmThought): searches the recall window's list by date range and text. When
// the recall window it was opened from has gone, the list it searches is empty until it is opened
// again from a recall window.
class SearchWindow : public QWidget {
    Q_OBJECT
public:
    explicit SearchWindow(WebrovaSession& session, QWidget* parent = nullptr);

    // Opening from `recall`: one date key per thought of its list, which the searches then use.
    void openFrom(RecallWindow* recall);
    const QStringList& hits() const { return hits_; }

    QLabel* Label1 = nullptr;
    QLabel* lblAll = nullptr;
    QListWidget* lstAll = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblthoutht = nullptr;
    QLineEdit* txtTarget = nullptr;
    QLabel* lblBegin = nullptr;
    QLineEdit* txtBegin = nullptr;
    QLabel* lblEnd = nullptr;
    QLineEdit* txtEnd = nullptr;
    QCheckBox* chkCase = nullptr;
    QPushButton* cmdFind = nullptr;
    QGroupBox* fraSelect = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lblHitBox = nullptr;
    QListWidget* lstBox = nullptr;
    QLabel* lbltext = nullptr;
    QPlainTextEdit* txtThought = nullptr;
    QPushButton* frmClear = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;
    QLabel* Image1 = nullptr;

signals:
    void returnRequested();

private:
    QWidget* buildQuery();
    QWidget* buildResults();
    void wireCommands();
    QStringList names() const;
    void pickDate(int row);
    void find();
    void showHit(int row);

    WebrovaSession& session_;
    QPointer<RecallWindow> recall_;
    QStringList dates_;
    QStringList hits_;
};

}  // namespace vorn
