// Random sessions on the sheet: long seeded sequences of user actions, with the sheet's
// invariants checked after every one. A failure names the seed and the action, so the run can
// be replayed with FEUILLE_SEED=<seed>. FEUILLE_SOAK_SECONDS=<n> keeps playing fresh seeds for
// that long (`make soak`).
#include "attributes.h"
#include "caste.h"
#include "compute.h"
#include "profession.h"
#include "recorder.h"
#include "session_random.h"
#include "sheet_setup.h"
#include "sheet_text.h"
#include "sheet_workings.h"
#include "text.h"
#include "working_checker.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

namespace feuille {
namespace {

    // Spin texts on the edges of integer reading: a bare sign, a leading zero, spaces on either
    // side, a "$" text, and numbers on both sides of the 32-bit limit. Some read as 0 and others
    // lie far outside the bounds, so "55" stays above a limit of 40 or 50 until it is committed.
    constexpr std::array<std::string_view, 14> kSpinTexts { "", "-", "+7", "07", "55", "-3", "3.5",
        "2147483647", "2147483648", "99999999999", "$1F", " 5", "5 ", "abc" };
    // Whether the TOTAL can be read decides in compute() if an abandoned computation was
    // justified, so these texts vary sign, spacing and "$" form to reach both outcomes.
    constexpr std::array<std::string_view, 8> kTotalTexts { "$69", "+105", " 105", "105 ", "", "x1",
        "-0", "$FFFFFFFF" };

    // Counts what the sheet reports, and notes whether a rule (not the user) last wrote the two
    // fields a user can also type into and that the invariants speak about.
    struct Watcher : SheetListener {
        // Text and profession reports share this count; compute() compares it before and after a
        // call to see whether anything was reported.
        long changes = 0;
        std::string lastChange;
        // Up only while userTypes() is writing. Spin edits do not raise it, so the texts that
        // rules write in answer to them count as the rules' own.
        bool userTyping = false;
        // While this is set, checkAlways() leaves the pool field's text alone. Only a later
        // reported rule write clears it; a rule that writes the same text again reports nothing.
        bool poolByUser = false;
        bool messageByUser = false;
        // Whether the user, not a rule, last wrote each text.
        std::map<std::pair<TextRef::Kind, int>, bool> typed;
        // The texts as the reports tell them: what a window that mirrors the sheet shows.
        SheetTexts shown;
        void textChanged(TextRef which, const std::string& text) override
        {
            ++changes;
            switch (which.kind) {
            case TextRef::Kind::Field:
                shown.fields[which.index] = text;
                break;
            case TextRef::Kind::Spin:
                shown.spins[which.index] = text;
                break;
            case TextRef::Kind::Score:
                shown.lines[which.index].score = text;
                break;
            case TextRef::Kind::Csb:
                shown.lines[which.index].csb = text;
                break;
            case TextRef::Kind::Marker:
                shown.lines[which.index].marker = text;
                break;
            }
            // The flag is read at the moment of the report, so this relies on the sheet reporting
            // inside the write and not later.
            typed[{ which.kind, which.index }] = userTyping;
            lastChange = "kind " + feuille::text(static_cast<int>(which.kind)) + " index "
                + feuille::text(which.index) + " now '" + text + "'";
            // Indexes restart for each kind: without this return, a Score whose index equals that
            // of the message field would change messageByUser.
            if (which.kind != TextRef::Kind::Field)
                return;
            if (which.index == static_cast<int>(Field::PointPool))
                poolByUser = userTyping;
            if (which.index == static_cast<int>(Field::Message))
                messageByUser = userTyping;
        }
        void professionChanged(Profession now) override
        {
            // Counted with the texts, so a computation that changed only the profession would
            // still be noticed. lastChange keeps the last text.
            ++changes;
            shown.profession = now;
        }
    };

    // A text that text() can write: "0", or digits without a leading zero, maybe after "-".
    bool isNumberText(std::string_view s)
    {
        if (s.starts_with('-'))
            s.remove_prefix(1);
        // Refuses "-" alone, which is empty once the sign is gone, and "07", while "0" passes.
        if (s.empty() || (s[0] == '0' && s != "0"))
            return false;
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    }

