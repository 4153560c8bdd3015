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

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The scale factors a desktop may ask of the whole window (the warning below writes them out).
// Out of them Qt makes no window a user can see: none at all at 0 or 10^9 (the process runs,
// invisible), one pixel square at -2.
constexpr double kLeastScale = 0.25;
constexpr double kMostScale = 8;

// A message Qt gives while the application starts, held until it has started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::vector<HeldMessage>* gHeld = nullptr; // null once the application has started
QtMessageHandler gToolkits = nullptr; // the handler before, which says what is held
std::mutex gHolding; // the toolkit's own threads may say something too

// Qt ends a program whose platform cannot start, a display that cannot be reached above all, with
// a fatal message and an abort, which dumps core: the program says so in one line and ends with
// status 1 instead, before the abort. What Qt says before the fatal message is left out with it
// (which plugins failed, and that reinstalling the program may help, which it does not).
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("feuille : aucun affichage n'a pu être joint (X11 ou Wayland : DISPLAY, "
                   "WAYLAND_DISPLAY, -platform, -display), la fenêtre ne peut pas s'ouvrir.\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1); // no clean-up: the application is half made
    }
    const std::scoped_lock holding(gHolding);
    if (gHeld)
        gHeld->push_back(
            { type, context.file, context.function, context.category, context.line, text });
    else // a thread that took this handler as the application started
        gToolkits(type, context, text);
}

} // namespace

void TFeuille::prepareProcess()
{
    // Qt takes the environment's scale factor as it is: one that is no positive number within
    // reason is left out, and the window shows at the desktop's own scale.
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        bool isNumber = false;
        const double scale = factor.toDouble(&isNumber);
        if (!isNumber || !(scale >= kLeastScale && scale <= kMostScale)) {
            // What the variable held, in printable characters only.
            std::fprintf(stderr,
                "feuille : QT_SCALE_FACTOR vaut « %s », qui n'est pas un facteur d'échelle de "
                "0,25 à 8 : il est ignoré.\n",
                factor.toPercentEncoding(" .,+-").constData());
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
}

void TFeuille::startToolkit(const std::function<void()>& start)
{
    std::vector<HeldMessage> held;
    gHeld = &held;
    gToolkits = qInstallMessageHandler(holdWhileStarting);
    start();
    qInstallMessageHandler(gToolkits);
    {
        const std::scoped_lock holding(gHolding);
        gHeld = nullptr;
    }
    for (const HeldMessage& m : held)
        gToolkits(m.type,
            QMessageLogContext(
                m.file.constData(), m.line, m.function.constData(), m.category.constData()),
            m.text);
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
