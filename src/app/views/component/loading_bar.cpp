/*
 * Reveals a picture of fixed size by redrawing a stencil instead of resizing the picture. The
 * constructor puts the picture into an inverted clipping node, and setPercent covers the part
 * still to come with a stencil rectangle. The constructor itself calls setPercent, so the stencil
 * and the bar's size must be set before that call.
 */
#include "app/views/component/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/draw_node.h"
#include "engine/ui/image_view.h"

namespace ondavel {
namespace {

constexpr Color4 kStencilColor{255, 255, 255, 255};
// Every stencil pixel that is drawn at all counts.
constexpr float kAlphaThreshold = 1.0F / 255;

}  // namespace

LoadingBar::LoadingBar(const LoadingBarParams& params) : _barSize(params.size) {
    require(!params.image.empty(), "LoadingBar: a bar needs an image");
    if (!params.background.empty()) {
        setBackgroundImage(params.background, params.backgroundCapInsets);
        if (params.backgroundSize) setSize(*params.backgroundSize);
    }
    auto clip = make<ClippingNode>();
    // Inverted, the clip hides what the stencil covers, so an empty stencil shows the whole bar.
    clip->setInverted(true);
    clip->setAlphaThreshold(kAlphaThreshold);
    _stencil = &clip->setStencil(make<DrawNode>());
    clip->setSize(_barSize);

    auto bar = make<ImageView>(params.image);
    bar->setName("imgBar");
    if (params.imageCapInsets) bar->setNineSlice(params.imageCapInsets);
    bar->setSize(_barSize);
    bar->setAnchor({0, 0});
    clip->add(std::move(bar));
    _clip = &add(std::move(clip));

    setPercent(0);
    setAnchor({0.5F, 0.5F});
    _clip->setPosition((size().width - _barSize.width) / 2, (size().height - _barSize.height) / 2);
}

void LoadingBar::setPercent(float percent) {
    _stencil->clear();
    // NaN is tested first because clamp's comparisons are false for it and would let it through.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0F, 100.0F);
    // On a bar 200 wide, 25 percent hides the 150 units from x = 50 on; at 100 percent the width
    // is 0 and nothing is drawn.
    const float from = _barSize.width * _percent / 100;
    const Rect hidden{from, 0, _barSize.width - from, _barSize.height};
    if (hidden.width > 0) _stencil->drawSolidRect(hidden, kStencilColor);
}

}  // namespace ondavel
