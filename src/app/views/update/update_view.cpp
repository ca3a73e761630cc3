/*
 * Draws the progress of an update from the model's sizes and step kind. The constructor builds the
 * picture, onCreate hooks the progress event and only then starts the controller, and from there
 * each event runs onProgress. The last drawn percent and kind are kept so that small steps do not
 * redraw the bar and caption.
 */
#include "app/views/update/update_view.h"

#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/update_ctrl.h"
#include "app/utils/res_path.h"
#include "engine/engine.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// In percentage points.
constexpr double kRedrawStep = 1;
constexpr int64_t kKilobyte = 1024;
constexpr Color4 kTitleColor{255, 244, 196, 255};
constexpr TextOutline kTitleOutline{.color = {6, 30, 72, 255}, .width = 2};

}  // namespace

UpdateView::UpdateView() : _screen(*this, LOOK) {
    const float barY = _screen.barY();

    auto& background = _screen.background();
    auto& nearBubbles = background.add<ParticleSystem>(resPath::getParticle(NEAR_BUBBLES));
    nearBubbles.setPosition(background.size().width - NEAR_BUBBLES_RIGHT, 0);
    auto& farBubbles = background.add<ParticleSystem>(resPath::getParticle(FAR_BUBBLES));
    farBubbles.setPosition(background.size().width - FAR_BUBBLES_RIGHT, 0);

    auto& title = add(make<Text>(_T("UPDATE_CHECK_TITLE"), TITLE_FONT_SIZE));
    title.setName("txtTitle");
    title.setTextColor(kTitleColor);
    title.setOutline(kTitleOutline);
    title.setAnchor({0, 0.5F});
    // The left end of a bar 640 wide with its middle at x = 0, which is -320.
    title.setPosition(-LOOK.barSize.width / 2, barY + TITLE_ABOVE_BAR);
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
    // Also keeps the division below from a zero total.
    if (total <= 0) {
        // Nothing left to fetch: a full bar without a caption, until a step names a size.
        _screen.setPercent(100);
        _title->setText({});
        return;
    }
    const int64_t current = model.getCurrentSize();
    const double percent = static_cast<double>(current) / static_cast<double>(total) * 100;
    const std::optional<UpdateKind> kind = model.getUpdateType();
    // After 10.0 an event at 10.4 is dropped and one at 11.0 is drawn. A new kind is drawn
    // whatever its percent, so a step that starts again from 0 shows at once.
    if (percent - _lastPercent < kRedrawStep && kind == _lastKind) return;
    _lastPercent = percent;
    _lastKind = kind;
    _screen.setPercent(static_cast<float>(percent));
    // Without a kind the bar moves but the caption stays as it was.
    if (!kind) return;
    switch (*kind) {
        case UpdateKind::assets:
            // Whole kilobytes, rounded down by the integer division.
            _title->setText(
                fmt::format("{}{}KB/{}KB", _T("UPDATE_DOWNLOAD_TITLE"), current / kKilobyte, total / kKilobyte));
            break;
        case UpdateKind::decompress:
            // Rounded down, so 99.9 reads 99% and 100% appears only when the step is complete.
            _title->setText(
                fmt::format("{}{}%", _T("UPDATE_DECOMPRESS_TITLE"), static_cast<int64_t>(std::floor(percent))));
            break;
        case UpdateKind::verify: _title->setText(_T("UPDATE_VERIFY_TITLE")); break;
        // Has no caption of its own, so the one already shown remains.
        case UpdateKind::version: break;
    }
}

}  // namespace ondavel
