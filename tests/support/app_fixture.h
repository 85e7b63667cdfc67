#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "start/ui/tabrix_app.h"
#include "support/scripted_services.h"
#include "support/temp_drive.h"

namespace vorn::testing {

// The running tabrix on a freshly installed drive, with the desktop's services scripted: tests
// drive its real windows the way a user does.
class TabrixAppTest : public ::testing::Test {
protected:
    TabrixAppTest() {
        auto services = std::make_unique<ScriptedServices>();
        services_ = services.get();
        app_ = std::make_unique<TabrixApp>(drive_.root(), std::move(services));
    }

    TempDrive drive_{TempDrive::Contents::Installed};
    ScriptedServices* services_ = nullptr;
    std::unique_ptr<TabrixApp> app_;
};

}  // namespace vorn::testing
