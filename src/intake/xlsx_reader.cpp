/*
 * Reads worksheets out of an Office Open XML package in a few passes over its XML parts.
 * readWorkbook maps relationship ids to part names from the workbook's relationships part, then
 * walks the workbook part for the date system and for each sheet's name and part, keeping only
 * relationships of the worksheet kind. readXlsxSheet then loads the shared texts and the date
 * flags of the cell formats, and SheetReader streams the chosen sheet's cells into a SheetGrid,
 * turning each by its type and format into the text the grid keeps. A bad reference or a count
 * past a bound throws WorkbookFault through fail.
 */
#include "intake/xlsx_reader.h"

#include <QDir>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "intake/access_values.h"
#include "intake/sheet_grid.h"
#include "intake/workbook_part.h"
#include "intake/workbook_values.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/text_matrix.h"

namespace vorn {

namespace {

using Fault = WorkbookFault::Kind;

constexpr QByteArrayView kWorkbook = "xl/workbook.xml";
constexpr QByteArrayView kWorkbookRelationships = "xl/_rels/workbook.xml.rels";
constexpr long long kMaxRows = 1048576;
constexpr long long kMaxCols = 16384;
// Days from 12-30-1899 to 01-01-1904, where the serials of the Mac's date system start.
constexpr double kDate1904Offset = 1462;

// Every problem leaves through this throw, so no caller ever receives a half-read Workbook, text
// table or grid.
[[noreturn]] void fail(Fault kind) {
    throw WorkbookFault{kind};
}

struct Relationship {
    QString type;
    QByteArray target;  // the part's name in the package
};

// Matches only a whole last segment of the type: a type ending "/styles" matches "styles", but one
// ending "customstyles" does not, since the character before "styles" is not a slash.
bool isKind(const Relationship& relationship, QStringView kind) {
    return relationship.type.endsWith(kind) &&
           relationship.type.chopped(kind.size()).endsWith(u'/');
}

// Targets are relative to the workbook's folder, or absolute from the package's root.
QByteArray partName(QStringView target) {
    // Percent escapes are decoded first, so a target "sheet%201.xml" names the part "sheet 1.xml".
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString path =
        decoded.startsWith(u'/') ? decoded.sliced(1) : QStringLiteral("xl/") + decoded;
    // cleanPath resolves dot segments: "../customXml/item1.xml" becomes
    // "xl/../customXml/item1.xml" and then "customXml/item1.xml", and "/xl/styles.xml" becomes
    // "xl/styles.xml".
    return QDir::cleanPath(path).toUtf8();
}

// Keyed by the relationship's Id; a later element with the same Id replaces the earlier one in the
// hash. External targets are skipped, since they name nothing inside the package.
QHash<QString, Relationship> readRelationships(const ZipPackage& package) {
    XmlPart part(package, kWorkbookRelationships);
    QXmlStreamReader& xml = part.xml();
    QHash<QString, Relationship> relationships;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") {
            continue;
        }
        // The cap is checked against the distinct Ids held so far, so a part with endless
        // Relationship elements cannot grow the hash past kMaxWorkbookSheets.
        if (relationships.size() >= kMaxWorkbookSheets) {
            fail(Fault::TooLarge);
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributeValue(attributes, u"TargetMode") != u"External") {
            relationships.insert(attributeValue(attributes, u"Id").toString(),
                                 {attributeValue(attributes, u"Type").toString(),
                                  partName(attributeValue(attributes, u"Target"))});
        }
    }
    part.finish();
    return relationships;
}

struct SheetPlace {
    QString name;
    QByteArray part;
};

// sharedTexts and styles stay empty when no relationship of that kind exists; sheets keeps the
// workbook's order.
struct Workbook {
    std::vector<SheetPlace> sheets;
    bool date1904 = false;
    QByteArray sharedTexts;
    QByteArray styles;
};

