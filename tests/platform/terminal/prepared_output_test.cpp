#include "platform/terminal/prepared_output.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

// Only here: term.h defines macros with everyday names (columns, lines).
#include <curses.h>
#include <term.h>

namespace dw::test {
namespace {

std::string text(const PreparedOutput& out) { return {out.data(), out.size()}; }

// The terminal's description loaded as curses would load it, without a screen: vt100, whose
// sgr0 carries padding and which paces its output by XON/XOFF rather than by delays.
class PreparedOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        fd_ = open("/dev/null", O_WRONLY);
        ASSERT_GE(fd_, 0);
        int status = 0;
        ASSERT_EQ(setupterm("vt100", fd_, &status), OK) << "no vt100 in the terminal database";
    }
    void TearDown() override {
        if (cur_term != nullptr) del_curterm(cur_term);
        if (fd_ >= 0) close(fd_);
    }

private:
    int fd_ = -1;
};

TEST_F(PreparedOutputTest, PaddingIsRenderedAwayNotCopied) {
    struct Case {
        const char* sequence;
        std::string want;
    };
    const Case cases[] = {
        {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},
        {"\x1b[?1049l$<5*>\x1b[0m", "\x1b[?1049l\x1b[0m"},
        {"$<10>\x1b[?25h", "\x1b[?25h"},
        {"a$b", "a$b"},  // a dollar that opens no padding is text
        {"\x1b[m", "\x1b[m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        PreparedOutput out;
        out.appendTerminfo(c.sequence);
        EXPECT_EQ(text(out), c.want);
    }
}

TEST_F(PreparedOutputTest, TheTerminalsOwnEndOfColoursLosesItsPadding) {
    const char* sgr0 = tigetstr("sgr0");
    ASSERT_NE(sgr0, nullptr);
    ASSERT_NE(std::string(sgr0).find("$<"), std::string::npos) << "vt100's sgr0 was expected to carry padding";
    PreparedOutput out;
    out.appendTerminfo(sgr0);
    EXPECT_EQ(text(out), "\x1b[m\x0f");
}

TEST_F(PreparedOutputTest, StringsFollowOneAnotherAndMissingOnesAddNothing) {
    PreparedOutput out;
    out.appendTerminfo("\x1b[?1049l");
    out.appendTerminfo(nullptr);                        // a capability the terminal lacks
    out.appendTerminfo(reinterpret_cast<char*>(-1));    // a name that is no string capability
    out.appendTerminfo(tigetstr("rmcup"));              // vt100 has none
    out.appendTerminfo("\x1b[m$<2>");
    EXPECT_EQ(text(out), "\x1b[?1049l\x1b[m");
    out.reset();
    EXPECT_EQ(out.size(), 0U);
    out.appendTerminfo("\x1b[?25h");
    EXPECT_EQ(text(out), "\x1b[?25h");
}

TEST_F(PreparedOutputTest, WhatNoLongerFitsIsLeftOut) {
    const std::string longer(300, 'x');
    PreparedOutput out;
    out.appendTerminfo(longer.c_str());
    out.appendTerminfo("y");
    EXPECT_EQ(text(out), std::string(256, 'x'));
}

}  // namespace
}  // namespace dw::test
