#pragma once

#include <ostream>

#include "qt/grid_model.h"
#include "support/printers.h"

// How the grid view's cells print in failures, for the tests of the Qt side.
namespace vorn {

inline void PrintTo(const GridCell& cell, std::ostream* os) {
    *os << "(" << cell.row << ", " << cell.col << ")";
}

}  // namespace vorn
