#include "support/progress_peak.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace dw::test {

namespace {

// The least a pipe holds: a page.
constexpr int smallestPipe = 4096;

}  // namespace

long peakKiBOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

void writeRecordOfSessions(const std::filesystem::path& folder, int sessions, int handsPerSession) {
    std::filesystem::create_directories(folder);
    for (int session = 0; session < sessions; ++session) {
        char name[64];
        std::snprintf(name, sizeof name, "game-%05d", session);
        std::string text = "dealwise-record 1\n";
        for (int hand = 0; hand < handsPerSession; ++hand) {
            // Four games a day from 2025-03-01 on, a hand a second.
            const time_t second = 1740787200 + static_cast<time_t>(session) * 21600 + hand;
            tm utc{};
            gmtime_r(&second, &utc);
            char time[32];
            std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
            text += std::string(time) + "\t" + name +
                    "\tfresh\t6d 5c Jh 5d 2s\tDDDDD\twrong\tDHDHD\t39\t9\tDHDHD\t0.850000\n";
        }
        std::ofstream(folder / (std::string(name) + ".hands"), std::ios::binary) << text;
    }
}

void writeOneLineFile(const std::filesystem::path& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, bytes);
}

ProgressPeak progressPeak(const std::string& program, const std::filesystem::path& stateHome) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    fcntl(output[0], F_SETPIPE_SZ, smallestPipe);

    std::vector<std::string> environment;
    std::string sanitizerOptions = "ASAN_OPTIONS=";
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.starts_with("XDG_STATE_HOME=")) continue;
        if (variable.starts_with(sanitizerOptions)) {
            sanitizerOptions = std::string(variable) + ":";
            continue;
        }
        environment.emplace_back(variable);
    }
    environment.push_back("XDG_STATE_HOME=" + stateHome.string());
    // The address sanitizer holds freed memory back (its quarantine, 256 MiB) to catch a use
    // after free: memory the program gave back would count as held.
    environment.push_back(sanitizerOptions + "quarantine_size_mb=0");
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string progress = "--progress", json = "--format=json", path = program;
    char* argv[] = {path.data(), progress.data(), json.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    ProgressPeak peak;
    if (spawned != 0) {
        close(output[0]);
        return peak;
    }
    char buffer[65536];
    ssize_t got = read(output[0], buffer, 1);
    if (got > 0) {
        peak.peakKiB = peakKiBOf(pid);
        peak.outputBytes = 1;
        while ((got = read(output[0], buffer, sizeof buffer)) > 0) peak.outputBytes += static_cast<std::size_t>(got);
    }
    close(output[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    peak.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return peak;
}

}  // namespace dw::test
