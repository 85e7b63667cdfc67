#pragma once

#include <QDialog>
#include <optional>

#include "workspace/services.h"

class QComboBox;
class QFontDialog;
class QLineEdit;

namespace vorn {

// The font dialog with the text colour beside the effects, as the desktop's classic font dialog
// has it: family, style, size, strikeout and underline from Qt's font panel, and a colour list.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;
    void setColor(OleColor color);

    QFontDialog* fontPanel = nullptr;
    QComboBox* cboColor = nullptr;

private:
    void showColorInSample();

    QLineEdit* sample_ = nullptr;
};

// Asks for a font and a text colour; nothing when the user cancels.
std::optional<FontChoice> chooseFontAndColor(const FontChoice& current, QWidget* parent);

}  // namespace vorn
