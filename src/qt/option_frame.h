#pragma once

#include <functional>
#include <vector>

class QRadioButton;

namespace vorn {

// The option buttons of one frame of the console. Each is a command: choosing it runs its action.
// Choosing one unselects the others of its frame, as option buttons sharing a container do.
// Arrow keys only move the focus between them; they never choose one, so walking through a frame
// with the keyboard cannot clear a matrix by accident.
class OptionFrame {
public:
    OptionFrame() = default;
    OptionFrame(const OptionFrame&) = delete;
    OptionFrame& operator=(const OptionFrame&) = delete;

    // A command that returns to unselected when its action ends, so it can be chosen again.
    void addCommand(QRadioButton* option, std::function<void()> action = {});
    // A command that stays selected after its action, until another option of the frame is
    // chosen or the frame is reset; clicking it while it is selected does not run it again.
    void addStaying(QRadioButton* option, std::function<void()> action = {});
    // Returns every option of the frame to unselected without running anything.
    void unselectAll();

private:
    void unselectOthers(const QRadioButton* chosen);

    std::vector<QRadioButton*> options_;
};

// Returns an option to unselected, even the selected one of an exclusive group or set.
void unselectOption(QRadioButton* option);

}  // namespace vorn
