#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorn {

// Texts of the values workbooks store, as the console shows them. A cell formatted as a date or
// a time shows like a Date/Time of the Access import (accessDateText): the same day serials from
// 12-30-1899, mm-dd-yyyy with " hh:mm:ss" after it when the time of day is not midnight.

// Whether one of Excel's built-in number formats (by its identifier) shows a date or a time.
bool isBuiltinDateFormat(int id);

// Whether a number format code shows a date or a time: it names a year, day, hour or second
// outside quoted text, escaped characters and brackets ("yyyy-mm-dd", "h:mm", "[$-409]d-mmm",
// elapsed "[h]:mm"), where "0.00", "#,##0 \"days\"" and "[Red]General" do not.
bool isDateFormatCode(QStringView code);

// A date, or a date and time, written the ISO 8601 way ("2024-03-15", "1999-12-31T13:45:30",
// a blank instead of the T; decimals of the second and a time zone are allowed and the zone is
// ignored), shown as dates are; nothing when the text is not such a date.
std::optional<QString> isoDateText(QStringView iso);

// An ISO 8601 duration as OpenDocument keeps a time ("PT13H45M30S", "P1DT2H"), in days.
std::optional<double> isoDurationDays(QStringView duration);

// Office Open XML writes a character XML cannot hold as _xHHHH_ ("_x000D_" a carriage return),
// and an underscore that would start such a code as "_x005F_". decodedOoxmlText reads both;
// protectedOoxmlText writes the underscores, so that a text such as "_x0041_" reads back as
// itself and not as "A".
QString decodedOoxmlText(const QString& text);
QString protectedOoxmlText(const QString& text);

}  // namespace vorn
