// Checks that hold in every build, the optimised ones too. A failed check is a fault in the
// program: it stops at once and says where, rather than going on with a bad index or a control
// that is not there.
//
// The caller's place comes from __builtin_FILE() and __builtin_LINE(), which g++ and clang++
// both evaluate at the call as default arguments (clang 14 with libstdc++ 12 has no
// std::source_location); -ffile-prefix-map maps the file names like every other path.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace feuille {

inline void Check(bool holds, const char* what, const char* file = __builtin_FILE(),
    unsigned line = __builtin_LINE())
{
    if (holds) [[likely]]
        return;
    std::fprintf(stderr, "%s:%u: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace feuille
