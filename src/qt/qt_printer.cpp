#include "qt/qt_printer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "workspace/date_text.h"
#include "workspace/services.h"

namespace vorn {

namespace {

// Below this share of the page left, a picture starts on a page of its own.
constexpr double kMinPictureShare = 0.25;
// A printer keeps clear of the paper's edge by itself; a PDF needs its own margin, which still
// leaves room for a record listing's 110 characters in the default font on A4.
constexpr double kMinPdfMarginMm = 10;

QString freePdfName(const QString& folder) {
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty()) {
        base = QStringLiteral("Printout");
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Colons would not survive a copy to a memory stick, so the time uses dashes here.
    const QString stem =
        QStringLiteral("%1 %2 %3")
            .arg(base, dateText(now.date()), now.time().toString(QStringLiteral("HH-mm-ss")));
    QString name = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFile::exists(name); ++n) {
        name = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    }
    return name;
}

void keepClearOfTheEdge(QPrinter& device) {
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](double mm) { return std::max(mm, kMinPdfMarginMm); };
    device.setPageMargins(QMarginsF(atLeast(margins.left()), atLeast(margins.top()),
                                    atLeast(margins.right()), atLeast(margins.bottom())),
                          QPageLayout::Millimeter);
}

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    text.truncate(end);
    return text;
}

}  // namespace

QtPrinter::QtPrinter(QPrinter& device, QString printFolder)
    : device_(device), printFolder_(std::move(printFolder)) {}

QtPrinter::~QtPrinter() {
    abortDocument();
}

void QtPrinter::setFont(const PrintFont& font) {
    font_ = font;
    if (painter_) {
        applyFont();
    }
}

void QtPrinter::printLine(const QString& text) {
    document();
    for (const QString& line : printedLines(text)) {
        drawTextLine(line);
    }
}

void QtPrinter::newPage() {
    if (!painter_) {
        // A new page at the start of a document leaves its first sheet empty.
        beginDocument();
    }
    startPage();
}

void QtPrinter::printPicture(const QImage& picture) {
    if (picture.isNull()) {
        throw ServiceError("an empty picture cannot be printed");
    }
    document();
    const double pageWidth = device_.width();
    const double pageHeight = device_.height();
    if (y_ > 0 && pageHeight - y_ < pageHeight * kMinPictureShare) {
        startPage();
    }
    const QSizeF room(pageWidth, pageHeight - y_);
    const QSizeF size = QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio);
    const QRectF target(QPointF((pageWidth - size.width()) / 2, y_), size);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(target, picture);
    y_ += size.height();
}

QString QtPrinter::endDocument() {
    if (!painter_) {
        return {};
    }
    const bool written = painter_->end();
    painter_.reset();
    if (!written) {
        throw ServiceError("the printer did not take the document");
    }
    return writesFile() ? device_.outputFileName() : QString();
}

void QtPrinter::abortDocument() noexcept {
    if (!painter_) {
        return;
    }
    const bool ownFile = writesFile() && device_.outputFileName() == autoFile_;
    device_.abort();
    painter_->end();
    painter_.reset();
    // A half-written file of our own naming would only mislead whoever finds it.
    if (ownFile) {
        QFile::remove(autoFile_);
    }
}

void QtPrinter::nameOutputFile() {
    const QString current = device_.outputFileName();
    // The name proposed in the set-up dialog stays the one written, however long the user took;
    // a printout after it gets a name of its own rather than overwriting it.
    const bool proposedAndUnused =
        !current.isEmpty() && current == autoFile_ && !QFile::exists(current);
    if (writesFile() && !proposedAndUnused && (current.isEmpty() || current == autoFile_)) {
        QDir().mkpath(printFolder_);
        autoFile_ = freePdfName(printFolder_);
        device_.setOutputFileName(autoFile_);
    }
}

bool QtPrinter::writesFile() const {
    return device_.outputFormat() == QPrinter::PdfFormat || device_.printerName().isEmpty();
}

QPainter& QtPrinter::document() {
    if (!painter_) {
        beginDocument();
    }
    return *painter_;
}

void QtPrinter::beginDocument() {
    if (writesFile()) {
        device_.setOutputFormat(QPrinter::PdfFormat);
        nameOutputFile();
        keepClearOfTheEdge(device_);
    }
    device_.setDocName(QCoreApplication::applicationName());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device_)) {
        throw ServiceError("the printer could not be started");
    }
    painter_ = std::move(painter);
    y_ = 0;
    applyFont();
}

void QtPrinter::startPage() {
    if (!device_.newPage()) {
        throw ServiceError("the printer could not start a new page");
    }
    y_ = 0;
}

void QtPrinter::applyFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(font_.size);
    font.setBold(font_.bold);
    font.setItalic(font_.italic);
    painter_->setFont(font);
}

void QtPrinter::drawTextLine(const QString& line) {
    const QFontMetricsF metrics(painter_->font(), painter_->device());
    const double pageWidth = device_.width();
    const double pageHeight = device_.height();
    // The face has a fixed pitch: a line longer than the page goes on in the next line rather
    // than being cut off, so no text is lost.
    const qsizetype perLine = std::max<qsizetype>(
        1, static_cast<qsizetype>(
               std::floor(pageWidth / metrics.horizontalAdvance(QLatin1Char('M')))));
    QString rest = withoutTrailingBlanks(line);
    do {
        if (y_ > 0 && y_ + metrics.height() > pageHeight) {
            startPage();
        }
        painter_->drawText(QPointF(0, y_ + metrics.ascent()), rest.left(perLine));
        y_ += metrics.lineSpacing();
        rest.remove(0, perLine);
    } while (!rest.isEmpty());
}

}  // namespace vorn