// The r:id of a sheet: an "id" attribute in the relationships namespace, whatever its prefix.
QString relationshipId(const QXmlStreamAttributes& attributes) {
    // The first namespaced "id" wins; an unprefixed "id" has no namespace URI and is passed over.
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty()) {
            return attribute.value().toString();
        }
    }
    return {};
}

Workbook readWorkbook(const ZipPackage& package) {
    const QHash<QString, Relationship> relationships = readRelationships(package);
    Workbook book;
    // A hash has no order, so when several relationships share one kind, which target is kept is
    // unspecified.
    for (const Relationship& relationship : relationships) {
        if (isKind(relationship, u"sharedStrings")) {
            book.sharedTexts = relationship.target;
        } else if (isKind(relationship, u"styles")) {
            book.styles = relationship.target;
        }
    }
    XmlPart part(package, kWorkbook);
    QXmlStreamReader& xml = part.xml();
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"workbookPr") {
            const QStringView date1904 = attributeValue(attributes, u"date1904");
            // Any other value, or no attribute, keeps the 1900 date system.
            book.date1904 = date1904 == u"1" || date1904 == u"true";
        } else if (xml.name() == u"sheet") {
            const auto found = relationships.constFind(relationshipId(attributes));
            // A sheet whose relationship is absent makes the whole workbook damaged, unlike a
            // sheet of another kind below.
            if (found == relationships.constEnd()) {
                fail(Fault::Damaged);
            }
            if (book.sheets.size() >= std::size_t{kMaxWorkbookSheets}) {
                fail(Fault::TooLarge);
            }
            // Chart sheets and other kinds are skipped here, so sheet indexes count worksheets
            // only, matching xlsxSheetNames.
            if (isKind(*found, u"worksheet")) {
                book.sheets.push_back(
                    {attributeValue(attributes, u"name").toString(), found->target});
            }
        }
    }
    part.finish();
    return book;
}

// The text of a shared or inline text: its plain text, or the runs of a rich text one after
// another; the phonetic guide of East Asian texts is left out.
QString richText(QXmlStreamReader& xml) {
    QString text;
    // Reads the children of the current si or is element until its end tag, so on return the
    // reader sits at that end and the caller's loop goes on after it.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t") {
                    text += xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return decodedOoxmlText(text);
}

// The shared texts, kept as compactly as the grid keeps texts (an empty one costs a handle). No
// matrix can show more distinct texts than it has cells, so a larger table is refused.
TextMatrix readSharedTexts(const ZipPackage& package, const QByteArray& name) {
    // A missing part gives an empty matrix; any "s" cell then fails as Damaged in cellText, since
    // every index is at least the zero rows held.
    TextMatrix texts;
    const std::unique_ptr<XmlPart> part = XmlPart::optional(package, name);
    if (!part) {
        return texts;
    }
    int count = 0;
    QXmlStreamReader& xml = part->xml();
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"si") {
            continue;
        }
        // Checked before set, so count never goes past kMaxCells.
        if (count == FlexGrid::kMaxCells) {
            fail(Fault::TooLarge);
        }
        // Rows grow by doubling, 0 to 16, 16 to 32 and so on up to kMaxCells, so texts are not
        // copied once per added row.
        if (count == texts.rows()) {
            texts.resizeKeeping(
                static_cast<int>(std::min<long long>(std::max(16, 2 * count), FlexGrid::kMaxCells)),
                1);
        }
        texts.set(count++, 0, richText(xml));
    }
    part->finish();
    // Trimmed to the exact count, so rows() is the bound cellText checks shared indexes against.
    texts.resizeKeeping(count, 1);
    return texts;
}

