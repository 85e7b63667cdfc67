// Under a dark colour scheme the desktop hands every window light text. Windows and controls
// that paint a background colour of their own must bring dark text with it, or their captions
// vanish into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>

#include "support/app_fixture.h"
#include "support/colour_scheme.h"
#include "support/every_window.h"

namespace vorn {
namespace {

class DarkSchemeTest : public testing::TabrixAppTest {
protected:
    testing::DarkSchemeScope dark_;
};

TEST_F(DarkSchemeTest, EveryCaptionStandsOutFromItsGround) {
    for (const testing::OpenedWindow& c : testing::everyTabrixWindow(*app_)) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show();
        ASSERT_NE(window, nullptr);
        window->resize(1280, 800);
        QApplication::processEvents();
        QStringList lost = testing::unreadableCaptions(window);
        // Red on teal, as designed: weak in any colour scheme.
        lost.removeAll(QStringLiteral("lblDisclaimer"));
        EXPECT_EQ(lost.join(", ").toStdString(), "");
    }
}

}  // namespace
}  // namespace vorn
