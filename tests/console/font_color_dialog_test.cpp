/*
 * Checks the font-and-colour dialog. It must open showing the font and colour it was given, and a
 * colour missing from its list must appear as Custom. chooseFontAndColor must answer the edited
 * choice on OK and nothing on Cancel. The modal test schedules a zero-delay timer before the call,
 * so the lambda runs inside the dialog's event loop, edits the dialog and presses a button that
 * ends it.
 */
#include "qt/font_color_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/desktop_style.h"

namespace vorn {
namespace {

// The dialog offers only installed families. Liberation Sans (installed with the project's
// packages) has all four styles; the first family a machine happens to list may have no bold or
// italic at all.
QString installedFamily() {
    // A missing family is reported but not fatal, so each test goes on and reports its own checks
    // too.
    const QString family = QStringLiteral("Liberation Sans");
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << "install fonts-liberation";
    return family;
}

class FontColorDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { applyDesktopStyle(); }
};

TEST_F(FontColorDialogTest, OpensOnTheCurrentFontAndColour) {
    const FontSpec font{installedFamily(), 14, true, false, true, true};
    // oleRgb(0, 0, 128) is one of the listed colours, so the combo shows its name instead of
    // Custom.
    FontColorDialog dialog(FontChoice{font, oleRgb(0, 0, 128)});
    EXPECT_EQ(dialog.windowTitle(), "Font");
    EXPECT_EQ(dialog.cboColor->currentText(), "Navy");
    const FontChoice choice = dialog.choice();
    EXPECT_EQ(choice.font.name, font.name);
    EXPECT_EQ(choice.font.size, 14);
    EXPECT_TRUE(choice.font.bold);
    EXPECT_TRUE(choice.font.strikethrough);
    EXPECT_TRUE(choice.font.underline);
    EXPECT_EQ(choice.color, oleRgb(0, 0, 128));
}

TEST_F(FontColorDialogTest, AColourOutsideTheListIsKeptAsCustom) {
    const OleColor unusual = oleRgb(12, 34, 56);
    FontColorDialog dialog(FontChoice{FontSpec{installedFamily(), 10}, unusual});
    EXPECT_EQ(dialog.cboColor->currentText(), "Custom");
    EXPECT_EQ(dialog.choice().color, unusual);
    // The entry count is pinned, so adding a colour to the list or dropping one fails here.
    EXPECT_EQ(dialog.cboColor->count(), 17);
}

TEST_F(FontColorDialogTest, AnswersTheChosenFontAndColourOrNothingOnCancel) {
    struct Case {
        const char* name;
        QDialogButtonBox::StandardButton button;
        bool answered;
    };
    for (const Case& c : {Case{"OK", QDialogButtonBox::Ok, true},
                          Case{"Cancel", QDialogButtonBox::Cancel, false}}) {
        SCOPED_TRACE(c.name);
        // The timer fires once the modal loop inside chooseFontAndColor is running. Capturing c by
        // reference holds because that call returns before the loop moves to the next case. The
        // ASSERT inside leaves only the lambda.
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QFont font = dialog->fontPanel->currentFont();
            // The panel's font names its style ("Regular"), which would win over the italic.
            font.setStyleName(QString());
            font.setPointSize(20);
            font.setItalic(true);
            dialog->fontPanel->setCurrentFont(font);
            dialog->cboColor->setCurrentIndex(dialog->cboColor->findText("Red"));
            // A grab is saved only when VORN_PRESENT_SHOTS names a folder, and only in the OK
            // case.
            if (const QString folder = qEnvironmentVariable("VORN_PRESENT_SHOTS");
                !folder.isEmpty() && c.answered) {
                QDir().mkpath(folder);
                dialog->grab().save(folder + "/font-colour-dialog.png");
            }
            dialog->findChild<QDialogButtonBox*>()->button(c.button)->click();
        });
        // Starts from size 10 and black, so a size of 20 and red in the answer can only come from
        // the lambda's edits.
        const std::optional<FontChoice> answer =
            chooseFontAndColor(FontChoice{FontSpec{installedFamily(), 10}, kBlack}, nullptr);
        ASSERT_EQ(answer.has_value(), c.answered);
        if (answer) {
            EXPECT_EQ(answer->font.size, 20);
            EXPECT_TRUE(answer->font.italic);
            EXPECT_EQ(answer->color, kRed);
        }
    }
}

}  // namespace
}  // namespace vorn
