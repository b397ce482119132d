#include "command_line/standard_requests.hpp"

#include <cerrno>
#include <cstring>

#include "text/terminal_text.hpp"
#include "version/program_version.hpp"

namespace dw {

std::string usageErrorLine(std::string_view program, std::string_view mistake) {
    return std::string(program) + ": " + escapeControls(mistake) + " (try --help)\n";
}

std::string versionText(std::string_view program) {
    return std::string(program) + " " + std::string(programVersion) + "\n"
           "Copyright (c) " DEALWISE_COPYRIGHT "\n"
           "MIT licence: free to use, change and share, with no warranty.\n";
}

int printInformation(std::string_view program, std::string_view text, std::string_view what, std::FILE* out,
                     std::FILE* err) {
    if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0) return 0;
    const std::string reason = std::strerror(errno);
    std::fprintf(err, "%.*s: cannot write the %.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(what.size()), what.data(), reason.c_str());
    return 1;
}

std::optional<int> answerStandardRequests(const CommandLine& line, std::string_view program,
                                          const std::function<std::string()>& helpText, std::FILE* out,
                                          std::FILE* err) {
    switch (line.request) {
        case CommandLine::Request::Help:
            return printInformation(program, helpText(), "help", out, err);
        case CommandLine::Request::Version:
            return printInformation(program, versionText(program), "version", out, err);
        case CommandLine::Request::Run:
            break;
    }
    if (line.error.empty()) return std::nullopt;
    std::fputs(usageErrorLine(program, line.error).c_str(), err);
    return exitUsage;
}

}  // namespace dw
