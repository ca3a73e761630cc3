#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/gun_skin.h"

namespace ondavel {

class AnimationView;
class Button;
class ImageView;
class Node;
class Text;

// One seat of the heads-up layer, by view seat (1 and 2 along the top, 3 and 4, the own side, along the bottom):
// the nodes of its layout panel `pnlPlayerN` and what it shows now. The nodes belong to the layout.
struct HudSeat {
    static constexpr int FIRE_EFFECTS = 3;

    int index = 0;
    Node* pnlGold = nullptr;
    Text* gold = nullptr;
    Node* imgGold = nullptr;
    Text* name = nullptr;
    // The treasure-card box; the own seat's alone shows, and only the bottom seats have one.
    Node* pnlCard = nullptr;
    Text* card = nullptr;
    Node* imgCard = nullptr;
    Node* pnlGun = nullptr;
    ImageView* fort = nullptr;
    // The part of the cannon that turns, with the barrel and its muzzle holder.
    Node* pnlRotate = nullptr;
    Node* gunEffect = nullptr;
    ImageView* gun = nullptr;
    Text* multiple = nullptr;
    // The bottom seats only.
    Button* add = nullptr;
    Button* reduce = nullptr;
    Button* addGold = nullptr;
    // At the seat's point, on the layer: the quick-chat bubbles stand on it.
    Node* chatPoint = nullptr;
    Node* pnlWait = nullptr;
    Text* wait = nullptr;
    // The big-win wheel.
    Node* pnlAward = nullptr;
    Node* imgBg = nullptr;
    Node* awardLight1 = nullptr;
    Node* awardLight2 = nullptr;
    Text* txtGoldAward = nullptr;
    Node* pnlAwardEffect = nullptr;
    AnimationView* awardEffect = nullptr;
    std::array<AnimationView*, FIRE_EFFECTS> allFireEffects{};
    // How many of them the look now shown fires.
    int useFireEffects = 0;
    // The look now shown; none before the first.
    std::optional<GunSkin> conf;
    // The player who sits here.
    std::optional<int32_t> roleId;
    bool recoiling = false;
};

}  // namespace ondavel
