// The worked Bushi, whose copy the text tests compare with: caste roll 12 ("Samouraï", rank
// "Moyen") at age 18, 10 Points de Karma, Bushi, then FORCE 20, AGILITE 18, VITESSE 17, SANTE 15,
// INTELLIGENCE 16, VOLONTE 19 (the 105 points) and the computation: the character of the README's
// screenshot.
//
// Every value the rules give it is worked out here by hand, from the rules as the sheet states
// them, each as a line in the grammar of the workings (core/sheet_workings.h): "<label> : <expr>
// = <value>" for a number, "<label> : <subject>, <band or reason> → <text>" for a text a ladder
// or a decision gives. The tests' own working checker (working_checker.h) evaluates each one, and
// checks that its terms read this character (sheet_text_test.cpp); the copy's text is then built
// from the values the workings give (BushiText), in the copy's layout.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace feuille::testing::worked {

inline constexpr int kCasteRoll = 12;
inline constexpr int kAge = 18;
inline constexpr int kKarma = 10;
inline constexpr std::array<int, 6> kAttributes { 20, 18, 17, 15, 16, 19 };

// clang-format off

// The draw's fields: the roll 12 takes the row of the rolls 10 to 14 (Samouraï, Moyen, honneur
// 20); the rank Moyen is level 2; the start value is 1.
inline constexpr auto kBirth = std::to_array<std::string_view>({
    "Caste de naissance : jet 12, de 10 à 14 → Samouraï",
    "Age : âge tiré 18 = 18",
    "Rang : jet 12, de 10 à 14 → Moyen",
    "HONNEUR : 5 × 1 + honneur 20 = 25",
});
// The status, from the rank; the social bounds are the Samouraï's 6 and 10 tenths of the group's.
inline constexpr auto kStatus = std::to_array<std::string_view>({
    "De groupe : 10 × rang 2 = 20",
    "Personnel : 10 × rang 2 + 5 × 1 + honneur 20 div 50 = 25",
    "Social Mini. : 10 × rang 2 × 6 caste « Samouraï » div 10 = 12",
    "Social Maxi. : 10 × rang 2 × 10 caste « Samouraï » div 10 = 20",
});
inline constexpr std::string_view kPool = "Nombre de points à répartir : Points de Karma 10 + base Bushi 95 = 105";

// The attributes as typed, and each Jdp: a third of the attribute, plus one.
struct AttributeRow {
    std::string_view caption, typed, jdp;
};
inline constexpr auto kAttributeRows = std::to_array<AttributeRow>({
    { "FORCE", "20", "Jdp FORCE : FORCE 20 div 3 + 1 = 7" },
    { "AGILITE", "18", "Jdp AGILITE : AGILITE 18 div 3 + 1 = 7" },
    { "VITESSE", "17", "Jdp VITESSE : VITESSE 17 div 3 + 1 = 6" },
    { "SANTE", "15", "Jdp SANTE : SANTE 15 div 3 + 1 = 6" },
    { "INTELLIGENCE", "16", "Jdp INTELLIGENCE : INTELLIGENCE 16 div 3 + 1 = 6" },
    { "VOLONTE", "19", "Jdp VOLONTE : VOLONTE 19 div 3 + 1 = 7" },
});
inline constexpr std::string_view kTotal
    = "TOTAL : FORCE 20 + AGILITE 18 + VITESSE 17 + SANTE 15 + INTELLIGENCE 16 + VOLONTE 19 = 105";

