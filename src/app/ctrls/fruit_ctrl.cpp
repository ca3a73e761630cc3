/*
 * Asks the server for free rolls and spins, and lets an answer through to the model only when it
 * can be shown. A spin freezes the role's events first; each way out of its reply then either
 * hands the freeze on with the roll or ends it here.
 */
#include "app/ctrls/fruit_ctrl.h"

#include <optional>

#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_fruit.h"
#include "config/fruit_config.h"
#include "engine/core/log.h"
#include "proto/fruit.pb.h"

namespace ondavel {
namespace {

// The answer's fruits, when there are three and the fruit table knows each.
std::optional<FruitRoll> rollOf(const fruit::RollResult& result) {
    // Checked before the loop, which reads indexes 0 to 2 and relies on their being there.
    if (result.nums_size() != 3) {
        logWarning("fruit.roll came with {} fruits, not 3", result.nums_size());
        return std::nullopt;
    }
    FruitRoll roll;
    const auto table = _C<FruitConfig>();
    for (int k = 0; k < 3; ++k) {
        if (!table.find(result.nums(k))) {
            logWarning("fruit.roll came with the fruit {}, which the fruit table lacks", result.nums(k));
            return std::nullopt;
        }
        roll.nums[static_cast<size_t>(k)] = result.nums(k);
    }
    return roll;
}

}  // namespace

void FruitCtrl::getInfo() {
    request(M_Fruit::getInfo, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A missing count is not taken as 0, which would wipe the free rolls shown.
        if (!result.data) return logWarning("fruit.getInfo came without its count: ignored");
        getModel().setInfo(*result.data);
    });
}

void FruitCtrl::roll() {
    ctrls().get<RoleCtrl>().freezeEvents();
    request(M_Fruit::roll, [this](const RequestResult<fruit::RollResult>& result) {
        if (result.ok() && result.data)
            if (const std::optional<FruitRoll> roll = rollOf(*result.data)) return getModel().rollSuc(*roll);
        // Reached by a refusal and by an unusable answer alike. Only the refusal has an error code
        // to show, but the model hears of the failure in both cases.
        ctrls().get<RoleCtrl>().unfreezeEvents();
        if (!result.ok()) viewMgr().showErrorMsg(result.errorCode);
        getModel().rollFailed();
    });
}

}  // namespace ondavel
