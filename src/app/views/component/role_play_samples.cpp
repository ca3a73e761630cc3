/*
 * Builds one demo scene per function under the given parent. Scenes that need game data first add
 * a `SampleHolder`, a node that owns the sample back end, keeps controllers that are not nodes
 * alive and can drive them each frame. Those controllers find their widgets by name through
 * `lookupIn`, so a scene builds and names its widget tree before it creates the controller. Touch
 * callbacks hold weak references, as their targets may go first.
 */
#include "app/views/component/role_play_samples.h"

#include <fmt/format.h>

#include "app/models/role_play/fight_const.h"
#include "app/views/component/animation_sp.h"
#include "app/views/component/character_sprite.h"
#include "app/views/component/custom_task_view.h"
#include "app/views/component/effect.h"
#include "app/views/component/head_frame.h"
#include "app/views/component/interact_layout.h"
#include "app/views/component/role_play_sample_backend.h"
#include "app/views/component/skill_node.h"
#include "app/views/component/war_fog.h"
#include "app/views/component/weather_map.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr Color4 kCaption{255, 224, 120, 255};
constexpr Color4 kCaptionEdge{10, 42, 99, 255};
// Angles in radians, counter-clockwise from east in quarter turns; `kNorth` also serves as the
// quarter turn added on a touch.
constexpr double kEast = 0;
constexpr double kNorth = 1.5707963;
constexpr double kWest = 3.1415926;
constexpr double kSouth = 4.712389;

// Holds a sample's back end and its plain controllers, and ticks them every frame.
class SampleHolder : public RolePlaySampleBackend {
public:
    // Called after the skill countdown of the same frame, so a controller sees the new values; may
    // be empty.
    std::function<void(double)> tick;
    // `shared_ptr<void>` still runs the right destructor for each controller. Both members are
    // destroyed before the base class's map, role and quests, so the controllers held here are
    // gone before that data.
    std::vector<std::shared_ptr<void>> kept;

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(double dt) override {
        // Stops at 0: with 0.01 left and a frame of 0.016 the result is 0, not -0.006.
        for (auto& skill : skills) skill->left = std::max(0.0, skill->left - dt);
        if (tick) tick(dt);
    }
};

SampleHolder& holder(Node& parent) {
    return parent.add<SampleHolder>();
}

Text& caption(Node& parent, const std::string& text, Vec2 at, float size = 22) {
    auto& label = parent.add<Text>(text, size);
    label.setTextColor(kCaption);
    label.setOutline(TextOutline{kCaptionEdge, 2});
    label.setAnchor({0.5f, 0.5f});
    label.setPosition(at);
    return label;
}

WidgetLookup lookupIn(Node& root) {
    // Captures the root by reference, so the root must outlive the lookup.
    return [&root](std::string_view name) -> Node* {
        std::function<Node*(Node&)> seek = [&](Node& node) -> Node* {
            // A node's direct children are tried before its deeper levels, then each branch in
            // order; with duplicate names the first match wins, and none gives null.
            if (Node* found = node.child(name)) return found;
            for (const auto& child : node.children())
                if (Node* found = seek(*child)) return found;
            return nullptr;
        };
        return seek(root);
    };
}

}  // namespace

// A fogged map with a walked road cleared; a touch clears the vertex under the finger.
void warFogSample(Node& parent) {
    for (int i = 0; i < 6; ++i) {
        auto& chest = parent.add<Sprite>(i % 2 ? "icon/chest.png" : "icon/gold_big.png");
        chest.setPosition(140.0f + 150.0f * i, 150.0f + 50.0f * static_cast<float>(i % 3));
    }
    auto& fog = parent.add<WarFog>();
    // One flag per vertex, ten to a row, from 1-based pairs: {2, 2} sets entry 11 and {9, 8} entry
    // 87, both within the 140.
    std::vector<int> visited(140, 0);
    for (const auto& [row, col] :
         {std::pair{2, 2}, {3, 2}, {3, 3}, {4, 3}, {5, 4}, {5, 5}, {6, 5}, {6, 6}, {7, 7}, {8, 7}, {8, 8}, {9, 8}})
        visited[static_cast<size_t>((row - 1) * 10 + col - 1)] = 1;
    fog.genFullMap(visited);
    Ref<WarFog> ref(fog);
    auto& touch = parent.add<Panel>();
    touch.setSize(parent.size());
    touch.setTouchEnabled(true);
    // Every phase but `cancelled` clears, so dragging wipes a trail. The position is converted
    // because the fog takes its own coordinates.
    touch.onTouch([ref](const TouchEvent& event, Widget&) {
        if (ref && event.phase != TouchPhase::cancelled) ref->setFogTouch(ref->toLocal(event.position));
    });
    caption(parent, "点击地图驱散迷雾", {512, 40});
}

