// Start-up of the sheet against a bare one-label window, side by side on one X server: each probe
// is run as a whole process, in turn, and timed from spawn to its window mapped (the MapNotify
// the X server sends this driver) and to its exit at its first painted frame; its peak memory is
// the child's maximum resident set. Goals: mapped within 1.25x of the bare window, memory within
// 1.3x. Then where the sheet's time goes: the phases probe, run as often, tells the end of each
// phase after main; what comes before main (loading the program and its libraries) is the whole
// process's time less main's.
//
// The probes run on a private Xvfb and a private session bus, as on a desktop where no assistive
// tool runs (without a bus, Qt tries to launch one at every start, which takes as long as the
// rest). Run it pinned, as `taskset -c 0,1 bench_window_startup [runs]`: the X server and the bus
// inherit the pinning. With --profile FILE, the sheet's runs are recorded by `perf record` into
// FILE and nothing is timed. With --against DIR (another build's bench/window), that build's
// sheet and phases probes run in the same turns: a change measured against the code before it.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The X server and the bus this driver started; a failure ends them too, so that nothing of the
// run outlives it.
std::vector<pid_t> gServers;

void endServers()
{
    for (const pid_t pid : gServers) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    gServers.clear();
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench_window_startup: %s\n", what.c_str());
    endServers();
    std::exit(1);
}

// Starts `argv` with its standard error silenced and its standard output into `outFd` when given
// (>= 0). The pipes made here have no O_CLOEXEC: a child keeps the ends it is told of.
pid_t spawn(const std::vector<std::string>& argv, int outFd = -1)
{
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The probes' warnings would drown the figures.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail(argv[0] + ": " + std::strerror(spawned));
    return pid;
}

// The first line a child writes on `fd`, which it then closes on our side.
std::string firstLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    close(fd);
    return line;
}

// A private X server and session bus for the probes, ended with this object.
class Desktop {
public:
    Desktop()
    {
        int xfd[2];
        if (pipe(xfd) != 0)
            fail("pipe");
        gServers.push_back(spawn({ "Xvfb", "-displayfd", std::to_string(xfd[1]), "-screen", "0",
            "1280x1024x24", "-nolisten", "tcp" }));
        close(xfd[1]);
        const std::string display = firstLine(xfd[0]);
        if (display.empty())
            fail("Xvfb did not start");
        setenv("DISPLAY", (":" + display).c_str(), 1);

        int bfd[2];
        if (pipe(bfd) != 0)
            fail("pipe");
        gServers.push_back(
            spawn({ "dbus-daemon", "--session", "--nofork", "--print-address=1" }, bfd[1]));
        close(bfd[1]);
        const std::string address = firstLine(bfd[0]);
        if (address.empty())
            fail("dbus-daemon did not start");
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // Nothing of the caller's session: no screen reader's bus, no platform but X.
        unsetenv("AT_SPI_BUS_ADDRESS");
        unsetenv("QT_ACCESSIBILITY");
        unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        unsetenv("QT_QPA_PLATFORMTHEME");
        setenv("QT_QPA_PLATFORM", "xcb", 1);

        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("no connection to Xvfb");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Desktop()
    {
        xcb_disconnect(connection_);
        endServers();
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Whether a top-level window was mapped since the last call.
    bool mapped()
    {
        bool seen = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root_)
                seen = true;
            std::free(event);
        }
        return seen;
    }
    int fd() const { return xcb_get_file_descriptor(connection_); }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

struct Run {
    double mappedMs; // spawn to the window mapped
    double exitMs; // spawn to the exit at the first painted frame
    long maxRssKiB;
};

// Runs the probe; what it prints on its standard output goes to `out` when asked (a few lines,
// which the pipe holds until the probe has ended).
Run runOnce(Desktop& desktop, const std::vector<std::string>& argv, std::string* out = nullptr)
{
    int pipeFds[2] = { -1, -1 };
    if (out && pipe(pipeFds) != 0)
        fail("pipe");
    desktop.mapped(); // what the last probe's end left
    const auto start = Clock::now();
    const pid_t pid = spawn(argv, out ? pipeFds[1] : -1);
    if (out)
        close(pipeFds[1]);
    Run run { -1, -1, 0 };
    for (;;) {
        if (run.mappedMs < 0 && desktop.mapped())
            run.mappedMs = msSince(start);
        int status = 0;
        rusage usage {};
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            run.exitMs = msSince(start);
            run.maxRssKiB = usage.ru_maxrss;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                fail(argv[0] + " failed");
            break;
        }
        pollfd x { desktop.fd(), POLLIN, 0 };
        poll(&x, 1, 1);
    }
    if (run.mappedMs < 0 && desktop.mapped())
        run.mappedMs = run.exitMs; // mapped as it ended: the event came after its exit
    if (run.mappedMs < 0 && !out)
        fail(argv[0] + " mapped no window");
    if (out) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            out->append(buffer, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }
    return run;
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One sheet's phases, each phase's length over the runs.
struct Phases {
    std::vector<std::string> names;
    std::vector<std::vector<double>> lengths;
    std::vector<double> outside; // before main, and the exit

