#include <gtest/gtest.h>

#include "support/temp_drive.h"
#include "workspace/sequential_files.h"
