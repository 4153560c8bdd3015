// The names the tests find the window's controls by. The texts' controls are named by the window
// (ControlName); window_test's sheetsOwnNames writes the names the sheet gave them out again by
// hand, so that a renamed control fails there. The profession buttons are written out here.
#pragma once

#include "catalogue.h"
#include "every_value.h"
#include "layout.h"
#include "profession.h"
#include "sheet.h"
#include "utf8.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace feuille::testing {

inline QString spinName(int spin)
{
    return ControlName({ TextRef::Kind::Spin, static_cast<std::uint8_t>(spin) });
}
inline QString fieldName(int field)
{
    return ControlName({ TextRef::Kind::Field, static_cast<std::uint8_t>(field) });
}
// Skill lines by display index.
inline QString scoreName(int line)
{
    return ControlName({ TextRef::Kind::Score, static_cast<std::uint8_t>(line) });
}
inline QString csbName(int line)
{
    return ControlName({ TextRef::Kind::Csb, static_cast<std::uint8_t>(line) });
}
// The marker of a line that has one.
inline QString markerName(int line)
{
    return ControlName({ TextRef::Kind::Marker, static_cast<std::uint8_t>(line) });
}

// Each profession's radio button.
inline constexpr auto kProfessionButtons = std::to_array<std::pair<Profession, std::string_view>>({
    { Profession::Bushi, "RadioButton1" },
    { Profession::Shugenja, "RadioButton2" },
    { Profession::Yakuza, "RadioButton3" },
    { Profession::Gakusho, "RadioButton4" },
    { Profession::Budoka, "RadioButton5" },
    { Profession::Ninja, "RadioButton6" },
});
static_assert(OnePerProfession(kProfessionButtons, &std::pair<Profession, std::string_view>::first),
    "kProfessionButtons (tests/window/control_names.h): a button for every profession");

} // namespace feuille::testing
