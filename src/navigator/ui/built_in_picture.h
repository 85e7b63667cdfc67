#pragma once

#include <QImage>
#include <QString>

namespace vorn {

// The navigator's own picture, 300 x 200: a road into the hills under an evening sky.
QImage builtInPicture();

// A picture file for the picture box, scaled to fit 300 x 200; a null image when the file is no
// picture or one too large to load safely.
QImage loadPicture(const QString& path);

}  // namespace vorn
