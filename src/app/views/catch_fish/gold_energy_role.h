#pragma once

namespace ondavel {

class RoleModel;

// What the gold cannon's energy bar asks of the role: its shared record and events (the role model), and the
// pay-out of the gathered cards.
class GoldEnergyRole {
public:
    virtual ~GoldEnergyRole() = default;
    virtual RoleModel& model() = 0;
    // Asks the server to pay the gathered cards out; on success the model tells EVENT_USE_GOLD_ENERGY.
    virtual void useGoldEnergy() = 0;
};

// The role of the running application, through its role controller.
class AppGoldEnergyRole : public GoldEnergyRole {
public:
    RoleModel& model() override;
    void useGoldEnergy() override;
};

}  // namespace ondavel