    // The inputs of a computation as this test reads them itself: the six attributes, the karma
    // points, the profession, and the caste, rank level and age drawn.
    struct Inputs {
        // Indexed by Spin, as kSpins is, so checkClaims() can look up a caption's value at the
        // computation with the same index.
        std::array<std::int64_t, kSpinCount> spins {};
        Profession profession = Profession::None;
        Caste caste = Caste::None;
        std::int64_t rank = 0, age = 0;
        // Compares every member; checkWorkings() takes any difference to mean that the sheet is
        // out of date.
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    // Spins are kept as the numbers they read as, not as texts: going from "07" to "7" is no
    // change of input, while an uncommitted "55" counts as 55.
    Inputs inputsOf(const CharacterSheet& sheet)
    {
        Inputs in;
        for (int s = 0; s < kSpinCount; ++s)
            in.spins[s] = sheet.readSpin(static_cast<Spin>(s));
        in.profession = sheet.profession();
        in.caste = sheet.values.caste;
        in.rank = sheet.values.rankLevel;
        in.age = sheet.values.ageValue;
        return in;
    }

    // Plays one sheet from one seed. Each action is drawn from rng_, applied, then checked, and
    // the first broken rule ends the session. Caste draws take their numbers from the same
    // generator, so adding, removing or reordering a pick() changes what every seed plays. The
    // object must not be copied: random_ points to its rng_ and the sheet to its watcher_.
    class Session {
    public:
        explicit Session(std::uint64_t seed)
            : seed_(seed)
            , rng_(seed)
            , random_(rng_)
        {
            // The start texts are never reported, so the mirror has to copy them before listening;
            // otherwise the comparison in goBack() would find differences that no report could
            // explain.
            watcher_.shown = sheet_.texts();
            sheet_.setListener(&watcher_);
        }

        // Plays `count` actions; returns an empty string or the first broken invariant.
        std::string play(long count)
        {
            // The counter is a member so that fail() can name the action. An action runs to its
            // end, later checks included, before the failure is looked at.
            for (step_ = 0; step_ < count; ++step_) {
                act();
                if (!failure_.empty())
                    return failure_;
            }
            return {};
        }

    private:
        // Gives 0 to n - 1. n must be positive, since a remainder by zero is undefined; act()
        // therefore goes back only when a sheet has been kept.
        int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

        std::string randomDigits()
        {
            std::string s;
            // One to twelve digits, the length drawn once: leading zeros occur, and so do numbers
            // too large for 32 bits.
            for (int n = 1 + pick(12); n > 0; --n)
                s.push_back(static_cast<char>('0' + pick(10)));
            return s;
        }

        std::string randomGarbage()
        {
            // Picked byte by byte, so the two UTF-8 bytes of "é" can be separated and a text need
            // not be valid UTF-8.
            static constexpr std::string_view bytes = " +-$0123456789abcFxyz.,é\t";
            std::string s;
            // Zero to seven bytes, so an empty text is among them.
            for (int n = pick(8); n > 0; --n)
                s.push_back(bytes[pick(static_cast<int>(bytes.size()))]);
            return s;
        }

        void fail(const std::string& what)
        {
            // Keeps the first failure, as later ones in the same action may only follow from it.
            if (!failure_.empty())
                return;
            std::ostringstream out;
            out << "seed " << seed_ << ", action " << step_ << " (" << action_ << "): " << what;
            failure_ = out.str();
        }

        // A sheet as the session left it, with what the session itself knew of it then.
        struct Kept {
            // The session's own knowledge travels with the sheet: after a return, flags or inputs
            // from another moment would make the checks judge the wrong texts.
            SheetState sheet;
            std::map<std::pair<TextRef::Kind, int>, bool> typed;
            bool poolByUser, messageByUser;
            // Empty when no computation had completed by then.
            std::optional<Inputs> computed;
        };
        Kept kept() const
        {
            return { sheet_.state(), watcher_.typed, watcher_.poolByUser, watcher_.messageByUser,
                computed_ };
        }