// The values from VITESSE, AGILITE, INTELLIGENCE and VOLONTE; V.A on the Bushi's ladder (1 from 1,
// 2 from 8, 3 from 18).
inline constexpr auto kValues = std::to_array<std::string_view>({
    "NMA : VITESSE 17, de 16 à 25 → 2",
    "ZANSHIN : AGILITE 18 + VOLONTE 19 + VITESSE 17 = 54, de 3 à 89 → 1",
    "MB : VITESSE 17 div 3 = 5",
    "V.A : (INTELLIGENCE 16 + VOLONTE 19) div 2 = 17, de 8 à 17, Bushi → 2",
    "PAB : AGILITE 18 div 2 = 9",
    "PAP : AGILITE 18 div 3 = 6",
    "PAS : AGILITE 18 div 2 div 3 = 3",
});
// The secondary abilities; a Bushi has neither the Ninja's edge nor the magicians'.
inline constexpr auto kSecondary = std::to_array<std::string_view>({
    "Bagarre : (VOLONTE 19 div 3 + 1 + AGILITE 18 div 3 + 1 + FORCE 20 div 3 + 1) div 3 = 7",
    "Escalade : AGILITE 18 div 2 = 9",
    "Saut : AGILITE 18 div 2 = 9",
    "Natation : (SANTE 15 div 3 + 1 + AGILITE 18 div 3 + 1 + FORCE 20 div 3 + 1) div 3 = 6",
    "Equip. Ninja : réservé à Ninja, la profession est Bushi → -",
    "Magie : (INTELLIGENCE 16 + VOLONTE 19) div 5 = 7",
});
inline constexpr auto kDamage = std::to_array<std::string_view>({
    "Dommages à mains nues : FORCE 20, de 11 à 30 → D6",
    "Bonus aux dommages : FORCE 20, de 16 à 20 → +1",
});

