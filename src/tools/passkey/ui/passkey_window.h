#pragma once

#include <QWidget>

#include "qt/option_frame.h"
#include "tools/passkey/passkey_table.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

class GridView;
struct Session;

// PassKey (frmPassKey): a one-time password table, one password a day, with the strength of
// one password of the current width and class beside it.
class PassKeyWindow : public QWidget {
    Q_OBJECT
public:
    explicit PassKeyWindow(Session& session, QWidget* parent = nullptr);
    ~PassKeyWindow() override;

    PassKeySheet& sheet() { return sheet_; }

    QPushButton* cmdWhat = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::vector<QRadioButton*> options;  // Option1 .. Option9
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdAway = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdRegen = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdPrint = nullptr;
    GridView* grdPass = nullptr;
    QLabel* lblStrength = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCommands();
    void showStrength();
    void fitColumns();

    Session& session_;
    PassKeySheet sheet_;
    OptionFrame classes_;
};

}  // namespace vorn
