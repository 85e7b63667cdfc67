#pragma once

namespace vorn {

class Drive;
class SequentialFiles;
class Services;
class ThoughtFolder;

// What every webrova window works with: the desktop, the drive, the files and the thoughts.
struct WebrovaSession {
    Services& services;
    const Drive& drive;
    SequentialFiles& files;
    const ThoughtFolder& thoughts;
};

}  // namespace vorn
