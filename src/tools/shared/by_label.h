#pragma once

#include <array>
#include <cstddef>

namespace vorn {

// One text (or control) for each value caption of a window. `Label` enumerates the captions by
// their design names, in the order the window shows them, and ends with `Count`: a misspelt
// caption is a compile error where a map keyed by name would fail silently.
template <typename Label, typename T>
class ByLabel {
public:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Label::Count);

    T& operator[](Label label) { return items_[static_cast<std::size_t>(label)]; }
    const T& operator[](Label label) const { return items_[static_cast<std::size_t>(label)]; }
    void fill(const T& value) { items_.fill(value); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, kSize> items_{};
};

// Every caption of `Label` in the window's order.
template <typename Label>
constexpr std::array<Label, static_cast<std::size_t>(Label::Count)> allLabels() {
    std::array<Label, static_cast<std::size_t>(Label::Count)> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = static_cast<Label>(i);
    }
    return labels;
}

}  // namespace vorn
