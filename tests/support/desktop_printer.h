#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "support/scripted_services.h"

namespace vorn::testing {

// Scripted services whose printer is a real one (a QtPrinter writing PDF), for the tests that
// read a printout back.
class DesktopPrinterServices : public ScriptedServices {
public:
    explicit DesktopPrinterServices(Printer& printer) : printer_(printer) {}
    Printer& printer() override { return printer_; }

private:
    Printer& printer_;
};

// The text of a PDF file as pdftotext lays it out (pages separated by form feeds); empty text
// when pdftotext is missing or fails.
inline QString pdfText(const QString& file) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return {};
    }
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace vorn::testing
