#pragma once

namespace ondavel {

class CatchFishIcon;
class ViewBase;

// Builds the icon bar of one room entry on the heads-up layer `hud`, with its origin at the screen's bottom-left,
// and returns it. The bar lives as long as the layer.
CatchFishIcon& placeIconBar(ViewBase& hud);

}  // namespace ondavel
