#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/click_sound_config.h"
#include "engine/core/lifetime.h"
#include "engine/ui/widget.h"

namespace ondavel {

// Gives every widget touch a click, chosen per window and widget name by the rows of `click_sound_config`: when a
// touch on a widget ends, after the widget's own listeners, the widget plays its chosen sound once. A widget that
// has chosen none plays "close" when it is a button named "btnClose" or "btnBack", "ui_click" when it is another
// button, and nothing otherwise. It is the widgets' touch observer while it lives, after `previous` (the observer
// that was there before it, such as the application's tap log), which it puts back when it goes.
class ClickSound {
public:
    // Plays a sound path; the engine's audio unless a test listens instead.
    using Player = std::function<void(const std::string& path)>;

    explicit ClickSound(std::vector<ClickSoundConfig> rows, Player player = {}, Widget::TouchCallback previous = {});
    ~ClickSound();
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    // No sound, or "", silences the widget; another name chooses that sound for it.
    void setClickSound(Widget& widget, const std::optional<std::string>& sound);
    // The sound path a widget has chosen: empty for silence; none while it has chosen nothing.
    std::optional<std::string> chosen(const Widget& widget) const;

private:
    void touched(const TouchEvent& event, Widget& widget);
    void play(const std::string& path) const;

    struct Choice {
        Ref<Widget> widget;
        std::string path;  // empty: silent
    };

    std::vector<ClickSoundConfig> _rows;
    Player _player;
    std::map<const Widget*, Choice> _chosen;
    Widget::TouchCallback _previous;
    Lifetime _lifetime;
};

}  // namespace ondavel
