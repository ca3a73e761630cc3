#include "app/views/update/update_view.h"

#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/update_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr double kRedrawStep = 1;
constexpr int64_t kKilobyte = 1024;
constexpr Color4 kTitleColor{255, 244, 196, 255};
constexpr TextOutline kTitleOutline{.color = {6, 30, 72, 255}, .width = 2};

// A frame of a loaded atlas, else an image file under "ui/".
bool pictureExists(std::string_view name) {
    return engine().frames().find(name) != nullptr || engine().files().exists(resPath::getUIImage(name));
}

}  // namespace

UpdateView::UpdateView() {
    const Size screen = engine().designSize();
    const float barY = -screen.height / 2 + BAR_BOTTOM;

    // The backdrop takes every touch, so nothing under the screen is reached while it updates.
    auto& background = add(WidgetFactory::image({.image = resPath::getUIImage(BACKGROUND)}));
    background.setName("imgBg");
    background.setAnchor({0.5F, 0.5F});
    auto& nearBubbles = background.add<ParticleSystem>(resPath::getParticle(NEAR_BUBBLES));
    nearBubbles.setPosition(background.size().width - NEAR_BUBBLES_RIGHT, 0);
    auto& farBubbles = background.add<ParticleSystem>(resPath::getParticle(FAR_BUBBLES));
    farBubbles.setPosition(background.size().width - FAR_BUBBLES_RIGHT, 0);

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
    bar.setName("barUpdate");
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

    auto& title = add(make<Text>(_T("UPDATE_CHECK_TITLE"), TITLE_FONT_SIZE));
    title.setName("txtTitle");
    title.setTextColor(kTitleColor);
    title.setOutline(kTitleOutline);
    title.setAnchor({0, 0.5F});
    title.setPosition(-BAR_SIZE.width / 2, barY + TITLE_ABOVE_BAR);
    _title = &title;
}

void UpdateView::onCreate() {
    UpdateCtrl& ctrl = ctrls().get<UpdateCtrl>();
    setModel(&ctrl.getModel());
    addModelEvent(UpdateModel::EVENT_UPDATE_PROGRESS, [this] { onProgress(); });
    _lastPercent = 0;
    _lastKind.reset();
    ctrl.update();
}

void UpdateView::onProgress() {
    const auto& model = static_cast<const UpdateModel&>(*getModel());
    const int64_t total = model.getTotalSize();
    if (total <= 0) {
        // Nothing left to fetch: a full bar without a caption, until a step names a size.
        showPercent(100);
        _title->setText({});
        return;
    }
    const int64_t current = model.getCurrentSize();
    const double percent = static_cast<double>(current) / static_cast<double>(total) * 100;
    const std::optional<UpdateKind> kind = model.getUpdateType();
    if (percent - _lastPercent < kRedrawStep && kind == _lastKind) return;
    _lastPercent = percent;
    _lastKind = kind;
    showPercent(static_cast<float>(percent));
    if (!kind) return;
    switch (*kind) {
        case UpdateKind::assets:
            _title->setText(
                fmt::format("{}{}KB/{}KB", _T("UPDATE_DOWNLOAD_TITLE"), current / kKilobyte, total / kKilobyte));
            break;
        case UpdateKind::decompress:
            _title->setText(
                fmt::format("{}{}%", _T("UPDATE_DECOMPRESS_TITLE"), static_cast<int64_t>(std::floor(percent))));
            break;
        case UpdateKind::verify: _title->setText(_T("UPDATE_VERIFY_TITLE")); break;
        case UpdateKind::version: break;
    }
}

void UpdateView::showPercent(float percent) {
    _bar->setPercent(percent);
    _spark->setPosition(_bar->percent() * BAR_SIZE.width / 100, BAR_SIZE.height / 2);
}

}  // namespace ondavel
