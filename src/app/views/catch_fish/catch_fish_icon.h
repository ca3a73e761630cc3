#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "app/models/login/func_status.h"
#include "app/views/view_base.h"
#include "config/icon_config.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class Button;
class CatchExtraPanel;
class MainIcon;
class MenuView;
class Sprite;

// The feature icons over the fishing screen, which is also the lobby: groups 4 to 8 of `icon_config` in five
// clusters round the screen, the menu button with the pop-up menu of groups 1 to 3, and the mode button that puts
// the bar away in favour of the side drawer. Which icons show follows the feature switches read at build, the
// activity windows and the online-award countdown (checked every second) and the room type; red points are lit by
// icon name from the role's pushes. Its origin is the screen's bottom-left.
class CatchFishIcon : public ViewBase {
public:
    enum class Direction { up = 1, down = 2, left = 3, right = 4 };
    struct Cluster {
        Vec2 start;
        Direction direction;
        float spacing;
    };
    // The bar's node name, by which the heads-up layer finds it.
    static constexpr std::string_view NAME = "CatchFishIcon";
    static constexpr int FIRST_HUD_GROUP = 4;
    // Groups 4 to 8.
    static constexpr std::array<Cluster, 5> CLUSTERS{{
        {{50, 356}, Direction::down, 80},
        {{562, 12}, Direction::left, 100},
        {{884, 446}, Direction::left, 80},
        {{130, 446}, Direction::right, 80},
        {{974, 356}, Direction::down, 80},
    }};
    static constexpr double TICK_SECONDS = 1;
    static constexpr Vec2 MENU_BUTTON_POS{969, 471};
    static constexpr Vec2 MENU_RED_POINT_POS{60, 70};
    static constexpr Vec2 MODE_BUTTON_POS{50, 476};
    static constexpr Vec2 MODE_CAPTION_POS{50, 456};
    static constexpr double MODE_TURN_SECONDS = 0.5;
    static constexpr float MODE_PUT_AWAY_ANGLE = 135;
    static constexpr Vec2 MENU_POS{512, 288};
    static constexpr Vec2 DRAWER_POS{-9, 338};
    static constexpr std::string_view TIP_FRAME = "guide/guide_bubble.png";
    static constexpr float TIP_FONT_SIZE = 14;
    static constexpr int TIP_Z = 10;
    static constexpr double TIP_FADE_SECONDS = 0.5;
    static constexpr double CARD_TIP_SECONDS = 10;
    static constexpr float CARD_TIP_RISE = 40;

    CatchFishIcon();
    ~CatchFishIcon() override;

    // Lays the icons out, starts the tick and the listeners, and asks the feature models for their red points.
    void onCreate() override;

    // The icon of that name in groups 1 to 8, or none.
    MainIcon* getIconByName(std::string_view name) const;
    bool isShowMenu() const;
    bool isPutAway() const { return _putAway; }
    MenuView& menu() const { return *_menu; }
    CatchExtraPanel& drawer() const { return *_drawer; }
    Button& menuButton() const { return *_menuButton; }
    Sprite& menuRedPoint() const { return *_menuRedPoint; }
    Button& modeButton() const { return *_modeButton; }
    // What releasing the mode button does: puts the bar away, or brings it back.
    void toggleMode();
    // Offers `icon` its row's new-player bubble at the bar point `pos` (see addTip); a bubble it has is shown again.
    void offerTip(MainIcon& icon, Vec2 pos);
    // Gives a widget a new-player bubble at the bar point `pos`, only for a role made in this login and only once
    // per widget: `bubble` keeps it, `hadOne` remembers it. With `autoRemove` it fades out after so many seconds.
    void addTip(Ref<Node>& bubble, bool& hadOne, const IconConfig::Tip& tip, Vec2 pos);
    // The own seat's treasure-card hint, while it shows.
    Node* cardTip() const { return _cardTip.get(); }

protected:
    void onExit() override;

private:
    void setIconVisible(std::string_view name, bool visible);
    bool isIconVisible(std::string_view name) const;
    void refreshIconPos(int group);
    // Every group's place, and the menu's rows.
    void updateIconState();
    void onUpdate();
    void onRedPoint(const std::string& name, bool status);
    // The hint at the own seat's treasure-card panel of the layer the bar stands on, when it has one.
    void addCardTip();

    // By group (index 0 is group 1), by name.
    std::array<std::map<std::string, MainIcon*, std::less<>>, IconConfig::GROUPS> _groups;
    FuncStatus _switches;
    bool _putAway = false;
    bool _replaceGone = false;
    Button* _menuButton = nullptr;
    Sprite* _menuRedPoint = nullptr;
    Button* _modeButton = nullptr;
    Sprite* _modeCaption1 = nullptr;
    Sprite* _modeCaption2 = nullptr;
    MenuView* _menu = nullptr;
    CatchExtraPanel* _drawer = nullptr;
    Ref<Node> _cardTip;
    bool _cardHadTip = false;
    // Owns the one-second tick.
    Lifetime _tick;
};

}  // namespace ondavel
