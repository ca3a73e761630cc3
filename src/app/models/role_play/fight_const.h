#pragma once

// The fight constants of the role-play map.
namespace ondavel::FightConst {

// Skill cells on the fight panel.
constexpr int MAX_EQUIP_SKILL_COUNT = 4;
// The cooldown every other cell shows after a skill is used, in seconds.
constexpr double PUBLIC_CD_TIME = 1.0;

}  // namespace ondavel::FightConst
