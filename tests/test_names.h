// Names for the rows of parameterised tests. GoogleTest takes only letters, digits and "_" in a
// name and ctest lists the names, so every row is named after what it holds, the same in every
// build.
#pragma once

#include <string>
#include <string_view>

namespace feuille::testing {

// The sheet's texts as names: "Ni-To-KenJutsu" gives "NiToKenJutsu", "Littérature cl." gives
// "LitteratureCl", "Eta (Ninja?)" gives "EtaNinja". ASCII letters and digits stay, an accented
// Latin letter loses its accent, anything else starts a new word with a capital.
inline std::string Identifier(std::string_view text)
{
    // U+00C0 to U+00FF, written as two bytes 0xC3 0x80..0xBF; a blank is no letter.
    constexpr std::string_view latin1 = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTs"
                                        "aaaaaaaceeeeiiiidnooooo ouuuuyty";
    std::string out;
    bool wordStart = true;
    auto add = [&](char c) {
        if (c == ' ') {
            wordStart = true;
            return;
        }
        if (wordStart && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        out.push_back(c);
        wordStart = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            add(static_cast<char>(c));
        else if (c == 0xC3 && i + 1 < text.size())
            add(latin1[(static_cast<unsigned char>(text[++i]) - 0x80) & 0x3F]);
        else
            wordStart = true;
    }
    return out;
}

// The name generator of a suite whose rows carry their own `name`.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

} // namespace feuille::testing
