/*
 * Builds the shared parts of a loading display as children of a given view and keeps plain
 * pointers to those it needs later. The nodes belong to the view, so this object must not be used
 * once they are gone. After construction only setPercent changes the display: it fills the bar
 * first, then places the spark by the bar's own value.
 */
#include "app/views/component/loading_screen.h"

#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"

namespace ondavel {
namespace {

// A frame of a loaded atlas, else an image file under "ui/".
bool pictureExists(std::string_view name) {
    return engine().frames().find(name) != nullptr || engine().files().exists(resPath::getUIImage(name));
}

}  // namespace

// The bar's height is measured from the middle of the design screen: a design height of 576 gives
// -288 + 50 = -238.
LoadingScreen::LoadingScreen(Node& view, const LoadingScreenLook& look)
    : _barSize(look.barSize), _barY(-engine().designSize().height / 2 + BAR_BOTTOM) {
    auto& background = view.add(WidgetFactory::image({.image = resPath::getUIImage(BACKGROUND)}));
    background.setName("imgBg");
    background.setAnchor({0.5F, 0.5F});
    _background = &background;

    auto& logo = view.add(
        WidgetFactory::image({.image = pictureExists(LOGO) ? LOGO : LOGO_FALLBACK, .widget = {.touch = false}}));
    logo.setName("imgLogo");
    logo.setAnchor({0.5F, 0.5F});
    logo.setPosition(0, LOGO_Y);

    auto& barBg = view.add(make<NineSlice>(look.barBg, look.barBgCapInsets));
    barBg.setName("imgBarBg");
    barBg.setSize(look.barBgSize);
    barBg.setAnchor({0.5F, 0.5F});
    barBg.setPosition(0, _barY);

    auto& bar = view.add(make<ProgressBar>(look.bar));
    bar.setName(std::string(look.barName));
    bar.setNineSlice(look.barCapInsets);
    bar.setSize(look.barSize);
    bar.setAnchor({0.5F, 0.5F});
    // Frame and bar share one centre, so a 640 x 28 frame around a 632 x 20 bar leaves a rim of 4
    // on every side.
    bar.setPosition(0, _barY);
    bar.setPercent(0);
    _bar = &bar;

    auto& spark = bar.add(make<ParticleSystem>(resPath::getParticle(SPARK)));
    spark.setName("spark");
    spark.setPosition(0, look.barSize.height / 2);
    _spark = &spark;
}

void LoadingScreen::setPercent(float percent) {
    _bar->setPercent(percent);
    // Reads the value back from the bar so that fill and spark agree. The spark is the bar's
    // child, so x counts from the bar's left edge: 50 percent of 632 gives 316.
    _spark->setPosition(_bar->percent() * _barSize.width / 100, _barSize.height / 2);
}

}  // namespace ondavel
