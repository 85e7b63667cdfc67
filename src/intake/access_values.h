#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace vorn {

// Texts of the values an Access table stores, as a user of the table reads them in a grid. They
// work on the stored bytes, not on the database library's own text conversions, which get dates
// before 1900 wrong, round currency and print floating values with fixed precision.

// A Date/Time: the stored double counts days from 12-30-1899, the fraction being the time of
// day (for days before 12-30-1899 too: -1.25 is 12-29-1899 06:00:00). Shown as mm-dd-yyyy,
// followed by " hh:mm:ss" when the time, rounded to the second, is not midnight. A serial that
// is not a date of the years 100 to 9999 (a damaged value) shows as its plain number.
QString accessDateText(double serial);

// A Currency: a 64-bit integer of ten-thousandths. Exact, with the stored decimals but at least
// two: 1234.5678, 12.50, -15.75, 0.00.
QString accessCurrencyText(std::int64_t tenThousandths);

// A Double or a Single: the shortest text that reads back as the same value, in the programs'
// plain number form ("0.1", "-2.5", "1E-300").
QString accessDoubleText(double value);
QString accessSingleText(float value);

// A Decimal (Jet 4 and later), as its 17 stored bytes: a sign byte (0x80 negative), then the
// magnitude as four 32-bit little-endian words, the most significant first; `scale` of its
// digits are decimals. Exact, with trailing zero decimals dropped.
QString accessDecimalText(QByteArrayView seventeenBytes, int scale);

// A Replication ID: the GUID in braces, "{6B29FC40-CA47-1067-B31D-00DC010AA4F1}".
QString accessGuidText(QByteArrayView sixteenBytes);

// Text and Memo contents. Jet 4 and later store UTF-16 little-endian, optionally in the
// "Unicode compression" form that starts with FF FE; Jet 3 stores the Windows-1252 code page.
QString accessJet4Text(QByteArrayView bytes);
QString accessJet3Text(QByteArrayView bytes);

}  // namespace vorn
