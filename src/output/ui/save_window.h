#pragma once

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace vorn {

struct Session;

// The save window (frmSaveFile): writes the console's matrix as a native file or an export.
class SaveWindow : public QWidget {
    Q_OBJECT
public:
    explicit SaveWindow(Session& session, QWidget* parent = nullptr);

    QRadioButton* optQvText = nullptr;
    QRadioButton* optSaveText = nullptr;
    QRadioButton* optAccessOut = nullptr;
    QRadioButton* optExcelOut = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    QWidget* buildFormats();
    QWidget* buildButtons();

    Session& session_;
};

}  // namespace vorn
