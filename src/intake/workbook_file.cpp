/*
 * Identifies a workbook by its content and hands it to the reader for its kind, turning every
 * failure into a sentence for the user. openWorkbook reads the file's first bytes to recognise a
 * compound file (Xls). Otherwise it opens the file as a zip package and asks zipKind whether it is
 * Xlsx or Ods, throwing Unreadable or WorkbookFault when it can do neither. guarded wraps each
 * public function: it opens the workbook, runs a reader lambda on it, and catches thrown faults,
 * allocation failures and other standard exceptions into `problem`. Each call opens the file anew,
 * so no state is kept between calls.
 */
#include "intake/workbook_file.h"

#include <QFile>
#include <memory>
#include <new>
#include <utility>

#include "intake/ods_reader.h"
#include "intake/workbook_part.h"
#include "intake/xls_reader.h"
#include "intake/xlsx_reader.h"
#include "intake/zip_package.h"

namespace vorn {

namespace {

using Fault = WorkbookFault::Kind;

// Compared with the first bytes read from the file; a match chooses Xls without opening any zip
// package.
constexpr QByteArrayView kCompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr QByteArrayView kZipPart = "PK\x03\x04";
// The spreadsheet and its template both count as Ods; the mimetype part is compared after trimming
// surrounding whitespace.
constexpr QByteArrayView kOdsMimetypes[] = {
    "application/vnd.oasis.opendocument.spreadsheet",
    "application/vnd.oasis.opendocument.spreadsheet-template"};

// Thrown when the file cannot be opened at all, kept apart from WorkbookFault so guarded can give
// it its own sentence.
struct Unreadable {};

// The workbook at path with its zip package open (for the zip kinds).
struct Workbook {
    WorkbookKind kind;
    // Null for Xls, whose reader opens the file by its path; set for Xlsx and Ods.
    std::unique_ptr<ZipPackage> package;
};

// xl/workbook.xml is checked before the mimetype, so a package holding both counts as Xlsx. The
// mimetype is read with a 256-byte limit; when readSmall gives nothing, the package is no
// workbook.
std::optional<WorkbookKind> zipKind(const ZipPackage& package) {
    if (package.contains("xl/workbook.xml")) {
        return WorkbookKind::Xlsx;
    }
    const std::optional<QByteArray> mimetype = package.readSmall("mimetype", 256);
    for (QByteArrayView ods : kOdsMimetypes) {
        if (mimetype && mimetype->trimmed() == ods) {
            return WorkbookKind::Ods;
        }
    }
    return std::nullopt;
}

Workbook openWorkbook(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Unreadable{};
    }
    // A file shorter than the constant gives a shorter head, so the comparison fails and the zip
    // check decides.
    const QByteArray head = file.read(kCompoundFile.size());
    if (head == kCompoundFile) {
        return {WorkbookKind::Xls, nullptr};
    }
    auto package = std::make_unique<ZipPackage>(path);
    switch (package->status()) {
        case ZipPackage::Status::Unreadable:
            throw Unreadable{};
        case ZipPackage::Status::NotZip:
            // A zip's first part without the directory at its end: a file cut short.
            throw WorkbookFault{head.startsWith(kZipPart) ? Fault::Damaged : Fault::NotWorkbook};
        case ZipPackage::Status::Damaged:
            throw WorkbookFault{Fault::Damaged};
        case ZipPackage::Status::Ok:
            break;
    }
    const std::optional<WorkbookKind> kind = zipKind(*package);
    if (!kind) {
        throw WorkbookFault{Fault::NotWorkbook};
    }
    return {*kind, std::move(package)};
}

// sheetIndex is zero-based and the sentence counts from one: index 2 reads "It has no sheet 3."
QString faultText(Fault fault, int sheetIndex) {
    switch (fault) {
        case Fault::NotWorkbook:
            return QStringLiteral("It is not an Excel or OpenDocument workbook.");
        case Fault::Damaged:
            return QStringLiteral("It is damaged and cannot be read.");
        case Fault::TooLarge:
            return QStringLiteral("It is too large for tabrix to read.");
        case Fault::Encrypted:
            return QStringLiteral("It is protected by a password.");
        case Fault::NoSheet:
            return QStringLiteral("It has no sheet %1.").arg(sheetIndex + 1);
    }
    return {};
}

// Runs `read` on the opened workbook; every way that can fail becomes the sentence for the user.
template <typename Read>
auto guarded(const QString& path, QString& problem, int sheetIndex, const Read& read)
    -> decltype(read(std::declval<const Workbook&>())) {
    // Cleared first, so an empty problem after the call means success even when the caller reuses
    // the string.
    problem.clear();
    try {
        // The Workbook is a temporary that lives until read returns, which keeps its zip package
        // open for the reader.
        return read(openWorkbook(path));
    } catch (const Unreadable&) {
        problem = QStringLiteral("It cannot be opened for reading.");
    } catch (const WorkbookFault& fault) {
        problem = faultText(fault.kind, sheetIndex);
    } catch (const std::bad_alloc&) {
        problem = faultText(Fault::TooLarge, sheetIndex);
    } catch (const std::exception&) {
        problem = faultText(Fault::Damaged, sheetIndex);
    }
    // Every failure returns a value-initialised result: nullopt, an empty list or a default
    // TableRead.
    return {};
}

QStringList sheetNames(const QString& path, const Workbook& book) {
    switch (book.kind) {
        case WorkbookKind::Xlsx:
            return xlsxSheetNames(*book.package);
        case WorkbookKind::Ods:
            return odsSheetNames(*book.package);
        case WorkbookKind::Xls:
            break;
    }
    // Xls reads from the path, since its Workbook carries no package.
    return xlsSheetNames(path);
}

}  // namespace

std::optional<WorkbookKind> workbookKindOf(const QString& path) {
    // The sentence is dropped; any failure simply gives nothing.
    QString problem;
    const std::optional<WorkbookKind> kind =
        guarded(path, problem, 0,
                [](const Workbook& book) -> std::optional<WorkbookKind> { return book.kind; });
    return kind;
}

QStringList workbookSheets(const QString& path, QString& problem) {
    const QStringList names =
        guarded(path, problem, 0, [&](const Workbook& book) { return sheetNames(path, book); });
    // A workbook read without fault that lists no sheets still gets a sentence, so callers can
    // rely on problem alone.
    if (names.isEmpty() && problem.isEmpty()) {
        problem = QStringLiteral("It holds no sheets.");
    }
    return names;
}

TableRead readWorkbookSheet(const QString& path, int sheetIndex, TableLimits limits) {
    QString problem;
    TableRead read = guarded(path, problem, sheetIndex, [&](const Workbook& book) {
        switch (book.kind) {
            case WorkbookKind::Xlsx:
                return readXlsxSheet(*book.package, sheetIndex, limits);
            case WorkbookKind::Ods:
                return readOdsSheet(*book.package, sheetIndex, limits);
            case WorkbookKind::Xls:
                break;
        }
        return readXlsSheet(path, sheetIndex, limits);
    });
    // A failure inside guarded leaves read default-built; it is replaced by a failed TableRead
    // carrying the sentence.
    if (!problem.isEmpty()) {
        return TableRead::failed(problem);
    }
    return read;
}

}  // namespace vorn
