// What the package ships besides the programs, checked by the tools that read it: the menu
// entry, the AppStream metadata, the changelog and copyright Debian asks for, and the bash
// completion of both programs.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string game = DEALWISE_BINARY_DIR "/dealwise";
const std::string analyzer = DEALWISE_BINARY_DIR "/dealwise-analyze";
const std::string packaging = DEALWISE_SOURCE_DIR "/packaging";

std::string contentsOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool installed(const std::string& command) { return runProgram({"sh", "-c", "command -v " + command}).status == 0; }

TEST(PackageFiles, TheMenuEntryOpensTheGameInATerminal) {
    const std::string entry = contentsOf(packaging + "/dealwise.desktop");
    for (const char* line : {"\nExec=dealwise\n", "\nTerminal=true\n", "\nCategories=Game;CardGame;\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    if (!installed("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
    const ProgramResult checked = runProgram({"desktop-file-validate", packaging + "/dealwise.desktop"}, true);
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.output, "");
}

TEST(PackageFiles, TheAppStreamMetadataIsValidAndNamesTheVersion) {
    const std::string file = packaging + "/org.example.dealwise.metainfo.xml";
    std::string version = runProgram({game, "--version"}).output;  // "dealwise 2.2.0", the licence
    version = version.substr(9, version.find('\n') - 9);
    EXPECT_NE(contentsOf(file).find("<release version=\"" + version + "\""), std::string::npos);
    if (!installed("appstreamcli")) GTEST_SKIP() << "appstreamcli is not installed";
    const ProgramResult checked = runProgram({"appstreamcli", "validate", "--no-net", "--pedantic", file}, true);
    EXPECT_EQ(checked.status, 0) << checked.output;
}

// The newest entry is the version the programs print, signed as Debian's changelog format
// asks ("-- name <address>  RFC 2822 date").
TEST(PackageFiles, TheChangelogsNewestEntryIsTheProgramsVersion) {
    const std::string changelog = contentsOf(packaging + "/debian/changelog");
    const std::string version = runProgram({game, "--version"}).output;
    EXPECT_TRUE(changelog.starts_with("dealwise (" + version.substr(9, version.find('\n') - 9) + ") unstable; "))
        << changelog.substr(0, 80);
    const std::regex signature(R"(\n -- [^<\n]+ <[^@>\s]+@[^>\s]+>  [A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d [+-]\d{4}\n)");
    EXPECT_TRUE(std::regex_search(changelog, signature));
}

// The machine-readable copyright holds the licence word for word: each line one blank in,
// a blank line as " .".
TEST(PackageFiles, TheCopyrightFileHoldsTheLicenceWordForWord) {
    std::istringstream copyright(contentsOf(DEALWISE_BINARY_DIR "/copyright"));
    std::string line;
    std::getline(copyright, line);
    EXPECT_EQ(line, "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    std::string holder;
    std::string terms;
    bool inLicence = false;
    while (std::getline(copyright, line)) {
        if (line.starts_with("Copyright: ")) holder = line.substr(11);
        if (inLicence) terms += (line == " ." ? "" : line.substr(1)) + "\n";
        if (line == "License: Expat") inLicence = true;
    }
    const std::string licence = contentsOf(DEALWISE_SOURCE_DIR "/LICENSE");
    EXPECT_NE(licence.find("Copyright (c) " + holder + "\n"), std::string::npos) << holder;
    ASSERT_FALSE(terms.empty());
    EXPECT_TRUE(licence.ends_with(terms)) << terms;
}

// What bash offers after the words typed, with the programs of this build first on PATH.
std::vector<std::string> completions(const std::string& line) {
    const std::string script =
        "source /usr/share/bash-completion/bash_completion\n"
        "source \"$0\"\n"
        "read -ra COMP_WORDS <<< \"$1\"\n"
        "[[ $1 == *' ' ]] && COMP_WORDS+=('')\n"
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$1; COMP_POINT=${#1}\n"
        "_dealwise \"${COMP_WORDS[0]}\" \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\" | sort\n";
    const ProgramResult result = runProgram({"env", "PATH=" DEALWISE_BINARY_DIR ":/usr/bin:/bin", "bash", "-c", script,
                                             packaging + "/bash-completion/dealwise", line});
    std::vector<std::string> words;
    std::istringstream out(result.output);
    for (std::string word; std::getline(out, word);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

TEST(PackageFiles, BashCompletesTheOptionsEachProgramHasAndTheirValues) {
    if (!installed("bash") || !std::ifstream("/usr/share/bash-completion/bash_completion")) {
        GTEST_SKIP() << "bash-completion is not installed";
    }
    struct Case {
        std::string line;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"dealwise --p", {"--progress"}},
        {"dealwise --no", {"--no-record"}},
        {"dealwise --format ", {"json", "text"}},
        {"dealwise-analyze --f", {"--file", "--format"}},
        {"dealwise-analyze --format ", {"json", "text", "tsv"}},
        {"dealwise-analyze --format=t", {"text", "tsv"}},
        {"dealwise-analyze --hold ", {}},
        {"dealwise-analyze --machine ", {"af85", "bp85", "bpd96", "db107", "ddb96", "fpdw", "job85", "job96", "jp",
                                         "nsud", "tdb97", "tob65"}},
        {"dealwise-analyze --machine=j", {"job85", "job96", "jp"}},
        {"dealwise-analyze --m", {"--machine", "--machines"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(completions(c.line), c.want);
    }
    // Every option in either program's help is offered, and every format offered is taken.
    for (const std::string& program : {std::string("dealwise"), std::string("dealwise-analyze")}) {
        SCOPED_TRACE(program);
        const std::vector<std::string> offered = completions(program + " --");
        const std::string help = runProgram({DEALWISE_BINARY_DIR "/" + program, "--help"}).output;
        std::size_t listed = 0;
        const std::regex option("\n  (?:-[a-z], )?(--[a-z][a-z-]*)");
        for (auto m = std::sregex_iterator(help.begin(), help.end(), option); m != std::sregex_iterator(); ++m) {
            ++listed;
            EXPECT_NE(std::find(offered.begin(), offered.end(), (*m)[1].str()), offered.end()) << (*m)[1];
        }
        EXPECT_EQ(offered.size(), listed);
        for (const std::string& format : completions(program + " --format ")) {
            const std::vector<std::string> command =
                program == "dealwise" ? std::vector<std::string>{game, "--progress", "--format", format, "--help"}
                                      : std::vector<std::string>{analyzer, "--format", format, "Tc Ts Jd Qs Kh"};
            EXPECT_EQ(runProgram(command).status, 0) << format;
        }
    }
}

}  // namespace
}  // namespace dw::test
