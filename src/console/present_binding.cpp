#include <QAction>
#include <QPushButton>

#include "console/command_bindings.h"
#include "console/console_window.h"
#include "console/operation_binding.h"
#include "present/record_presentation.h"

namespace vorn {

// The menu entry and the hidden button run the same SHOW command.
void bindPresentCommands(ConsoleWindow& w) {
    const auto show = runOn(w, presentMarkedRecord);
    QObject::connect(w.cmdPresent, &QPushButton::clicked, &w, show);
    QObject::connect(w.mnuShow, &QAction::triggered, &w, show);
}

}  // namespace vorn
