// ./run as a script uses it: what it builds says so on standard error, and standard output is
// the game's alone, so that ./run --progress --format=json can go into a pipe. The script
// runs from a copy of itself, with a cmake in front of the real one that says what a build
// says and leaves the real game where the build would.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/terminal/temp_dir.hpp"
#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";

void writeScript(const TempDir& dir, const std::string& name, const std::string& text) {
    dir.write(name, "#!/bin/sh\n" + text);
    ASSERT_EQ(chmod((dir / name).c_str(), 0755), 0);
}

TEST(RunScript, TheBuildTalksOnStandardErrorAndTheGameAloneOnStandardOutput) {
    TempDir dir;
    fs::create_directories(dir / "tree/scripts");
    fs::create_directories(dir / "bin");
    fs::copy_file(DEALWISE_SOURCE_DIR "/run", dir / "tree/run");
    fs::copy_file(DEALWISE_SOURCE_DIR "/scripts/ensure_packages.sh", dir / "tree/scripts/ensure_packages.sh");
    // Every package there, whatever this machine has.
    writeScript(dir, "bin/dpkg-query", "printf 'install ok installed'\n");
    // Configuring and building talk on standard output, as cmake and ninja do.
    writeScript(dir, "bin/cmake",
                "if [ \"$1\" = --build ]; then\n"
                "  echo '[1/1] Linking CXX executable dealwise'\n"
                "  ln -sf '" + binary + "' \"$2/dealwise\"\n"
                "else\n"
                "  echo '-- Configuring done'\n"
                "  mkdir -p build/release && : > build/release/build.ninja\n"
                "fi\n");
    const std::string path = "PATH=" + (dir / "bin").string() + ":/usr/bin:/bin";
    const std::string run = (dir / "tree/run").string();

    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        const ProgramResult out = runProgram({"env", path, "sh", "-c", "exec \"$0\" \"$1\" 2>/dev/null", run, option});
        const ProgramResult err = runProgram({"env", path, "sh", "-c", "exec \"$0\" \"$1\" 2>&1 >/dev/null", run, option});
        EXPECT_EQ(out.status, 0);
        EXPECT_EQ(out.output, runProgram({binary, option}).output);
        EXPECT_NE(err.output.find("[1/1] Linking CXX executable dealwise"), std::string::npos) << err.output;
    }
    // The first run configured the build, and said so on standard error too.
    fs::remove(dir / "tree/build/release/build.ninja");
    const ProgramResult err = runProgram({"env", path, "sh", "-c", "exec \"$0\" --version 2>&1 >/dev/null", run});
    EXPECT_NE(err.output.find("Configuring the build in build/release"), std::string::npos) << err.output;
}

}  // namespace
}  // namespace dw::test
