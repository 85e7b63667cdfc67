#pragma once

#include <QLabel>

namespace vorn {

// A value caption that breaks a figure too long for its width (a value of 300 digits) over
// several lines, anywhere, right-aligned, instead of cutting it off. Its text stays the figure
// as a whole; a figure that fits is shown and selected as by any label.
class WrappingValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingValueLabel(int widestLine, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth() const;
    int widestLine_;
};

}  // namespace vorn
