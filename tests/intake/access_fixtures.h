#pragma once

#include <QByteArray>
#include <QString>

namespace vorn::testing {

// The Access fixtures the tests read: copies of the project's shared fixtures (their README.md
// beside them says what each holds). nwind.mdb ships as the installed drive's NWIND.MDB.
inline QString accessFixture(const char* name) {
    return QStringLiteral(VORN_SOURCE_DIR "/tests/intake/data/access/") + QLatin1String(name);
}

inline QString installedNwind() {
    return QStringLiteral(VORN_INSTALL_DRIVE "/VORN/Test/NWIND.MDB");
}

}  // namespace vorn::testing
