#pragma once

namespace vorn {

class Drive;
class Services;

// Starts the system information tool where the registry says it is: the command line of
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" PATH, else MSINFO32.EXE in the folder of
// "SOFTWARE\Microsoft\Shared Tools Location" MSINFO. When neither starts, the user is told
// "System Information Is Unavailable At This Time".
void startSystemInformation(Services& services, const Drive& drive);

}  // namespace vorn
