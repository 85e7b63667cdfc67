/*
 * Offers, at start, each matrix file claimed from the recovery folder, reading each in turn. A
 * damaged file is renamed aside and reported, and a declined one is discarded. An accepted one is
 * opened in the console, and its claim is returned to the caller, which ends the offering. If the
 * console fails to open an accepted matrix, the next file is offered.
 */
#include "start/recovery_offer.h"

#include <QFileInfo>
#include <variant>

#include "console/recovery_file.h"
#include "console/recovery_folder.h"
#include "intake/native_file.h"
#include "intake/native_format.h"
#include "workspace/date_text.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

const QString kTitle = QStringLiteral("Tabrix");

QString whenText(const QDateTime& when) {
    return dateText(when.date()) + QLatin1Char(' ') + timeText(when.time());
}

bool open(Session& session, RecoveredMatrix recovered) {
    NativeMatrix matrix;
    // The text grid is one larger each way than the matrix: an 11 x 6 grid holds 10 records by 5
    // fields. The question below counts the same way.
    matrix.records = recovered.texts.rows() - 1;
    matrix.fields = recovered.texts.cols() - 1;
    matrix.texts = std::move(recovered.texts);
    // Both start windows go and typing is blocked before the console opens.
    session.windows.unloadStartScreen();
    session.windows.unloadInputSource();
    session.ws.TypingBlocked = true;
    return openInConsole(session, matrix);
}

}  // namespace

std::unique_ptr<RecoveryClaim> offerLeftMatrices(Session& session, const RecoveryFolder& folder) {
    for (std::unique_ptr<RecoveryClaim>& claim : folder.claimLeftBehind()) {
        std::variant<RecoveredMatrix, QString> read = readRecoveryFile(claim->matrixPath());
        if (const QString* damage = std::get_if<QString>(&read)) {
            // Taken before setAside, while the file is still under its claimed path.
            const QDateTime when = QFileInfo(claim->matrixPath()).lastModified();
            const QString aside = claim->setAside(QStringLiteral(".damaged"));
            session.services.msgBox(
                QStringLiteral("The matrix left unsaved on %1 cannot be recovered: %2. "
                               "The file is kept as %3.")
                    .arg(whenText(when), *damage, aside),
                Buttons::Ok, Icon::Exclamation, kTitle);
            continue;
        }
        RecoveredMatrix& matrix = std::get<RecoveredMatrix>(read);
        const QString question = QStringLiteral("Recover the matrix left unsaved on %1, %2 x %3?")
                                     .arg(whenText(matrix.takenAt))
                                     .arg(matrix.texts.rows() - 1)
                                     .arg(matrix.texts.cols() - 1);
        if (session.services.msgBox(question, Buttons::YesNo, Icon::Question, kTitle) != kYes) {
            claim->discardMatrix();
            continue;
        }
        if (open(session, std::move(matrix))) {
            // Returning ends the loop, so later claims are not offered.
            return std::move(claim);
        }
    }
    return nullptr;
}

}  // namespace vorn
