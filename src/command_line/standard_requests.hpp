#pragma once
// What every DEALWISE program does with its command line before its own work: print the help
// or the version, or say what is wrong with the line, all in the same words.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "command_line/option_table.hpp"

namespace dw {

inline constexpr int exitUsage = 2;  // the command line was wrong

// "dealwise: unknown option "--x" (try --help)" with its line end. The mistake quotes the
// arguments, so what they hold is escaped: it must not drive the terminal it is shown on.
std::string usageErrorLine(std::string_view program, std::string_view mistake);

// "dealwise 2.2.0", then the copyright and the licence, each line ended.
std::string versionText(std::string_view program);

// The help or the version on out. Written to a full disk or a pipe that was closed, it did
// not arrive, and whoever asked for it must hear so: 1 and why on err; otherwise 0.
int printInformation(std::string_view program, std::string_view text, std::string_view what, std::FILE* out,
                     std::FILE* err);

// The exit status when the line asked for the help or the version (printed on out), or held
// a mistake (said on err); nothing when the program is to run.
std::optional<int> answerStandardRequests(const CommandLine& line, std::string_view program,
                                          const std::function<std::string()>& helpText, std::FILE* out,
                                          std::FILE* err);

}  // namespace dw
