#include "tools/shared/ui/chart_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include "workspace/services.h"

namespace vorn {

namespace {

const QString kSaveCaption = QStringLiteral("Save picture as...");

void askAndSave(QChartView* view, Services& services) {
    FileDialogRequest request;
    request.title = QStringLiteral("Save picture as");
    request.initialName = QStringLiteral("%1.png").arg(view->objectName());
    request.filter = QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)");
    const std::optional<QString> path = services.saveFileDialog(request);
    if (path && !saveChartPicture(view, *path)) {
        services.msgBox(QStringLiteral("The picture could not be written to %1").arg(*path),
                        Buttons::Ok, Icon::Exclamation, kSaveCaption);
    }
}

// Marks the plots that offer "Save picture as...", before anything can ask how to present them.
constexpr const char* kSavableProperty = "vornSavablePlot";

// The save action of a plot, found by its caption.
QAction* saveAction(QWidget* view) {
    for (QAction* action : view->actions()) {
        if (action->text() == kSaveCaption) {
            return action;
        }
    }
    return nullptr;
}

// A screen reader or other assistive technology reaches a context menu through the actions of
// the control; Qt's own interface for a chart view offers focus only, so a plot says it can
// be saved as a picture and does it when asked.
class SavablePlotAccessible : public QAccessibleWidget {
public:
    explicit SavablePlotAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << kSaveCaption;
    }
    void doAction(const QString& actionName) override {
        if (actionName == kSaveCaption) {
            if (QAction* save = saveAction(widget())) {
                save->trigger();
            }
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* savablePlotAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QChartView") || !object->isWidgetType()) {
        return nullptr;
    }
    auto* view = static_cast<QWidget*>(object);
    return view->property(kSavableProperty).toBool() ? new SavablePlotAccessible(view) : nullptr;
}

}  // namespace

QChartView* statisticsChartView(const char* objectName, const QString& accessibleName,
                                Services& services) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(savablePlotAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* view = new QChartView(new QChart);
    view->setProperty(kSavableProperty, true);
    view->setObjectName(QLatin1String(objectName));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    // The plot takes the room the window's tables leave; it never asks for more.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setMinimumSize(260, 170);
    auto* save = new QAction(kSaveCaption, view);
    QObject::connect(save, &QAction::triggered, view,
                     [view, &services] { askAndSave(view, services); });
    view->addAction(save);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    return view;
}

bool saveChartPicture(QChartView* view, const QString& path) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(view->size());
        svg.setViewBox(view->rect());
        svg.setTitle(view->chart()->title());
        svg.setDescription(view->accessibleDescription());
        QPainter painter;
        if (!painter.begin(&svg)) {
            return false;
        }
        view->render(&painter);
        return painter.end();
    }
    return view->grab().save(path, "PNG");
}

}  // namespace vorn
