// Files of hands named with --file: answered after the hand arguments, in the order given,
// "-" for standard input; a file that cannot be read is said and the rest still answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/terminal/temp_dir.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

const std::string pair =
    "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n";
const std::string quads = "9s 9h 9d 9c Kd  HHHHD  row 4  FourOfAKind  line 3 HHHHD  Four of a kind\n";
const std::string royal = "Ah Kh Qh Jh Th  HHHHH  row 1  RoyalFlush  line 1 HHHHH  A royal flush\n";

class HandFiles : public testing::Test {
protected:
    void SetUp() override {
        dir.write("a.txt", "Tc Ts Jd Qs Kh\n# a comment\n\n9s 9h 9d 9c Kd\n");
        dir.write("bad.txt", "Ah Kh Qh Jh Th\nTc Ts\n");
        std::filesystem::create_directory(dir / "folder");
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
};

TEST_F(HandFiles, AreAnsweredAfterTheArgumentsInTheOrderGiven) {
    const std::string a = path("a.txt");
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        const char* what;
    };
    const Case cases[] = {
        {{"--file", a}, "Ah Kh Qh Jh Th\n", pair + quads, "standard input is not read"},
        {{"--file=" + a, "--file", a}, "", pair + quads + pair + quads, "a file twice is answered twice"},
        {{"--file", a, "Ah Kh Qh Jh Th"}, "", royal + pair + quads, "the arguments first"},
        {{"--file", "-", "--file", a}, "Ah Kh Qh Jh Th\n", royal + pair + quads, "- is standard input"},
        {{"--file", a, "--file", "-"}, "Ah Kh Qh Jh Th\n", pair + quads + royal, "wherever it stands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const char*> args;
        for (const std::string& arg : c.args) args.push_back(arg.c_str());
        const Outcome r = run(args, c.input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(HandFiles, AnErrorNamesItsFileAndWhatCannotBeReadIsSaid) {
    const std::string a = path("a.txt");
    const std::string bad = path("bad.txt");
    const std::string missing = path("missing.txt");
    const std::string folder = path("folder");
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {{"--file", bad, "--file", a}, royal + pair + quads,
         "dealwise-analyze: " + bad + ": line 2: only 2 cards, a hand has five\n"},
        {{"--file", missing, "--file", a}, pair + quads,
         "dealwise-analyze: cannot read " + missing + ": No such file or directory\n"},
        {{"--file", folder, "--file", a}, pair + quads, "dealwise-analyze: cannot read " + folder + ": Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<const char*> args;
        for (const std::string& arg : c.args) args.push_back(arg.c_str());
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// The name of a file is outside text: on a terminal it is escaped, and in JSON it stays a
// valid string whatever bytes it holds.
TEST_F(HandFiles, AFileNameCannotDriveTheTerminalNorBreakTheJson) {
    const std::string name = "x\x1b]0;PWNED\x07\xff.txt";
    dir.write(name, "Tc Ts\n");
    const std::string file = path(name);
    const std::string shown = (dir.path() / "x\\x1b]0;PWNED\\x07\\xff.txt").string();
    const Outcome text = run({"--file", file.c_str()});
    EXPECT_EQ(text.err, "dealwise-analyze: " + shown + ": line 1: only 2 cards, a hand has five\n");
    // Controls as JSON escapes them, the byte that is no UTF-8 as the replacement character.
    const Outcome json = run({"--format=json", "--file", file.c_str()});
    EXPECT_EQ(json.out, "{\"error\": \"only 2 cards, a hand has five\", \"file\": \"" + dir.path().string() +
                            "/x\\u001b]0;PWNED\\u0007\xef\xbf\xbd.txt\", \"line\": 1, \"version\": 2}\n");
}

TEST_F(HandFiles, TheWholeMachineTakesNoFile) {
    const std::string a = path("a.txt");
    const Outcome r = run({"--game", "--file", a.c_str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "dealwise-analyze: --game analyses every deal and takes no hands (try --help)\n");
}

}  // namespace
}  // namespace dw::test
