#pragma once

class QUrl;

namespace vorn {

// Hands a web or mail address to the desktop's program for it (xdg-open) and answers whether a
// program took it. A desktop without a browser or mail program answers false at once, where
// Qt's own opening would only report that xdg-open started. A program that keeps xdg-open
// waiting while it runs has taken the address; it goes on running after this returns.
bool openOnDesktop(const QUrl& url);

}  // namespace vorn
