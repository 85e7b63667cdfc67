// Workbooks of other programs (.xlsx, .ods, .xls): the kind told by the content, the list of
// sheets and every sheet, through the zip, XML and libfreexl readers and the checks before them.
#include "intake/workbook_file.h"
#include "scratch_drive.h"

// libfreexl 1.0.6 loses its workbook when it cannot read a damaged compound file: it answers
// with no handle, so nobody can give the memory back. That is the library's, a few KB each time.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfreexl.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = vorn::fuzz::scratch().put("c:\\data\\input.xlsx", data, size);
    QString problem;
    const QStringList sheets = vorn::workbookSheets(path, problem);
    vorn::TableLimits limits;
    limits.cells = 100000;
    constexpr int kSheetsRead = 4;
    for (int i = 0; i < sheets.size() && i < kSheetsRead; ++i) {
        vorn::readWorkbookSheet(path, i, limits);
    }
    return 0;
}
