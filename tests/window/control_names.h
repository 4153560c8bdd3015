// The naming scheme of the window's controls, written out again here on purpose: the tests find
// the controls by these names, so a renamed control fails them.
#pragma once

#include "catalogue.h"
#include "profession.h"
#include "sheet.h"
#include "utf8.h"

#include <QString>

#include <array>
#include <string_view>
#include <utility>

namespace feuille::testing {

// Skill lines: the sheet's own names where it has them, Score<n>/CSB<n> by display index otherwise.
inline QString scoreName(int line)
{
    const SkillLineInfo& l = kSkillLines[line];
    return l.scoreControl.empty() ? QStringLiteral("Score%1").arg(line + 1) : qs(l.scoreControl);
}
inline QString csbName(int line)
{
    const SkillLineInfo& l = kSkillLines[line];
    return l.csbControl.empty() ? QStringLiteral("CSB%1").arg(line + 1) : qs(l.csbControl);
}
// The markers are numbered in two runs: 68 from Label164, then five from Label238.
inline QString markerName(int marker)
{
    return QStringLiteral("Label%1").arg(marker < 68 ? 164 + marker : 238 + marker - 68);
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
static_assert(kProfessionButtons.size() == kProfessionCount, "a button for every profession");

} // namespace feuille::testing