        // Back to a sheet the session kept (as an undo does), then on again to where it was (as
        // a redo does): each time the whole sheet is the one kept, and every text that changed
        // was reported.
        void goBack()
        {
            // Copied before anything is restored, since it is the way forward again. `then` may be
            // a reference because kept_ does not change during this method.
            const Kept now = kept();
            const Kept& then = kept_[pick(static_cast<int>(kept_.size()))];
            action_ = "go back " + text(static_cast<int>(kept_.size())) + " sheets kept";
            // First the earlier sheet, then the present one, so both directions are checked and
            // the loop ends where it began.
            for (const Kept* to : { &then, &now }) {
                sheet_.restore(to->sheet);
                // Set after restore(), whose reports pass through the watcher with userTyping down
                // and would mark the changed texts as written by a rule.
                watcher_.typed = to->typed;
                watcher_.poolByUser = to->poolByUser;
                watcher_.messageByUser = to->messageByUser;
                computed_ = to->computed;
                if (!(sheet_.state() == to->sheet))
                    fail("the sheet restored differs from the one kept");
                // The mirror changes only through reports, so a text restored silently leaves it
                // different from the sheet.
                if (!(watcher_.shown == sheet_.texts()))
                    fail("a text restored was not reported");
            }
            // Half of the returns end on the present sheet. The others go back once more, and the
            // following actions then build on the older sheet.
            if (pick(2))
                return;
            // And left there, going on from the sheet kept.
            sheet_.restore(then.sheet);
            watcher_.typed = then.typed;
            watcher_.poolByUser = then.poolByUser;
            watcher_.messageByUser = then.messageByUser;
            computed_ = then.computed;
        }

        // Out of 100 draws: 3 go back, 7 choose a profession, 30 type into a spin, 20 step one, 8
        // leave one, 6 draw a caste, 8 type a TOTAL, 6 type into another text and 12 compute. The
        // checks follow whichever was played.
        void act()
        {
            // Now and then, the sheet as it is before an action, to come back to.
            if (pick(32) == 0) {
                // At most 16 sheets are held; the oldest makes room for the new one.
                if (kept_.size() == 16)
                    kept_.erase(kept_.begin());
                kept_.push_back(kept());
            }
            const int kind = pick(100);
            // With nothing kept yet, draws 0 to 2 fall through to the next branch and choose a
            // profession.
            if (kind < 3 && !kept_.empty()) {
                goBack();
            } else if (kind < 10) {
                const auto p = static_cast<Profession>(1 + pick(kProfessionCount));
                action_ = "choose profession " + text(static_cast<int>(p));
                const Profession before = sheet_.profession();
                ChooseProfession(sheet_, p);
                // Only a sheet that has just become Ninja is judged: one that already was may have
                // had its caste drawn again since.
                if (sheet_.profession() == Profession::Ninja && before != Profession::Ninja
                    && sheet_.values.caste != Caste::Eta)
                    fail("Ninja chosen for caste '" + sheet_.values.casteName + "'");
            } else if (kind < 40) {
                const auto s = static_cast<Spin>(pick(kSpinCount));
                // One time in three random digits, otherwise one of the edge texts.
                const std::string t = pick(3) == 0
                    ? randomDigits()
                    : std::string(kSpinTexts[pick(kSpinTexts.size())]);
                action_ = "type '" + t + "' into spin " + text(static_cast<int>(s));
                spinAction(s, [&] { sheet_.typeSpinText(s, t); });
            } else if (kind < 60) {
                const auto s = static_cast<Spin>(pick(kSpinCount));
                const int delta = pick(2) ? 1 : -1;
                action_ = "step spin " + text(static_cast<int>(s)) + " by " + text(delta);
                spinAction(s, [&] { sheet_.stepSpin(s, delta); });
            } else if (kind < 68) {
                const auto s = static_cast<Spin>(pick(kSpinCount));
                action_ = "leave spin " + text(static_cast<int>(s));
                spinAction(s, [&] { sheet_.commitSpin(s); });
            } else if (kind < 74) {
                action_ = "draw caste";
                DrawCaste(sheet_, random_);
            } else if (kind < 82) {
                const std::string t = pick(2) ? text(pick(200))
                                              : std::string(kTotalTexts[pick(kTotalTexts.size())]);
                action_ = "type '" + t + "' into TOTAL";
                userTypes({ TextRef::Kind::Field, static_cast<std::uint8_t>(Field::Total) }, t);
            } else if (kind < 88) {
                const int slot = pick(kFieldCount + 2 * kSkillLineCount);
                const TextRef which = slot < kFieldCount
                    ? TextRef { TextRef::Kind::Field, static_cast<std::uint8_t>(slot) }
                    : TextRef { slot < kFieldCount + kSkillLineCount ? TextRef::Kind::Score
                                                                     : TextRef::Kind::Csb,
                          static_cast<std::uint8_t>((slot - kFieldCount) % kSkillLineCount) };
                const std::string t = randomGarbage();
                action_ = "type '" + t + "' into text " + text(slot);
                userTypes(which, t);
            } else {
                action_ = "compute";
                compute();
            }
            checkAlways();
            // Reading every working is slow next to an action, so it happens about once in 1024,
            // some 195 times in a session of 200000.
            if (pick(1024) == 0)
                checkWorkings();
        }

