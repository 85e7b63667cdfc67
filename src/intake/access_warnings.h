#pragma once

#include <QByteArray>

namespace vorn {

// The mdbtools library tells what it finds wrong in a file only by writing a line to standard
// error ("warning: Invalid page buffer detected ...") and then going on with a guess: a skipped
// row, a page of another table, a value read from the wrong place. While an AccessWarnings
// lives, whatever the current thread writes to standard error is kept in it instead of printed,
// so a reader can take any such line as damage. Other threads print as before.
class AccessWarnings {
public:
    AccessWarnings();
    ~AccessWarnings();
    AccessWarnings(const AccessWarnings&) = delete;
    AccessWarnings& operator=(const AccessWarnings&) = delete;

    // Whether the library said anything since this object was made.
    bool any() const { return !text_.isEmpty(); }
    // What it said, line by line.
    const QByteArray& text() const { return text_; }

private:
    QByteArray text_;
    QByteArray* outer_;
};

}  // namespace vorn
