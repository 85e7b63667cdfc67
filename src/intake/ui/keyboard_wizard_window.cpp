/*
 * Shows the keyboard input wizard as a window over a KeyboardWizard that holds all of its state.
 * Every user action goes through run, which calls one wizard handler and then refresh. refresh
 * copies the wizard's state onto the widgets: counts, captions, enabled and visible flags, list
 * items and texts, the green Add button, and focus by widget name. Typing in a list goes the other
 * way, through listTextEdited, and refreshing_ keeps refresh's own text changes from being sent
 * back.
 */
#include "intake/ui/keyboard_wizard_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/clickable_label.h"
#include "qt/close_box.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/qt_colors.h"

namespace vorn {

namespace {

constexpr OleColor kBackground = 0x00E0E0E0;

// QString::arg fills every %1, so the background and the outset border share one colour. Pressing
// turns the border inset.
QString colouredButtonStyle(OleColor background) {
    return QStringLiteral(
               "QPushButton { background: %1; color: black; border: 2px outset %1;"
               " border-radius: 4px; padding: 6px 22px; }"
               "QPushButton:pressed { border-style: inset; }"
               "QPushButton:focus { border-color: #404040; }"
               "QPushButton:disabled { color: #606060; }")
        .arg(toQColor(background).name());
}

// The minimum height keeps buttons level whatever their caption. autoDefault stays off so that no
// button can turn into a default button.
QPushButton* makeButton(const QString& caption, const char* designName) {
    auto* button = withDesignName(new QPushButton(caption), designName);
    button->setMinimumHeight(34);
    button->setAutoDefault(false);
    return button;
}

// Controls that come and go keep their place, so nothing around them moves.
template <typename W>
W* keepPlace(W* widget) {
    // Also hides the widget, so every control built through keepPlace starts hidden until refresh,
    // or an explicit show, makes it visible.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
    return widget;
}

// A sunken white panel for a count. A label paints its palette's Window colour only with
// autoFillBackground on.
QLabel* makeCountValue(const char* designName) {
    auto* label = keepPlace(withDesignName(new QLabel, designName));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(110);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

KeyboardWizardWindow::KeyboardWizardWindow(Session& session, QWidget* parent)
    : QWidget(parent), wizard_(session) {
    withDesignName(this, "frmInput");
    setWindowTitle(QStringLiteral("Zelt/Basic  KEYBOARD INPUT"));
    setWindowIcon(tabrixIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(kBackground));
    setPalette(palette);

    // Start Input is the one keepPlace control shown at once; after that, refresh follows
    // startInputVisible.
    cmdStartInput = keepPlace(makeButton(QStringLiteral("Start Input"), "cmdStartInput"));
    cmdStartInput->show();
    cmdStartInput->setToolTip(QStringLiteral("Begin Keyboard Input"));
    setPoints(cmdStartInput, 18, true);
    cmdStartInput->setStyleSheet(colouredButtonStyle(kGreen));

    cmdHome = makeButton(QStringLiteral("Home"), "cmdHome");
    cmdHome->setStyleSheet(colouredButtonStyle(kGreen));
    cmdExit = makeButton(QStringLiteral("EXIT"), "cmdExit");
    cmdExit->setStyleSheet(colouredButtonStyle(kRed));
    auto* homeRow = new QHBoxLayout;
    homeRow->addStretch();
    homeRow->addWidget(cmdHome);
    homeRow->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(18);
    layout->addStretch(1);
    layout->addWidget(cmdStartInput, 0, Qt::AlignHCenter);
    layout->addWidget(buildCounts(), 0, Qt::AlignHCenter);
    layout->addWidget(buildSteps(), 0, Qt::AlignHCenter);
    layout->addStretch(2);
    layout->addLayout(homeRow);
    layout->addWidget(buildFooter());

    // Every connection comes after buildCounts and buildSteps have set the member pointers it
    // uses, and each one reaches its wizard handler through run.
    connect(cmdStartInput, &QPushButton::clicked, this,
            [this] { run(&KeyboardWizard::startInput); });
    connect(cmdColumnsIn, &ClickableLabel::clicked, this,
            [this] { run(&KeyboardWizard::changeFieldCount); });
    connect(cmdRowsIn, &ClickableLabel::clicked, this,
            [this] { run(&KeyboardWizard::changeRecordCount); });
    connect(cmdContinue, &QPushButton::clicked, this,
            [this] { run(&KeyboardWizard::useThisForm); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { run(&KeyboardWizard::useEditForm); });
    connect(AddAssets, &QPushButton::clicked, this,
            [this] { run(&KeyboardWizard::enterRecordIds); });
    connect(AddDests, &QPushButton::clicked, this, [this] { run(&KeyboardWizard::enterFieldIds); });
    connect(AddCosts, &QPushButton::clicked, this, [this] { run(&KeyboardWizard::enterData); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { run(&KeyboardWizard::home); });
    // The title-bar close box is tied to cmdHome rather than to a handler of its own.
    onCloseBox(this, cmdHome);
    connect(cmdExit, &QPushButton::clicked, this, [this] { run(&KeyboardWizard::exit); });
    // The first refresh replaces the build-time look with the wizard's starting state.
    refresh();
}

QWidget* KeyboardWizardWindow::buildCounts() {
    // The two count captions are clickable labels, and clicking one calls a wizard handler that
    // changes a count.
    cmdColumnsIn = keepPlace(withDesignName(
        new ClickableLabel(QStringLiteral("Number of Records       =")), "cmdColumnsIn"));
    cmdRowsIn = keepPlace(withDesignName(
        new ClickableLabel(QStringLiteral("Number of Fields           = ")), "cmdRowsIn"));
    lblIntRows = makeCountValue("lblIntRows");
    lblIntColumns = makeCountValue("lblIntColumns");
    // Never shown: they keep the counts for whoever reads them.
    lblRows = withDesignName(new QLabel, "lblRows");
    lblRows->setToolTip(QStringLiteral("Number of Rows"));
    lblRows->hide();
    lblCols = withDesignName(new QLabel, "lblCols");
    lblCols->setToolTip(QStringLiteral("Number of Columns"));
    lblCols->hide();

    // Both captions and both values get one bold 12-point font. The casts give the initializer
    // list a single element type.
    QFont countFont = cmdColumnsIn->font();
    countFont.setPointSize(12);
    countFont.setBold(true);
    for (QLabel* label : {static_cast<QLabel*>(cmdColumnsIn), lblIntRows,
                          static_cast<QLabel*>(cmdRowsIn), lblIntColumns}) {
        label->setFont(countFont);
    }

    // These captions come from the wizard's starting state; refresh rewrites them after every
    // action.
    cmdContinue = keepPlace(makeButton(wizard_.state().cmdContinue.caption, "cmdContinue"));
    cmdEdit = keepPlace(makeButton(wizard_.state().cmdEdit.caption, "cmdEdit"));

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // Row 0 pairs the first caption with lblIntRows and row 1 pairs the second with lblIntColumns.
    // The hidden labels take column 2, and the buttons span all three columns below.
    grid->addWidget(cmdColumnsIn, 0, 0);
    grid->addWidget(lblIntRows, 0, 1);
    grid->addWidget(lblRows, 0, 2);
    grid->addWidget(cmdRowsIn, 1, 0);
    grid->addWidget(lblIntColumns, 1, 1);
    grid->addWidget(lblCols, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addWidget(cmdContinue);
    buttons->addWidget(cmdEdit);
    grid->addLayout(buttons, 2, 0, 1, 3, Qt::AlignHCenter);
    return box;
}

// Each list is an editable combo box whose items only the wizard sets; NoInsert keeps typed text
// from being added as an item.
KeyboardWizardWindow::ListBox KeyboardWizardWindow::makeList(const char* designName,
                                                             const QString& accessibleName,
                                                             WizardListId id) {
    ListBox box;
    box.combo = keepPlace(withDesignName(new QComboBox, designName));
    box.combo->setEditable(true);
    box.combo->setInsertPolicy(QComboBox::NoInsert);
    box.combo->setAccessibleName(accessibleName);
    box.combo->setMinimumWidth(280);
    box.combo->setMaxVisibleItems(20);
    // A model of plain strings fills even thousands of identifiers at once.
    box.model = new QStringListModel(box.combo);
    box.combo->setModel(box.model);
    // Typed text goes to the wizard with the list's id, and refresh then shows the result. During
    // refresh the flag blocks this, because showList's setEditText emits the same signal and would
    // recurse.
    connect(box.combo, &QComboBox::editTextChanged, this, [this, id](const QString& text) {
        if (!refreshing_) {
            wizard_.listTextEdited(id, text);
            refresh();
        }
    });
    return box;
}

QWidget* KeyboardWizardWindow::buildSteps() {
    const KeyboardWizardState& state = wizard_.state();
    AddAssets = keepPlace(makeButton(state.AddAssets.caption, "AddAssets"));
    AddAssets->setToolTip(QStringLiteral("Add names of Assets"));
    AddDests = keepPlace(makeButton(state.AddDests.caption, "AddDests"));
    AddCosts = keepPlace(makeButton(state.AddCosts.caption, "AddCosts"));
    AddCosts->setToolTip(QStringLiteral("Null terminates"));
    lstAssets = makeList("lstAssets", QStringLiteral("Record ID's"), WizardListId::Assets);
    lstDests = makeList("lstDests", QStringLiteral("Field ID's"), WizardListId::Dests);
    lstCosts = makeList("lstCosts", QStringLiteral("Matrix by Records"), WizardListId::Costs);

    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    int column = 0;
    // Each step is a button above its list, in three equally stretched columns side by side.
    for (auto [button, list] :
         {std::pair{AddAssets, lstAssets.combo}, std::pair{AddDests, lstDests.combo},
          std::pair{AddCosts, lstCosts.combo}}) {
        grid->addWidget(button, 0, column);
        grid->addWidget(list, 1, column);
        grid->setColumnStretch(column, 1);
        ++column;
    }
    return box;
}

QWidget* KeyboardWizardWindow::buildFooter() {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* label = new QLabel(QStringLiteral(
        "The toolbar on the data console provide immediate access to methods for analysis of "
        "the data"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(label);
    return frame;
}

// Returns the wizard to its starting state and shows it.
void KeyboardWizardWindow::reset() {
    wizard_.reset();
    refresh();
}

// Takes a KeyboardWizard member function, so every action, whatever it changes, is followed by a
// full refresh and the window never shows stale state.
void KeyboardWizardWindow::run(void (KeyboardWizard::*handler)()) {
    (wizard_.*handler)();
    refresh();
}

void KeyboardWizardWindow::showButton(QPushButton* button, const WizardButton& state) {
    button->setText(state.caption);
    button->setEnabled(state.enabled);
    button->setVisible(state.visible);
}

void KeyboardWizardWindow::showList(const ListBox& box, const WizardList& list) {
    // The list is replaced only when its items differ, since setting the model's list resets it. A
    // new list is left with no item chosen, so the edit text comes from list.text alone.
    if (box.model->stringList() != list.items) {
        box.model->setStringList(list.items);
        box.combo->setCurrentIndex(-1);
    }
    // The text is written only when it differs, so text the user just typed and the wizard kept is
    // not rewritten under the cursor.
    if (box.combo->currentText() != list.text) {
        box.combo->setEditText(list.text);
    }
    box.combo->setEnabled(list.enabled);
    box.combo->setVisible(list.visible);
}

void KeyboardWizardWindow::refresh() {
    const KeyboardWizardState& state = wizard_.state();
    // refreshing_ stays set while the widgets change, so the combos' editTextChanged handlers
    // ignore these edits.
    refreshing_ = true;
    cmdStartInput->setVisible(state.startInputVisible);
    lblIntRows->setText(state.lblIntRows);
    lblIntColumns->setText(state.lblIntColumns);
    lblRows->setText(state.lblRows);
    lblCols->setText(state.lblCols);
    // Both count captions and both values show and hide together on countsVisible, while lblRows
    // and lblCols stay hidden.
    for (QWidget* count :
         {static_cast<QWidget*>(cmdColumnsIn), static_cast<QWidget*>(lblIntRows),
          static_cast<QWidget*>(cmdRowsIn), static_cast<QWidget*>(lblIntColumns)}) {
        count->setVisible(state.countsVisible);
    }
    showButton(cmdContinue, state.cmdContinue);
    showButton(cmdEdit, state.cmdEdit);
    showButton(AddAssets, state.AddAssets);
    showButton(AddDests, state.AddDests);
    showButton(AddCosts, state.AddCosts);
    // An empty style sheet returns AddAssets to the default button look.
    AddAssets->setStyleSheet(state.addAssetsGreen ? colouredButtonStyle(kGreen) : QString());
    showList(lstAssets, state.lstAssets);
    showList(lstDests, state.lstDests);
    showList(lstCosts, state.lstCosts);
    refreshing_ = false;
    // Focus is set after the flag clears, and the child is found by object name. An empty name, or
    // one that no child has, leaves focus where it was.
    if (!state.focus.isEmpty()) {
        if (auto* target = findChild<QWidget*>(state.focus)) {
            target->setFocus();
        }
    }
}

}  // namespace vorn