        // Raises the flag around the write alone, so whatever is reported during it counts as the
        // user's.
        void userTypes(TextRef which, const std::string& t)
        {
            watcher_.userTyping = true;
            sheet_.setText(which, t);
            watcher_.userTyping = false;
        }

        // Runs one edit of a spin and checks what the rule for attributes must leave behind: a
        // TOTAL equal to the sum, and a sum within the pool.
        template <typename Edit>
        void spinAction(Spin s, Edit edit)
        {
            const std::string before = sheet_.spinText(s);
            edit();
            // Karma is no part of the sum, and an edit that leaves the text as it was need not
            // refresh the TOTAL, which may still show what the user typed there.
            if (s == Spin::Karma || sheet_.spinText(s) == before)
                return;
            const std::int64_t sum = testing::AttributesSum(sheet_);
            if (sheet_.field(Field::Total) != text(sum))
                fail("TOTAL shows '" + sheet_.field(Field::Total) + "' for a sum of " + text(sum));
            // The pool can shrink below points already given. If it is 95 and the other attributes
            // hold 100, no value fits, so the edited spin must read 0; with any other value the
            // sum had to be brought within the pool.
            if (sum > sheet_.values.pointPool && sheet_.readSpin(s) != 0)
                fail("sum " + text(sum) + " above the pool " + text(sheet_.values.pointPool));
        }

        // Checks each way a computation can end. Only a completed one goes on to the marker check,
        // the second run and the recording of inputs; the two others return early and leave
        // computed_ as it was.
        void compute()
        {
            const long before = watcher_.changes;
            const std::string message = sheet_.field(Field::Message);
            const ComputeResult result = ComputeSheet(sheet_);
            switch (result.end) {
            case ComputeEnd::NoCaste:
                if (!sheet_.values.casteName.empty())
                    fail("refused for want of a caste after a draw");
                // One report at most, for the message line, and none when the line already shows
                // that sentence.
                if (watcher_.changes - before > 1
                    || sheet_.field(Field::Message) != kDrawCasteFirst)
                    fail("the caste refusal changed more than the message line");
                return;
            case ComputeEnd::Abandoned:
                if (watcher_.changes != before || sheet_.field(Field::Message) != message)
                    fail("an abandoned computation changed the sheet");
                // The only accepted reason to abandon is a TOTAL that does not parse as an
                // integer, and the result must quote that very text.
                if (ParseInteger(sheet_.field(Field::Total)))
                    fail("abandoned on a readable TOTAL");
                if (result.unread != sheet_.field(Field::Total))
                    fail("abandoned on '" + result.unread + "', not on the TOTAL");
                return;
            case ComputeEnd::Completed:
                break;
            }
            for (int i = 0; i < kSkillLineCount; ++i) {
                if (!kSkillLines[i].marker)
                    continue;
                // The "-" that a marker starts with must be gone after a completed computation.
                const std::string& m = sheet_.marker(i);
                if (!m.empty() && m != "+" && m != "*")
                    fail("marker of " + std::string(kSkillLines[i].caption) + " shows '" + m + "'");
            }
            const long afterFirst = watcher_.changes;
            // Computing twice must give the same sheet: a report here means that a result fed back
            // into its own inputs.
            ComputeSheet(sheet_);
            if (watcher_.changes != afterFirst)
                fail("a second computation right after the first changed " + watcher_.lastChange);
            // Recorded once the sheet has settled; checkWorkings() measures every later change
            // against this.
            computed_ = inputsOf(sheet_);
            if (pick(64) == 0)
                checkWorkings();
        }

