/*
 * Builds the parts the tool windows share: styled labels, multi-selection field lists, result
 * grids and their height, and a layout that stacks a heading, the given parts and a row with the
 * print and back buttons. It also binds those buttons. The pointer-to-member unload is always
 * called on session.windows before the console or the input source is shown.
 */
#include "tools/shared/ui/tool_window_parts.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "present/ui/printing.h"
#include "qt/close_box.h"
#include "qt/commands.h"
#include "qt/design_name.h"
#include "qt/fonts.h"
#include "qt/grid_view.h"
#include "qt/qt_colors.h"
#include "workspace/info_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"

namespace vorn {

namespace {

QString colourRule(const char* property, OleColor colour) {
    // Produces a rule such as "color: #1f3a5f;", with the colour written as #rrggbb.
    return QStringLiteral("%1: %2;").arg(QLatin1String(property), toQColor(colour).name());
}

}  // namespace

QLabel* toolLabel(const QString& text, const char* designName, const QString& family, double points,
                  bool bold, OleColor textColour, OleColor background) {
    auto* label = withDesignName(new QLabel(text), designName);
    // A named family wins. Points alone are applied only when no family is given and points > 0,
    // so 0 keeps the default font.
    if (!family.isEmpty()) {
        label->setFont(namedFont(family, points, bold));
    } else if (points > 0) {
        setPoints(label, points, bold);
    }
    // Black text on no ground of its own is the desktop's text: it follows the colour scheme, as
    // the window's ground does. A ground of its own brings its text colour with it.
    QString style;
    // Black text on its own ground still gets an explicit colour rule, because that ground no
    // longer follows the desktop's colour scheme.
    if (textColour != kBlack || background != kDefaultCellColor) {
        style += colourRule("color", textColour);
    }
    if (background != kDefaultCellColor) {
        style += colourRule("background", background);
    }
    // With no colour rules the sheet is just the padding rule.
    label->setStyleSheet(QStringLiteral("QLabel { %1 padding: 2px 6px; }").arg(style));
    return label;
}

QLabel* legendLabel(const QString& text, const char* designName, OleColor background) {
    auto* label = toolLabel(text, designName, {}, 0, false, kBlack, background);
    // The appended QLabel block comes later with the same selector, so its padding overrides the
    // 2px 6px set by toolLabel.
    label->setStyleSheet(
        label->styleSheet() +
        QStringLiteral(" QLabel { border: 1px solid #808080; padding: 4px 8px; }"));
    return label;
}

QListWidget* fieldSelectionList(const char* designName, const QString& accessibleName) {
    auto* list = withDesignName(new QListWidget, designName);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

QList<bool> selectedItems(const QListWidget* list) {
    QList<bool> selected;
    for (int i = 0; i < list->count(); ++i) {
        // There is one entry per item in list order, matching takeSelectedFields, where item i
        // stands for matrix column i + 1.
        selected << list->item(i)->isSelected();
    }
    return selected;
}

GridView* resultGrid(FlexGrid& grid, const char* designName, const QString& accessibleName) {
    auto* view = withDesignName(new GridView(grid), designName);
    view->setAccessibleName(accessibleName);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

void fitGridHeight(GridView* view, int least) {
    // The height is both frame edges, plus the header, plus each non-fixed row at the default row
    // height, plus a horizontal scroll bar. For example, 2 + 24 + 5 × 22 + 16 gives 152. It never
    // drops below least.
    const int rows = view->grid().rows() - view->grid().fixedRows();
    const int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height() +
                       rows * view->verticalHeader()->defaultSectionSize() +
                       view->horizontalScrollBar()->sizeHint().height();
    view->setMaximumHeight(std::max(least, height));
}

void returnToConsole(Session& session, void (TabrixWindows::*unload)()) {
    (session.windows.*unload)();
    session.windows.showConsole();
}

void bindPrintAndReturn(QWidget* window, Session& session, QPushButton* print, QPushButton* back,
                        void (TabrixWindows::*unload)()) {
    onCommand(back, [&session, unload] { returnToConsole(session, unload); });
    onCommand(print, [window, &session] { printForm(*window, session.services); });
    // The window's close box acts like the back button.
    onCloseBox(window, back);
}

void layOutToolWindow(QWidget* window, QLayout* heading, std::initializer_list<ToolPart> parts,
                      QPushButton* print, QPushButton* back) {
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(print);
    commands->addWidget(back);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addLayout(heading);
    for (const ToolPart& part : parts) {
        // A part with a layout adds that layout; otherwise its widget is added, each with the
        // part's stretch.
        if (part.layout != nullptr) {
            layout->addLayout(part.layout, part.stretch);
        } else {
            layout->addWidget(part.widget, part.stretch);
        }
    }
    // The command row comes last, and its leading stretch pushes print and back to the right edge.
    layout->addLayout(commands);
}

void showToolInformation(Session& session, const InfoUse& use, const char* infoForm) {
    showInformation(use, session.infoWindows.textBox(QString::fromLatin1(infoForm)), session.drive,
                    session.files, session.services);
}

void bindSetWindowCommands(QWidget* window, Session& session, SetWindowCommands commands,
                           void (TabrixWindows::*unload)(), const InfoUse& use,
                           const char* infoForm) {
    onCommand(commands.what,
              [&session, use, infoForm] { showToolInformation(session, use, infoForm); });
    onCommand(commands.back, [&session, unload] { returnToConsole(session, unload); });
    // Home unloads the window, resets the keyboard wizard and then returns to the input source
    // instead of the console.
    onCommand(commands.home, [&session, unload] {
        (session.windows.*unload)();
        session.windows.resetKeyboardWizard();
        session.windows.showInputSource();
    });
    onCloseBox(window, commands.back);
}

}  // namespace vorn