// A skill line: its Score and CSB worked out (without their labels, the line's caption and
// "CSB"), and its marker with whom it is for. The Score is the line's formula; the CSB a fifth of
// the Score and the bonuses: 5 for each the Bushi earns, KenJutsu's second for the caste
// Samouraï, Katakana's rank and age and Hiragana's rank for a Bushi; the Ninja lines keep their
// start texts.
struct SkillRow {
    std::string_view caption, score, csb, marker;
};
struct SkillGroupRows {
    std::string_view header;
    std::vector<SkillRow> rows;
};
inline const std::vector<SkillGroupRows> kSkillGroups {
    { "Bugeï", {
        { "Atemi Waza", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "Bajutsu", "2 × VOLONTE 19 = 38", "(Score 38 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Bojutsu", "FORCE 20 + VITESSE 17 + VOLONTE 19 = 56", "Score 56 div 5 = 11", "" },
        { "ChikujoJutsu", "INTELLIGENCE 16 + VOLONTE 19 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "HayagakeJutsu", "SANTE 15 + VOLONTE 19 = 34", "Score 34 div 5 = 6", "" },
        { "HojoJutsu", "AGILITE 18 + VITESSE 17 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "IaiJutsu", "AGILITE 18 + VITESSE 17 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Jittejutsu", "AGILITE 18 + VITESSE 17 + VOLONTE 19 = 54", "(Score 54 + 5 Bushi) div 5 = 11", "+ Bushi" },
        { "JoJutsu", "AGILITE 18 + VOLONTE 19 = 37", "Score 37 div 5 = 7", "" },
        { "JuJutsu", "AGILITE 18 + VITESSE 17 + VOLONTE 19 = 54", "Score 54 div 5 = 10", "" },
        { "KamaJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "KarumiJutsu", "AGILITE 18 + VOLONTE 19 = 37", "Score 37 div 5 = 7", "" },
        { "KenJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "(Score 57 + 5 Bushi + 5 caste « Samouraï ») div 5 = 13", "+ Bushi" },
        { "KiseruJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "KusariJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "KyuJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "(Score 57 + 5 Bushi) div 5 = 12", "+ Bushi" },
        { "MasakariJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "NaginataJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "(Score 57 + 5 Bushi) div 5 = 12", "+ Bushi" },
        { "Ni-To-KenJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "(Score 57 + 5 Bushi) div 5 = 12", "+ Bushi" },
        { "Nunchaku-Te", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "OnoJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "Saï-te", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "Senjo-Jutsu", "INTELLIGENCE 16 + VOLONTE 19 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Shinobi-Jutsu", "AGILITE 18 + VITESSE 17 + VOLONTE 19 = 54", "Score 54 div 5 = 10", "" },
        { "ShurikenJutsu", "VITESSE 17 + VOLONTE 19 = 36", "Score 36 div 5 = 7", "" },
        { "Sodegarami", "FORCE 20 + VITESSE 17 + VOLONTE 19 = 56", "Score 56 div 5 = 11", "" },
        { "SoJutsu", "FORCE 20 + VITESSE 17 + VOLONTE 19 = 56", "(Score 56 + 5 Bushi) div 5 = 12", "+ Bushi" },
        { "SuieiJutsu", "FORCE 20 + SANTE 15 + VOLONTE 19 = 54", "Score 54 div 5 = 10", "" },
        { "Sumaï", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "TantoJutsu", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "TessenJutsu", "AGILITE 18 + VITESSE 17 + VOLONTE 19 = 54", "Score 54 div 5 = 10", "" },
        { "Tonfa-te", "FORCE 20 + AGILITE 18 + VOLONTE 19 = 57", "Score 57 div 5 = 11", "" },
        { "YadomeJutsu", "VITESSE 17 + VOLONTE 19 = 36", "Score 36 div 5 = 7", "" },
        { "Yari-nage-Jutsu", "AGILITE 18 + VOLONTE 19 = 37", "Score 37 div 5 = 7", "" },
    } },
    { "Compétences Ninja", {
        { "NinJutsu", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "NawanukeJutsu", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Meurtre Silenc.", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Garrot", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Fuki-Buri-Jutsu", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
    } },
    { "Arts Ninja", {
        { "Yogen", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Langage clan", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Kuji-Kuri", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
        { "Hensu-Jutsu", "réservé à Ninja, la profession est Bushi → 0", "réservé à Ninja, la profession est Bushi → 0", "" },
    } },
    { "Arts Fins", {
        { "Art dramatique", "AGILITE 18 + INTELLIGENCE 16 = 34", "Score 34 div 5 = 6", "" },
        { "Armurerie", "AGILITE 18 + VOLONTE 19 = 37", "(Score 37 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Archerie", "AGILITE 18 + VOLONTE 19 = 37", "(Score 37 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Calligraphie", "2 × AGILITE 18 + VOLONTE 19 = 55", "Score 55 div 5 = 11", "" },
        { "Littérature cl.", "2 × INTELLIGENCE 16 = 32", "Score 32 div 5 = 6", "" },
        { "Danse Kagaku", "AGILITE 18 + VITESSE 17 + INTELLIGENCE 16 = 51", "(Score 51 + 5 Bushi) div 5 = 11", "+ Bushi" },
        { "Danse Dengaku", "AGILITE 18 + VITESSE 17 + INTELLIGENCE 16 = 51", "Score 51 div 5 = 10", "" },
        { "Danse Kagura", "AGILITE 18 + VITESSE 17 + INTELLIGENCE 16 = 51", "Score 51 div 5 = 10", "" },
        { "Divination", "2 × VOLONTE 19 = 38", "Score 38 div 5 = 7", "" },
        { "Go", "INTELLIGENCE 16 + VOLONTE 19 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Fauconnerie", "INTELLIGENCE 16 + VOLONTE 19 = 35", "(Score 35 + 5 Bushi) div 5 = 8", "+ Bushi" },
        { "Héraldique", "INTELLIGENCE 16 = 16", "(Score 16 + 5 Bushi) div 5 = 4", "+ Bushi" },
        { "Médecine Phy.", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "Score 53 div 5 = 10", "" },
        { "Médecine Herb.", "2 × INTELLIGENCE 16 = 32", "Score 32 div 5 = 6", "" },
        { "Musique Comp.", "2 × INTELLIGENCE 16 = 32", "Score 32 div 5 = 6", "" },
        { "Musique Instru.", "AGILITE 18 + INTELLIGENCE 16 = 34", "Score 34 div 5 = 6", "" },
        { "Musique Chant", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
        { "Méditation", "VOLONTE 19 = 19", "Score 19 div 5 = 3", "" },
        { "Peinture", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "Score 53 div 5 = 10", "" },
        { "Poésie", "2 × INTELLIGENCE 16 + VOLONTE 19 = 51", "Score 51 div 5 = 10", "" },
        { "Rhétorique", "INTELLIGENCE 16 + 2 × VOLONTE 19 = 54", "Score 54 div 5 = 10", "" },
        { "Cha-no-yu", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "(Score 53 + 5 Bushi) div 5 = 11", "+ Bushi" },
        { "Théo. Shinten", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
        { "Théo. Butsu-do", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
    } },
    { "Arts Pratiques", {
        { "Commerce", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
        { "Artisanat", "AGILITE 18 + INTELLIGENCE 16 = 34", "Score 34 div 5 = 6", "" },
        { "Pêche", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "Score 53 div 5 = 10", "" },
        { "Faussaire", "2 × AGILITE 18 + VOLONTE 19 = 55", "Score 55 div 5 = 11", "" },
        { "Jeu", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "Score 53 div 5 = 10", "" },
        { "Chasse", "AGILITE 18 + INTELLIGENCE 16 + VOLONTE 19 = 53", "Score 53 div 5 = 10", "" },
        { "Crocheter", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
        { "Massage", "AGILITE 18 + INTELLIGENCE 16 = 34", "Score 34 div 5 = 6", "" },
        { "Torture", "AGILITE 18 + VOLONTE 19 = 37", "Score 37 div 5 = 7", "" },
        { "Pistage", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
    } },
    { "Langues", {
        { "Katakana", "2 × INTELLIGENCE 16 = 32", "(Score 32 + 10 × rang 2 + âge 18) div 5 = 14", "+ tout personnage" },
        { "Hiragana", "2 × INTELLIGENCE 16 = 32", "(Score 32 + 10 × rang 2 + 5 Bushi) div 5 = 11", "+ Bushi" },
        { "Kanji", "2 × INTELLIGENCE 16 = 32", "(Score 32 + 5 Bushi de caste « Samouraï ») div 5 = 7", "* Bushi de caste « Samouraï »" },
    } },
    { "Ecoles de magie", {
        { "Eau Feu Terre ...", "INTELLIGENCE 16 = 16", "Score 16 div 5 = 3", "" },
    } },
    { "Yogas", {
        { "Karma Gnana ...", "INTELLIGENCE 16 + VOLONTE 19 = 35", "Score 35 div 5 = 7", "" },
    } },
};

// clang-format on

// The text a working line gives: what follows its last " → " or " = ".
inline std::string_view GivenBy(std::string_view working)
{
    for (const std::string_view sign : { " → ", " = " })
        if (const std::size_t at = working.rfind(sign); at != std::string_view::npos)
            return working.substr(at + sign.size());
    return {};
}

// The caption a working line gives its value under: what precedes its first " : ".
inline std::string_view LabelOf(std::string_view working)
{
    return working.substr(0, working.find(" : "));
}

// The copy of the worked Bushi, from the values above. The copy's layout: "Caption : value"
// lines, and tables whose rows take a caption 17 characters wide (that of "Compétences Ninja",
// the widest) and two value columns, flush right under their headings two blanks apart, which are
// wider than any value here; a marker follows two blanks after; no line ends in a blank.
inline std::string BushiText()
{
    const auto width = [](std::string_view s) {
        std::size_t n = 0;
        for (const char c : s)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    std::string text;
    const auto line = [&text](std::string l) {
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        text += l + '\n';
    };
    const auto value = [&line](std::string_view working) {
        line(std::string(LabelOf(working)) + " : " + std::string(GivenBy(working)));
    };
    const auto row = [&](std::string_view caption, std::string_view a, std::size_t aWidth,
                         std::string_view b, std::size_t bWidth, std::string_view marker) {
        std::string l(caption);
        l.append(17 - width(caption), ' ');
        l.append(2 + aWidth - width(a), ' ');
        l += a;
        l.append(2 + bWidth - width(b), ' ');
        l += b;
        if (!marker.empty())
            l += "  " + std::string(marker);
        line(l);
    };

    for (const std::string_view v : kBirth)
        value(v);
    line("STATUT");
    for (const std::string_view v : kStatus)
        value(v);
    line("");
    line("Profession : Bushi");
    line("Points de Karma : " + std::to_string(kKarma));
    value(kPool);
    line("");
    row("Attributs", "Permanent", 9, "Jdp", 3, "");
    for (const AttributeRow& a : kAttributeRows)
        row(a.caption, a.typed, 9, GivenBy(a.jdp), 3, "");
    row("TOTAL", GivenBy(kTotal), 9, "", 3, "");
    line("");
    for (const std::string_view v : kValues)
        value(v);
    line("");
    for (const std::string_view v : kSecondary)
        value(v);
    line("");
    for (const std::string_view v : kDamage)
        value(v);
    for (const SkillGroupRows& group : kSkillGroups) {
        line("");
        row(group.header, "Score", 5, "CSB", 3, "");
        for (const SkillRow& r : group.rows)
            row(r.caption, GivenBy(r.score), 5, GivenBy(r.csb), 3, r.marker.substr(0, 1));
    }
    line("");
    line("Légende :");
    line("+ Compétences à bonus");
    line("* Compétences acquises au départ");
    return text;
}

} // namespace feuille::testing::worked
