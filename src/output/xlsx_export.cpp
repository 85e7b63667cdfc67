#include "output/xlsx_export.h"

#include <locale.h>
#include <clocale>

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "intake/workbook_values.h"
#include "output/export_flow.h"
#include "workspace/atomic_file.h"
#include "workspace/flex_grid.h"
#include "workspace/number_text.h"
#include "workspace/progress_report.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/text_matrix.h"

namespace vorn {

namespace {

// A text that is exactly how the programs write its value goes in as that number.
std::optional<double> exactNumber(const QString& text) {
    const std::optional<double> value = readNumber(text);
    if (value && plainNumberText(*value) == text) {
        return value;
    }
    return std::nullopt;
}

// Writes the workbook to a file of its own; false when the library refuses a cell or the file.
bool writeWorkbook(const QByteArray& file, const TextMatrix& cells, ProgressReport& progress) {
    // Row by row, so the library keeps one row in memory, not the whole matrix.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.constData(), &options);
    if (workbook == nullptr) {
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Tabrix");
    lxw_format* identifiers = workbook_add_format(workbook);
    format_set_bold(identifiers);
    bool written = sheet != nullptr;
    if (written) {
        worksheet_freeze_panes(sheet, 1, 0);
    }
    progress.start(cells.rows());
    for (int r = 0; r < cells.rows() && written; ++r) {
        progress.reach(r);
        lxw_format* format = r == 0 ? identifiers : nullptr;
        for (int c = 0; c < cells.cols() && written; ++c) {
            if (cells.isEmpty(r, c)) {
                continue;
            }
            const QString text = cells.at(r, c);
            const std::optional<double> number = exactNumber(text);
            const lxw_error error =
                number ? worksheet_write_number(sheet, static_cast<lxw_row_t>(r),
                                                static_cast<lxw_col_t>(c), *number, format)
                       : worksheet_write_string(
                             sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                             protectedOoxmlText(text).toUtf8().constData(), format);
            written = error == LXW_NO_ERROR;
        }
    }
    // Closing frees the workbook whatever happened; only then is the file complete.
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    progress.finish();
    return written && closed;
}

}  // namespace

// libxlsxwriter prints numbers with the C library, which follows the user's locale: in German
// 0.1 would go into the file as "0,1", which no spreadsheet reads as a number. While a workbook
// is written, this thread prints numbers the C way.
class CNumbers {
public:
    CNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (c_) {
            previous_ = uselocale(c_);
        }
    }
    ~CNumbers() {
        if (c_) {
            uselocale(previous_);
            freelocale(c_);
        }
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t c_;
    locale_t previous_ = nullptr;
};

bool writeXlsxFile(const QString& path, const TextMatrix& cells, ProgressReport& progress) {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return false;
    }
    const QString made = folder.filePath(QStringLiteral("workbook.xlsx"));
    {
        const CNumbers numbers;
        if (!writeWorkbook(QFile::encodeName(made), cells, progress)) {
            return false;
        }
    }
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError && writeFileAtomically(path, bytes);
}

bool exportExcel(Session& session) {
    const QString pattern = QStringLiteral("*.xlsx");
    return exportConsole(session, {QStringLiteral("Save EXCEL Workbook"), pattern, pattern},
                         [&session](const QString& chosen, const FlexGrid& grid) {
                             const QString path = QFileInfo(chosen).suffix().isEmpty()
                                                      ? chosen + QStringLiteral(".xlsx")
                                                      : chosen;
                             ProgressReport progress(session.services);
                             return writeXlsxFile(path, grid.texts(), progress);
                         });
}

}  // namespace vorn
