// The error box for the longest TOTAL a field takes (32,767 code units, fieldlength.h), whatever
// the characters: narrow digits, wide letters, words, other scripts, marks that take no room of
// their own, a letter under all of them, emoji, families of emoji joined into one character.
// Two measures:
// - BM_FitLongestTotal: the sentence fitted to a 1024x768 screen. Goal: under 50 ms each.
// - BM_BoxAppears: from the click on "Calculer les compétences ?" to the box on the offscreen
//   platform's screen, its sentence laid out and painted. Goal: every text within 20 ms of
//   "abc" (a desktop slower five times over, on a real display, still shows the box within a
//   tenth of a second of "abc").
#include "caste.h"
#include "errorbox.h"
#include "feuille.h"
#include "fieldlength.h"
#include "looks.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString sentence(const QString& text)
{
    return u"'"_s + text + u"' n'est pas une valeur entière correcte."_s;
}

// A TOTAL as long as a field takes, `head` then `pattern` as often as it fits whole.
QString longest(const QString& pattern, const QString& head = {})
{
    return head + pattern.repeated((kFieldLength - head.size()) / pattern.size());
}

void BM_FitLongestTotal(benchmark::State& state, const QString& total)
{
    const QRect screen(0, 0, 1024, 768);
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FitSentence(total, sentence, SystemFont(), screen));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The sheet shown, drawn, with `total` typed into TOTAL (outside the timed part); each
// iteration clicks the compute button and closes the box as soon as it is on screen.
void BM_BoxAppears(benchmark::State& state, const QString& total)
{
    TFeuille window(std::make_unique<feuille::FixedDraw>(12, 18));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the sheet never showed");
        return;
    }
    QTest::mouseClick(window.findChild<QPushButton*>(u"Button3"_s), Qt::LeftButton);
    window.findChild<QLineEdit*>(u"Edit183"_s)->setText(total);
    auto* compute = window.findChild<QPushButton*>(u"Button1"_s);
    for ([[maybe_unused]] auto _ : state) {
        std::chrono::steady_clock::time_point shown;
        // Looks for the box at every turn of its event loop.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            shown = std::chrono::steady_clock::now();
            poll.stop();
            box->done(QMessageBox::Ok);
        });
        poll.start();
        // What the last box left to do on the sheet (its repaint with TOTAL selected) is done
        // first.
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(compute, Qt::LeftButton);
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
}

// The kinds of text, each the longest a field takes but "abc", the measure the box's others are
// held to.
struct Kind {
    const char* name;
    QString total;
};
std::vector<Kind> kinds()
{
    return {
        { "digits", longest(u"9"_s) },
        { "wide", longest(u"W"_s) },
        { "words", longest(u"12 ab "_s) },
        { "arabic", longest(u"\u0645\u0631\u062d\u0628\u0627 "_s) },
        { "mixedScripts", longest(u"a\u20ac\u6f22\u5b57\U0001F600e\u0301\u0628 "_s) },
        { "zeroWidthSpaces", longest(QString(QChar(0x200B))) },
        { "combiningMarks", longest(QString(QChar(0x0301))) },
        { "letterUnderMarks", longest(QString(QChar(0x0301)), u"a"_s) },
        { "emoji", longest(u"\U0001F600"_s) },
        // Man, woman, girl and boy joined by zero-width joiners: one character of 11 code units.
        { "joinedFamilies",
            longest(u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s) },
    };
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every box that it cannot size a window to its hints.
    static const QtMessageHandler toolkits = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& m) {
        if (!m.contains(u"propagateSizeHints"_s))
            toolkits(type, context, m);
    });
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    const std::vector<Kind> texts = kinds();
    for (const auto& [name, total] : texts)
        benchmark::RegisterBenchmark((std::string("BM_FitLongestTotal/") + name).c_str(),
            [&total = total](benchmark::State& state) { BM_FitLongestTotal(state, total); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    benchmark::RegisterBenchmark(
        "BM_BoxAppears/abc", [](benchmark::State& state) { BM_BoxAppears(state, u"abc"_s); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    for (const auto& [name, total] : texts)
        benchmark::RegisterBenchmark((std::string("BM_BoxAppears/") + name).c_str(),
            [&total = total](benchmark::State& state) { BM_BoxAppears(state, total); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
