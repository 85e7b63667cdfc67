/*
 * Guards the login with one password item kept in a file, read and written on channel 1 of the
 * sequential files. check reads the item and reports a hash with out-of-bounds costs as damaged.
 * It compares a plain item directly or verifies a hash with libsodium's Argon2id, and on success
 * writes the item back as a hash. change asks twice through password boxes and stores the new
 * hash. Every file step closes channel 1 when it succeeds and abandons all files on a FileError.
 */
#include "start/password_lock.h"

#include <sodium.h>

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <stdexcept>

#include "workspace/drive.h"
#include "workspace/sequential_files.h"
#include "workspace/services.h"

namespace vorn {

namespace {

// sodium_init returns 0, or 1 when already initialised, and -1 on failure. The static runs it
// once, and after a failure every later call throws.
void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium could not be initialised");
    }
}

// A damaged or planted password file may ask for any cost; checking a password against it would
// freeze every login attempt or take gigabytes. The program writes 2 passes, 64 MiB and one lane;
// four times that is the most a login spends.
constexpr unsigned long long kCostHeadroom = 4;
// With the interactive limits of 2 passes and 64 MiB, this allows at most 8 passes, 262144 KiB of
// memory and 4 lanes.
constexpr unsigned long long kMaxPasses = kCostHeadroom * crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr unsigned long long kMaxMemoryKiB =
    kCostHeadroom * crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
constexpr unsigned long long kMaxLanes = kCostHeadroom;

}  // namespace

bool PasswordLock::withinAllowedCost(const QString& storedHash) {
    // These are the m, t and p fields of an Argon2id string, with m in KiB. At most ten digits
    // each, so the conversions below cannot overflow. Example: m=65536,t=2,p=1 passes; t=0, p=5 or
    // m=300000 is refused.
    static const QRegularExpression costs(
        QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=(\d{1,10})\$)"));
    const QRegularExpressionMatch match = costs.match(storedHash);
    if (!match.hasMatch()) {
        return false;
    }
    const unsigned long long memory = match.captured(1).toULongLong();
    const unsigned long long passes = match.captured(2).toULongLong();
    const unsigned long long lanes = match.captured(3).toULongLong();
    return memory <= kMaxMemoryKiB && passes >= 1 && passes <= kMaxPasses && lanes >= 1 &&
           lanes <= kMaxLanes;
}

PasswordLock::Cost PasswordLock::interactiveCost() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordLock::Cost PasswordLock::minimalCost() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordLock::PasswordLock(const Drive& drive, SequentialFiles& files, Cost cost)
    : drive_(drive), files_(files), cost_(cost) {
    ensureSodium();
}

QString PasswordLock::hash(const QString& password) const {
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          cost_.opsLimit, cost_.memLimit) != 0) {
        throw std::runtime_error("out of memory while hashing the password");
    }
    // The hash string is plain ASCII, so Latin-1 keeps it byte for byte.
    return QString::fromLatin1(out);
}

bool PasswordLock::isHash(const QString& item) {
    return item.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool PasswordLock::matches(const QString& storedItem, const QString& typed) {
    // matches is static, so it cannot rely on a constructor having initialised the library.
    ensureSodium();
    if (!isHash(storedItem)) {
        return storedItem == typed;
    }
    // Checked again because matches may be called on its own. Within check, the cost has already
    // passed this test.
    if (!withinAllowedCost(storedItem)) {
        return false;
    }
    const QByteArray stored = storedItem.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

std::optional<QString> PasswordLock::readStoredItem() {
    try {
        // Channel 1 is reused for every read and write, so anything still open is closed before it
        // is opened again.
        files_.closeAll();
    } catch (const FileError&) {
        // A file left open by an earlier failure; it is closed now either way.
    }
    try {
        files_.openInput(1, drive_.resolve(QString::fromLatin1(kReadPath)));
        QString item = files_.inputItem(1);
        files_.close(1);
        return item;
    } catch (const FileError&) {
        files_.abandonAll();
        return std::nullopt;
    }
}

bool PasswordLock::store(const char* windowsPath, const QString& item) {
    try {
        files_.openOutput(1, drive_.resolve(QString::fromLatin1(windowsPath)));
        files_.writeQuoted(1, item);
        files_.close(1);
        return true;
    } catch (const FileError&) {
        files_.abandonAll();
        return false;
    }
}

PasswordLock::Check PasswordLock::check(const QString& typed) {
    const std::optional<QString> stored = readStoredItem();
    // No readable password file means no login.
    if (!stored) {
        return Check::Refused;
    }
    // Tested before matches, which would also return false for such a hash. The user then gets the
    // damaged-file message rather than a refusal.
    if (isHash(*stored) && !withinAllowedCost(*stored)) {
        return Check::Damaged;
    }
    if (!matches(*stored, typed)) {
        return Check::Refused;
    }
    // The file is rewritten after every login; a plain password left from an older
    // installation is replaced by its hash here.
    store(kLoginWritePath, isHash(*stored) ? *stored : hash(*stored));
    return Check::Accepted;
}

QString PasswordLock::damagedFileMessage() const {
    return QStringLiteral(
               "The password file is damaged:\n%1\n\nIt asks for far more work than a "
               "password check may take, so no password can be checked against it.\n\nTo "
               "reset the password, delete this file and start Tabrix again: the factory "
               "password then opens it.")
        .arg(QDir::toNativeSeparators(drive_.resolve(QString::fromLatin1(kReadPath))));
}

std::optional<QString> PasswordLock::change(Services& services) {
    for (;;) {
        // Password boxes: the new password is never shown while it is typed.
        const std::optional<QString> first = services.passwordBox(QStringLiteral("newpw"));
        // Cancel or an empty first answer ends the change before anything is written.
        if (!first || first->isEmpty()) {
            return std::nullopt;
        }
        const std::optional<QString> second =
            services.passwordBox(QStringLiteral("Re-enter new PW"), QStringLiteral("Remember"));
        if (!second || second->isEmpty()) {
            return std::nullopt;
        }
        // When the two answers differ, the loop asks both boxes again without a message.
        if (*first == *second) {
            // Only agreeing answers reach the file. A failed write is reported and gives nothing
            // back.
            if (!store(kChangeWritePath, hash(*first))) {
                services.msgBox(QStringLiteral("The new password could not be saved; the old "
                                               "password stays in force."),
                                Buttons::Ok, Icon::Critical, QStringLiteral("Remember"));
                return std::nullopt;
            }
            return first;
        }
    }
}

}  // namespace vorn
