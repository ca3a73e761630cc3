/*
 * Fills a set of named widgets from a role and a map player. Level and energy also refresh by
 * themselves through the role's signals, while name, portrait and health change only when the host
 * passes a MapPlayer to setData() or setHpData(). The signal connections are bound to _lifetime,
 * which clearData() renews.
 */
#include "app/views/component/head_frame.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/role_play/map_player.h"
#include "app/models/role_play/role_play_role.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {

// The widgets and the role are kept as references, so they must outlive the frame.
HeadFrame::HeadFrame(const WidgetLookup& lookup, RolePlayRole& role)
    : _lookup(lookup),
      _role(role),
      _name(needWidget<Text>(lookup, "txtName", "HeadFrame")),
      _vip(needWidget<Text>(lookup, "txtVip", "HeadFrame")),
      _level(needWidget<Text>(lookup, "txtLevel", "HeadFrame")),
      _head(needWidget<ImageView>(lookup, "imgHead", "HeadFrame")),
      _hpBar(needWidget<ProgressBar>(lookup, "barHp", "HeadFrame")),
      _hp(needWidget<Text>(lookup, "txtHp", "HeadFrame")),
      _mpBar(needWidget<ProgressBar>(lookup, "barMp", "HeadFrame")),
      _mp(needWidget<Text>(lookup, "txtMp", "HeadFrame")),
      _touch(needWidget<Widget>(lookup, "pnlHeadTouch", "HeadFrame")) {
    showLevel();
    _role.EVENT_LEVEL_CHANGED.connect(_lifetime, [this] { showLevel(); });
    _role.EVENT_RES_INFO_CHANGED.connect(_lifetime, [this] { setVitData(); });
}

HeadFrame::~HeadFrame() = default;

void HeadFrame::showLevel() {
    _level.setText(std::to_string(_role.getLv()));
}

void HeadFrame::setData(const MapPlayer& player) {
    if (std::string name = player.getNickname(); name != _name.text()) _name.setText(std::move(name));
    // The portrait is picked on the first call only; gender 1 gives head/head_icon_1.
    if (!_headLoaded) {
        _headLoaded = true;
        _head.setImage(iconMgr().get(fmt::format("head/head_icon_{}", _role.getGender())));
    }
    _vip.setText(std::to_string(_role.getVipLv().value_or(0)));
    showLevel();
    setHpData(player);
    setVitData();
}

void HeadFrame::setHpData(const MapPlayer& player) {
    const int hp = player.getHp();
    const int max = player.getHpMax();
    _hp.setText(fmt::format("{}/{}", hp, max));
    // Health 45 of 60 gives 75. A maximum of zero shows an empty bar instead of dividing by zero.
    const float percent = max > 0 ? static_cast<float>(hp) / static_cast<float>(max) * 100 : 0;
    if (percent != _hpBar.percent()) _hpBar.setPercent(percent);
}

void HeadFrame::setVitData() {
    _mp.setText(fmt::format("{}/{}", kVit, kVitMax));
    // The cast avoids integer division, which would make 30 / 120 zero; the result is 25.
    constexpr float percent = static_cast<float>(kVit) / kVitMax * 100;
    if (percent != _mpBar.percent()) _mpBar.setPercent(percent);
}

void HeadFrame::onTouch(std::function<void()> callback) {
    _touch.setTouchEnabled(true);
    _touch.onClick(std::move(callback));
}

}  // namespace ondavel
