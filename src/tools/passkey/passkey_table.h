#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "tools/shared/compute_result.h"
#include "workspace/flex_grid.h"

namespace vorn {

struct Session;

// The password classes by option number: 0 none chosen, 1 "Numeric" ... 9 "Full ANSI".
inline constexpr int kPassKeyClasses = 10;

// The option caption of a class ("Numeric" ...); empty for 0.
QString passKeyCaption(int option);
// The class by caption, or -1; "none" names class 0.
int passKeyOption(const QString& caption);
// The 8-bit ANSI codes a password character of the class is drawn from, in increasing order:
// empty for the classes without a second stage (0 and "FieldersChoice"), all 256 for
// "Full ANSI".
const std::vector<unsigned char>& passKeyCodes(int option);
// Whether the class draws each character itself, which a width of 0 cannot give it.
bool needsFirstCharacter(int option);

// A value uniform over 0 .. bound - 1 from the system's cryptographic generator (libsodium,
// rejection sampling: no code is more likely than another). bound must be positive.
std::uint32_t secureUniform(std::uint32_t bound);

// One password of the width (0 or more) and class. Classes 1 to 6 and 8 draw every character
// from the class; "Full ANSI" starts with a character 1 .. 255 followed by any codes; class 0 and
// "FieldersChoice" give one character 1 .. 255 repeated. Width 0 with a class that needs a first
// character gives an empty text: the caller refuses it before.
QString makePassword(int option, int width);

// The strength of one password in bits: what guessing it costs an attacker who knows the width
// and the class.
double passwordBits(int option, int width);

// The text as the grid shows it: control characters, the blank, the no-break space and the soft
// hyphen become visible pictures; the cell keeps the real characters.
QString visiblePassword(const QString& password);

// What the PassKey window (frmPassKey) holds besides its widgets: its table, and in the table's
// tag the width entered last.
struct PassKeySheet {
    FlexGrid grdPass{32, 13};
    QString txtName = QStringLiteral("One-Time Password Table   Confidential Property of:");
};

QStringList monthNames();

// Generate: asks for the width (or takes the stored one when the regenerate request is set)
// and fills the 372 password cells of the class in PassKeyOption. Any failure shows the data
// error message; a request with no width stored is cleared with it, so the next Generate asks,
// and any other failure leaves the request as it was.
ComputeResult generatePassKeys(Session& session, PassKeySheet& sheet);
// Regenerate: sets the regenerate request, then generates with the stored width.
ComputeResult regeneratePassKeys(Session& session, PassKeySheet& sheet);
// CLEAR: empties every cell, headings included.
void clearPassKeys(PassKeySheet& sheet);

// The 31 x 12 passwords of one table, day by day (row 0 is day 1), month by month.
std::vector<QStringList> passwordTable(int option, int width);

}  // namespace vorn