// For each cell format (the s of a cell), whether it shows numbers as dates or times. Excel
// numbers its formats below 65,536 and holds at most 65,490 cell formats; beyond those a
// damaged file's formats are taken for plain numbers.
std::vector<bool> readDateFormats(const ZipPackage& package, const QByteArray& name) {
    constexpr int kFormatIds = 1 << 16;
    constexpr std::size_t kMaxCellFormats = 1 << 16;
    std::vector<bool> dates;
    const std::unique_ptr<XmlPart> part = XmlPart::optional(package, name);
    if (!part) {
        return dates;
    }
    // Indexed by numFmtId: a custom numFmt of an id overrides the built-in meaning of that id.
    std::vector<bool> ownFormat(kFormatIds, false);
    std::vector<bool> ownDate(kFormatIds, false);
    bool inCellFormats = false;
    QXmlStreamReader& xml = part->xml();
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Only xf elements inside cellXfs are counted; xf elements elsewhere, such as in
        // cellStyleXfs, must not shift the positions a cell's s refers to.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            inCellFormats = false;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        // A missing or unreadable numFmtId reads as 0, which is a known id.
        const int id = attributeValue(attributes, u"numFmtId").toInt();
        const bool known = id >= 0 && id < kFormatIds;
        if (xml.name() == u"numFmt" && known) {
            ownFormat[id] = true;
            ownDate[id] = isDateFormatCode(attributeValue(attributes, u"formatCode"));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (xml.name() == u"xf" && inCellFormats && dates.size() < kMaxCellFormats) {
            // Each xf's position in dates is its cell format number.
            dates.push_back(known && (ownFormat[id] ? ownDate[id] : isBuiltinDateFormat(id)));
        }
    }
    part->finish();
    return dates;
}

// "B3" as row 2, column 1.
bool readCellReference(QStringView reference, long long& row, long long& col) {
    qsizetype at = 0;
    long long column = 0;
    // Only Latin A to Z count; other letters end the column part.
    while (at < reference.size() && at < 3 && reference[at].isLetter() &&
           reference[at].toUpper() >= u'A' && reference[at].toUpper() <= u'Z') {
        column = column * 26 + (reference[at].toUpper().unicode() - u'A' + 1);
        ++at;
    }
    // Refuses a reference with no letters, with letters only, or with a fourth letter, since the
    // loop stops at three and the next character is then no digit.
    if (at == 0 || at == reference.size() || !reference[at].isDigit()) {
        return false;
    }
    bool ok = false;
    // toLongLong on the whole rest refuses trailing characters such as "B3x".
    const long long number = reference.sliced(at).toLongLong(&ok);
    if (!ok || number < 1 || number > kMaxRows || column > kMaxCols) {
        return false;
    }
    row = number - 1;
    col = column - 1;
    return true;
}

// Holds references to the caller's texts, formats and grid, which must outlive read. row_ and col_
// start at -1 and carry the position forward for rows and cells without an r attribute.
class SheetReader {
public:
    SheetReader(const TextMatrix& texts, const std::vector<bool>& dateFormats, bool date1904,
                SheetGrid& grid)
        : texts_(texts), dateFormats_(dateFormats), date1904_(date1904), grid_(grid) {}

    void read(QXmlStreamReader& xml) {
        // Each c element is consumed whole by readCell, so its inner elements are never seen by
        // this loop.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"row") {
                startRow(attributeValue(xml.attributes(), u"r"));
            } else if (xml.name() == u"c") {
                readCell(xml);
            }
        }
    }

