#pragma once

#include <QWidget>

#include "intake/keyboard_wizard.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStringListModel;

namespace vorn {

class ClickableLabel;
struct Session;

// The keyboard input window (frmInput): shows the wizard's state and passes each control's
// event to it.
class KeyboardWizardWindow : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardWizardWindow(Session& session, QWidget* parent = nullptr);

    const KeyboardWizard& wizard() const { return wizard_; }
    // The console's Home: empty counts, the continue buttons disabled, Start Input offered again.
    void reset();

private:
    struct ListBox {
        QComboBox* combo = nullptr;
        QStringListModel* model = nullptr;
    };

    QWidget* buildCounts();
    QWidget* buildSteps();
    QWidget* buildFooter();
    ListBox makeList(const char* designName, const QString& accessibleName, WizardListId id);
    // Runs a handler, then shows what it left behind.
    void run(void (KeyboardWizard::*handler)());
    void refresh();
    void showList(const ListBox& box, const WizardList& list);
    static void showButton(QPushButton* button, const WizardButton& state);

    KeyboardWizard wizard_;
    bool refreshing_ = false;

    QPushButton* cmdStartInput = nullptr;
    ClickableLabel* cmdColumnsIn = nullptr;
    QLabel* lblIntRows = nullptr;
    ClickableLabel* cmdRowsIn = nullptr;
    QLabel* lblIntColumns = nullptr;
    QLabel* lblRows = nullptr;
    QLabel* lblCols = nullptr;
    QPushButton* cmdContinue = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* AddAssets = nullptr;
    QPushButton* AddDests = nullptr;
    QPushButton* AddCosts = nullptr;
    ListBox lstAssets;
    ListBox lstDests;
    ListBox lstCosts;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdExit = nullptr;
};

}  // namespace vorn
