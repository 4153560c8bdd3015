// Three characters worked out by hand, line by line, from the rules of the sheet: each skill's
// own formula and bonus condition, KenJutsu's second bonus, the Ninja lines' extra point and the
// languages' own rules. The expected texts were computed from those rules, not read from the
// catalogue, so a wrong weight, condition, marker or rule of its own fails the test of that
// line, named after the line and the character ("SkillLine/.../KenJutsuBushiSamourai").
//
// The attributes of each character are all different, so an attribute that a formula takes in
// place of another, or a weight of 1 taken for 2, changes the Score. A favoured line adds 5
// before its CSB is taken ("+5" below, with what earns it).
#include "compute.h"

#include "sheet_setup.h"
#include "test_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace feuille {
namespace {

    using testing::Attributes;
    namespace roll = testing::roll;

    struct Line {
        std::string_view caption;
        std::string_view score, csb, marker;
    };
    using Value = std::pair<Field, std::string_view>;

    struct Character {
        std::string_view name;
        int casteRoll;
        int age;
        Profession profession;
        Attributes attributes; // FORCE, AGILITE, VITESSE, SANTE, INTELLIGENCE, VOLONTE
        const std::vector<Line>* lines;
        const std::vector<Value>* values;
        std::string_view linesTable, valuesTable; // their names, for the messages
    };

    // The tables below keep one line or value a row, each with its working.
    // clang-format off

