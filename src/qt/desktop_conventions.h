#pragma once

namespace vorn {

// What every window of both programs owes keyboard and screen-reader users and users of a dark
// colour scheme, set up once for the application and every window made later: windows announced
// as windows, Return pressing the focused button, readable text on fixed background colours.
void followDesktopConventions();

}  // namespace vorn
