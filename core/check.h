// Checks that hold in every build, the optimised ones too. A failed check is a fault in the
// program: it stops at once and says where, rather than going on with a bad index or a control
// that is not there.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace feuille {

inline void Check(
    bool holds, const char* what, std::source_location where = std::source_location::current())
{
    if (holds) [[likely]]
        return;
    std::fprintf(stderr, "%s:%u: check failed: %s\n", where.file_name(),
        static_cast<unsigned>(where.line()), what);
    std::abort();
}

} // namespace feuille
