#pragma once

#include <cstdint>

#include "app/views/view_base.h"

namespace ondavel {

class GoldEnergyRole;
class ImageView;
class Panel;
class ProgressBar;
class Text;

// The gold cannon's energy bar: while the role holds the cannon's energy, each step of gold spent on shots fills
// the bar and earns one treasure card; a touch on the card asks the server to pay the gathered cards out. Its count
// and fill live in the role's record, so a new bar shows what an earlier one had reached.
class GunTreasureBar : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/gun_treasure_bar.csb";
    static constexpr int TREASURE_GOODS_ID = 2;
    static constexpr float COUNT_PADDING = 10;
    static constexpr float PULSE_STEP_SECONDS = 0.2F;
    static constexpr int PULSE_TAG = 0x7e57;

    // `role` outlives the bar.
    explicit GunTreasureBar(GoldEnergyRole& role);

    void onCreate() override;
    // The owner reports gold spent on a shot; at most one card is earned a call.
    void updatePercent(int64_t costValue = 0);
    // What the bar was last set to (above 100 shows it full).
    float barValue() const { return _barValue; }

private:
    void showCount();
    void setBar();

    GoldEnergyRole& _role;
    ImageView* _imgTreasureBg = nullptr;
    Panel* _pnlTreasureNum = nullptr;
    Text* _txtTreasureNum = nullptr;
    ProgressBar* _barGoldNum = nullptr;
    float _barValue = 0;
};

}  // namespace ondavel
