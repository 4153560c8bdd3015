// The worked Bushi whose text the clipboard tests compare with: caste roll 12 ("Samouraï",
// rank "Moyen") at age 18, 10 Points de Karma, Bushi, then FORCE 20, AGILITE 18, VITESSE 17,
// SANTE 15, INTELLIGENCE 16, VOLONTE 19 (the 105 points) and the computation: the character of
// the README's screenshot, every value as the screenshot shows it, and the legend under it.
#pragma once

#include <array>
#include <string_view>

namespace feuille::testing::worked {

inline constexpr int kCasteRoll = 12;
inline constexpr int kAge = 18;
inline constexpr int kKarma = 10;
inline constexpr std::array<int, 6> kAttributes { 20, 18, 17, 15, 16, 19 };

// "Saï-te" and "Sumaï" hold a two-byte letter: their columns still line up with the others.
inline constexpr std::string_view kBushiText = R"(Caste de naissance : Samouraï
Age : 18
Rang : Moyen
HONNEUR : 25
STATUT
De groupe : 20
Personnel : 25
Social Mini. : 12
Social Maxi. : 20

Profession : Bushi
Points de Karma : 10
Nombre de points à répartir : 105

Attributs          Permanent  Jdp
FORCE                     20    7
AGILITE                   18    7
VITESSE                   17    6
SANTE                     15    6
INTELLIGENCE              16    6
VOLONTE                   19    7
TOTAL                    105

NMA : 2
ZANSHIN : 1
MB : 5
V.A : 2
PAB : 9
PAP : 6
PAS : 3

Bagarre : 7
Escalade : 9
Saut : 9
Natation : 6
Equip. Ninja : -
Magie : 7

Dommages à mains nues : D6
Bonus aux dommages : +1

Bugeï              Score  CSB
Atemi Waza            57   11
Bajutsu               38    8  +
Bojutsu               56   11
ChikujoJutsu          35    8  +
HayagakeJutsu         34    6
HojoJutsu             35    8  +
IaiJutsu              35    8  +
Jittejutsu            54   11  +
JoJutsu               37    7
JuJutsu               54   10
KamaJutsu             57   11
KarumiJutsu           37    7
KenJutsu              57   13  +
KiseruJutsu           57   11
KusariJutsu           57   11
KyuJutsu              57   12  +
MasakariJutsu         57   11
NaginataJutsu         57   12  +
Ni-To-KenJutsu        57   12  +
Nunchaku-Te           57   11
OnoJutsu              57   11
Saï-te                57   11
Senjo-Jutsu           35    8  +
Shinobi-Jutsu         54   10
ShurikenJutsu         36    7
Sodegarami            56   11
SoJutsu               56   12  +
SuieiJutsu            54   10
Sumaï                 57   11
TantoJutsu            57   11
TessenJutsu           54   10
Tonfa-te              57   11
YadomeJutsu           36    7
Yari-nage-Jutsu       37    7

Compétences Ninja  Score  CSB
NinJutsu               0    0
NawanukeJutsu          0    0
Meurtre Silenc.        0    0
Garrot                 0    0
Fuki-Buri-Jutsu        0    0

Arts Ninja         Score  CSB
Yogen                  0    0
Langage clan           0    0
Kuji-Kuri              0    0
Hensu-Jutsu            0    0

Arts Fins          Score  CSB
Art dramatique        34    6
Armurerie             37    8  +
Archerie              37    8  +
Calligraphie          55   11
Littérature cl.       32    6
Danse Kagaku          51   11  +
Danse Dengaku         51   10
Danse Kagura          51   10
Divination            38    7
Go                    35    8  +
Fauconnerie           35    8  +
Héraldique            16    4  +
Médecine Phy.         53   10
Médecine Herb.        32    6
Musique Comp.         32    6
Musique Instru.       34    6
Musique Chant         35    7
Méditation            19    3
Peinture              53   10
Poésie                51   10
Rhétorique            54   10
Cha-no-yu             53   11  +
Théo. Shinten         35    7
Théo. Butsu-do        35    7

Arts Pratiques     Score  CSB
Commerce              35    7
Artisanat             34    6
Pêche                 53   10
Faussaire             55   11
Jeu                   53   10
Chasse                53   10
Crocheter             35    7
Massage               34    6
Torture               37    7
Pistage               35    7

Langues            Score  CSB
Katakana              32   14  +
Hiragana              32   11  +
Kanji                 32    7  *

Ecoles de magie    Score  CSB
Eau Feu Terre ...     16    3

Yogas              Score  CSB
Karma Gnana ...       35    7

Légende :
+ Compétences à bonus
* Compétences acquises au départ
)";

} // namespace feuille::testing::worked
