#pragma once

#include <QString>
#include <optional>

namespace vorn {

class Services;

// The delimiter an answer names: one character other than a double quote, carriage return or
// line feed. An input box cannot take a Tab keystroke, so "Tab" (in any case) and the two
// characters \t name the Tab. Nothing when the answer names no usable delimiter.
std::optional<QString> delimiterFromAnswer(const QString& answer);

// Asks for the delimiter until the answer names one, explaining the rule after a bad answer.
// Nothing when the user gives up with Cancel or an empty answer.
std::optional<QString> askDelimiter(Services& services);

}  // namespace vorn
