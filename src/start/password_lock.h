#pragma once

#include <QString>
#include <optional>

namespace vorn {

class Drive;
class SequentialFiles;
class Services;

// The installation's single login password, kept in the password file as one quoted item. The
// item is an Argon2id hash string; a plain password left by an older installation still logs in
// and is replaced by its hash after the first successful login.
class PasswordLock {
public:
    // Read at login from the current drive; written after a login and by the password change.
    static constexpr const char* kReadPath = "\\VORN\\Bolk82\\BOlk82.txt";
    static constexpr const char* kLoginWritePath = "c:\\vorn\\Bolk82\\BOlk82.txt";
    static constexpr const char* kChangeWritePath = "c:\\vorn\\Bolk82\\Bolk82.txt";

    // Hashing cost: the defaults suit an interactive login; tests may lower them.
    struct Cost {
        unsigned long long opsLimit;
        std::size_t memLimit;
    };
    static Cost interactiveCost();
    static Cost minimalCost();

    PasswordLock(const Drive& drive, SequentialFiles& files, Cost cost = interactiveCost());

    // The login check. A missing or unreadable password file counts as a wrong password. On
    // success the file is rewritten holding the hash; a failed rewrite does not undo the login.
    bool verify(const QString& typed);

    // The password change: asks twice until both answers agree, then stores the new password.
    // Cancel or an empty answer abandons the change and leaves the file untouched. Returns the
    // new password, or nothing when the change was abandoned or could not be written.
    std::optional<QString> change(Services& services);

    // An Argon2id hash string of the password.
    QString hash(const QString& password) const;
    static bool isHash(const QString& item);
    static bool matches(const QString& storedItem, const QString& typed);

private:
    std::optional<QString> readStoredItem();
    bool store(const char* windowsPath, const QString& item);

    const Drive& drive_;
    SequentialFiles& files_;
    Cost cost_;
};

}  // namespace vorn
