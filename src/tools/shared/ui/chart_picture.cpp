#include "tools/shared/ui/chart_picture.h"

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

}  // namespace

QChartView* statisticsChartView(const char* objectName, const QString& accessibleName,
                                Services& services) {
    auto* view = new QChartView(new QChart);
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
