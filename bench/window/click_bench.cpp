// A click on "Calculer les compétences ?" end to end (the rules, and every control the record
// reports updated, before any painting), against a floor that sets the very same texts into
// the very same controls with no rule. Goal: at most 1.25x the floor.
//
// Both alternate between two characters whose computed sheets differ, so that every iteration
// really changes the texts; the attributes are set outside the timed part.
#include "attributes.h"
#include "compute.h"
#include "feuille.h"
#include "layout.h"
#include "profession.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace feuille;

namespace {

// "Samouraï", age 18.
constexpr int kRoll = 12;
constexpr int kAge = 18;

constexpr std::array<std::array<int, kAttributeCount>, 2> kCharacters { {
    { 20, 18, 17, 15, 16, 19 },
    { 14, 21, 12, 22, 9, 17 },
} };

struct Recorder final : SheetListener {
    std::vector<std::pair<TextRef, std::string>> texts;
    void textChanged(TextRef which, const std::string& text) override
    {
        texts.emplace_back(which, text);
    }
    void professionChanged(Profession) override { }
};

// One control's text write of the floor.
struct Write {
    QWidget* control;
    QString text;
};

class Bench {
public:
    Bench()
        : window_(std::make_unique<FixedDraw>(kRoll, kAge))
    {
        window_.show();
        QTest::mouseClick(find<QPushButton>(u"Button3"_s), Qt::LeftButton);
        type(u"SpinEdit7"_s, u"10"_s);
        QTest::mouseClick(window_.findChild<QWidget*>(u"RadioButton1"_s), Qt::LeftButton);

        // The same character on a record of our own tells which texts each computation writes.
        FixedDraw random(kRoll, kAge);
        DrawCaste(shadow_, random);
        shadow_.writeSpin(Spin::Karma, 10);
        ChooseProfession(shadow_, Profession::Bushi);
        setCharacter(1);
        ComputeSheet(shadow_);
        for (int c = 0; c < 2; ++c) {
            setShadowAttributes(c);
            Recorder recorder;
            shadow_.setListener(&recorder);
            ComputeSheet(shadow_);
            shadow_.setListener(nullptr);
            for (const auto& [ref, text] : recorder.texts)
                writes_[c].push_back({ control(ref), QString::fromStdString(text) });
        }
        QApplication::processEvents();
    }

    // Sets the attributes of character c through the spin boxes and paints, untimed.
    void setCharacter(int c)
    {
        for (int a = 0; a < kAttributeCount; ++a)
            type(ControlName({ TextRef::Kind::Spin, static_cast<std::uint8_t>(a) }),
                QString::number(kCharacters[c][a]));
        QApplication::processEvents();
    }

    // What the mouse's release runs (pressed, released, clicked and so the handler), without the
    // pointer event delivery and the button's own synchronous repaints, which are painting.
    void click() { button1_->click(); }

    void setTexts(int c)
    {
        for (const Write& w : writes_[c]) {
            if (auto* e = qobject_cast<QLineEdit*>(w.control))
                e->setText(w.text);
            else
                static_cast<QLabel*>(w.control)->setText(w.text);
        }
    }

    std::size_t writes(int c) const { return writes_[c].size(); }

private:
    template <typename T>
    T* find(const QString& name) const
    {
        return window_.findChild<T*>(name);
    }

    void type(const QString& spin, const QString& text)
    {
        auto* box = find<QAbstractSpinBox>(spin);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void setShadowAttributes(int c)
    {
        for (int a = 0; a < kAttributeCount; ++a)
            shadow_.writeSpin(static_cast<Spin>(a), 0);
        for (int a = 0; a < kAttributeCount; ++a)
            shadow_.writeSpin(static_cast<Spin>(a), kCharacters[c][a]);
    }

    // The computation writes no spin value: a spin's control is none of the writes.
    QWidget* control(TextRef ref) const
    {
        return ref.kind == TextRef::Kind::Spin ? nullptr : find<QWidget>(ControlName(ref));
    }

    TFeuille window_;
    CharacterSheet shadow_ { SpinChange };
    QPushButton* button1_ = window_.findChild<QPushButton*>(u"Button1"_s);
    std::array<std::vector<Write>, 2> writes_;
};

Bench* bench = nullptr;

// Both loops set the attributes of the next character outside the timed part, then time what
// the computation costs on screen.
// The untimed part costs far more than the timed one, so the iteration count is fixed and the
// time taken by hand.
template <typename Timed>
void alternate(benchmark::State& state, Timed timed)
{
    int c = 0;
    for ([[maybe_unused]] auto _ : state) {
        c = 1 - c;
        bench->setCharacter(c);
        const auto start = std::chrono::steady_clock::now();
        timed(c);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["texts"] = static_cast<double>(bench->writes(0) + bench->writes(1)) / 2;
}

void BM_ClickCompute(benchmark::State& state)
{
    alternate(state, [](int) { bench->click(); });
}
void BM_SameTextsNoRule(benchmark::State& state)
{
    alternate(state, [](int c) { bench->setTexts(c); });
}

BENCHMARK(BM_ClickCompute)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_SameTextsNoRule)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    Bench b;
    bench = &b;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
