// libFuzzer target: any bytes through ParseInteger, checked against the reference reading and
// against text() for every value it accepts.
#include "parse_oracle.h"
#include "text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view s(reinterpret_cast<const char*>(data), size);
    const auto value = feuille::ParseInteger(s);
    if (value != feuille::testing::ReferenceParse(s))
        std::abort();
    // A decimal text the sheet writes reads back as the same number.
    if (value && feuille::ParseInteger(feuille::text(*value)) != value)
        std::abort();
    return 0;
}