// Sea turtles of one shared skeleton: swimming at several sizes, resting and snapping.
void animationSpSample(Node& parent) {
    struct Turtle {
        Vec2 at;
        float scale;
        const char* action;
        const char* name;
    };
    for (const Turtle& t : {Turtle{{220, 380}, 1.3f, "move", "move"}, Turtle{{560, 420}, 0.9f, "move", "move"},
                            Turtle{{840, 360}, 1.1f, "stand", "stand"}, Turtle{{330, 150}, 1.0f, "attack", "attack"},
                            Turtle{{700, 150}, 1.2f, "die", "die"}}) {
        auto& turtle = parent.add<AnimationSp>(
            AnimationSpParams{.skel = "anim/role/turtle_3.skel", .atlas = "anim/role/turtle_3.atlas"});
        turtle.setPosition(t.at);
        turtle.setScale(t.scale);
        // The death animation alone plays once; the others loop. The `string_view` compares the
        // characters, where two `const char*` would compare addresses.
        turtle.setAnimation(0, t.action, std::string_view(t.action) != "die");
        // The gap scales with the turtle: a scale of 1.3 at y 380 puts the caption at 276.
        caption(parent, t.name, {t.at.x, t.at.y - 80 * t.scale}, 18);
    }
}

// The weather icon effect in each of its animations.
void effectSample(Node& parent) {
    const char* animations[] = {"sun", "rain", "snow", "cloudy"};
    const char* names[] = {"晴", "雨", "雪", "多云"};
    for (int i = 0; i < 4; ++i) {
        auto& effect = parent.add<Effect>(EffectParams{.effectId = 5001, .times = 0});
        effect.setPosition(170.0f + 228.0f * static_cast<float>(i), 320);
        effect.setScale(7.5f);
        effect.play(std::nullopt, animations[i], 0);
        caption(parent, names[i], {170.0f + 228.0f * static_cast<float>(i), 200});
    }
}

// A character in four directions, with its name, its shadow and an attached effect; a touch turns them all.
void characterSpriteSample(Node& parent) {
    std::vector<Ref<CharacterSprite>> sprites;
    const std::pair<double, const char*> ways[] = {{kEast, "东"}, {kNorth, "北"}, {kWest, "西"}, {kSouth, "南"}};
    float x = 150;
    for (const auto& [angle, name] : ways) {
        auto& sprite = parent.add<CharacterSprite>(1);
        sprite.setPosition(x, 230);
        sprite.setName(fmt::format("海龟·{}", name));
        sprite.play("move", angle, 0);
        sprites.emplace_back(sprite);
        x += 240;
    }
    sprites.front()->addEffectById(5001, 0.0f, 150.0f);
    auto& touch = parent.add<Panel>();
    touch.setSize(parent.size());
    touch.setTouchEnabled(true);
    // The list is copied into the callback, as the local one ends with this function. Angles are
    // not wrapped here: the south sprite's first turn asks for 4.712389 + 1.5707963 = 6.2831853, a
    // full circle rather than 0.
    touch.onClick([sprites] {
        for (const auto& sprite : sprites)
            if (sprite) sprite->turn(sprite->angle() + kNorth);
    });
}

