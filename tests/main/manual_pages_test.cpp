// The manual pages: they render without a single warning, and they describe what the
// programs really have: every option their help names, every field their JSON writes, and
// the version they print.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string game = DEALWISE_BINARY_DIR "/dealwise";
const std::string analyzer = DEALWISE_BINARY_DIR "/dealwise-analyze";

struct Page {
    std::string file;     // under man/ in the build tree, the version written in
    std::string program;  // the program it describes
};

const Page pages[] = {
    {"dealwise.6", game},
    {"dealwise-analyze.1", analyzer},
};

std::string sourceOf(const Page& page) {
    std::ifstream in(DEALWISE_BINARY_DIR "/man/" + page.file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool groffInstalled() { return runProgram({"sh", "-c", "command -v groff"}).status == 0; }

// A name as the page's source writes it: every hyphen a minus sign, as options are set.
std::string asSet(std::string name) {
    for (std::size_t at = name.find('-'); at != std::string::npos; at = name.find('-', at + 2)) name.replace(at, 1, "\\-");
    return name;
}

std::set<std::string> optionsIn(const std::string& help) {
    std::set<std::string> options;
    const std::regex option("(^|[ ,|\\[])(--?[a-z][a-z-]*)");
    for (auto m = std::sregex_iterator(help.begin(), help.end(), option); m != std::sregex_iterator(); ++m) {
        options.insert((*m)[2]);
    }
    return options;
}

TEST(ManualPages, RenderWithoutAWarning) {
    if (!groffInstalled()) GTEST_SKIP() << "groff is not installed (Debian's groff-base)";
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        // -ww: every warning groff knows; -z: the warnings alone, no page.
        const ProgramResult result =
            runProgram({"groff", "-man", "-ww", "-z", "-Tutf8", DEALWISE_BINARY_DIR "/man/" + page.file}, true);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
    }
}

TEST(ManualPages, DescribeEveryOptionTheHelpNames) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        const std::string source = sourceOf(page);
        ASSERT_FALSE(source.empty());
        const std::set<std::string> options = optionsIn(runProgram({page.program, "--help"}).output);
        EXPECT_GE(options.size(), 6u);
        for (const std::string& option : options) {
            // Set as an option, and not only as the start of a longer one.
            const std::regex set(std::regex_replace(asSet(option), std::regex("\\\\"), "\\\\") + "([^a-z\\\\]|$)");
            EXPECT_TRUE(std::regex_search(source, set)) << option;
        }
    }
}

TEST(ManualPages, TheAnalyzersPageNamesEveryFieldItsJsonWrites) {
    const std::string source = sourceOf(pages[1]);
    const std::string json =
        runProgram({analyzer, "--format=json", "Tc Ts Jd Qs Kh"}).output +
        runProgram({analyzer, "--ev", "--hold=HHHHH", "--format=json", "2c Qc Kc As Js"}).output +
        runProgram({analyzer, "--chart", "--format=json"}).output;
    const std::regex field("\"([A-Za-z]+)\": ");
    std::set<std::string> fields;
    for (auto m = std::sregex_iterator(json.begin(), json.end(), field); m != std::sregex_iterator(); ++m) {
        fields.insert((*m)[1]);
    }
    EXPECT_EQ(fields.size(), 37u) << json;
    const std::string help = runProgram({analyzer, "--help"}).output;
    for (const std::string& name : fields) {
        EXPECT_TRUE(std::regex_search(source, std::regex("\n\\.IR? " + name + "( |\n)"))) << name;
        EXPECT_NE(help.find(name), std::string::npos) << name << " in the help";
    }
}

TEST(ManualPages, CarryTheVersionTheProgramsPrint) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file);
        std::string version = runProgram({game, "--version"}).output;  // "dealwise 2.2.0\n", the licence
        version.resize(version.find('\n'));
        EXPECT_NE(sourceOf(page).find("\"" + version + "\""), std::string::npos);
    }
    EXPECT_TRUE(runProgram({analyzer, "--version"}).output.starts_with("dealwise-analyze 2.2.0\n"));
}

}  // namespace
}  // namespace dw::test
