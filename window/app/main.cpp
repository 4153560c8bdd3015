// Feuille: starts the one window and runs until it is closed. It takes no option of its own;
// the toolkit takes its standard ones (-platform, -style, -reverse, ...), and --help says so.
#include "startup.h"

#include <cstdio>
#include <cstring>

namespace {

// In the sheet's language, as the manual page says it; printed without opening a window, so
// that it needs no display.
constexpr const char* kUsage
    = "Usage : feuille [option de Qt...]\n"
      "Ouvre la feuille de création rapide de personnages pour KORENDAI, en une seule fenêtre.\n"
      "Feuille ne lit ni n'écrit aucun fichier et n'a pas d'option à elle ; les options\n"
      "standard de Qt (-platform, -style, -reverse, -display...) sont acceptées.\n"
      "  -h, --help   affiche cette aide et quitte\n"
      "Les touches sont décrites dans le manuel : man feuille.\n";

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    return RunSheet(argc, argv);
}
