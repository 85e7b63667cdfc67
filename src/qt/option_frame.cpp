/*
 * Implements OptionFrame by keeping its buttons in options_ and, when one is chosen, unselecting
 * the rest through unselectOption. That function briefly lifts exclusivity, since Qt will not
 * uncheck the checked button of an exclusive group or auto-exclusive set.
 */
#include "qt/option_frame.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "qt/one_shot_option.h"

namespace vorn {

void unselectOption(QRadioButton* option) {
    if (!option->isChecked()) {
        return;
    }
    // Exclusivity is switched off only for the one uncheck and then restored.
    if (QButtonGroup* group = option->group(); group != nullptr && group->exclusive()) {
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(true);
        return;
    }
    // Outside a group, autoExclusive blocks the uncheck among siblings, so its earlier value is
    // saved and put back.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void OptionFrame::addCommand(QRadioButton* option, std::function<void()> action) {
    options_.push_back(option);
    makeOneShot(option, [this, option, action = std::move(action)] {
        unselectOthers(option);
        if (action) {
            action();
        }
    });
}

void OptionFrame::addStaying(QRadioButton* option, std::function<void()> action) {
    options_.push_back(option);
    // Alone in an exclusive group, a selected option ignores further clicks and has no
    // neighbour for the arrow keys to select.
    auto* alone = new QButtonGroup(option);
    // Owned by the option, the group is deleted with it.
    alone->addButton(option);
    QObject::connect(option, &QRadioButton::toggled, option,
                     [this, option, action = std::move(action)](bool checked) {
                         // Unchecks from unselectOthers or unselectAll arrive here as false and
                         // run nothing.
                         if (!checked) {
                             return;
                         }
                         unselectOthers(option);
                         if (action) {
                             action();
                         }
                     });
}

void OptionFrame::unselectAll() {
    for (QRadioButton* option : options_) {
        unselectOption(option);
    }
}

void OptionFrame::unselectOthers(const QRadioButton* chosen) {
    for (QRadioButton* option : options_) {
        if (option != chosen) {
            unselectOption(option);
        }
    }
}

}  // namespace vorn