        // Every text's working read back by the test's own checker: its arithmetic and bands
        // hold and it gives the text shown; it is marked "Pas à jour" exactly when an input has
        // changed since the computation, with the values of the attributes and karma it names.
        void checkWorkings()
        {
            // Before any completed computation nothing counts as changed, so neither the copy nor
            // a working may say it is out of date.
            const bool changed = computed_ && *computed_ != inputsOf(sheet_);
            const bool copyStale = SheetText(sheet_).starts_with("Pas à jour : ");
            if (copyStale != changed)
                fail(std::string("the copy ") + (copyStale ? "says" : "does not say")
                    + " the sheet is not up to date");
            // Spins hold what the user enters, so there is nothing to explain.
            for (int s = 0; s < kSpinCount; ++s)
                if (WorkingOf(sheet_, { TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }))
                    fail("a spin has a working");
            for (int f = 0; f < kFieldCount; ++f)
                checkWorking({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) }, changed);
            for (int i = 0; i < kSkillLineCount; ++i)
                for (const TextRef::Kind kind :
                    { TextRef::Kind::Score, TextRef::Kind::Csb, TextRef::Kind::Marker })
                    checkWorking({ kind, static_cast<std::uint8_t>(i) }, changed);
        }

        void checkWorking(TextRef which, bool changed)
        {
            const bool marker = which.kind == TextRef::Kind::Marker;
            const std::optional<Working> w = WorkingOf(sheet_, which);
            const std::string name
                = "text " + text(static_cast<int>(which.kind)) + "/" + text(which.index) + ": ";
            // The message line, and the marker of a line that has none, are the texts without a
            // working.
            const bool none = (which.kind == TextRef::Kind::Field
                                  && which.index == static_cast<int>(Field::Message))
                || (marker && !kSkillLines[which.index].marker);
            // Entered when either is true, and a failure when only one is: a working where none
            // belongs, or none where one does. Past this block w holds a value.
            if (none || !w) {
                if (none != !w)
                    fail(name + (none ? "has a working" : "has no working"));
                return;
            }
            if (w->state == Working::State::NotYet)
                return;
            if (const std::string fault
                = testing::WorkingChecker::check(w->lines, sheet_.text(which), marker);
                !fault.empty())
                fail(name + fault);
            // Checked in one direction: a working may claim to be typed over only if the user's
            // text was the last one reported.
            if (w->typedOver && !watcher_.typed[{ which.kind, which.index }])
                fail(name + "said typed over, but a rule wrote '" + sheet_.text(which) + "'");
            // A single text may stay unmarked after a change, since its own inputs may be the
            // same; being marked with no change at all is the failure.
            if ((w->state == Working::State::Stale) && !changed)
                fail(name + "\"" + w->lines.front() + "\" with nothing changed");
            if (w->state == Working::State::Stale)
                checkClaims(name, w->lines.front());
        }

