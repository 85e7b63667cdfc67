#pragma once

// The data of the scale measurements: office values as a small office keeps them (names, integers,
// word+number keys, amounts with two decimals, dates; 8 % empty cells), the same for every run. The
// generator writes the native database file the program loads and, for GNU sort, the same records
// as lines of tab-separated fields.

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

namespace vorn::bench {

// Short words of a few syllables, some capitalized, some with accented letters, as a customer
// or product list has them.
inline std::vector<QByteArray> officeWords(QRandomGenerator& random) {
    static const std::array<const char*, 24> syllables = {"ka",
                                                          "lo",
                                                          "mer",
                                                          "sun",
                                                          "ta",
                                                          "ber",
                                                          "gen",
                                                          "os",
                                                          "ri",
                                                          "van",
                                                          "del",
                                                          "mo",
                                                          "no",
                                                          "pe",
                                                          "sa",
                                                          "tor",
                                                          "ul",
                                                          "vi",
                                                          "za",
                                                          "\xC3\xA1"
                                                          "b",
                                                          "\xC3\xA9"
                                                          "c",
                                                          "\xC3\xBC"
                                                          "r",
                                                          "li",
                                                          "an"};
    std::vector<QByteArray> words;
    words.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        QByteArray word;
        const int parts = 1 + static_cast<int>(random.bounded(3));
        for (int p = 0; p < parts; ++p) {
            word += syllables[random.bounded(static_cast<quint32>(syllables.size()))];
        }
        if (random.bounded(3) == 0 && static_cast<unsigned char>(word[0]) < 0x80) {
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        }
        words.push_back(word);
    }
    return words;
}

// What a field holds, by its number: a name, an integer, a word+number key (a product or
// customer code, the field the scale measurements sort on), a decimal amount, a date, then the
// same again.
enum class OfficeKind { Word, Integer, Key, Decimal, Date };

inline OfficeKind officeKind(int field) {
    static constexpr std::array<OfficeKind, 5> kinds = {OfficeKind::Word, OfficeKind::Integer,
                                                        OfficeKind::Key, OfficeKind::Decimal,
                                                        OfficeKind::Date};
    return kinds[static_cast<std::size_t>((field - 1) % 5)];
}

// One cell of field `field`: 8 % empty, otherwise a value of the field's kind.
inline QByteArray officeValue(QRandomGenerator& random, const std::vector<QByteArray>& words,
                              int field) {
    if (random.bounded(100) < 8) {
        return {};
    }
    const auto word = [&] { return words[random.bounded(static_cast<quint32>(words.size()))]; };
    const auto padded = [](quint32 value, int width) {
        return QByteArray::number(value).rightJustified(width, '0');
    };
    switch (officeKind(field)) {
        case OfficeKind::Word:
            return word();
        case OfficeKind::Integer:
            return QByteArray::number(random.bounded(100000));
        case OfficeKind::Key:
            return word() + '-' + QByteArray::number(random.bounded(10000));
        case OfficeKind::Decimal:
            return QByteArray::number(random.bounded(100000)) + '.' +
                   padded(random.bounded(100), 2);
        case OfficeKind::Date:
            return padded(1 + random.bounded(12), 2) + '-' + padded(1 + random.bounded(28), 2) +
                   '-' + QByteArray::number(1990 + random.bounded(36));
    }
    return {};
}

struct OfficeFiles {
    qint64 nativeBytes = 0;
    qint64 linesBytes = 0;
};

// Writes `records` x `fields` office values as a native file at nativePath and as tab-separated
// lines (fields 1 .. fields, one record a line) at linesPath.
inline OfficeFiles writeOfficeFiles(const QString& nativePath, const QString& linesPath,
                                    int records, int fields, quint32 seed = 2024) {
    QRandomGenerator random(seed);
    const std::vector<QByteArray> words = officeWords(random);
    QFile native(nativePath);
    QFile lines(linesPath);
    if (!native.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !lines.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write the office data");
    }
    QByteArray out;
    QByteArray line;
    const auto flush = [&](QFile& file, QByteArray& bytes, qsizetype threshold) {
        if (bytes.size() >= threshold) {
            file.write(bytes);
            bytes.clear();
        }
    };
    out += QByteArray::number(records) + "\r\n" + QByteArray::number(fields) + "\r\n";
    for (int r = 1; r <= records; ++r) {
        out += "\"" + QByteArray::number(r) + "\"\r\n";
    }
    for (int c = 1; c <= fields; ++c) {
        out += "\"Field " + QByteArray::number(c) + "\"\r\n";
    }
    for (int r = 1; r <= records; ++r) {
        line.clear();
        for (int c = 1; c <= fields; ++c) {
            const QByteArray value = officeValue(random, words, c);
            out += '"' + value + "\"\r\n";
            line += value;
            line += c < fields ? '\t' : '\n';
        }
        lines.write(line);
        flush(native, out, 1 << 20);
    }
    flush(native, out, 0);
    native.close();
    lines.close();
    return {QFile(nativePath).size(), QFile(linesPath).size()};
}

}  // namespace vorn::bench
