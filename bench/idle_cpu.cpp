// How much processor the game uses while it waits for a key: the real binary in a tmux pane
// of 80 x 25, left alone for ten seconds at the main menu and ten at the hold prompt of a
// dealt hand (which also keeps the clock up to date), measured from /proc/<pid>/stat over
// all of its threads. With --coach the game is started with the coach, and also left alone
// at the hold prompt once P has put the coach's panel beside the correct play.
// The goal is at most 2% of one core. Usage: bench_idle_cpu [--coach] [path/to/dealwise]
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/tmux_pane.hpp"

namespace {

constexpr double idleSeconds = 10;
constexpr double goalPercent = 2;

// User plus system time of a process, in seconds.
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

// Prints the figure of one idle stretch; false when it is over the goal.
bool measureIdle(pid_t pid, const char* where) {
    const double before = cpuSeconds(pid);
    const double start = dw::test::secondsNow();
    dw::test::pause(idleSeconds);
    const double used = cpuSeconds(pid) - before;
    const double elapsed = dw::test::secondsNow() - start;
    const double percent = 100 * used / elapsed;
    std::printf("%-28s %.3f CPU seconds in %.1f s = %.2f%% of one core (goal: at most %.0f%%)\n", where, used,
                elapsed, percent, goalPercent);
    return percent <= goalPercent;
}

std::string binaryBesideUs() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dealwise").string();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dw::test;
    bool coach = false;
    std::string binary = binaryBesideUs();
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--coach") coach = true;
        else binary = argv[i];
    }
    if (!tmuxInstalled()) {
        std::fprintf(stderr, "bench_idle_cpu: needs tmux\n");
        return 2;
    }
    TmuxPane pane(80, 25);
    const std::vector<std::string> arguments = coach ? std::vector<std::string>{"--coach"} : std::vector<std::string>{};
    pane.startGame(binary, "xterm-256color", "C.UTF-8", true, arguments);
    if (coach) std::printf("dealwise --coach\n");
    if (!walkToMainMenu(pane)) {
        std::fprintf(stderr, "bench_idle_cpu: the main menu never showed:\n%s", pane.snapshot().dump().c_str());
        return 2;
    }
    const pid_t game = pane.gamePid();
    bool withinGoal = measureIdle(game, "main menu:");

    pane.press("Enter");
    if (!TmuxPane::waitFor([&] { return pane.snapshot().contains("Press the spacebar to play the hand"); }, 10)) {
        std::fprintf(stderr, "bench_idle_cpu: no hand was dealt:\n%s", pane.snapshot().dump().c_str());
        return 2;
    }
    pause(1);  // past the short pause that follows the prompts
    withinGoal = measureIdle(game, "hold prompt (clock shown):") && withinGoal;

    if (coach) {
        pane.press("p");
        if (!TmuxPane::waitFor([&] { return pane.snapshot().contains("CHART"); }, 10)) {
            std::fprintf(stderr, "bench_idle_cpu: P brought no coach's panel:\n%s", pane.snapshot().dump().c_str());
            return 2;
        }
        pause(1);
        withinGoal = measureIdle(game, "hold prompt, coach's panel:") && withinGoal;
    }

    kill(game, SIGTERM);
    TmuxPane::waitFor([&] { return gameEnded(pane.snapshot()); }, 5);
    return withinGoal ? 0 : 1;
}
