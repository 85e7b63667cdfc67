#pragma once

#include <memory>

namespace vorn {

class RecoveryClaim;
class RecoveryFolder;
struct Session;

// At a start: offers each matrix a tabrix left not kept in any file when it ended (by EXIT, a
// crash, a kill or a power cut), newest first, until one is taken. Yes opens it in the console;
// No deletes it. A damaged one is said so and set aside, never opened in part.
//
// Returns the claim of the matrix opened (its file stays until the console has written a copy
// of its own: see RecoveryKeeper::adopt), or nothing.
std::unique_ptr<RecoveryClaim> offerLeftMatrices(Session& session, const RecoveryFolder& folder);

}  // namespace vorn
