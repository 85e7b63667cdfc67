/*
 * Builds a dialog that embeds a button-less, non-native QFontDialog as a plain child widget and
 * adds a colour list. The list goes into the panel's effects group when that group is found, and
 * below the panel otherwise. Whenever the font or the colour changes, the panel's sample text is
 * recoloured. choice() reads font and colour back from the two controls, and chooseFontAndColor
 * runs the dialog modally and returns that choice only on OK.
 */
#include "qt/font_color_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "qt/qt_colors.h"

namespace vorn {

namespace {

// The sixteen colours the classic font dialog offers.
constexpr std::array<std::pair<const char*, OleColor>, 16> kColors{{
    {"Black", oleRgb(0, 0, 0)},
    {"Maroon", oleRgb(128, 0, 0)},
    {"Green", oleRgb(0, 128, 0)},
    {"Olive", oleRgb(128, 128, 0)},
    {"Navy", oleRgb(0, 0, 128)},
    {"Purple", oleRgb(128, 0, 128)},
    {"Teal", oleRgb(0, 128, 128)},
    {"Gray", oleRgb(128, 128, 128)},
    {"Silver", oleRgb(192, 192, 192)},
    {"Red", oleRgb(255, 0, 0)},
    {"Lime", oleRgb(0, 255, 0)},
    {"Yellow", oleRgb(255, 255, 0)},
    {"Blue", oleRgb(0, 0, 255)},
    {"Fuchsia", oleRgb(255, 0, 255)},
    {"Aqua", oleRgb(0, 255, 255)},
    {"White", oleRgb(255, 255, 255)},
}};

// A 28 by 14 pixel icon filled with the colour and outlined in dark grey; the rectangle is shrunk
// by one pixel on the right and bottom so drawRect's outline stays inside the pixmap.
QIcon swatch(OleColor color) {
    QPixmap pixmap(28, 14);
    pixmap.fill(toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// Qt's font panel keeps its sample in a line edit inside the "Sample" group; the effects group
// holds only check boxes, so the one line edit found directly in a group is the sample.
QLineEdit* findSample(QFontDialog* panel) {
    for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
        if (auto* edit = group->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
            return edit;
        }
    }
    return nullptr;
}

// The effects group holds the strikeout and underline check boxes; the colour belongs beside them.
QBoxLayout* effectsLayout(QFontDialog* panel) {
    for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
        if (group->findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
            // Null when the group's layout is not a box layout; the constructor then puts the
            // colour row below the panel.
            return qobject_cast<QBoxLayout*>(group->layout());
        }
    }
    return nullptr;
}

}  // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fontColorDialog"));
    setWindowTitle(QStringLiteral("Font"));

    fontPanel = new QFontDialog(this);
    // Qt::Widget makes the font dialog an embedded child instead of a separate window.
    fontPanel->setWindowFlags(Qt::Widget);
    // NoButtons leaves OK and Cancel to this dialog; the non-native panel has the child widgets
    // that findSample and effectsLayout search.
    fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fontPanel->setSizeGripEnabled(false);
    fontPanel->setCurrentFont(toQFont(initial.font));
    sample_ = findSample(fontPanel);

    cboColor = new QComboBox;
    cboColor->setObjectName(QStringLiteral("cboColor"));
    for (const auto& [name, color] : kColors) {
        cboColor->addItem(swatch(color), QString::fromLatin1(name), QVariant::fromValue(color));
    }
    // Called after all sixteen items exist, so a colour not among them is appended as Custom.
    setColor(initial.color);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"));
    colorLabel->setBuddy(cboColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(cboColor);
    colorRow->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontPanel, 1);
    if (QBoxLayout* effects = effectsLayout(fontPanel)) {
        effects->addLayout(colorRow);
    } else {
        layout->addLayout(colorRow);
    }
    layout->addWidget(buttons);

    connect(cboColor, &QComboBox::currentIndexChanged, this, &FontColorDialog::showColorInSample);
    connect(fontPanel, &QFontDialog::currentFontChanged, this, &FontColorDialog::showColorInSample);
    // Run once so the sample shows the initial colour before any change signal arrives.
    showColorInSample();
}

// A colour the list does not name (chosen elsewhere, or the grid's own) is kept as "Custom".
void FontColorDialog::setColor(OleColor color) {
    // A colour already in the list, including a Custom one added earlier, is selected rather than
    // added again.
    int index = cboColor->findData(QVariant::fromValue(color));
    if (index < 0) {
        cboColor->addItem(swatch(color), QStringLiteral("Custom"), QVariant::fromValue(color));
        index = cboColor->count() - 1;
    }
    cboColor->setCurrentIndex(index);
}

FontChoice FontColorDialog::choice() const {
    // currentData holds the OleColor stored with the selected item, so a Custom entry returns its
    // exact colour.
    return {fromQFont(fontPanel->currentFont()), cboColor->currentData().value<OleColor>()};
}

void FontColorDialog::showColorInSample() {
    // Without a sample found in the panel, the colour shows only in the list.
    if (sample_ == nullptr) {
        return;
    }
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Text, toQColor(choice().color));
    sample_->setPalette(palette);
}

std::optional<FontChoice> chooseFontAndColor(const FontChoice& current, QWidget* parent) {
    FontColorDialog dialog(current, parent);
    // Any result other than Accepted, including closing the window, counts as cancel.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choice();
}

}  // namespace vorn