    // A Bushi of caste "Samouraï", rank "Moyen" (2), age 19: F 19, A 21, Vi 33, S 4, I 13, Vo 17.
    const std::vector<Line> kBushiSamouraiLines {
        { "Atemi Waza", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "Bajutsu", "34", "7", "+" }, // 2Vo = 17 + 17, +5 (Bushi)
        { "Bojutsu", "69", "13", "" }, // F + Vi + Vo = 19 + 33 + 17
        { "ChikujoJutsu", "30", "7", "+" }, // I + Vo = 13 + 17, +5 (Bushi)
        { "HayagakeJutsu", "21", "4", "" }, // S + Vo = 4 + 17
        { "HojoJutsu", "54", "11", "+" }, // A + Vi = 21 + 33, +5 (Bushi)
        { "IaiJutsu", "54", "11", "+" }, // A + Vi = 21 + 33, +5 (Bushi)
        { "Jittejutsu", "71", "15", "+" }, // A + Vi + Vo = 21 + 33 + 17, +5 (Bushi)
        { "JoJutsu", "38", "7", "" }, // A + Vo = 21 + 17
        { "JuJutsu", "71", "14", "" }, // A + Vi + Vo = 21 + 33 + 17
        { "KamaJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "KarumiJutsu", "38", "7", "" }, // A + Vo = 21 + 17
        { "KenJutsu", "57", "13", "+" }, // F + A + Vo = 19 + 21 + 17, +5 (Bushi) +5 (Samouraï)
        { "KiseruJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "KusariJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "KyuJutsu", "57", "12", "+" }, // F + A + Vo = 19 + 21 + 17, +5 (Bushi)
        { "MasakariJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "NaginataJutsu", "57", "12", "+" }, // F + A + Vo = 19 + 21 + 17, +5 (Bushi)
        { "Ni-To-KenJutsu", "57", "12", "+" }, // F + A + Vo = 19 + 21 + 17, +5 (Bushi)
        { "Nunchaku-Te", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "OnoJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "Saï-te", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "Senjo-Jutsu", "30", "7", "+" }, // I + Vo = 13 + 17, +5 (Bushi)
        { "Shinobi-Jutsu", "71", "14", "" }, // A + Vi + Vo = 21 + 33 + 17
        { "ShurikenJutsu", "50", "10", "" }, // Vi + Vo = 33 + 17
        { "Sodegarami", "69", "13", "" }, // F + Vi + Vo = 19 + 33 + 17
        { "SoJutsu", "69", "14", "+" }, // F + Vi + Vo = 19 + 33 + 17, +5 (Bushi)
        { "SuieiJutsu", "40", "8", "" }, // F + S + Vo = 19 + 4 + 17
        { "Sumaï", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "TantoJutsu", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "TessenJutsu", "71", "14", "" }, // A + Vi + Vo = 21 + 33 + 17
        { "Tonfa-te", "57", "11", "" }, // F + A + Vo = 19 + 21 + 17
        { "YadomeJutsu", "50", "10", "" }, // Vi + Vo = 33 + 17
        { "Yari-nage-Jutsu", "38", "7", "" }, // A + Vo = 21 + 17
        { "NinJutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "NawanukeJutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Meurtre Silenc.", "0", "0", "" }, // not a Ninja: the start texts
        { "Garrot", "0", "0", "" }, // not a Ninja: the start texts
        { "Fuki-Buri-Jutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Yogen", "0", "0", "" }, // not a Ninja: the start texts
        { "Langage clan", "0", "0", "" }, // not a Ninja: the start texts
        { "Kuji-Kuri", "0", "0", "" }, // not a Ninja: the start texts
        { "Hensu-Jutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Art dramatique", "34", "6", "" }, // A + I = 21 + 13
        { "Armurerie", "38", "8", "+" }, // A + Vo = 21 + 17, +5 (Bushi)
        { "Archerie", "38", "8", "+" }, // A + Vo = 21 + 17, +5 (Bushi)
        { "Calligraphie", "59", "11", "" }, // 2A + Vo = 21 + 21 + 17
        { "Littérature cl.", "26", "5", "" }, // 2I = 13 + 13
        { "Danse Kagaku", "67", "14", "+" }, // A + Vi + I = 21 + 33 + 13, +5 (Bushi)
        { "Danse Dengaku", "67", "13", "" }, // A + Vi + I = 21 + 33 + 13
        { "Danse Kagura", "67", "13", "" }, // A + Vi + I = 21 + 33 + 13
        { "Divination", "34", "6", "" }, // 2Vo = 17 + 17
        { "Go", "30", "7", "+" }, // I + Vo = 13 + 17, +5 (Bushi)
        { "Fauconnerie", "30", "7", "+" }, // I + Vo = 13 + 17, +5 (Bushi)
        { "Héraldique", "13", "3", "+" }, // I, +5 (Bushi)
        { "Médecine Phy.", "51", "10", "" }, // A + I + Vo = 21 + 13 + 17
        { "Médecine Herb.", "26", "5", "" }, // 2I = 13 + 13
        { "Musique Comp.", "26", "5", "" }, // 2I = 13 + 13
        { "Musique Instru.", "34", "6", "" }, // A + I = 21 + 13
        { "Musique Chant", "30", "6", "" }, // I + Vo = 13 + 17
        { "Méditation", "17", "3", "" }, // Vo
        { "Peinture", "51", "10", "" }, // A + I + Vo = 21 + 13 + 17
        { "Poésie", "43", "8", "" }, // 2I + Vo = 13 + 13 + 17
        { "Rhétorique", "47", "9", "" }, // I + 2Vo = 13 + 17 + 17
        { "Cha-no-yu", "51", "11", "+" }, // A + I + Vo = 21 + 13 + 17, +5 (Bushi)
        { "Théo. Shinten", "30", "6", "" }, // I + Vo = 13 + 17
        { "Théo. Butsu-do", "30", "6", "" }, // I + Vo = 13 + 17
        { "Commerce", "30", "6", "" }, // I + Vo = 13 + 17
        { "Artisanat", "34", "6", "" }, // A + I = 21 + 13
        { "Pêche", "51", "10", "" }, // A + I + Vo = 21 + 13 + 17
        { "Faussaire", "59", "11", "" }, // 2A + Vo = 21 + 21 + 17
        { "Jeu", "51", "10", "" }, // A + I + Vo = 21 + 13 + 17
        { "Chasse", "51", "10", "" }, // A + I + Vo = 21 + 13 + 17
        { "Crocheter", "30", "6", "" }, // I + Vo = 13 + 17
        { "Massage", "34", "6", "" }, // A + I = 21 + 13
        { "Torture", "38", "7", "" }, // A + Vo = 21 + 17
        { "Pistage", "30", "6", "" }, // I + Vo = 13 + 17
        { "Katakana", "26", "13", "+" }, // CSB from 2I + 10 rank + age = 26 + 20 + 19
        { "Hiragana", "26", "10", "+" }, // CSB from 2I + 10 rank + 5 = 26 + 20 + 5
        { "Kanji", "26", "6", "*" }, // 2I, +5 (Bushi and Samouraï)
        { "Eau Feu Terre ...", "13", "2", "" }, // I
        { "Karma Gnana ...", "30", "6", "" }, // I + Vo = 13 + 17
    };
    // A third plus one (x div 3 + 1): F 7, A 8, Vi 12, S 2, I 5, Vo 6.
    const std::vector<Value> kBushiSamouraiValues {
        { Field::JdpForce, "7" },
        { Field::JdpAgilite, "8" },
        { Field::JdpVitesse, "12" },
        { Field::JdpSante, "2" },
        { Field::JdpIntelligence, "5" },
        { Field::JdpVolonte, "6" },
        { Field::Total, "107" }, // 19 + 21 + 33 + 4 + 13 + 17
        { Field::Nma, "3" }, // Vi 33: 26 or more
        { Field::Zanshin, "1" }, // A + Vo + Vi = 71
        { Field::Mb, "11" }, // Vi div 3
        { Field::Va, "2" }, // (I + Vo) div 2 = 15: Bushi, 8 to 17
        { Field::Pab, "10" }, // A div 2
        { Field::Pap, "7" }, // A div 3
        { Field::Pas, "3" }, // (A div 2) div 3
        { Field::Bagarre, "7" }, // thirds of Vo, A, F: (6 + 8 + 7) div 3
        { Field::Escalade, "10" }, // A div 2
        { Field::Saut, "10" },
        { Field::Natation, "5" }, // thirds of S, A, F: (2 + 8 + 7) div 3
        { Field::EquipNinja, "-" }, // not a Ninja
        { Field::Magie, "6" }, // (I + Vo) div 5
        { Field::BareHandDamage, "D6" }, // F 19: 11 to 30
        { Field::DamageBonus, "+1" }, // F 19: 16 to 20
    };

    // A Ninja of caste "Eta (Ninja?)", rank "Haut" (3), age 17: F 4, A 40, Vi 30, S 18, I 13,
    // Vo 21.
    const std::vector<Line> kNinjaEtaLines {
        { "Atemi Waza", "65", "14", "+" }, // F + A + Vo = 4 + 40 + 21, +5 (Ninja)
        { "Bajutsu", "42", "8", "" }, // 2Vo = 21 + 21
        { "Bojutsu", "55", "11", "" }, // F + Vi + Vo = 4 + 30 + 21
        { "ChikujoJutsu", "34", "6", "" }, // I + Vo = 13 + 21
        { "HayagakeJutsu", "39", "8", "+" }, // S + Vo = 18 + 21, +5 (Ninja)
        { "HojoJutsu", "70", "14", "" }, // A + Vi = 40 + 30
        { "IaiJutsu", "70", "15", "+" }, // A + Vi = 40 + 30, +5 (Ninja)
        { "Jittejutsu", "91", "18", "" }, // A + Vi + Vo = 40 + 30 + 21
        { "JoJutsu", "61", "12", "" }, // A + Vo = 40 + 21
        { "JuJutsu", "91", "19", "+" }, // A + Vi + Vo = 40 + 30 + 21, +5 (Ninja)
        { "KamaJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "KarumiJutsu", "61", "13", "+" }, // A + Vo = 40 + 21, +5 (Ninja)
        { "KenJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "KiseruJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "KusariJutsu", "65", "14", "+" }, // F + A + Vo = 4 + 40 + 21, +5 (Ninja)
        { "KyuJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "MasakariJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "NaginataJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "Ni-To-KenJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "Nunchaku-Te", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "OnoJutsu", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "Saï-te", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "Senjo-Jutsu", "34", "6", "" }, // I + Vo = 13 + 21
        { "Shinobi-Jutsu", "91", "18", "" }, // A + Vi + Vo = 40 + 30 + 21
        { "ShurikenJutsu", "51", "11", "+" }, // Vi + Vo = 30 + 21, +5 (Ninja)
        { "Sodegarami", "55", "11", "" }, // F + Vi + Vo = 4 + 30 + 21
        { "SoJutsu", "55", "11", "" }, // F + Vi + Vo = 4 + 30 + 21
        { "SuieiJutsu", "43", "9", "+" }, // F + S + Vo = 4 + 18 + 21, +5 (Ninja)
        { "Sumaï", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "TantoJutsu", "65", "14", "+" }, // F + A + Vo = 4 + 40 + 21, +5 (Ninja)
        { "TessenJutsu", "91", "18", "" }, // A + Vi + Vo = 40 + 30 + 21
        { "Tonfa-te", "65", "13", "" }, // F + A + Vo = 4 + 40 + 21
        { "YadomeJutsu", "51", "10", "" }, // Vi + Vo = 30 + 21
        { "Yari-nage-Jutsu", "61", "12", "" }, // A + Vo = 40 + 21
        { "NinJutsu", "83", "17", "" }, // I + Vi + A = 13 + 30 + 40, CSB div 5 + 1
        { "NawanukeJutsu", "91", "19", "" }, // Vo + Vi + A = 21 + 30 + 40, CSB div 5 + 1
        { "Meurtre Silenc.", "30", "7", "" }, // Vi, CSB div 5 + 1
        { "Garrot", "34", "7", "" }, // Vi + F = 30 + 4, CSB div 5 + 1
        { "Fuki-Buri-Jutsu", "40", "9", "" }, // A, CSB div 5 + 1
        { "Yogen", "53", "11", "" }, // A + I = 40 + 13, CSB div 5 + 1
        { "Langage clan", "26", "6", "" }, // 2I = 13 + 13, CSB div 5 + 1
        { "Kuji-Kuri", "66", "14", "" }, // A + 2I = 40 + 13 + 13, CSB div 5 + 1
        { "Hensu-Jutsu", "34", "7", "" }, // Vo + I = 21 + 13, CSB div 5 + 1
        { "Art dramatique", "53", "10", "" }, // A + I = 40 + 13
        { "Armurerie", "61", "12", "" }, // A + Vo = 40 + 21
        { "Archerie", "61", "12", "" }, // A + Vo = 40 + 21
        { "Calligraphie", "101", "20", "" }, // 2A + Vo = 40 + 40 + 21
        { "Littérature cl.", "26", "5", "" }, // 2I = 13 + 13
        { "Danse Kagaku", "83", "16", "" }, // A + Vi + I = 40 + 30 + 13
        { "Danse Dengaku", "83", "16", "" }, // A + Vi + I = 40 + 30 + 13
        { "Danse Kagura", "83", "16", "" }, // A + Vi + I = 40 + 30 + 13
        { "Divination", "42", "8", "" }, // 2Vo = 21 + 21
        { "Go", "34", "6", "" }, // I + Vo = 13 + 21
        { "Fauconnerie", "34", "6", "" }, // I + Vo = 13 + 21
        { "Héraldique", "13", "2", "" }, // I
        { "Médecine Phy.", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Médecine Herb.", "26", "5", "" }, // 2I = 13 + 13
        { "Musique Comp.", "26", "5", "" }, // 2I = 13 + 13
        { "Musique Instru.", "53", "10", "" }, // A + I = 40 + 13
        { "Musique Chant", "34", "6", "" }, // I + Vo = 13 + 21
        { "Méditation", "21", "4", "" }, // Vo
        { "Peinture", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Poésie", "47", "9", "" }, // 2I + Vo = 13 + 13 + 21
        { "Rhétorique", "55", "11", "" }, // I + 2Vo = 13 + 21 + 21
        { "Cha-no-yu", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Théo. Shinten", "34", "6", "" }, // I + Vo = 13 + 21
        { "Théo. Butsu-do", "34", "6", "" }, // I + Vo = 13 + 21
        { "Commerce", "34", "6", "" }, // I + Vo = 13 + 21
        { "Artisanat", "53", "10", "" }, // A + I = 40 + 13
        { "Pêche", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Faussaire", "101", "21", "+" }, // 2A + Vo = 40 + 40 + 21, +5 (Ninja)
        { "Jeu", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Chasse", "74", "14", "" }, // A + I + Vo = 40 + 13 + 21
        { "Crocheter", "34", "7", "+" }, // I + Vo = 13 + 21, +5 (Ninja)
        { "Massage", "53", "10", "" }, // A + I = 40 + 13
        { "Torture", "61", "13", "+" }, // A + Vo = 40 + 21, +5 (Ninja)
        { "Pistage", "34", "7", "+" }, // I + Vo = 13 + 21, +5 (Ninja)
        { "Katakana", "26", "11", "+" }, // CSB from 2I + 10 rank = 26 + 30
        { "Hiragana", "26", "5", "" }, // 2I
        { "Kanji", "26", "5", "" }, // 2I
        { "Eau Feu Terre ...", "13", "2", "" }, // I
        { "Karma Gnana ...", "34", "6", "" }, // I + Vo = 13 + 21
    };
    // A third plus one: F 2, A 14, Vi 11, S 7, I 5, Vo 8.
    const std::vector<Value> kNinjaEtaValues {
        { Field::JdpForce, "2" },
        { Field::JdpAgilite, "14" },
        { Field::JdpVitesse, "11" },
        { Field::JdpSante, "7" },
        { Field::JdpIntelligence, "5" },
        { Field::JdpVolonte, "8" },
        { Field::Total, "126" }, // 4 + 40 + 30 + 18 + 13 + 21
        { Field::Nma, "3" }, // Vi 30
        { Field::Zanshin, "2" }, // A + Vo + Vi = 91: 90 or more
        { Field::Mb, "10" },
        { Field::Va, "2" }, // (I + Vo) div 2 = 17: Ninja, 10 to 19
        { Field::Pab, "20" },
        { Field::Pap, "13" },
        { Field::Pas, "6" }, // 20 div 3
        { Field::Bagarre, "8" }, // (8 + 14 + 2) div 3
        { Field::Escalade, "21" }, // A div 2 + 1 for a Ninja
        { Field::Saut, "21" },
        { Field::Natation, "8" }, // (7 + 14 + 2) div 3 + 1 for a Ninja
        { Field::EquipNinja, "12" }, // thirds of A, Vo: (14 + 8) div 2 + 1
        { Field::Magie, "6" }, // 34 div 5
        { Field::BareHandDamage, "D3" }, // F 4: 2 to 10
        { Field::DamageBonus, "-2" }, // F 4: 2 to 4
    };

    // A Shugenja of caste "Heimin", rank "Inférieur" (1), age 21: F 25, A 26, Vi 28, S 31, I 4,
    // Vo 36.
    const std::vector<Line> kShugenjaHeiminLines {
        { "Atemi Waza", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "Bajutsu", "72", "14", "" }, // 2Vo = 36 + 36
        { "Bojutsu", "89", "17", "" }, // F + Vi + Vo = 25 + 28 + 36
        { "ChikujoJutsu", "40", "8", "" }, // I + Vo = 4 + 36
        { "HayagakeJutsu", "67", "13", "" }, // S + Vo = 31 + 36
        { "HojoJutsu", "54", "10", "" }, // A + Vi = 26 + 28
        { "IaiJutsu", "54", "10", "" }, // A + Vi = 26 + 28
        { "Jittejutsu", "90", "18", "" }, // A + Vi + Vo = 26 + 28 + 36
        { "JoJutsu", "62", "12", "" }, // A + Vo = 26 + 36
        { "JuJutsu", "90", "18", "" }, // A + Vi + Vo = 26 + 28 + 36
        { "KamaJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "KarumiJutsu", "62", "12", "" }, // A + Vo = 26 + 36
        { "KenJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "KiseruJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "KusariJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "KyuJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "MasakariJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "NaginataJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "Ni-To-KenJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "Nunchaku-Te", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "OnoJutsu", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "Saï-te", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "Senjo-Jutsu", "40", "8", "" }, // I + Vo = 4 + 36
        { "Shinobi-Jutsu", "90", "18", "" }, // A + Vi + Vo = 26 + 28 + 36
        { "ShurikenJutsu", "64", "13", "+" }, // Vi + Vo = 28 + 36, +5 (Shugenja)
        { "Sodegarami", "89", "17", "" }, // F + Vi + Vo = 25 + 28 + 36
        { "SoJutsu", "89", "17", "" }, // F + Vi + Vo = 25 + 28 + 36
        { "SuieiJutsu", "92", "18", "" }, // F + S + Vo = 25 + 31 + 36
        { "Sumaï", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "TantoJutsu", "87", "18", "+" }, // F + A + Vo = 25 + 26 + 36, +5 (Shugenja)
        { "TessenJutsu", "90", "18", "" }, // A + Vi + Vo = 26 + 28 + 36
        { "Tonfa-te", "87", "17", "" }, // F + A + Vo = 25 + 26 + 36
        { "YadomeJutsu", "64", "12", "" }, // Vi + Vo = 28 + 36
        { "Yari-nage-Jutsu", "62", "12", "" }, // A + Vo = 26 + 36
        { "NinJutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "NawanukeJutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Meurtre Silenc.", "0", "0", "" }, // not a Ninja: the start texts
        { "Garrot", "0", "0", "" }, // not a Ninja: the start texts
        { "Fuki-Buri-Jutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Yogen", "0", "0", "" }, // not a Ninja: the start texts
        { "Langage clan", "0", "0", "" }, // not a Ninja: the start texts
        { "Kuji-Kuri", "0", "0", "" }, // not a Ninja: the start texts
        { "Hensu-Jutsu", "0", "0", "" }, // not a Ninja: the start texts
        { "Art dramatique", "30", "6", "" }, // A + I = 26 + 4
        { "Armurerie", "62", "12", "" }, // A + Vo = 26 + 36
        { "Archerie", "62", "12", "" }, // A + Vo = 26 + 36
        { "Calligraphie", "88", "18", "+" }, // 2A + Vo = 26 + 26 + 36, +5 (Shugenja)
        { "Littérature cl.", "8", "2", "+" }, // 2I = 4 + 4, +5 (Shugenja)
        { "Danse Kagaku", "58", "11", "" }, // A + Vi + I = 26 + 28 + 4
        { "Danse Dengaku", "58", "12", "+" }, // A + Vi + I = 26 + 28 + 4, +5 (Heimin)
        { "Danse Kagura", "58", "11", "" }, // A + Vi + I = 26 + 28 + 4
        { "Divination", "72", "15", "+" }, // 2Vo = 36 + 36, +5 (Shugenja)
        { "Go", "40", "8", "" }, // I + Vo = 4 + 36
        { "Fauconnerie", "40", "8", "" }, // I + Vo = 4 + 36
        { "Héraldique", "4", "1", "+" }, // I, +5 (Shugenja)
        { "Médecine Phy.", "66", "13", "" }, // A + I + Vo = 26 + 4 + 36
        { "Médecine Herb.", "8", "1", "" }, // 2I = 4 + 4
        { "Musique Comp.", "8", "1", "" }, // 2I = 4 + 4
        { "Musique Instru.", "30", "6", "" }, // A + I = 26 + 4
        { "Musique Chant", "40", "8", "" }, // I + Vo = 4 + 36
        { "Méditation", "36", "8", "+" }, // Vo, +5 (Shugenja)
        { "Peinture", "66", "14", "+" }, // A + I + Vo = 26 + 4 + 36, +5 (Shugenja)
        { "Poésie", "44", "8", "" }, // 2I + Vo = 4 + 4 + 36
        { "Rhétorique", "76", "16", "+" }, // I + 2Vo = 4 + 36 + 36, +5 (Shugenja)
        { "Cha-no-yu", "66", "13", "" }, // A + I + Vo = 26 + 4 + 36
        { "Théo. Shinten", "40", "8", "" }, // I + Vo = 4 + 36
        { "Théo. Butsu-do", "40", "8", "" }, // I + Vo = 4 + 36
        { "Commerce", "40", "8", "" }, // I + Vo = 4 + 36
        { "Artisanat", "30", "6", "" }, // A + I = 26 + 4
        { "Pêche", "66", "14", "+" }, // A + I + Vo = 26 + 4 + 36, +5 (Heimin)
        { "Faussaire", "88", "17", "" }, // 2A + Vo = 26 + 26 + 36
        { "Jeu", "66", "13", "" }, // A + I + Vo = 26 + 4 + 36
        { "Chasse", "66", "14", "+" }, // A + I + Vo = 26 + 4 + 36, +5 (Heimin)
        { "Crocheter", "40", "8", "" }, // I + Vo = 4 + 36
        { "Massage", "30", "6", "" }, // A + I = 26 + 4
        { "Torture", "62", "12", "" }, // A + Vo = 26 + 36
        { "Pistage", "40", "8", "" }, // I + Vo = 4 + 36
        { "Katakana", "8", "15", "+" }, // CSB from 2I + 10 rank + age = 8 + 10 + 21, doubled
        { "Hiragana", "8", "5", "+" }, // CSB from 2I + 5, doubled
        { "Kanji", "8", "1", "" }, // 2I
        { "Eau Feu Terre ...", "4", "1", "*" }, // I, +5 (Shugenja)
        { "Karma Gnana ...", "40", "8", "" }, // I + Vo = 4 + 36
    };
    // A third plus one: F 9, A 9, Vi 10, S 11, I 2, Vo 13.
    const std::vector<Value> kShugenjaHeiminValues {
        { Field::JdpForce, "9" },
        { Field::JdpAgilite, "9" },
        { Field::JdpVitesse, "10" },
        { Field::JdpSante, "11" },
        { Field::JdpIntelligence, "2" },
        { Field::JdpVolonte, "13" },
        { Field::Total, "150" }, // 25 + 26 + 28 + 31 + 4 + 36
        { Field::Nma, "3" }, // Vi 28
        { Field::Zanshin, "2" }, // A + Vo + Vi = 90
        { Field::Mb, "9" },
        { Field::Va, "2" }, // (I + Vo) div 2 = 20: Shugenja, 20 to 29
        { Field::Pab, "13" },
        { Field::Pap, "8" },
        { Field::Pas, "4" }, // 13 div 3
        { Field::Bagarre, "10" }, // (13 + 9 + 9) div 3
        { Field::Escalade, "13" },
        { Field::Saut, "13" },
        { Field::Natation, "9" }, // (11 + 9 + 9) div 3
        { Field::EquipNinja, "-" },
        { Field::Magie, "9" }, // (I + Vo) div 5 + 1 for a Shugenja
        { Field::BareHandDamage, "D6" }, // F 25
        { Field::DamageBonus, "+2" }, // F 25: 21 to 25
    };
    // clang-format on

    const std::vector<Character> kCharacters {
        { "BushiSamourai", roll::SamouraiMoyen, 19, Profession::Bushi, { 19, 21, 33, 4, 13, 17 },
            &kBushiSamouraiLines, &kBushiSamouraiValues, "kBushiSamouraiLines",
            "kBushiSamouraiValues" },
        { "NinjaEta", roll::EtaHaut, 17, Profession::Ninja, { 4, 40, 30, 18, 13, 21 },
            &kNinjaEtaLines, &kNinjaEtaValues, "kNinjaEtaLines", "kNinjaEtaValues" },
        { "ShugenjaHeimin", roll::HeiminInferieur, 21, Profession::Shugenja,
            { 25, 26, 28, 31, 4, 36 }, &kShugenjaHeiminLines, &kShugenjaHeiminValues,
            "kShugenjaHeiminLines", "kShugenjaHeiminValues" },
    };

    // The character's sheet after one computation.
    struct Computed {
        explicit Computed(const Character& c)
        {
            testing::prepare(sheet, c.casteRoll, c.age, c.profession, c.attributes);
            end = ComputeSheet(sheet).end;
        }
        CharacterSheet sheet { SpinChange };
        ComputeEnd end;
    };

    struct LineCheck {
        std::string name;
        const Character* character;
        const Line* line;
    };
    void PrintTo(const LineCheck& c, std::ostream* os) { *os << c.name; }

    std::vector<LineCheck> everyLine()
    {
        std::vector<LineCheck> checks;
        for (const Character& c : kCharacters)
            for (const Line& line : *c.lines)
                checks.push_back(
                    { testing::Identifier(line.caption) + std::string(c.name), &c, &line });
        return checks;
    }

    class HandWorkedLine : public ::testing::TestWithParam<LineCheck> { };

    TEST_P(HandWorkedLine, ShowsItsScoreCsbAndMarker)
    {
        const auto& [name, character, expected] = GetParam();
        const Computed computed(*character);
        ASSERT_EQ(computed.end, ComputeEnd::Completed);
        const int line = SkillLineIndex(expected->caption);
        ASSERT_GE(line, 0) << expected->caption;
        EXPECT_EQ(computed.sheet.score(line), expected->score);
        EXPECT_EQ(computed.sheet.csb(line), expected->csb);
        EXPECT_EQ(computed.sheet.marker(line), expected->marker);
    }

    INSTANTIATE_TEST_SUITE_P(
        SkillLine, HandWorkedLine, ::testing::ValuesIn(everyLine()), testing::RowName);

    struct ValueCheck {
        std::string name;
        const Character* character;
        const Value* value;
    };
    void PrintTo(const ValueCheck& c, std::ostream* os) { *os << c.name; }

    std::vector<ValueCheck> everyValue()
    {
        std::vector<ValueCheck> checks;
        for (const Character& c : kCharacters)
            for (const Value& value : *c.values)
                checks.push_back({ testing::Identifier(kFields[static_cast<int>(value.first)].name)
                        + std::string(c.name),
                    &c, &value });
        return checks;
    }

    class HandWorkedValue : public ::testing::TestWithParam<ValueCheck> { };

    TEST_P(HandWorkedValue, ShowsItsText)
    {
        const auto& [name, character, expected] = GetParam();
        const Computed computed(*character);
        ASSERT_EQ(computed.end, ComputeEnd::Completed);
        EXPECT_EQ(computed.sheet.field(expected->first), expected->second);
    }

    INSTANTIATE_TEST_SUITE_P(
        DerivedValue, HandWorkedValue, ::testing::ValuesIn(everyValue()), testing::RowName);

    // What should have one row and has not, or should have none and has, by name ("" when
    // nothing): `rows` counts a table's rows of each, `wanted` says which should have one.
    template <typename Wanted, typename Name>
    std::string offCount(const std::vector<int>& rows, Wanted wanted, Name name)
    {
        std::string off;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] != (wanted(static_cast<int>(i)) ? 1 : 0))
                off += (off.empty() ? "" : ", ") + std::string(name(static_cast<int>(i))) + " ("
                    + std::to_string(rows[i]) + " rows)";
        return off;
    }

    // Each character's tables speak of every skill line once, and of every field every
    // computation writes (ComputationWrites, from kFields) once, of no other: a line or a computed
    // field added to the sheet fails here, naming the table to fill.
    TEST(HandWorked, EveryCharacterHasEveryLineAndComputedValueOnce)
    {
        for (const Character& c : kCharacters) {
            std::vector<int> lines(kSkillLineCount);
            for (const Line& line : *c.lines) {
                const int index = SkillLineIndex(line.caption);
                ASSERT_GE(index, 0) << c.linesTable << ": no skill line is " << line.caption;
                ++lines[static_cast<std::size_t>(index)];
            }
            EXPECT_EQ(offCount(
                          lines, [](int) { return true; },
                          [](int i) { return kSkillLines[static_cast<std::size_t>(i)].caption; }),
                "")
                << c.linesTable << " (tests/hand_worked_test.cpp) needs one row of each of these "
                << "lines, worked out by hand";

            std::vector<int> fields(kFieldCount);
            for (const auto& [field, text] : *c.values)
                ++fields[static_cast<std::size_t>(field)];
            EXPECT_EQ(offCount(
                          fields, [](int f) { return ComputationWrites(static_cast<Field>(f)); },
                          [](int f) { return kFields[static_cast<std::size_t>(f)].name; }),
                "")
                << c.valuesTable << " (tests/hand_worked_test.cpp) needs one row of each field "
                << "the computation writes, worked out by hand, and none of another";
        }
    }

} // namespace
} // namespace feuille
