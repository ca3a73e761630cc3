#pragma once

#include <functional>

#include "app/views/component/widget_lookup.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class ImageView;
class MapPlayer;
class ProgressBar;
class RolePlayRole;
class Text;
class Widget;

// The portrait frame of a role-play character over widgets its host owns: name, VIP level, level, a portrait by
// gender, health and energy bars with their texts, and a touch area.
class HeadFrame {
public:
    HeadFrame(const WidgetLookup& lookup, RolePlayRole& role);
    ~HeadFrame();
    HeadFrame(const HeadFrame&) = delete;
    HeadFrame& operator=(const HeadFrame&) = delete;

    void setData(const MapPlayer& player);
    void setHpData(const MapPlayer& player);
    // The energy is always shown as 30 of 120.
    void setVitData();
    void onTouch(std::function<void()> callback);
    Node* getUINode(std::string_view name) const { return _lookup(name); }
    void onExit() { clearData(); }
    void clearData() { _lifetime.renew(); }

    static constexpr int kVit = 30;
    static constexpr int kVitMax = 120;

private:
    void showLevel();

    WidgetLookup _lookup;
    RolePlayRole& _role;
    Text& _name;
    Text& _vip;
    Text& _level;
    ImageView& _head;
    ProgressBar& _hpBar;
    Text& _hp;
    ProgressBar& _mpBar;
    Text& _mp;
    Widget& _touch;
    bool _headLoaded = false;
    Lifetime _lifetime;
};

}  // namespace ondavel
