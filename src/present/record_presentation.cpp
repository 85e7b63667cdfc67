#include "present/record_presentation.h"

#include "workspace/tabrix_session.h"

namespace vorn {

void presentMarkedRecord(Session& session, ConsoleModel&) { session.windows.showRecordPresentation(); }

}  // namespace vorn
