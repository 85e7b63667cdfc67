#pragma once

#include <QLabel>

namespace vorn {

// A label that acts when clicked, as several windows use labels for commands. It takes the
// keyboard focus and answers Enter and Space too, and screen readers can press it, so it can be
// used without a mouse.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorn
