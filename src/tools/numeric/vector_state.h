#pragma once

namespace vorn::stats {

// Clears the upper halves of the AVX registers (vzeroupper). Some libraries leave them dirty
// (Qt's start-up does on some processors), and from then on every SSE instruction of the plain
// x86-64 code that follows pays a transition penalty: the numeric routines ran ten times slower
// inside the program than in a test of their own. Called on entry to each computation; a no-op
// on processors without AVX.
inline void clearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        __asm__ volatile("vzeroupper" ::: "memory");
    }
#endif
}

}  // namespace vorn::stats
