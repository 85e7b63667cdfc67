#pragma once

#include <QString>

namespace vorn {

// The address the browser is given for a typed web page: http and https addresses, with
// "http://" put in front of a bare host name ("www.example.org"). Anything else (a file, a
// program, another scheme) gives nothing, so an address box can never start a program.
QString webAddress(const QString& typed);
// What the user is told when a typed text is no web address, or no text was typed.
QString notWebAddressMessage(const QString& typed);
// What the user is told when the desktop could start no program for an address.
QString noBrowserMessage(const QString& address);
QString noMailProgramMessage(const QString& address);

// The mailto: URL for a typed address, percent-encoded so that blanks, '?', '&' and the like
// stay part of the address instead of adding headers; non-ASCII letters are sent as UTF-8.
// Several addresses separated by commas or semicolons stay several recipients. An empty address
// gives "mailto:", an unaddressed message.
QString mailUrl(const QString& address);

}  // namespace vorn
