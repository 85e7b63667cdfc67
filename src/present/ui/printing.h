#pragma once

class QWidget;

namespace vorn {

class Services;
struct Session;

// "Print this form": the window as it looks, scaled to fit the page. Every window that offers
// the command calls this; a failure is reported and leaves the window as it was.
void printForm(QWidget& window, Services& services);

// Snapshot: after the printer set-up, the print window opens on a copy of the matrix in place
// of the console.
void printSnapshot(Session& session);

}  // namespace vorn
