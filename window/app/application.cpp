// The application as the program, its tests, its screenshot and its benchmarks all prepare it
// before making the window.
#include "feuille.h"

#include "looks.h"
#include "startupmarks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

#include <malloc.h>

#include <cstdio>

using namespace Qt::StringLiterals;

void TFeuille::prepareProcess()
{
    // Only address space: pages are taken as they are first written. The setting also keeps up
    // to as much free at the heap's top, instead of giving it back at once, and blocks of 128 KiB
    // and more are mapped apart whatever was freed before (the allocator's threshold stays put).
    constexpr int kHeapStep = 8 << 20;
    mallopt(M_TOP_PAD, kHeapStep);
}

void TFeuille::prepareApplication()
{
    QApplication::setApplicationName(programName());
    QGuiApplication::setDesktopFileName(u"feuille"_s);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    startup_marks::Mark("names");
    // The sheet's controls are drawn as it was drawn, whatever style the desktop chose; their
    // palette is the window's own (SheetPalette).
    if (QApplication::style()->name() != SheetStyle()->name())
        QApplication::setStyle(SheetStyle()->name());
    // The sheet's texts are sized in pixels, as it was drawn; the style's parts (radio dots,
    // spin arrows, frames) would follow the desktop's font resolution alone. They are kept to
    // the texts' measure, and the window starts at the zoom that resolution asks for.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    startup_marks::Mark("style");
    // The toolkit's own texts (the boxes' context menus, the error box's button), and what
    // screen readers say of them, in the sheet's language, whatever the desktop's. Without
    // Debian's qt6-translations-l10n they stay in English.
    // Loaded once per application, however often it is prepared. The catalogue is named
    // outright: asked by locale, the translator would try the names of every variant of French
    // the locale lists before it, and Qt has only the one.
    if (!qApp->findChild<QTranslator*>(u"qtbase_fr"_s, Qt::FindDirectChildrenOnly)) {
        auto* toolkitTexts = new QTranslator(qApp);
        toolkitTexts->setObjectName(u"qtbase_fr"_s);
        if (toolkitTexts->load(u"qtbase_fr"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                QString(), u".qm"_s))
            QCoreApplication::installTranslator(toolkitTexts);
        else
            delete toolkitTexts;
    }
    startup_marks::Mark("translator");
    FontsPreload::Await();
    // Without a single font the sheet is rows of empty boxes: the reason goes where the one who
    // started the program can see it.
    if (!FontsAvailable())
        std::fputs("feuille : aucune police de caractères n'est installée, la feuille ne peut "
                   "afficher aucun texte (paquet Debian fonts-liberation).\n",
            stderr);
    // Every line edit lays its first, empty text out in the application's font before it takes
    // its own. The application's font is the sheet's, so that layout finds a face already
    // loaded instead of loading the desktop's only for it; the context menus, the one thing the
    // application's font shows, keep the desktop's: its menu font where it has one, else its
    // own (also when a style change has since dropped the menu font, preparing again).
    QFont menus = QApplication::font("QMenu");
    if (menus == QGuiApplication::font())
        menus = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QGuiApplication::setFont(SystemFont());
    QApplication::setFont(menus, "QMenu");
    startup_marks::Mark("fonts check");
}

QString TFeuille::programName() { return u"Feuille"_s; }
