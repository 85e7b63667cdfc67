#pragma once

namespace vorn {

struct ConsoleModel;
struct Session;

// SHOW: presents the marked record field by field in the record presentation window.
void presentMarkedRecord(Session& session, ConsoleModel& model);

}  // namespace vorn
