/*
 * Builds one-time password tables: each password draws its characters uniformly from one class of
 * 8-bit codes through libsodium, and passwordTable fills 31 days by 12 months with independent
 * passwords. generatePassKeys is the window's Generate: it grows the grid if needed, writes the
 * month and day headings, takes the width (the one stored in the grid's tag, or a new answer) and
 * writes the table under a bulk update. Any failure shows the data error message. The session's
 * FreshCell flag selects the stored width, and every successful run clears it. passwordBits and
 * visiblePassword serve the strength label and the grid display.
 */
#include "tools/passkey/passkey_table.h"

#include <sodium.h>

#include <array>
#include <cmath>

#include "tools/empty_cells.h"
#include "tools/whole_number.h"
#include "workspace/services.h"
#include "workspace/tabrix_session.h"
#include "workspace/text_codec.h"
#include "workspace/workspace.h"

namespace vorn {

namespace {

// The table sits below one heading row and right of one heading column, so the grid needs 32 x 13
// cells.
constexpr int kDays = 31;
constexpr int kMonths = 12;
constexpr int kFullAnsi = 9;

// Each pair is an inclusive range, taken in the order given: {{48, 57}} gives the ten codes 48 ..
// 57.
std::vector<unsigned char> codeRanges(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<unsigned char> codes;
    for (const auto& [from, to] : ranges) {
        for (int code = from; code <= to; ++code) {
            codes.push_back(static_cast<unsigned char>(code));
        }
    }
    return codes;
}

QChar ansi(unsigned char code) {
    return QChar(cp1252(code));
}

// The character every password of the pre-fill repeats: any code but 0.
QChar prefillCharacter() {
    // secureUniform(255) gives 0 .. 254, so the code is 1 .. 255, each equally likely.
    return ansi(static_cast<unsigned char>(1 + secureUniform(255)));
}

void dataError(Session& session) {
    session.services.msgBox(
        QStringLiteral(" Data error has been encountered - please repair and retry"), Buttons::Ok,
        Icon::Exclamation, QStringLiteral("Repairable data error"));
}

// The width Generate works with, or nothing after a data error.
std::optional<int> takeWidth(Session& session, PassKeySheet& sheet) {
    // FreshCell set means Regenerate: the width comes from the tag written by the last successful
    // ask, and nobody is asked.
    if (session.ws.FreshCell) {
        const std::optional<qint16> stored = toInteger16(sheet.grdPass.tag());
        if (!stored) {
            // Nothing to regenerate from: the request goes with this data error, or every later
            // Generate would fail the same way until the window was opened again.
            session.ws.FreshCell = false;
            return std::nullopt;
        }
        return *stored;
    }
    const std::optional<QString> answer = session.services.inputBox(
        QStringLiteral("Please provide the password width"), QStringLiteral("Password width"));
    const std::optional<qint16> width = toInteger16(answer.value_or(QString()));
    if (!width) {
        return std::nullopt;
    }
    // Only a width that parses is stored, so a cancelled or bad answer leaves the earlier width
    // for Regenerate and for the strength label.
    sheet.grdPass.setTag(QString::number(*width));
    return *width;
}

void writeHeadings(FlexGrid& grid) {
    const QStringList months = monthNames();
    for (int m = 1; m <= kMonths; ++m) {
        // Row 0 gets the month names in columns 1 .. 12 and column 0 gets the day numbers in rows
        // 1 .. 31. Cell (0, 0) is left as it is.
        grid.setTextAt(0, m, months[m - 1]);
    }
    for (int d = 1; d <= kDays; ++d) {
        grid.setTextAt(d, 0, QString::number(d));
    }
}

}  // namespace

QString passKeyCaption(int option) {
    static const std::array<QString, kPassKeyClasses> captions{QString(),
                                                               QStringLiteral("Numeric"),
                                                               QStringLiteral("ALPHA"),
                                                               QStringLiteral("alpha"),
                                                               QStringLiteral("ALPHAalpha"),
                                                               QStringLiteral("Alpha-numeric"),
                                                               QStringLiteral("Symbols"),
                                                               QStringLiteral("FieldersChoice"),
                                                               QStringLiteral("FansyAnsi"),
                                                               QStringLiteral("Full ANSI")};
    return option >= 0 && option < kPassKeyClasses ? captions[static_cast<std::size_t>(option)]
                                                   : QString();
}

int passKeyOption(const QString& caption) {
    if (caption == QLatin1String("none")) {
        return 0;
    }
    // Starting at 1 keeps class 0's empty caption from matching an empty text, so an empty or
    // unknown caption gives -1.
    for (int option = 1; option < kPassKeyClasses; ++option) {
        if (passKeyCaption(option) == caption) {
            return option;
        }
    }
    return -1;
}

const std::vector<unsigned char>& passKeyCodes(int option) {
    static const std::array<std::vector<unsigned char>, kPassKeyClasses> classes{
        std::vector<unsigned char>{},
        codeRanges({{48, 57}}),
        codeRanges({{65, 90}}),
        codeRanges({{97, 122}}),
        codeRanges({{65, 90}, {97, 122}}),
        codeRanges({{48, 57}, {97, 122}}),
        codeRanges({{33, 47}, {58, 64}, {91, 95}}),
        std::vector<unsigned char>{},
        codeRanges({{161, 255}}),
        codeRanges({{0, 255}})};
    static const std::vector<unsigned char> none;
    // Any option outside 0 .. 9 gets the shared empty list, which makePassword treats like class
    // 0.
    return option >= 0 && option < kPassKeyClasses ? classes[static_cast<std::size_t>(option)]
                                                   : none;
}

bool needsFirstCharacter(int option) {
    // True for classes 2 to 6 and 8. generatePassKeys counts width 0 with these as a failure,
    // while the other classes at width 0 leave empty cells and succeed.
    return (option >= 2 && option <= 6) || option == 8;
}

std::uint32_t secureUniform(std::uint32_t bound) {
    // sodium_init is idempotent and cheap after the first call; it makes the generator safe
    // to use from the first password on.
    static const bool ready = sodium_init() >= 0;
    Q_UNUSED(ready);
    return randombytes_uniform(bound);
}

QString makePassword(int option, int width) {
    QString password;
    if (width <= 0) {
        return password;
    }
    const std::vector<unsigned char>& codes = passKeyCodes(option);
    password.reserve(width);
    // Class 0, "FieldersChoice" and unknown options draw one pre-fill character once and repeat
    // it: width 4 gives four copies of the same character.
    if (codes.empty()) {
        return QString(width, prefillCharacter());
    }
    if (option == kFullAnsi) {
        // Full ANSI opens with a character that cannot be code 0. The loop then fills the
        // remaining width - 1 places from all 256 codes.
        password.append(prefillCharacter());
    }
    const auto size = static_cast<std::uint32_t>(codes.size());
    // Each place is an independent uniform draw from the class: Numeric at width 6 gives 10^6
    // equally likely passwords.
    while (password.size() < width) {
        password.append(ansi(codes[secureUniform(size)]));
    }
    return password;
}

double passwordBits(int option, int width) {
    if (width <= 0) {
        return 0.0;
    }
    // log2(255) ≈ 7.99 bits is one character from 1 .. 255, which is both the pre-fill and Full
    // ANSI's first place.
    const double firstOfAny = std::log2(255.0);
    if (option == kFullAnsi) {
        // Full ANSI at width 8 gives 7.99 + 8 × 7 = 63.99 bits.
        return firstOfAny + 8.0 * (width - 1);
    }
    const std::vector<unsigned char>& codes = passKeyCodes(option);
    if (codes.empty()) {
        // A repeated pre-fill character carries only its one draw, whatever the width.
        return firstOfAny;
    }
    // Numeric at width 8 gives 8 × log2(10) ≈ 26.6 bits. Symbols has 27 codes, so width 8 gives
    // about 38.0 bits.
    return width * std::log2(static_cast<double>(codes.size()));
}

QString visiblePassword(const QString& password) {
    QString shown;
    shown.reserve(password.size());
    for (const QChar ch : password) {
        const char16_t u = ch.unicode();
        // Codes 0 .. 0x20 map into the Unicode Control Pictures block: a tab (0x09) shows as
        // U+2409 and the blank as U+2420.
        if (u <= 0x20) {
            shown.append(QChar(char16_t(0x2400 + u)));
        } else if (u == 0x7F) {
            shown.append(QChar(char16_t(0x2421)));
        } else if (u >= 0x80 && u <= 0x9F) {
            // Any C1 control 0x80 .. 0x9F shows as the replacement character U+FFFD.
            shown.append(QChar(char16_t(0xFFFD)));
        } else if (u == 0xA0) {
            shown.append(QChar(char16_t(0x237D)));
        } else if (u == 0xAD) {
            shown.append(QChar(char16_t(0x2027)));
        } else {
            shown.append(ch);
        }
    }
    return shown;
}

QStringList monthNames() {
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

std::vector<QStringList> passwordTable(int option, int width) {
    std::vector<QStringList> table(kDays);
    for (QStringList& day : table) {
        for (int m = 0; m < kMonths; ++m) {
            day << makePassword(option, width);
        }
    }
    return table;
}

ComputeResult generatePassKeys(Session& session, PassKeySheet& sheet) {
    FlexGrid& grid = sheet.grdPass;
    // The grid is only grown here, never shrunk.
    if (grid.rows() < kDays + 1 || grid.cols() < kMonths + 1) {
        grid.resize(kDays + 1, kMonths + 1);
    }
    writeHeadings(grid);
    BusyPointer busy(session.services);
    // The grid stays hidden while the width is asked for and the cells are filled, and every path
    // below shows it again.
    grid.setVisible(false);
    const int option = session.ws.PassKeyOption;
    const std::optional<int> width = takeWidth(session, sheet);
    const bool widthFits = width && *width >= 0;
    if (widthFits) {
        const std::vector<QStringList> table = passwordTable(option, *width);
        // The bulk update lasts until the end of this block, so it closes before the grid is shown
        // again.
        const FlexGrid::BulkUpdate batch(grid);
        for (int d = 1; d <= kDays; ++d) {
            for (int m = 1; m <= kMonths; ++m) {
                grid.setTextAt(d, m, table[d - 1][m - 1]);
            }
        }
    }
    // A class that draws its own characters has nothing to start from at width 0: the empty
    // pre-fill stays and the table counts as failed.
    const bool done = widthFits && !(*width == 0 && needsFirstCharacter(option));
    // The message appears while the grid is still hidden and the busy pointer is still held.
    if (!done) {
        dataError(session);
    }
    grid.setVisible(true);
    busy.release();
    if (!done) {
        return ComputeResult::failed();
    }
    // Only success clears FreshCell. A failure with a stored width, such as width 0 for Symbols,
    // keeps it set, so the next Generate reads the tag again.
    session.ws.FreshCell = false;
    return ComputeResult::done();
}

ComputeResult regeneratePassKeys(Session& session, PassKeySheet& sheet) {
    // Setting FreshCell makes takeWidth read the stored width instead of asking.
    session.ws.FreshCell = true;
    return generatePassKeys(session, sheet);
}

void clearPassKeys(PassKeySheet& sheet) {
    // The headings are emptied too, until the next Generate writes them again.
    emptyCells(sheet.grdPass);
}

}  // namespace vorn
