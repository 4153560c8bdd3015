// A listener that records every text the sheet reports, for tests that check the sequence.
#pragma once

#include "sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace feuille::testing {

struct Recorder : SheetListener {
    std::vector<std::pair<TextRef, std::string>> texts;
    std::vector<Profession> professions;

    void textChanged(TextRef which, const std::string& text) override
    {
        texts.emplace_back(which, text);
    }
    void professionChanged(Profession now) override { professions.push_back(now); }

    // The texts reported for one field, in order.
    std::vector<std::string> of(TextRef which) const
    {
        std::vector<std::string> out;
        for (const auto& [ref, text] : texts)
            if (ref == which)
                out.push_back(text);
        return out;
    }
};

inline TextRef ref(Field f) { return { TextRef::Kind::Field, static_cast<std::uint8_t>(f) }; }
inline TextRef ref(Spin s) { return { TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }; }

} // namespace feuille::testing
