/*
 * Installs itself as the widgets' touch observer and, when a touch ends, settles which sound the
 * widget plays. A choice already stored for the widget wins, then the first matching config row,
 * then the default for buttons. A row's match is stored as the widget's choice, so later touches
 * skip the search.
 */
#include "app/views/click_sound.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/view_mgr.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/button.h"

namespace ondavel {
namespace {

constexpr const char* CLOSE_SOUND = "close";
constexpr const char* CLICK_SOUND = "ui_click";

}  // namespace

ClickSound::ClickSound(std::vector<ClickSoundConfig> rows, Player player, Widget::TouchCallback previous)
    : _rows(std::move(rows)), _player(std::move(player)), _previous(std::move(previous)) {
    LifeToken alive = _lifetime.token();
    // The earlier observer and the life token are captured by value because that observer runs
    // first and may destroy this object; the token is checked before any member is used.
    Widget::setTouchObserver([this, alive, previous = _previous](const TouchEvent& event, Widget& widget) {
        if (previous) previous(event, widget);
        if (alive.alive()) touched(event, widget);
    });
}

ClickSound::~ClickSound() {
    Widget::setTouchObserver(_previous);
}

void ClickSound::setClickSound(Widget& widget, const std::optional<std::string>& sound) {
    // The key is the bare address; the Ref kept beside it tells whether the widget that chose
    // still exists. An empty path records silence, which differs from having no entry.
    _chosen[&widget] = {&widget, sound && !sound->empty() ? resPath::getSound(*sound) : std::string()};
}

std::optional<std::string> ClickSound::chosen(const Widget& widget) const {
    auto it = _chosen.find(&widget);
    if (it == _chosen.end() || !it->second.widget) return std::nullopt;
    return it->second.path;
}

void ClickSound::touched(const TouchEvent& event, Widget& widget) {
    if (event.phase != TouchPhase::ended) return;
    // A widget gone since it chose leaves its place to a new one at the same address.
    if (auto it = _chosen.find(&widget); it != _chosen.end() && !it->second.widget) _chosen.erase(it);
    Ref<Widget> alive = &widget;
    if (!chosen(widget) && !widget.name().empty()) {
        const std::string view = viewMgr().getViewNameByChild(&widget);
        for (const ClickSoundConfig& row : _rows) {
            // The row's name is a prefix: "btnBuy" also matches "btnBuy2". The first match ends
            // the search, so a longer name must come before a shorter one that it starts with.
            if (row.view != view || !widget.name().starts_with(row.name)) continue;
            setClickSound(widget, row.sound);
            break;
        }
    }
    if (auto path = chosen(widget)) {
        if (!path->empty()) play(*path);
        return;
    }
    if (!dynamic_cast<Button*>(&widget)) return;
    const bool closing = widget.name() == "btnClose" || widget.name() == "btnBack";
    play(resPath::getSound(closing ? CLOSE_SOUND : CLICK_SOUND));
}

void ClickSound::play(const std::string& path) const {
    if (_player) return _player(path);
    engine().audio().playEffect(path);
}

}  // namespace ondavel
