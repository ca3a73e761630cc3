/*
 * Builds the skills and the quest the samples show, and wires the player to the back end so that
 * `useSkill` can reach the map's event.
 */
#include "app/views/component/role_play_sample_backend.h"

namespace ondavel {

RolePlaySampleBackend::RolePlaySampleBackend() {
    map.player.backend = this;
    const std::pair<const char*, double> kinds[] = {{"fire", 4}, {"frost", 6}, {"wind", 3}};
    int id = 1;
    for (const auto& [icon, cd] : kinds) {
        skills.push_back(std::make_unique<Skill>(map.player, id++, icon, cd));
        // The player gets plain pointers; `skills` owns the objects.
        map.player.skills.push_back(skills.back().get());
    }
    tasks.main = {.taskId = 1,
                  .currentTaskType = MainTask::Type::UNDER_WAY,
                  .goodsList = {1},
                  .taskDescription = {"海龟的请求", "找回走失的小海龟", "珊瑚礁以东", "奖励 金币x500"},
                  .taskNeedGoodsNum = {3},
                  .progress = {1}};
}

void RolePlaySampleBackend::Player::useSkill(RoleSkill& skill, double, double, double) {
    auto& own = static_cast<Skill&>(skill);
    // The cooldown is set before the event goes out, so a listener already reads the full value.
    own.left = own.getCd();
    backend->map.EVENT_USE_SKILL_RESULT.emit(own.getSkillId());
}

}  // namespace ondavel
