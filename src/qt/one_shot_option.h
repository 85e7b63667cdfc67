#pragma once

#include <QRadioButton>
#include <functional>

namespace vorn {

// Option buttons on these windows act as commands: choosing one runs its action, which ends by
// returning the button to unselected so it can be chosen again.
inline void makeOneShot(QRadioButton* option, std::function<void()> action) {
    option->setAutoExclusive(false);
    QObject::connect(option, &QRadioButton::toggled, option,
                     [option, action = std::move(action)](bool checked) {
                         if (!checked) {
                             return;
                         }
                         action();
                         option->setChecked(false);
                     });
}

}  // namespace vorn
