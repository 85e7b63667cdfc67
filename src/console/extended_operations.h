#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vorn {

// One category of the list Functions (menu "E&xtended Operations"): further programs the user
// can start with VBA and feed with a file saved from the console.
struct ApplicationCategory {
    QString item;     // the list's text
    QString heading;  // the message's first line
    QString title;    // the message box's title
    QStringList applications;
};

// The categories in the list's index order (0 to 5); index 6, "Xit", closes the list.
const std::vector<ApplicationCategory>& applicationCategories();
inline constexpr int kXitIndex = 6;

// The message of a category: the heading and five blanks, then one line per program, each
// indented by five blanks; every line ends with CR LF.
QString categoryMessage(const ApplicationCategory& category);

}  // namespace vorn
