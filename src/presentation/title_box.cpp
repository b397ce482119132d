#include "presentation/title_box.hpp"

#include "presentation/banner.hpp"
#include "version/program_version.hpp"

namespace dw {

namespace {

constexpr std::size_t insideWidth = 30;

}  // namespace

std::string shownVersionText() { return "Version " + std::string(shownVersion); }

std::string titleVersionLine() {
    // The odd column left over goes to the right, as on the PC's own box.
    std::string line = shownVersionText();
    const std::size_t left = line.size() < insideWidth ? (insideWidth - line.size()) / 2 : 0;
    line.insert(0, left, ' ');
    if (line.size() < insideWidth) line.append(insideWidth - line.size(), ' ');
    return line;
}

void drawTitleBox(Platform& pc) { drawBannerFrame(pc, titleVersionLine()); }

}  // namespace dw
