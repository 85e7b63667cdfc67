#pragma once

#include <vector>

namespace vorn::cli {

class Invocation;

// Sets of numbers, one a line with tabs between, or JSON {"sets": [[...], ...]}.
void writeNumberSets(Invocation& invocation, const std::vector<std::vector<double>>& sets);

}  // namespace vorn::cli
