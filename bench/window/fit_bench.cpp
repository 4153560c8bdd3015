// The error box's sentence fitted to the screen for the longest TOTAL a field takes (32,767
// characters, a line edit's most), whatever the characters: narrow digits, wide letters, words,
// other scripts, marks that take no room of their own. Goal: under 50 ms each, so that the box
// comes at once after the click.
#include "errorbox.h"
#include "feuille.h"
#include "looks.h"

#include <QApplication>
#include <QLineEdit>
#include <QRect>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QString sentence(const QString& text)
{
    return u"'"_s + text + u"' n'est pas une valeur entière correcte."_s;
}

void BM_FitLongestTotal(benchmark::State& state, const QString& pattern)
{
    const int length = QLineEdit().maxLength();
    const QString total = pattern.repeated(length / pattern.size() + 1).left(length);
    const QRect screen(0, 0, 1024, 768);
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FitSentence(total, sentence, SystemFont(), screen));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(BM_FitLongestTotal, digits, u"9"_s)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FitLongestTotal, wide, u"W"_s)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FitLongestTotal, words, u"12 ab "_s)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FitLongestTotal, arabic, u"\u0645\u0631\u062d\u0628\u0627 "_s)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(
    BM_FitLongestTotal, mixedScripts, u"a\u20ac\u6f22\u5b57\U0001F600e\u0301\u0628 "_s)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FitLongestTotal, zeroWidthSpaces, QString(QChar(0x200B)))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FitLongestTotal, combiningMarks, QString(QChar(0x0301)))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
