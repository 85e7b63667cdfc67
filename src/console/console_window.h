#pragma once

#include <QWidget>

class QPushButton;

namespace vorn {

class GridView;
struct ConsoleModel;
struct Session;

// The data console (Form1): the matrix grid CCost and the commands around it.
class ConsoleWindow : public QWidget {
    Q_OBJECT
public:
    ConsoleWindow(Session& session, ConsoleModel& model, QWidget* parent = nullptr);

    GridView* CCost = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
    ConsoleModel& model_;
};

}  // namespace vorn
