#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vorn {

struct WebrovaSession;

// "My past thoughts" (frmSaveFile): the thoughts folder as it was at each Recall, with Show,
// Delete, Print and the way to the search window. Return unloads it.
class RecallWindow : public QWidget {
    Q_OBJECT
public:
    explicit RecallWindow(WebrovaSession& session, QWidget* parent = nullptr);

    // Recall: the folder's names join the list.
    void recall();
    // The list the search window ranges over, in its order.
    const QStringList& names() const { return names_; }

    QLabel* lblRetrieval = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtThoughts = nullptr;
    QPushButton* cmdClear = nullptr;
    QLabel* lblThoughts = nullptr;
    QListWidget* lstThoughts = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cdmDelete = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;
    QLabel* Image1 = nullptr;

signals:
    void findRequested();
    void returnRequested();

private:
    void showSelected();
    void wireCommands();

    WebrovaSession& session_;
    QStringList names_;
};

}  // namespace vorn
