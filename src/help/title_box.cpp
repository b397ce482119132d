#include "help/title_box.hpp"

#include "presentation/banner.hpp"

namespace dw {

void drawTitleBox(Platform& pc) { drawBannerFrame(pc, versionLine); }

}  // namespace dw
