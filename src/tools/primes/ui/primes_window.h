/*
 * Declares the prime window: the constructor creates every public widget pointer, propose() fills
 * the two maximum boxes, and the private compute() runs on Compute. The Session is held by
 * reference, so it must outlive the window.
 */
#pragma once

#include <QWidget>

#include "tools/primes/prime_sets.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Session;

// The prime window (frmRndPrimes): its boxes are the request; Compute fills the console.
class PrimesWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrimesWindow(Session& session, QWidget* parent = nullptr);

    void propose(int rows, int cols);

    QLabel* lblRndAlpha = nullptr;
    QLineEdit* txtMaxSets = nullptr;
    QLineEdit* txtMaxNumber = nullptr;
    QLineEdit* txtSets = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLineEdit* txtRangeLo = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdWhat = nullptr;

private:
    void compute();

    Session& session_;
};

}  // namespace vorn