private:
    void startRow(QStringView number) {
        bool ok = true;
        // Worked: r="5" gives row 4; a following row with no r gives 5. The first unnumbered row
        // is 0.
        row_ = number.isEmpty() ? row_ + 1 : number.toLongLong(&ok) - 1;
        if (!ok || row_ < 0 || row_ >= kMaxRows) {
            fail(Fault::Damaged);
        }
        // Reset so the first unreferenced cell of the row is column 0.
        col_ = -1;
    }

    void readCell(QXmlStreamReader& xml) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView reference = attributeValue(attributes, u"r");
        // A cell's own r sets both row and column, over the row element's number.
        if (reference.isEmpty()) {
            ++col_;
        } else if (!readCellReference(reference, row_, col_)) {
            fail(Fault::Damaged);
        }
        // Catches a cell before any row element (row_ still -1) and ++col_ running past the last
        // column.
        if (row_ < 0 || col_ >= kMaxCols) {
            fail(Fault::Damaged);
        }
        QString value;
        std::optional<QString> inlineText;
        // The formula element f is skipped, so a formula cell shows the value stored in v.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
            } else if (xml.name() == u"is") {
                inlineText = richText(xml);
            } else {
                xml.skipCurrentElement();
            }
        }
        const QString text = cellText(attributeValue(attributes, u"t"),
                                      attributeValue(attributes, u"s").toInt(), value, inlineText);
        grid_.fill(row_, col_, text);
    }

    QString cellText(QStringView type, int format, const QString& value,
                     const std::optional<QString>& inlineText) const {
        // Worked: value "3" with two shared texts is past the table and throws Damaged.
        if (type == u"s") {
            bool ok = false;
            const long long index = value.toLongLong(&ok);
            if (!ok || index < 0 || index >= texts_.rows()) {
                fail(Fault::Damaged);
            }
            return texts_.at(static_cast<int>(index), 0);
        }
        if (type == u"inlineStr") {
            // Without an is element, the v text is used.
            return inlineText.value_or(value);
        }
        if (type == u"b") {
            // Any value other than "1" or "0" is shown as stored.
            return value == u"1"   ? QStringLiteral("TRUE")
                   : value == u"0" ? QStringLiteral("FALSE")
                                   : value;
        }
        if (type == u"str") {
            return decodedOoxmlText(value);
        }
        if (type == u"d") {
            return isoDateText(value).value_or(value);
        }
        if (type != u"n" && !type.isEmpty()) {
            return value;  // an error (#DIV/0!) or a type this reader does not know
        }
        const std::optional<double> number = readNumber(value);
        // A cell with no v gives an empty value, which is not a number and is returned as the
        // empty text.
        if (!number) {
            return value;
        }
        // A format number outside the read formats, including any when styles were missing, counts
        // as a plain number.
        const bool isDate = format >= 0 && format < static_cast<int>(dateFormats_.size()) &&
                            dateFormats_[static_cast<std::size_t>(format)];
        if (isDate) {
            // Serial 0 of the 1904 system becomes 1462, the same day counted from the 1900
            // system's start.
            return accessDateText(*number + (date1904_ ? kDate1904Offset : 0));
        }
        return plainNumberText(*number);
    }

    const TextMatrix& texts_;
    const std::vector<bool>& dateFormats_;
    bool date1904_;
    SheetGrid& grid_;
    long long row_ = -1;
    long long col_ = -1;
};

}  // namespace

QStringList xlsxSheetNames(const ZipPackage& package) {
    QStringList names;
    for (const SheetPlace& sheet : readWorkbook(package).sheets) {
        names << sheet.name;
    }
    return names;
}

TableRead readXlsxSheet(const ZipPackage& package, int sheetIndex, TableLimits limits) {
    // The workbook is parsed again on each call; sheetIndex counts worksheets only, as
    // xlsxSheetNames lists them.
    const Workbook book = readWorkbook(package);
    if (sheetIndex < 0 || sheetIndex >= static_cast<int>(book.sheets.size())) {
        fail(Fault::NoSheet);
    }
    const SheetPlace& sheet = book.sheets[static_cast<std::size_t>(sheetIndex)];
    // Shared texts and date flags are read whole before the sheet, since its cells refer to them
    // by index.
    const TextMatrix texts = readSharedTexts(package, book.sharedTexts);
    const std::vector<bool> dateFormats = readDateFormats(package, book.styles);
    SheetGrid grid(sheet.name, limits);
    XmlPart part(package, sheet.part);
    SheetReader(texts, dateFormats, book.date1904, grid).read(part.xml());
    part.finish();
    return grid.finish();
}

}  // namespace vorn