// The attack button and four skill cells: the first just used, the others in the public cooldown, the last slot
// empty. Touches use the skills.
void skillNodeSample(Node& parent) {
    auto& back = holder(parent);
    auto& host = parent.add<Node>();
    host.setSize(parent.size());
    auto& attack = host.add<Button>("fight/attack_ring.png");
    attack.setName("btnAttack");
    attack.setAnchor({0.5f, 0.5f});
    attack.setPosition(850, 150);
    const Vec2 middle{attack.size().width / 2, attack.size().height / 2};
    for (const auto& [name, frame] : {std::pair{"imgBigCircle", "fight/attack_ring.png"},
                                      {"imgAttack", "fight/attack_frame.png"},
                                      {"imgPressed", "fight/attack_pressed.png"}}) {
        auto& part = attack.add<Sprite>(frame);
        part.setName(name);
        part.setAnchor({0.5f, 0.5f});
        part.setPosition(middle);
    }
    const Vec2 cells[] = {{560, 90}, {600, 210}, {700, 300}, {830, 330}};
    // `cells` must hold at least `MAX_EQUIP_SKILL_COUNT` points. The names count from 1 while the
    // array counts from 0.
    for (int i = 1; i <= FightConst::MAX_EQUIP_SKILL_COUNT; ++i) {
        auto& cell = host.add<Panel>();
        cell.setName(fmt::format("pnlSkill_{}", i));
        cell.setSize(85, 85);
        cell.setAnchor({0.5f, 0.5f});
        cell.setPosition(cells[i - 1]);
        // Order 2 keeps the ring above the mask and icon, which are added after it at the default
        // order.
        auto& ring = cell.add(make<Sprite>("fight/attack_frame.png"), 2);
        ring.setAnchor({0.5f, 0.5f});
        ring.setPosition(42.5f, 42.5f);
        ring.setScale(0.62f);
        auto& mask = cell.add<Sprite>("fight/skill_shade.png");
        mask.setName("spMask");
        mask.setAnchor({0.5f, 0.5f});
        mask.setPosition(42.5f, 42.5f);
        auto& icon = cell.add<Sprite>();
        icon.setName("spIcon");
        icon.setAnchor({0.5f, 0.5f});
    }
    auto node = std::make_shared<SkillNode>(host, lookupIn(host), back.map);
    back.kept.push_back(node);
    // The first skill, of cooldown 4, is put at 2.6 left and its result is emitted by hand, as
    // `useSkill` would restart it at 4. The emit follows the making of `SkillNode`, which could
    // not hear it earlier.
    back.skills.front()->left = 2.6;
    back.map.EVENT_USE_SKILL_RESULT.emit(1);
    back.tick = [node](double dt) { node->update(dt); };
    caption(parent, "技能冷却与公共冷却", {300, 300});
}

// The portrait frame of a player.
void headFrameSample(Node& parent) {
    auto& back = holder(parent);
    auto& frame = parent.add<Panel>();
    frame.setBackgroundImage("common/box_12_bg.png");
    frame.setSize(420, 150);
    frame.setAnchor({0.5f, 0.5f});
    frame.setPosition(512, 300);
    auto& head = frame.add<ImageView>();
    head.setName("imgHead");
    head.setAnchor({0.5f, 0.5f});
    head.setPosition(78, 75);
    auto& ring = frame.add<Sprite>("common/head_frame.png");
    ring.setAnchor({0.5f, 0.5f});
    ring.setPosition(78, 75);
    // The texts start empty and carry the names under which `HeadFrame` can look them up.
    auto text = [&](const char* name, Vec2 at, float size, Color4 color) -> Text& {
        auto& t = frame.add<Text>("", size);
        t.setName(name);
        t.setTextColor(color);
        t.setOutline(TextOutline{kCaptionEdge, 2});
        t.setAnchor({0, 0.5f});
        t.setPosition(at);
        return t;
    };
    text("txtName", {150, 120}, 24, {255, 255, 255, 255});
    text("txtVip", {362, 120}, 20, {255, 210, 60, 255});
    text("txtLevel", {40, 22}, 18, {255, 240, 200, 255});
    const std::pair<const char*, const char*> bars[] = {{"barHp", "common/loading_bar.png"},
                                                        {"barMp", "common/loading_bar_2.png"}};
    float y = 82;
    // The groove is 4 larger each way and the bar starts 2 further right, leaving an even rim of
    // 2. The rows fall at y 82 and 42, which the two value texts below repeat.
    for (const auto& [name, image] : bars) {
        auto& groove = frame.add<ImageView>("common/loading_bar_bg.png");
        groove.setSize(240, 26);
        groove.setAnchor({0, 0.5f});
        groove.setPosition(150, y);
        auto& bar = frame.add<ProgressBar>(image);
        bar.setName(name);
        bar.setSize(236, 22);
        bar.setAnchor({0, 0.5f});
        bar.setPosition(152, y);
        y -= 40;
    }
    text("txtHp", {240, 82}, 16, {255, 255, 255, 255});
    text("txtMp", {240, 42}, 16, {255, 255, 255, 255});
    auto& touch = frame.add<Panel>();
    touch.setName("pnlHeadTouch");
    touch.setSize(150, 150);
    auto head_frame = std::make_shared<HeadFrame>(lookupIn(frame), back.role);
    head_frame->setData(back.map.player);
    back.kept.push_back(head_frame);
    // Placed on the parent, not the frame. The frame's lower left corner is at (302, 225), so this
    // centre is (346, 120) inside it, just left of `txtVip` at 362.
    caption(parent, "VIP", {648, 345}, 16);
}

