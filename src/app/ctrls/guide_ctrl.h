#pragma once

#include <cstdint>
#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/guide/guide_model.h"

namespace ondavel {

// The newbie guide: decides when a chain of guide steps starts, and carries what the rest of the client tells the
// overlay. A chain starts by closing the windows over the room and showing the overlay at its first step; the
// running flag holds from then until the overlay ends the chain.
class GuideCtrl : public Ctrl<GuideModel> {
public:
    static constexpr std::string_view KEY = "guide";
    // First steps of the chains in the guide table.
    static constexpr int FUND_JOIN_GUIDE_ID = 1;
    static constexpr int BIND_PHONE_GUIDE_ID = 101;
    static constexpr int PLAYER_GUNLEVELUP_GUIDE_ID = 201;
    static constexpr int PLAYER_GUNLEVELDOWN_GUIDE_ID = 202;
    // The device's mark that the run-once chain was started.
    static constexpr std::string_view GUIDE_PREFERENCE = "isGuide";

    bool isDoing() const { return _doing; }
    void setDoing(bool value) { _doing = value; }

    // Starts the chain at `id`, however often it ran before (the heads-up layer's gold-band guide).
    void triggerGunLevel(int id);
    // Starts the chain at `id` once per device.
    void trigger(int id);
    // The treasure-card count is about to become `count`; no chain starts from it.
    void triggerTreasure(int64_t count);
    // A phone was bound: a player who holds a treasure card needs no guide any more in this login.
    void triggerBindPhone();
    // The treasure-hunt join status arrived; no chain starts from it.
    void triggerLogin();
    // The widget `widgetName` finished its action (the menu opened, the drawer slid): a step waiting for it goes on.
    void doNextLimit(std::string_view widgetName);

private:
    void startChain(int id);

    bool _doing = false;
};

}  // namespace ondavel
