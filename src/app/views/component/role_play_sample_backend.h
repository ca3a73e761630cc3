/*
 * Implements the role-play interfaces with fixed or directly writable values, so views can run
 * without game logic. `Map` holds the player, each `Skill` refers back to that player, and the
 * player reaches the map's event through its `backend` pointer. Nothing here advances time:
 * whoever holds the object has to count the skills' `left` down.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/models/role_play/map_ctrl.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/map_player.h"
#include "app/models/role_play/role_map_object.h"
#include "app/models/role_play/role_play_role.h"
#include "app/models/role_play/role_skill.h"
#include "app/models/role_play/skill_owner.h"
#include "app/models/role_play/task_model.h"
#include "engine/scene/node.h"

namespace ondavel {

// A stand-in for the role-play back end that the gallery's samples run on: a node, so it lives as long as the sample
// it is added to, holding a map with a controlled player and four skills, a role, a main quest and a character.
// Using a skill answers at once, as a server that says yes; walking moves the player there.
class RolePlaySampleBackend : public Node {
public:
    // One object serves as both the map's player and the owner of the skills, so `Skill::getOwner`
    // can return it directly.
    class Player : public MapPlayer, public SkillOwner {
    public:
        std::vector<RoleSkill*> getSpecSkills() const override { return skills; }
        void normalAttack() override {}
        Vec2 getUITop() const override { return {512, 420}; }
        double getX() const override { return x; }
        double getY() const override { return y; }
        std::string getNickname() const override { return "碧海游侠"; }
        int getHp() const override { return 210; }
        int getHpMax() const override { return 300; }
        double getAngle() const override { return 0; }
        void useSkill(RoleSkill& skill, double, double, double) override;
        std::vector<RoleSkill*> skills;
        // Must be set before `useSkill`, which goes through it unchecked; the back end's
        // constructor does so.
        RolePlaySampleBackend* backend = nullptr;
        double x = 0;
        double y = 0;
    };
    class Skill : public RoleSkill {
    public:
        Skill(Player& owner, int id, std::string icon, double cd)
            : _owner(owner), _id(id), _icon(std::move(icon)), _cd(cd) {}
        std::string getIcon() const override { return _icon; }
        int getSkillId() const override { return _id; }
        double getCd() const override { return _cd; }
        double getCdTime() const override { return left; }
        SkillOwner& getOwner() const override { return _owner; }
        // Cooldown still to run, from `getCd()` down to 0. It is public because `useSkill` sets it
        // and the sample's frame update lowers it.
        double left = 0;

    private:
        Player& _owner;
        int _id;
        std::string _icon;
        double _cd;
    };
    // Model and controller in one, so a position written by `moveTo` is what the player's `getX`
    // and `getY` return next.
    class Map : public MapModel, public MapCtrl {
    public:
        MapPlayer& getCtrlPlayer() override { return player; }
        int getSceneId() const override { return 1; }
        WeatherInfo getWeatherInfo() const override { return weather; }
        int getWeatherSeason() const override { return 2; }
        bool isNight() const override { return false; }
        DayNightChange getNextDayNightTime() const override { return {3725, false}; }
        // The first argument is ignored and the player arrives in one step, with no path or travel
        // time.
        void moveTo(int, double x, double y) override {
            player.x = x;
            player.y = y;
        }
        Player player;
        WeatherInfo weather;
    };
    class Role : public RolePlayRole {
    public:
        int getLv() const override { return 36; }
        std::optional<int> getVipLv() const override { return 5; }
        int getGender() const override { return 2; }
        int64_t getServerTime() const override { return 1000; }
    };
    class Tasks : public TaskModel {
    public:
        MainTask getMainTask() const override { return main; }
        // Every character offers quest 1, the id that `main`, `infos` and `receives` also use, so
        // a lookup by that id finds an entry.
        std::optional<std::vector<int>> getNpcTasks(int) const override { return std::vector<int>{1}; }
        const std::map<int, TaskInfo>& getTaskInfoConfig() const override { return infos; }
        const std::map<int, TaskReceive>& getTaskReceiveConfig() const override { return receives; }
        MainTask main;
        // Handed out by reference, so the maps must be members, not locals of the getters.
        std::map<int, TaskInfo> infos{{1, {.name = "海龟的请求"}}};
        std::map<int, TaskReceive> receives{{1, {.receiveMap = 1}}};
    };
    class Npc : public RoleMapObject {
    public:
        ObjectType getType() const override { return ObjectType::NPC; }
        int getConfigId() const override { return 7; }
        std::optional<int> getHead() const override { return 1; }
        int getCarryJobs() const override { return 0; }
        std::vector<std::vector<int>> getCarryJobsParams() const override { return {}; }
    };

    RolePlaySampleBackend();

    Map map;
    Role role;
    Tasks tasks;
    Npc npc;
    // Declared after `map`, so the skills are destroyed first, while the player they refer to
    // still exists.
    std::vector<std::unique_ptr<Skill>> skills;
};

}  // namespace ondavel
