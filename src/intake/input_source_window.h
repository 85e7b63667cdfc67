#pragma once

#include <QWidget>

class QPushButton;

namespace vorn {

struct Session;

// The input source window (frmIntro): where a matrix comes from.
class InputSourceWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputSourceWindow(Session& session, QWidget* parent = nullptr);

    QPushButton* cmdPresto = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace vorn
