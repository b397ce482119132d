// dealwise-analyze: what should I hold? The chart's advice for hands given on the command
// line or piped in, one answer line per hand.
#include <cstdio>

#include "tools/analyze_cli.hpp"

int main(int argc, char** argv) {
    return dw::tools::analyzeMain(argc, argv, stdin, stdout, stderr);
}