    void add(const std::string& out, double wholeMs)
    {
        std::istringstream lines(out);
        double previous = 0, at = 0;
        std::string phase;
        for (std::size_t p = 0; lines >> at && std::getline(lines >> std::ws, phase); ++p) {
            if (names.size() <= p) {
                names.push_back(phase);
                lengths.emplace_back();
            }
            lengths[p].push_back(at - previous);
            previous = at;
        }
        outside.push_back(wholeMs - previous);
    }

    void print() const
    {
        const double before = median(outside);
        double sum = before;
        for (const auto& l : lengths)
            sum += median(l);
        std::printf("  %-28s %7.2f ms  %4.1f %%\n", "before main, and the exit", before,
            100 * before / sum);
        for (std::size_t p = 0; p < names.size(); ++p)
            std::printf("  %-28s %7.2f ms  %4.1f %%\n", names[p].c_str(), median(lengths[p]),
                100 * median(lengths[p]) / sum);
        std::printf("  %-28s %7.2f ms\n", "sum of the medians", sum);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    int runs = 41;
    const char* profile = nullptr;
    // Another build's bench/window directory, whose sheet and phases probes run in the same
    // turns as this build's: a change measured against the code before it, side by side.
    std::vector<std::string> against;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc)
            profile = argv[++i];
        else if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc)
            against.emplace_back(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    Desktop desktop;
    constexpr int kWarmUp = 3;

    if (profile) {
        // One perf recording over every run, its children followed (perf record's default).
        std::string loop
            = "for i in $(seq " + std::to_string(runs) + "); do " SHEET_PROBE " 2>/dev/null; done";
        const Run r = runOnce(desktop,
            { "perf", "record", "-q", "-F", "4000", "--call-graph", "dwarf,32768", "-o", profile,
                "--", "sh", "-c", loop },
            nullptr);
        std::printf("%d runs of the sheet recorded in %s (%.0f ms)\n", runs, profile, r.exitMs);
        return 0;
    }

    // The bare window, this build's sheet, then the other builds' sheets, in turn.
    std::vector<std::string> probes { BARE_PROBE, SHEET_PROBE };
    std::vector<std::string> labels { "bare one-label window", "the sheet (TFeuille)" };
    std::vector<std::string> phaseProbes { PHASES_PROBE };
    for (const std::string& dir : against) {
        probes.push_back(dir + "/sheet_probe");
        labels.emplace_back("the other build's sheet");
        phaseProbes.push_back(dir + "/phases_probe");
    }
    const std::size_t n = probes.size();
    std::vector<std::vector<double>> mapped(n), painted(n);
    std::vector<std::vector<long>> rss(n);
    for (int i = 0; i < kWarmUp + runs; ++i) {
        for (std::size_t p = 0; p < n; ++p) {
            const Run r = runOnce(desktop, { probes[p] });
            if (i >= kWarmUp) {
                mapped[p].push_back(r.mappedMs);
                painted[p].push_back(r.exitMs);
                rss[p].push_back(r.maxRssKiB);
            }
        }
    }
    std::printf("Start-up, whole process, median of %d runs each, in turn, on Xvfb\n", runs);
    for (const std::string& dir : against)
        std::printf("  the other build: %s\n", dir.c_str());
    std::printf("  %-24s %12s %14s %14s\n", "", "mapped", "first frame", "max RSS");
    for (std::size_t p = 0; p < n; ++p)
        std::printf("  %-24s %9.1f ms %11.1f ms %10ld KiB\n", labels[p].c_str(), median(mapped[p]),
            median(painted[p]), median(rss[p]));
    for (std::size_t p = 1; p < n; ++p) {
        const double mappedRatio = median(mapped[p]) / median(mapped[0]);
        const double memoryRatio
            = static_cast<double>(median(rss[p])) / static_cast<double>(median(rss[0]));
        if (p > 1)
            std::printf("  %s:\n", labels[p].c_str());
        std::printf("  mapped ratio       %.2fx (goal <= 1.25x: %s)\n", mappedRatio,
            mappedRatio <= 1.25 ? "met" : "NOT MET");
        std::printf("  first frame ratio  %.2fx\n", median(painted[p]) / median(painted[0]));
        std::printf("  memory ratio       %.2fx (goal <= 1.30x: %s)\n", memoryRatio,
            memoryRatio <= 1.30 ? "met" : "NOT MET");
    }

    // Each phase's share: the median of its length over the runs.
    std::vector<Phases> phases(phaseProbes.size());
    for (int i = 0; i < kWarmUp + runs; ++i) {
        for (std::size_t p = 0; p < phaseProbes.size(); ++p) {
            std::string out;
            const Run whole = runOnce(desktop, { phaseProbes[p] }, &out);
            if (i >= kWarmUp)
                phases[p].add(out, whole.exitMs);
        }
    }
    for (std::size_t p = 0; p < phases.size(); ++p) {
        std::printf("Where %s's start-up goes, median of %d runs (Xvfb)\n",
            p == 0 ? "the sheet" : labels[p + 1].c_str(), runs);
        phases[p].print();
    }
    return 0;
}
