#include "app/views/component/loading_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "config/loading_tip.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

std::string outlined(const std::string& text) {
    return fmt::format("<font outline=#000000,1 >{}</font>", text);
}

// A frame of a loaded atlas, else an image file under "ui/".
bool pictureExists(std::string_view name) {
    return engine().frames().find(name) != nullptr || engine().files().exists(resPath::getUIImage(name));
}

}  // namespace

LoadingView::LoadingView() {
    const Size screen = engine().designSize();
    const float barY = -screen.height / 2 + BAR_BOTTOM;

    auto& background = add(WidgetFactory::image({.image = resPath::getUIImage(BACKGROUND)}));
    background.setName("imgBg");
    background.setAnchor({0.5F, 0.5F});

    auto& logo =
        add(WidgetFactory::image({.image = pictureExists(LOGO) ? LOGO : LOGO_FALLBACK, .widget = {.touch = false}}));
    logo.setName("imgLogo");
    logo.setAnchor({0.5F, 0.5F});
    logo.setPosition(0, LOGO_Y);

    auto& barBg = add(make<NineSlice>(BAR_BG, BAR_BG_CAP_INSETS));
    barBg.setName("imgBarBg");
    barBg.setSize(BAR_BG_SIZE);
    barBg.setAnchor({0.5F, 0.5F});
    barBg.setPosition(0, barY);

    auto& bar = add(make<ProgressBar>(BAR));
    bar.setName("barLoading");
    bar.setNineSlice(BAR_CAP_INSETS);
    bar.setSize(BAR_SIZE);
    bar.setAnchor({0.5F, 0.5F});
    bar.setPosition(0, barY);
    bar.setPercent(0);
    _bar = &bar;

    auto& spark = bar.add(make<ParticleSystem>(resPath::getParticle(SPARK)));
    spark.setName("spark");
    spark.setPosition(0, BAR_SIZE.height / 2);
    _spark = &spark;

    auto& title = add(make<HTMLLabel>(HTMLLabelParams{.textWidth = BAR_BG_SIZE.width, .fontSize = TITLE_FONT_SIZE}));
    title.setName("txtTitle");
    title.setPosition(0, barY + TITLE_ABOVE_BAR);
    _title = &title;

    auto& tip = add(make<HTMLLabel>(HTMLLabelParams{.fontSize = TIP_FONT_SIZE}));
    tip.setName("txtTip");
    tip.setPosition(0, barY - TIP_BELOW_BAR);
    _tip = &tip;

    showTip();
    _tipTimer = every(TIP_INTERVAL, [this] { showTip(); });
    engine().audio().playMusic(resPath::getMusic(MUSIC));
}

LoadingView::~LoadingView() = default;

void LoadingView::setPercent(float percent) {
    _bar->setPercent(percent);
    _spark->setPosition(_bar->percent() * BAR_SIZE.width / 100, BAR_SIZE.height / 2);
}

void LoadingView::setTitle(const std::string& text) {
    _title->setString(outlined(text));
}

void LoadingView::showTip() {
    const auto tips = _C<LoadingTip>();
    if (tips.empty()) return;
    const auto pick = engine().random().between(0, static_cast<int>(tips.size()) - 1);
    _tip->setString(outlined(tips.rows()[static_cast<size_t>(pick)].content));
}

void LoadingView::onExit() {
    cancel(_tipTimer);
    _tipTimer = 0;
    ViewBase::onExit();
}

}  // namespace ondavel
