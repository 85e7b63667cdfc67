// The multi-line text boxes take in pasted text, and nothing from data without a format, which
// is what an empty X11 clipboard hands out.
#include "qt/text_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <functional>
#include <memory>

namespace vorn {
namespace {

// Puts each box type behind type-erased calls, so one loop can run the same paste checks on both
// box types.
struct Box {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<QString(QWidget*)> text;
    std::function<bool(QWidget*)> canPaste;
    std::function<void(QWidget*)> paste;
};

// The casts assume the widget came from the same Box's make, which builds a B. Passing a widget
// made by another Box's make would break them.
template <typename B>
Box boxOf(const char* name) {
    return {name, [] { return std::make_unique<B>(); },
            [](QWidget* w) { return static_cast<B*>(w)->toPlainText(); },
            [](QWidget* w) { return static_cast<B*>(w)->canPaste(); },
            [](QWidget* w) { static_cast<B*>(w)->paste(); }};
}

TEST(TextBoxesTest, PasteTakesTextAndIgnoresDataWithoutAFormat) {
    for (const Box& box : {boxOf<TextBox>("TextBox"), boxOf<PlainTextBox>("PlainTextBox")}) {
        SCOPED_TRACE(box.name);
        const std::unique_ptr<QWidget> widget = box.make();

        // An empty QMimeData carries no format at all, so canPaste must refuse it and paste must
        // leave the box empty.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        EXPECT_FALSE(box.canPaste(widget.get()));
        box.paste(widget.get());
        EXPECT_EQ(box.text(widget.get()), "");

        // Text with characters beyond ASCII checks that the paste keeps them intact.
        QGuiApplication::clipboard()->setText(QStringLiteral("Zürich, 東京"));
        EXPECT_TRUE(box.canPaste(widget.get()));
        box.paste(widget.get());
        EXPECT_EQ(box.text(widget.get()), QStringLiteral("Zürich, 東京"));
    }
    // hasInsertableFormat must answer false for a null pointer.
    EXPECT_FALSE(hasInsertableFormat(nullptr));
}

}  // namespace
}  // namespace vorn
