/*
 * Implements the role-play interfaces with public fields, so that a test sets what a getter
 * answers and then reads what a widget did. Getters hand back the current field on each call; a
 * change made between two updates is therefore seen at the next one. Commands such as using a
 * skill, attacking or moving have no effect beyond a record or a counter. The objects refer to one
 * another by reference or raw pointer and own nothing that way, so the test must keep owners and
 * skills alive as long as the widgets use them. A helper at the end reads the tips shown in the
 * notify layer.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/role_play/map_ctrl.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/map_player.h"
#include "app/models/role_play/role_map_object.h"
#include "app/models/role_play/role_play_role.h"
#include "app/models/role_play/role_skill.h"
#include "app/models/role_play/skill_owner.h"
#include "app/models/role_play/task_model.h"

// Stand-ins for the role-play back end: plain records whose fields the tests set, and which record what the widgets
// ask of them.
namespace ondavel::test {

// The arguments of one useSkill call, with the skill reduced to its id so that the record doesn't
// depend on the skill living on.
struct UsedSkill {
    int skillId;
    double angle;
    double x;
    double y;
};

class FakeOwner : public SkillOwner {
public:
    double getAngle() const override { return angle; }
    double getX() const override { return x; }
    double getY() const override { return y; }
    // Only records the call. No cooldown starts here: a test that wants one sets the skill's
    // `left` itself.
    void useSkill(RoleSkill& skill, double a, double px, double py) override {
        used.push_back({skill.getSkillId(), a, px, py});
    }
    double angle = 1.5;
    double x = 300;
    double y = 200;
    std::vector<UsedSkill> used;
};

class FakeSkill : public RoleSkill {
public:
    // In the initialisers the inner names are the parameters, which hide the fields of the same
    // name. The owner is kept by reference and must outlive the skill.
    FakeSkill(FakeOwner& owner, int id, std::string icon, double cd)
        : owner(owner), id(id), icon(std::move(icon)), cd(cd) {}
    std::string getIcon() const override { return icon; }
    int getSkillId() const override { return id; }
    double getCd() const override { return cd; }
    // What is left of the cooldown stays as the test set it; time passing in the widget doesn't
    // lower it.
    double getCdTime() const override { return left; }
    SkillOwner& getOwner() const override { return owner; }
    FakeOwner& owner;
    int id;
    std::string icon;
    double cd;
    double left = 0;
};

class FakePlayer : public MapPlayer {
public:
    // Copies the list but not the skills. Its order is the order in which a widget receives them.
    std::vector<RoleSkill*> getSpecSkills() const override { return skills; }
    void normalAttack() override { ++attacks; }
    Vec2 getUITop() const override { return top; }
    double getX() const override { return x; }
    double getY() const override { return y; }
    std::string getNickname() const override { return nickname; }
    int getHp() const override { return hp; }
    int getHpMax() const override { return hpMax; }
    // Not owned; empty until a test fills it.
    std::vector<RoleSkill*> skills;
    int attacks = 0;
    Vec2 top{400, 300};
    double x = 0;
    double y = 0;
    std::string nickname = "海风";
    int hp = 45;
    int hpMax = 300;
};

class FakeMapModel : public MapModel {
public:
    // Returns the fake itself, so a test can reach through `player` to change it or to read its
    // attack count.
    MapPlayer& getCtrlPlayer() override { return player; }
    int getSceneId() const override { return sceneId; }
    WeatherInfo getWeatherInfo() const override { return weather; }
    int getWeatherSeason() const override { return season; }
    bool isNight() const override { return night; }
    DayNightChange getNextDayNightTime() const override { return change; }
    FakePlayer player;
    int sceneId = 1;
    WeatherInfo weather;
    int season = 1;
    bool night = false;
    DayNightChange change{3725, false};
};

class FakeMapCtrl : public MapCtrl {
public:
    struct Move {
        int scene;
        double x;
        double y;
    };
    // Appends the target and moves nobody, so the player's own x and y stay as they were.
    void moveTo(int sceneId, double x, double y) override { moves.push_back({sceneId, x, y}); }
    std::vector<Move> moves;
};

class FakeTaskModel : public TaskModel {
public:
    MainTask getMainTask() const override { return mainTask; }
    // An NPC missing from the map gives nullopt, while one entered with an empty list gives an
    // empty list. The two answers differ, and a test can choose either.
    std::optional<std::vector<int>> getNpcTasks(int npcId) const override {
        auto it = npcTasks.find(npcId);
        return it == npcTasks.end() ? std::nullopt : std::optional(it->second);
    }
    // This and the receive table are returned by reference, so rows added later show through a
    // reference already taken.
    const std::map<int, TaskInfo>& getTaskInfoConfig() const override { return infos; }
    const std::map<int, TaskReceive>& getTaskReceiveConfig() const override { return receives; }
    MainTask mainTask;
    std::map<int, std::vector<int>> npcTasks;
    std::map<int, TaskInfo> infos;
    std::map<int, TaskReceive> receives;
};

class FakeRole : public RolePlayRole {
public:
    int getLv() const override { return lv; }
    std::optional<int> getVipLv() const override { return vip; }
    int getGender() const override { return gender; }
    int64_t getServerTime() const override { return now; }
    int lv = 12;
    // Empty by default, which stands for no VIP level at all rather than level 0.
    std::optional<int> vip;
    int gender = 1;
    int64_t now = 1000;
};

class FakeNpc : public RoleMapObject {
public:
    ObjectType getType() const override { return type; }
    int getConfigId() const override { return configId; }
    std::optional<int> getHead() const override { return head; }
    int getCarryJobs() const override { return carryJobs; }
    std::vector<std::vector<int>> getCarryJobsParams() const override { return params; }
    ObjectType type = ObjectType::NPC;
    int configId = 7;
    // Holds 2 by default; reset it to test an object without a head.
    std::optional<int> head = 2;
    int carryJobs = 0;
    std::vector<std::vector<int>> params;
};

}  // namespace ondavel::test

#include "app/views/component/notify_layer.h"
#include "app/views/component/tip.h"
#include "app/views/view_mgr.h"
#include "lib/rich_text/html_label.h"

namespace ondavel::test {

// The floating tips on screen, with where each stands.
struct ShownTip {
    std::string text;
    Vec2 position;
};
// Goes through the layer's children in their order and skips those that are not tips. Text and
// position are copied, so the result stays usable after the tips themselves are gone.
inline std::vector<ShownTip> shownTips(ViewMgr& viewMgr) {
    std::vector<ShownTip> tips;
    for (const auto& child : viewMgr.notifyLayer().children())
        if (auto* tip = dynamic_cast<Tip*>(child.get())) tips.push_back({tip->label().getString(), tip->position()});
    return tips;
}

}  // namespace ondavel::test
