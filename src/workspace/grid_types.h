#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vorn {

// Colours are kept as the platform's 0x00BBGGRR values, the form in which every window's
// colours are written down, so constants can be compared and stored without conversion.
using OleColor = std::uint32_t;

inline constexpr OleColor kWhite = 0x00FFFFFF;
inline constexpr OleColor kGreen = 0x0000FF00;
inline constexpr OleColor kRed = 0x000000FF;
inline constexpr OleColor kYellow = 0x0000FFFF;
inline constexpr OleColor kCyan = 0x00FFFF00;
inline constexpr OleColor kBlack = 0x00000000;
inline constexpr OleColor kGrey = 0x00C0C0C0;
// A cell that was never painted (or was cleared) shows the grid's own background.
inline constexpr OleColor kDefaultCellColor = 0xFFFFFFFF;

constexpr OleColor oleRgb(int red, int green, int blue) {
    return static_cast<OleColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int oleRed(OleColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int oleGreen(OleColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int oleBlue(OleColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 9.75;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// Raised by the grid when a property value is refused (row count, current cell ...).
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class GridLineStyle { None = 0, Flat = 1, Inset = 2, Raised = 3 };

}  // namespace vorn