// The interaction panel of a character that talks and gives a quest.
void interactLayoutSample(Node& parent) {
    auto& back = holder(parent);
    auto& panel =
        parent.add<InteractLayout>(InteractLayoutParams{.pos = {387, 163}}, back.tasks, back.map, InteractWindows{});
    // `npc` is a member of the holder, so the pointer stays valid as long as that node does.
    panel.setData(&back.npc);
    caption(parent, "老船长", {553, 150});
}

// The main-quest tracker with its companion.
void customTaskViewSample(Node& parent) {
    auto& back = holder(parent);
    // The map goes in twice, as model and as controller, since `Map` is both. The callback answers
    // "gold" whatever id it gets.
    auto& view = parent.add<CustomTaskView>(back.tasks, back.map, back.map, [](int) { return std::string("gold"); });
    view.setPosition(560, 300);
    view.setScale(1.6f);
}

// The weather dial at midday-and-a-bit, with rain under way.
void weatherMapSample(Node& parent) {
    auto& back = holder(parent);
    // Set before the first `update` below. 50400 is 14 × 3600, or 14:00 in seconds. The role's
    // clock always returns 1000, so the expiry of 99999 is never reached.
    back.map.weather = {.gameTime = 50400, .featuresList = {{.type = 1, .expiredAt = 99999}}};
    auto& dial = parent.add<Node>();
    dial.setPosition(512, 300);
    dial.setScale(2);
    for (const auto& [name, frame] :
         {std::pair{"imgDayBg", "fight/dial_day.png"}, {"imgNightBg", "fight/dial_night.png"}}) {
        auto& face = dial.add<ImageView>(frame);
        face.setName(name);
        face.setAnchor({0.5f, 0.5f});
    }
    dial.child("imgNightBg")->setVisible(false);
    auto& hand = dial.add<ImageView>("fight/dial_hand.png");
    hand.setName("imgRadoLine");
    // Pins the hand near its left end instead of its middle, so that it reaches outwards from the
    // dial's origin.
    hand.setAnchor({0.05f, 0.5f});
    auto& effects = dial.add<Panel>();
    effects.setName("pnlWeatherEffect");
    effects.setSize(32, 26);
    effects.setPosition(44, 34);
    for (const auto& [name, at] : {std::pair{"txtSeason", Vec2{-56, 44}}, {"txtTime", Vec2{0, -76}}}) {
        auto& t = dial.add<Text>("", 16);
        t.setName(name);
        t.setTextColor(kCaption);
        t.setOutline(TextOutline{kCaptionEdge, 2});
        t.setAnchor({0.5f, 0.5f});
        t.setPosition(at);
    }
    auto weather = std::make_shared<WeatherMap>(lookupIn(dial), back.map, back.role);
    // Run once by hand so that the dial is filled before the first frame; later runs come from
    // `tick`.
    weather->update();
    back.kept.push_back(weather);
    back.tick = [weather](double) { weather->update(); };
}

}  // namespace ondavel
