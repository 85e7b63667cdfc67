#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorn {

class FlexGrid;
struct Session;

// A button of the wizard whose look the handlers change.
struct WizardButton {
    QString caption;
    bool visible = false;
    bool enabled = true;
};

// A combo box that collects what was typed and shows it as a list; its edit text starts as the
// box's own title and is what the user may type over.
struct WizardList {
    QString text;
    QStringList items = {};
    bool visible = false;
    bool enabled = true;
};

enum class WizardListId { Assets, Dests, Costs };

// Everything the keyboard input window shows, as the handlers leave it.
struct KeyboardWizardState {
    bool startInputVisible = true;
    // The two count labels with their values (cmdColumnsIn with lblIntRows, cmdRowsIn with
    // lblIntColumns) appear together.
    bool countsVisible = false;
    QString lblIntRows;
    QString lblIntColumns;
    // Hidden copies of the counts.
    QString lblRows;
    QString lblCols;
    WizardButton cmdContinue{QStringLiteral("Enter Data using this form"), false, false};
    WizardButton cmdEdit{QStringLiteral("Enter Data using EDIT form"), false, false};
    WizardButton AddAssets{QStringLiteral("Enter Record Identification")};
    WizardButton AddDests{QStringLiteral("Enter Field Identification")};
    WizardButton AddCosts{QStringLiteral("Enter Database Information By Records")};
    // Once the field identifiers are asked for, the record button turns green.
    bool addAssetsGreen = false;
    WizardList lstAssets{QStringLiteral("   Record ID's")};
    WizardList lstDests{QStringLiteral("           Field ID's")};
    WizardList lstCosts{QStringLiteral("                  Matrix by Records")};
    // Design name of the control that should take the keyboard focus, empty for none.
    QString focus;
    // The counts accepted by Start Input.
    int records = 0;
    int fields = 0;
};

// The keyboard input wizard (frmInput): builds a matrix from input boxes, record by record, or
// hands an empty console of the typed size to the user. The window only shows state() and calls
// one handler per control.
class KeyboardWizard {
public:
    static constexpr int kMaxFields = 50;

    explicit KeyboardWizard(Session& session);

    const KeyboardWizardState& state() const { return state_; }

    // "Start Input": asks for the record and field counts, sizes the console grid.
    void startInput();
    // "Enter Data using this form".
    void useThisForm();
    // "Enter Record Identification".
    void enterRecordIds();
    // "Enter Field Identification".
    void enterFieldIds();
    // "Enter Database Information By Records": asks for the cells and opens the console.
    void enterData();
    // "Enter Data using EDIT form": an empty console of the typed size.
    void useEditForm();
    // The label "Number of Fields           = " (cmdRowsIn): asks for the number of records.
    void changeRecordCount();
    // The label "Number of Records       =" (cmdColumnsIn): asks for the number of fields.
    void changeFieldCount();
    // The user typed into one of the combo boxes; typing into lstAssets is its change event.
    void listTextEdited(WizardListId list, const QString& text);
    // "Home" and "EXIT".
    void home();
    void exit();
    // Back to the state of a freshly opened wizard, as the console's Home asks: empty counts,
    // the two continue buttons disabled, and Start Input offered again.
    void reset();

private:
    using CountTaker = std::function<bool(const std::optional<QString>&)>;
    // Asks until take() accepts an answer. Answers false when the user gave up and the program
    // is ending.
    bool askCount(const QString& prompt, const QString& title, const CountTaker& take);
    bool takeRecordCount(const std::optional<QString>& answer);
    bool takeFieldCount(const std::optional<QString>& answer);
    // A field count of 50 or more is warned about and becomes 50.
    double limitFields(double fields);
    void addRecordId(int record, const QString& id);
    void recordListChanged();
    void fillConsole();
    FlexGrid& grid();

    Session& session_;
    KeyboardWizardState state_;
};

}  // namespace vorn
