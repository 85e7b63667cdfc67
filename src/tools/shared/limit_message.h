#pragma once

#include <QString>

namespace vorn {

// A window's fixed message followed by the limit of its working storage the matrix went beyond,
// so the user learns what to change instead of only that something is wrong.
QString withLimit(const QString& message, const QString& limit);

// A count as people read it: 10,020.
QString countText(long long count);

}  // namespace vorn
