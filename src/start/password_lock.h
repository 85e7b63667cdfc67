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

    // What the login check found.
    enum class Check {
        Accepted,  // the typed password is the stored one
        Refused,   // it is not; or no password file could be read
        Damaged,   // the file holds a hash no password can be checked against
    };

    // The login check. On success the file is rewritten holding the hash; a failed rewrite does
    // not undo the login. A hash that asks for more work than the program ever writes (more than
    // four times its passes, memory or lanes) or that is malformed makes the file damaged: it
    // is refused at once, without hashing.
    Check check(const QString& typed);
    bool verify(const QString& typed) { return check(typed) == Check::Accepted; }

    // The message for a damaged password file: where it is and how to reset it.
    QString damagedFileMessage() const;

    // The password change: asks twice until both answers agree, then stores the new password.
    // Cancel or an empty answer abandons the change and leaves the file untouched. Returns the
    // new password, or nothing when the change was abandoned or could not be written.
    std::optional<QString> change(Services& services);

    // An Argon2id hash string of the password.
    QString hash(const QString& password) const;
    static bool isHash(const QString& item);
    // Whether a stored hash names costs the login may spend: a well-formed Argon2id string with
    // at most four times the passes, memory and lanes of interactiveCost() (2 passes, 64 MiB,
    // one lane).
    static bool withinAllowedCost(const QString& storedHash);
    static bool matches(const QString& storedItem, const QString& typed);

private:
    std::optional<QString> readStoredItem();
    bool store(const char* windowsPath, const QString& item);

    const Drive& drive_;
    SequentialFiles& files_;
    Cost cost_;
};

}  // namespace vorn
