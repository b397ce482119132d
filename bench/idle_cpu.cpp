// How much the game costs while it waits for a key: the real binary in a tmux pane of 80 x 25,
// left alone on each screen that waits, measured from /proc/<pid>: the processor time of all
// its threads, and how often its threads woke up (their voluntary context switches, one for
// every sleep that ended). The goal is at most 0.5% of one core on every screen that waits;
// the first credits page is animated and is shown for comparison only. With --coach the game
// is started with the coach, and also left alone at the hold prompt once P has put the
// coach's panel beside the correct play.
// Usage: bench_idle_cpu [--coach] [path/to/dealwise [seconds per screen]]
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/tmux_pane.hpp"

namespace {

constexpr double goalPercent = 0.5;

// User plus system time of a process and all its threads, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold blanks and parentheses; the fields follow its last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long userTicks = 0, systemTicks = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14) userTicks = std::stoull(field);
        if (number == 15) {
            systemTicks = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Wakeups {
    unsigned long long all = 0;   // every thread of the game
    unsigned long long main = 0;  // the game's own thread
};

unsigned long long voluntarySwitches(const std::string& statusPath) {
    std::ifstream in(statusPath);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("voluntary_ctxt_switches:")) return std::stoull(line.substr(line.find(':') + 1));
    }
    return 0;
}

Wakeups wakeups(pid_t pid) {
    Wakeups counted;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const unsigned long long switches = voluntarySwitches((task.path() / "status").string());
        counted.all += switches;
        if (task.path().filename() == std::to_string(pid)) counted.main = switches;
    }
    return counted;
}

struct Measurer {
    pid_t game;
    double seconds;
    bool withinGoal = true;

    // Prints the figures of one stretch left alone; a screen that waits must keep the goal.
    void measure(const char* where, bool waits = true) {
        const double cpuBefore = cpuSeconds(game);
        const Wakeups before = wakeups(game);
        const double start = dw::test::secondsNow();
        dw::test::pause(seconds);
        const double used = cpuSeconds(game) - cpuBefore;
        const Wakeups after = wakeups(game);
        const double elapsed = dw::test::secondsNow() - start;
        const double percent = 100 * used / elapsed;
        std::printf("%-34s %7.1f wake-ups/s (%6.1f of the game's thread)  %5.2f%% of one core%s\n", where,
                    static_cast<double>(after.all - before.all) / elapsed,
                    static_cast<double>(after.main - before.main) / elapsed, percent,
                    waits ? (percent <= goalPercent ? "" : "  OVER THE GOAL") : "  (animated)");
        std::fflush(stdout);
        if (waits && percent > goalPercent) withinGoal = false;
    }
};

std::string binaryBesideUs() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dealwise").string();
}

bool reached(const dw::test::TmuxPane& pane, const char* what, const std::function<bool()>& shown) {
    if (dw::test::TmuxPane::waitFor(shown, 30)) return true;
    std::fprintf(stderr, "bench_idle_cpu: %s never showed:\n%s", what, pane.snapshot().dump().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dw::test;
    const bool coach = argc > 1 && std::string_view(argv[1]) == "--coach";
    const int first = coach ? 2 : 1;
    const std::string binary = argc > first ? argv[first] : binaryBesideUs();
    const double seconds = argc > first + 1 ? std::atof(argv[first + 1]) : 10;
    if (!tmuxInstalled()) {
        std::fprintf(stderr, "bench_idle_cpu: needs tmux\n");
        return 2;
    }
    std::printf("each screen left alone for %.0f s; goal: at most %.1f%% of one core\n", seconds, goalPercent);
    TmuxPane pane(80, 25);
    const std::vector<std::string> arguments = coach ? std::vector<std::string>{"--coach"} : std::vector<std::string>{};
    pane.startGame(binary, "xterm-256color", "C.UTF-8", true, arguments);
    if (coach) std::printf("dealwise --coach\n");
    const pid_t game = pane.gamePid();
    if (game <= 0) return 2;
    Measurer measurer{game, seconds};
    auto showing = [&](std::string_view text) { return [&pane, text] { return pane.snapshot().contains(text); }; };
    auto pressAnyKeyShown = [&] { return pane.snapshot().text(23, 9, 25) == "Press any key to continue"; };

    if (!reached(pane, "the first credits page", pressAnyKeyShown)) return 2;
    measurer.measure("credits, first page:", false);
    pane.press("Space");
    if (!reached(pane, "the second credits page", showing("Press any key"))) return 2;
    pause(0.5);
    measurer.measure("credits, second page:");
    if (!walkToMainMenu(pane)) {
        std::fprintf(stderr, "bench_idle_cpu: the main menu never showed:\n%s", pane.snapshot().dump().c_str());
        return 2;
    }
    measurer.measure("main menu:");

    pane.press("Enter");
    if (!reached(pane, "the hold prompt", showing("Press the spacebar to play the hand"))) return 2;
    pause(1);  // past the short pause that follows the prompts
    measurer.measure("hold prompt (clock shown):");
    if (coach) {
        pane.press("p");
        if (!reached(pane, "the coach's panel", showing("Chart line"))) return 2;
        measurer.measure("hold prompt with the coach's panel:");
    }

    pane.press("Space");
    if (!reached(pane, "the deal prompt", showing("PRESS SPACEBAR TO DEAL"))) return 2;
    pause(1.5);  // past the pause before the prompt waits
    measurer.measure("after the hand (clock shown):");

    pane.press("Escape");
    if (!reached(pane, "the quit question", showing("QUIT VIDEO POKER ?"))) return 2;
    measurer.measure("quit question (clock shown):");

    pane.press("n");
    if (!reached(pane, "the options menu", showing("OPTIONS MENU"))) return 2;
    measurer.measure("options menu (clock shown):");

    pane.press("9");
    if (!reached(pane, "the question to go to the main menu", showing("GO TO MAIN MENU ?"))) return 2;
    pane.press("y");
    if (!walkToMainMenu(pane)) {  // by way of the credits again
        std::fprintf(stderr, "bench_idle_cpu: the main menu never showed again:\n%s", pane.snapshot().dump().c_str());
        return 2;
    }
    pane.press("3");
    if (!reached(pane, "the instructions' choice", showing("SELECT BY NUMBER  *"))) return 2;
    measurer.measure("instructions, choice:");
    pane.press("1");
    if (!reached(pane, "an instruction page", showing("Press any key to continue"))) return 2;
    measurer.measure("instructions, a page:");

    kill(game, SIGTERM);
    TmuxPane::waitFor([&] { return gameEnded(pane.snapshot()); }, 5);
    return measurer.withinGoal ? 0 : 1;
}
