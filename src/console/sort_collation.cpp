/*
 * Wraps an ICU collator set to compare letters without regard to case, and first turns texts held
 * as Latin-1, UTF-16 or another Qt string form into UTF-16 for ICU. The constructor opens and
 * configures the collator, and of keeps one instance, keyed by its ICU locale name. appendKey
 * writes sort keys into a caller's byte array, and compare orders two texts directly. Both reuse
 * mutable member buffers, so calls on one instance must not overlap.
 */
#include "console/sort_collation.h"

#include <unicode/ucol.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace vorn {

namespace {

// The C locale and a locale with no language both map to ICU's root, so "root" is also the cache
// key in of. Any other locale gives Qt's name, such as "de_DE".
QByteArray icuLocaleName(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return QByteArrayLiteral("root");
    }
    return locale.name().toLatin1();
}

}  // namespace

SortCollation::SortCollation(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(icuLocaleName(locale).constData(), &status);
    if (U_FAILURE(status) || collator_ == nullptr) {
        // ICU falls back to the root order for a language it does not know; only a missing
        // data library fails here.
        throw std::runtime_error("no collation available");
    }
    // As QCollator sets a collator up for case-insensitive comparison.
    ucol_setAttribute(collator_, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Secondary strength tells accents apart but not case. With numeric collation off, digits
    // compare one by one, so "10" sorts before "9". Non-ignorable handling makes spaces and
    // punctuation count.
    ucol_setAttribute(collator_, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator_, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    // Each setAttribute call does nothing once status holds a failure, so this one check catches a
    // refusal from any of the four.
    if (U_FAILURE(status)) {
        ucol_close(collator_);
        throw std::runtime_error("collation settings refused");
    }
}

SortCollation::~SortCollation() {
    ucol_close(collator_);
}

QLocale SortCollation::userLocale() {
    return QLocale();
}

// Only the last locale asked for is kept: asking for a different one destroys the earlier
// collation, so a reference from an earlier call must not be used after a call with another
// locale.
const SortCollation& SortCollation::of(const QLocale& locale) {
    static std::unique_ptr<SortCollation> kept;
    static QByteArray keptName;
    const QByteArray name = icuLocaleName(locale);
    if (!kept || keptName != name) {
        kept = std::make_unique<SortCollation>(locale);
        keptName = name;
    }
    return *kept;
}

QString SortCollation::name() const {
    UErrorCode status = U_ZERO_ERROR;
    // ULOC_ACTUAL_LOCALE names the locale whose data ICU loaded, which can differ from the one
    // asked for when ICU fell back.
    const char* name = ucol_getLocaleByType(collator_, ULOC_ACTUAL_LOCALE, &status);
    return U_SUCCESS(status) && name != nullptr ? QString::fromLatin1(name) : QString();
}

QStringView SortCollation::utf16(QAnyStringView text, std::vector<char16_t>& buffer) const {
    // A UTF-16 view is used as it stands, without copying. Latin-1 bytes are widened one to one,
    // and any other form is decoded through QString. The returned view points into buffer, so it
    // lasts only until that buffer is next assigned.
    return text.visit([&buffer](auto view) -> QStringView {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            return view;
        } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
            // Read as unsigned char, so bytes above 0x7F widen to U+0080 through U+00FF rather
            // than to negative values.
            const auto* bytes = reinterpret_cast<const unsigned char*>(view.data());
            buffer.assign(bytes, bytes + view.size());
            return QStringView(buffer.data(), static_cast<qsizetype>(buffer.size()));
        } else {
            const QString decoded = view.toString();
            buffer.assign(decoded.utf16(), decoded.utf16() + decoded.size());
            return QStringView(buffer.data(), static_cast<qsizetype>(buffer.size()));
        }
    });
}

std::size_t SortCollation::appendKey(QAnyStringView text, std::vector<unsigned char>& keys) const {
    const QStringView units = utf16(text, first_);
    const auto length = static_cast<int32_t>(units.size());
    const auto* source = reinterpret_cast<const UChar*>(units.utf16());
    const std::size_t at = keys.size();
    // Most keys are short; a first guess avoids asking twice.
    std::size_t room = 16 + 4 * static_cast<std::size_t>(length);
    // For a 10-character text the first guess is 16 + 40 = 56 bytes. When ICU answers a larger
    // length, the loop resizes to exactly that and asks again. The final resize trims the unused
    // room.
    for (;;) {
        keys.resize(at + room);
        const int32_t needed = ucol_getSortKey(collator_, source, length, keys.data() + at,
                                               static_cast<int32_t>(room));
        // ICU answers 0 on an error; a real key holds at least its terminating zero.
        if (needed <= 0) {
            throw std::runtime_error("no sort key");
        }
        if (static_cast<std::size_t>(needed) <= room) {
            keys.resize(at + static_cast<std::size_t>(needed));
            return static_cast<std::size_t>(needed);
        }
        room = static_cast<std::size_t>(needed);
    }
}

int SortCollation::compare(QAnyStringView a, QAnyStringView b) const {
    const QStringView x = utf16(a, first_);
    const QStringView y = utf16(b, second_);
    const UCollationResult result = ucol_strcoll(
        collator_, reinterpret_cast<const UChar*>(x.utf16()), static_cast<int32_t>(x.size()),
        reinterpret_cast<const UChar*>(y.utf16()), static_cast<int32_t>(y.size()));
    // ICU's three results are mapped onto -1, 0 and 1.
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace vorn
