#pragma once

namespace ondavel {

class ImageView;

// Scales a prize icon in its proportions: one wider than high to `wide` px across, any other to `tall` px high.
void fitCrazyIcon(ImageView& icon, float wide, float tall);

}  // namespace ondavel