        // "Pas à jour : AGILITE vaut 20, 21 au calcul ; ….": each spin it names has those values
        // now and at the computation.
        void checkClaims(const std::string& name, const std::string& line)
        {
            static const std::regex claim("^(.*) vaut (-?[0-9]+), (-?[0-9]+) au calcul$");
            // Drops the heading and the closing full stop, leaving the claims separated by " ; ".
            const std::string body = line.substr(std::string_view("Pas à jour : ").size(),
                line.size() - std::string_view("Pas à jour : ").size() - 1);
            std::size_t from = 0;
            while (from <= body.size()) {
                std::size_t end = body.find(" ; ", from);
                if (end == std::string::npos)
                    end = body.size();
                const std::string part = body.substr(from, end - from);
                // Steps over the three bytes of the separator. After the last part this lies
                // beyond the end, which stops the loop.
                from = end + 3;
                std::smatch m;
                // Parts worded otherwise are not about a spin's two values and are passed over.
                if (!std::regex_match(part, m, claim))
                    continue;
                for (int s = 0; s < kSpinCount; ++s) {
                    if (kSpins[s].caption != m[1].str())
                        continue;
                    const std::int64_t now = sheet_.readSpin(static_cast<Spin>(s));
                    // For "AGILITE vaut 20, 21 au calcul" the spin must read 20 now and must have
                    // read 21 at the computation.
                    if (std::stoll(m[2]) == now && std::stoll(m[3]) == computed_->spins[s])
                        continue;
                    std::string said = name;
                    said += "\"" + part + "\": the spin reads ";
                    said += text(now);
                    said += ", computed with ";
                    said += text(computed_->spins[s]);
                    fail(said);
                }
            }
        }

        // The rules that hold after every action, whatever it was: the pool follows karma and
        // profession, and the message line shows one of the program's own sentences unless the
        // user typed there.
        void checkAlways()
        {
            const Profession p = sheet_.profession();
            if (p != Profession::None) {
                // Widened first: karma typed as 2147483647 is read unclamped, and adding the base
                // in 32 bits would overflow.
                const std::int64_t pool
                    = std::int64_t { sheet_.readSpin(Spin::Karma) } + ProfessionBase(p);
                if (sheet_.values.pointPool != pool)
                    fail("pool " + text(sheet_.values.pointPool) + ", karma plus base is "
                        + text(pool));
                // The record's pool must be right even when the user typed over the field; the
                // shown text is compared only when a rule wrote it last.
                if (!watcher_.poolByUser && sheet_.field(Field::PointPool) != text(pool))
                    fail("the pool field shows '" + sheet_.field(Field::PointPool) + "'");
            }
            if (!watcher_.messageByUser) {
                const std::string& m = sheet_.field(Field::Message);
                // Either a fixed sentence or one that ends in a figure. After kCannotExceed the
                // rest must be a number and nothing more.
                const bool own = m == kStartMessage || m == kNinjaRefused || m == kDrawCasteFirst
                    || m == kPointsLeft || m.starts_with("Vous avez réparti ")
                    || (m.starts_with(kCannotExceed)
                        && isNumberText(m.substr(kCannotExceed.size())));
                if (!own)
                    fail("the message line shows '" + m + "'");
            }
        }

        std::uint64_t seed_;
        std::mt19937_64 rng_;
        // Declared after rng_, whose address it takes when it is built.
        testing::SessionRandom random_;
        CharacterSheet sheet_ { SpinChange };
        Watcher watcher_;
        long step_ = 0;
        std::string action_;
        std::string failure_;
        // The inputs at the last completed computation, empty until there is one; goBack()
        // replaces it together with the sheet.
        std::optional<Inputs> computed_;
        std::vector<Kept> kept_; // the sheets before the latest actions
    };

    constexpr long kActionsPerSeed = 200000;

    TEST(RandomSession, KeepsTheSheetConsistent)
    {
        testing::PlaySeeds(
            [](std::uint64_t seed) {
                // Each seed gets a fresh session, so nothing carries over from one to the next.
                const std::string failure = Session(seed).play(kActionsPerSeed);
                EXPECT_TRUE(failure.empty()) << failure;
                // False makes PlaySeeds() stop, so the failure reported is that of the first seed
                // to fail.
                return failure.empty();
            },
            kActionsPerSeed, "actions");
    }

} // namespace
} // namespace feuille
