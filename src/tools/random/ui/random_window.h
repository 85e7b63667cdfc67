#pragma once

#include <QWidget>

#include "tools/random/random_sets.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Session;

// The random sets window (frmRandom): its boxes are the request; Compute fills the console.
class RandomWindow : public QWidget {
    Q_OBJECT
public:
    explicit RandomWindow(Session& session, QWidget* parent = nullptr);

    // The toolbar proposes the console's counts.
    void propose(int rows, int cols);

    QLabel* lnlRandom = nullptr;
    QLineEdit* txtMaxSets = nullptr;
    QLineEdit* txtMaxNumber = nullptr;
    QLineEdit* txtSets = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLineEdit* txtRangeLo = nullptr;
    QLineEdit* txtRangeHi = nullptr;
    QLineEdit* txtStart = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdWhat = nullptr;

private:
    void compute();

    Session& session_;
};

}  // namespace vorn
