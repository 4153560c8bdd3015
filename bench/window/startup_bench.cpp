// Start-up of the sheet against a bare one-label window: each probe is run as a whole process,
// in turn, and timed from spawn to exit at its first painted frame; its peak memory is the
// child's maximum resident set. Goals: time at most 2.0x, memory at most 1.3x the bare window.
// Then where the sheet's time goes: the phases probe, run as often, tells the end of each phase
// after main; what comes before main (loading the program and its libraries) is the whole
// process's time less main's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double ms;
    long maxRssKiB;
};

// Runs the probe; what it prints on its standard output goes to `out` when asked.
Run runOnce(const char* path, std::string* out = nullptr)
{
    int pipeFds[2] = { -1, -1 };
    if (out && pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = { const_cast<char*>(path), nullptr };
    // The probes' warnings (the offscreen platform's, mostly) would drown the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (out) {
        posix_spawn_file_actions_adddup2(&quiet, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&quiet, pipeFds[0]);
    }
    const int spawned = posix_spawn(&pid, path, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::perror(path);
        std::exit(1);
    }
    if (out) {
        close(pipeFds[1]);
        char buffer[4096];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            out->append(buffer, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", path);
        std::exit(1);
    }
    return { std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss };
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    constexpr int kWarmUp = 3;
    constexpr int kRuns = 41;
    const char* probes[2] = { BARE_PROBE, SHEET_PROBE };
    std::vector<double> ms[2];
    std::vector<long> rss[2];
    for (int i = 0; i < kWarmUp + kRuns; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Run r = runOnce(probes[p]);
            if (i >= kWarmUp) {
                ms[p].push_back(r.ms);
                rss[p].push_back(r.maxRssKiB);
            }
        }
    }
    const double bareMs = median(ms[0]), sheetMs = median(ms[1]);
    const long bareRss = median(rss[0]), sheetRss = median(rss[1]);
    std::printf(
        "Start-up to the first painted frame, whole process, median of %d runs each (offscreen)\n",
        kRuns);
    std::printf("  bare one-label window: %7.1f ms   max RSS %6ld KiB\n", bareMs, bareRss);
    std::printf("  the sheet (TFeuille):  %7.1f ms   max RSS %6ld KiB\n", sheetMs, sheetRss);
    std::printf("  time ratio   %.2fx (goal <= 2.00x)\n", sheetMs / bareMs);
    std::printf("  memory ratio %.2fx (goal <= 1.30x)\n",
        static_cast<double>(sheetRss) / static_cast<double>(bareRss));

    // Each phase's share: the median of its length over the runs.
    std::vector<std::string> phases;
    std::vector<std::vector<double>> lengths;
    std::vector<double> beforeMain;
    for (int i = 0; i < kWarmUp + kRuns; ++i) {
        std::string out;
        const Run whole = runOnce(PHASES_PROBE, &out);
        if (i < kWarmUp)
            continue;
        std::istringstream lines(out);
        double previous = 0, at = 0;
        std::string phase;
        for (std::size_t p = 0; lines >> at && std::getline(lines >> std::ws, phase); ++p) {
            if (phases.size() <= p) {
                phases.push_back(phase);
                lengths.emplace_back();
            }
            lengths[p].push_back(at - previous);
            previous = at;
        }
        beforeMain.push_back(whole.ms - previous);
    }
    const double total = median(beforeMain);
    double sum = total;
    for (const auto& l : lengths)
        sum += median(l);
    std::printf("Where the sheet's start-up goes, median of %d runs (offscreen)\n", kRuns);
    std::printf(
        "  %-28s %7.2f ms  %4.1f %%\n", "before main, and the exit", total, 100 * total / sum);
    for (std::size_t p = 0; p < phases.size(); ++p)
        std::printf("  %-28s %7.2f ms  %4.1f %%\n", phases[p].c_str(), median(lengths[p]),
            100 * median(lengths[p]) / sum);
    return 0;
}
