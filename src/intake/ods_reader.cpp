#include "intake/ods_reader.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "intake/access_values.h"
#include "intake/sheet_grid.h"
#include "intake/workbook_part.h"
#include "intake/workbook_values.h"
#include "workspace/number_text.h"

namespace vorn {

namespace {

using Fault = WorkbookFault::Kind;

constexpr QByteArrayView kContent = "content.xml";
constexpr QStringView kOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr QStringView kTable = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr QStringView kText = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0";
// Far beyond the largest sheet any spreadsheet program makes, and small enough that a row
// count times a column count stays a number.
constexpr long long kMaxCoordinate = 1LL << 28;
// The longest text of one cell.
constexpr qsizetype kMaxCellChars = 1 << 24;
// Row groups inside row groups, deeper than any program nests them, are skipped.
constexpr int kMaxGroupDepth = 16;

[[noreturn]] void fail(Fault kind) {
    throw WorkbookFault{kind};
}

bool isElement(const QXmlStreamReader& xml, QStringView ns, QStringView name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

long long repeatCount(QStringView repeated) {
    if (repeated.isEmpty()) {
        return 1;
    }
    bool ok = false;
    const long long count = repeated.toLongLong(&ok);
    if (!ok || count < 1 || count > kMaxCoordinate) {
        fail(Fault::Damaged);
    }
    return count;
}

void appendChecked(QString& text, QStringView more) {
    if (text.size() + more.size() > kMaxCellChars) {
        fail(Fault::TooLarge);
    }
    text += more;
}

// One paragraph: its characters, with the elements that stand for blanks, tabs and line breaks
// written out, through spans and links; notes, frames and other content are left out.
void appendParagraph(QXmlStreamReader& xml, QString& text) {
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                appendChecked(text, xml.text());
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::StartElement:
                if (isElement(xml, kText, u"s")) {
                    const QXmlStreamAttributes attributes = xml.attributes();
                    const QStringView count = attributeValue(attributes, u"c", kText);
                    const long long blanks = count.isEmpty() ? 1 : count.toLongLong();
                    if (blanks > kMaxCellChars) {
                        fail(Fault::TooLarge);
                    }
                    appendChecked(text, QString(static_cast<qsizetype>(std::max(blanks, 0LL)),
                                                QLatin1Char(' ')));
                    xml.skipCurrentElement();
                } else if (isElement(xml, kText, u"tab")) {
                    appendChecked(text, u"\t");
                    xml.skipCurrentElement();
                } else if (isElement(xml, kText, u"line-break")) {
                    appendChecked(text, u"\n");
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kText && xml.name() != u"note") {
                    ++depth;  // a span, a link, a field: its text belongs to the paragraph
                } else {
                    xml.skipCurrentElement();
                }
                break;
            default:
                break;
        }
    }
}

// The paragraphs of a cell, one line each; comments and drawings in the cell are left out.
QString paragraphs(QXmlStreamReader& xml) {
    QString text;
    bool first = true;
    while (xml.readNextStartElement()) {
        if (isElement(xml, kText, u"p") || isElement(xml, kText, u"h")) {
            if (!first) {
                appendChecked(text, u"\n");
            }
            first = false;
            appendParagraph(xml, text);
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

// The text of the cell the reader is on, read to the cell's end.
QString cellText(QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString shown = paragraphs(xml);
    const QStringView type = attributeValue(attributes, u"value-type", kOffice);
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        const std::optional<double> value =
            readNumber(attributeValue(attributes, u"value", kOffice));
        return value ? plainNumberText(*value) : shown;
    }
    if (type == u"date") {
        return isoDateText(attributeValue(attributes, u"date-value", kOffice)).value_or(shown);
    }
    if (type == u"time") {
        const std::optional<double> days =
            isoDurationDays(attributeValue(attributes, u"time-value", kOffice));
        return days ? accessDateText(*days) : shown;
    }
    if (type == u"boolean") {
        const QStringView value = attributeValue(attributes, u"boolean-value", kOffice);
        return value == u"true"    ? QStringLiteral("TRUE")
               : value == u"false" ? QStringLiteral("FALSE")
                                   : shown;
    }
    // A text, or a formula's text or error (#DIV/0!), which some programs keep only as shown.
    const QStringView value = attributeValue(attributes, u"string-value", kOffice);
    return value.isEmpty() ? shown : value.toString();
}

void readRow(QXmlStreamReader& xml, SheetGrid& grid, long long& row) {
    const QXmlStreamAttributes rowAttributes = xml.attributes();
    const long long repeated =
        repeatCount(attributeValue(rowAttributes, u"number-rows-repeated", kTable));
    long long col = 0;
    while (xml.readNextStartElement()) {
        if (!isElement(xml, kTable, u"table-cell") &&
            !isElement(xml, kTable, u"covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const long long cols =
            repeatCount(attributeValue(attributes, u"number-columns-repeated", kTable));
        grid.fill(row, col, cellText(xml), repeated, cols);
        col += cols;
        if (col > kMaxCoordinate) {
            fail(Fault::Damaged);
        }
    }
    row += repeated;
    if (row > kMaxCoordinate) {
        fail(Fault::Damaged);
    }
}

// The rows of a sheet, also those inside header rows and row groups.
void readRows(QXmlStreamReader& xml, SheetGrid& grid, long long& row, int depth) {
    while (xml.readNextStartElement()) {
        if (isElement(xml, kTable, u"table-row")) {
            readRow(xml, grid, row);
        } else if (depth < kMaxGroupDepth && (isElement(xml, kTable, u"table-header-rows") ||
                                              isElement(xml, kTable, u"table-rows") ||
                                              isElement(xml, kTable, u"table-row-group"))) {
            readRows(xml, grid, row, depth + 1);
        } else {
            xml.skipCurrentElement();
        }
    }
}

bool atSheet(const QXmlStreamReader& xml) {
    return xml.tokenType() == QXmlStreamReader::StartElement && isElement(xml, kTable, u"table");
}

}  // namespace

QStringList odsSheetNames(const ZipPackage& package) {
    XmlPart part(package, kContent);
    QXmlStreamReader& xml = part.xml();
    QStringList names;
    while (!xml.atEnd()) {
        xml.readNext();
        if (atSheet(xml)) {
            if (names.size() >= kMaxWorkbookSheets) {
                fail(Fault::TooLarge);
            }
            names << attributeValue(xml.attributes(), u"name", kTable).toString();
            xml.skipCurrentElement();
        }
    }
    part.finish();
    return names;
}

TableRead readOdsSheet(const ZipPackage& package, int sheetIndex, TableLimits limits) {
    XmlPart part(package, kContent);
    QXmlStreamReader& xml = part.xml();
    int index = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!atSheet(xml)) {
            continue;
        }
        if (index++ != sheetIndex) {
            xml.skipCurrentElement();
            continue;
        }
        SheetGrid grid(attributeValue(xml.attributes(), u"name", kTable).toString(), limits);
        long long row = 0;
        readRows(xml, grid, row, 0);
        // The rest of the document is not needed.
        part.finish();
        return grid.finish();
    }
    part.finish();
    fail(Fault::NoSheet);
}

}  // namespace vorn
