#pragma once

#include <QAnyStringView>
#include <QLocale>
#include <QString>
#include <vector>

struct UCollator;

namespace vorn {

// The order of the sort preview: the user's language order (Unicode collation, as QCollator
// gives it for the locale), letters without regard to case, numbers compared as text ("10"
// before "9"). Accented letters sort with their base letters: "ábaco" with the a's, not after
// "zebra".
//
// Each text gets a sort key once: bytes that compare (memcmp, a shorter key first when one is
// the start of the other) as the texts do, so a sort compares compact keys, not strings. The
// keys are those of QCollator::sortKey with case-insensitivity (ICU, strength secondary,
// normalization on, numbers and punctuation as text), made here directly so they can be kept
// side by side in one array.
class SortCollation {
public:
    explicit SortCollation(const QLocale& locale = userLocale());
    ~SortCollation();
    SortCollation(const SortCollation&) = delete;
    SortCollation& operator=(const SortCollation&) = delete;

    // The language of the user (QLocale(), the system's unless set otherwise). The C locale
    // names no language: the neutral order of the Unicode Collation Algorithm (CLDR root,
    // which English also uses) stands for it, never the order of character codes.
    static QLocale userLocale();
    // The collation of `locale`, made once and kept for the next sorts: its tables are loaded
    // once, not on every sort.
    static const SortCollation& of(const QLocale& locale);
    // The collation's name as the collation library knows it ("root" for the C locale).
    QString name() const;

    // Appends the key of `text`, its terminating zero included; answers the key's length.
    std::size_t appendKey(QAnyStringView text, std::vector<unsigned char>& keys) const;
    // -1, 0 or 1 as a sorts before, with or after b.
    int compare(QAnyStringView a, QAnyStringView b) const;

private:
    QStringView utf16(QAnyStringView text, std::vector<char16_t>& buffer) const;

    UCollator* collator_ = nullptr;
    mutable std::vector<char16_t> first_;
    mutable std::vector<char16_t> second_;
};

}  // namespace vorn
