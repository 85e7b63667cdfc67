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
#include "workspace/private_drive.h"
#include "workspace/services.h"
#include "workspace/text_columns.h"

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
        makePrivateFolder(printFolder_);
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
    // A printout may hold a PassKey table or a private matrix: its file is the user's alone.
    if (writesFile()) {
        QFile::setPermissions(device_.outputFileName(), QFile::ReadOwner | QFile::WriteOwner);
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
    const double pageHeight = device_.height();
    // Lines are laid out in the face's fixed cells: a line longer than the page goes on in the
    // next line rather than being cut off, so no text is lost.
    const double cell = metrics.horizontalAdvance(QLatin1Char('M'));
    const int perLine = std::max(1, static_cast<int>(std::floor(device_.width() / cell)));
    for (const PlacedLine& placed : placeWords(withoutTrailingBlanks(line), perLine)) {
        if (y_ > 0 && y_ + metrics.height() > pageHeight) {
            startPage();
        }
        for (const PlacedWord& word : placed) {
            drawWord(word, cell, y_ + metrics.ascent());
        }
        y_ += metrics.lineSpacing();
    }
}

// Each word starts at its own cell, so a letter the face lacks (an emoji, a Chinese character,
// drawn from another font with another width) cannot push the rest of the line aside.
void QtPrinter::drawWord(const PlacedWord& word, double cell, double baseline) {
    int column = word.column;
    int lettersFrom = column;
    QString letters;
    const auto drawPendingLetters = [&] {
        if (!letters.isEmpty()) {
            drawLetters(letters, lettersFrom * cell, (column - lettersFrom) * cell, baseline);
            letters.clear();
        }
    };
    for (const TextCell& character : textCells(word.text)) {
        if (character.picture) {
            drawPendingLetters();
            drawEmoji(word.text.mid(character.start, character.length), column * cell,
                      character.columns * cell, baseline);
        } else {
            if (letters.isEmpty()) {
                lettersFrom = column;
            }
            letters += word.text.mid(character.start, character.length);
        }
        column += character.columns;
    }
    drawPendingLetters();
}

// Letters that come out wider than their cells are narrowed to fit them.
void QtPrinter::drawLetters(const QString& letters, double x, double room, double baseline) {
    const double natural =
        QFontMetricsF(painter_->font(), painter_->device()).horizontalAdvance(letters);
    if (room <= 0 || natural <= room) {
        painter_->drawText(QPointF(x, baseline), letters);
        return;
    }
    painter_->save();
    painter_->translate(x, baseline);
    painter_->scale(room / natural, 1);
    painter_->drawText(QPointF(0, 0), letters);
    painter_->restore();
}

// Emoji fonts hold coloured bitmaps, which a PDF cannot take as a font's glyphs: the page would
// show nothing where the emoji is. Each is drawn into a picture at the printer's resolution
// instead, and the picture placed in its cells.
void QtPrinter::drawEmoji(const QString& emoji, double x, double room, double baseline) {
    const QFontMetricsF metrics(painter_->font(), painter_->device());
    QImage picture(
        QSize(static_cast<int>(std::ceil(room)), static_cast<int>(std::ceil(metrics.height()))),
        QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        return;
    }
    constexpr double kInchesPerMeter = 1 / 0.0254;
    picture.setDotsPerMeterX(
        static_cast<int>(std::lround(device_.logicalDpiX() * kInchesPerMeter)));
    picture.setDotsPerMeterY(
        static_cast<int>(std::lround(device_.logicalDpiY() * kInchesPerMeter)));
    picture.fill(Qt::transparent);
    {
        QPainter drawing(&picture);
        drawing.setFont(painter_->font());
        const double natural = QFontMetricsF(drawing.font(), &picture).horizontalAdvance(emoji);
        const double shrink = natural > room ? room / natural : 1;
        drawing.setRenderHint(QPainter::SmoothPixmapTransform);
        drawing.translate(0, metrics.ascent());
        drawing.scale(shrink, shrink);
        drawing.drawText(QPointF(0, 0), emoji);
    }
    painter_->drawImage(QPointF(x, baseline - metrics.ascent()), picture);
}

}  // namespace vorn
