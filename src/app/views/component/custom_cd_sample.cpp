/*
 * Lays out a row of buttons, each with a darkened cooldown overlay and a caption of its starting
 * share. A click runs a tween that drives the overlay's percentage from full to nothing.
 */
#include <array>

#include "app/views/component/component_kit_samples.h"
#include "app/views/component/custom_cd.h"
#include "engine/action/tween.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr float CELL_SPACING = 170;
constexpr float CELL_Y = 300;
constexpr float COOLDOWN_SECONDS = 6;
constexpr uint8_t MASK_OPACITY = 160;
constexpr std::array<float, 4> SHARES{100, 70, 40, 12};

}  // namespace

// Four skill cells with their cooldown overlays at different shares; a touch on a cell starts its cooldown again.
void customCDSample(Node& parent) {
    // Centres the row: in a parent 1280 wide the first cell is at 640 - 170 * 3 / 2 = 385 and the
    // last at 895.
    const float left = parent.size().width / 2 - CELL_SPACING * (SHARES.size() - 1) / 2;
    for (size_t i = 0; i < SHARES.size(); ++i) {
        auto& cell = parent.add<Button>("common/skill_bg.png");
        cell.setPosition(left + CELL_SPACING * static_cast<float>(i), CELL_Y);
        auto& mask = cell.add<Sprite>("common/skill_bg.png");
        mask.setPosition(cell.size().width / 2, cell.size().height / 2);
        // The overlay takes the mask's place and the mask leaves the cell, so `mask` must not be
        // used after this.
        auto& cd = CustomCD::create({.parent = &cell, .maskSp = &mask, .zorder = 5});
        // The pie darkens what is still cooling down.
        cd.getUIPross().setColor({0, 0, 0});
        cd.getUIPross().setOpacity(MASK_OPACITY);
        cd.setPercentage(SHARES[i]);
        auto& caption = parent.add<Text>(std::to_string(static_cast<int>(SHARES[i])) + "%", 24);
        caption.setTextColor({255, 224, 120, 255});
        caption.setOutline(TextOutline{{60, 30, 0, 255}, 2});
        caption.setPosition(cell.position().x, CELL_Y - 90);
        // The click handler belongs to the cell, so it holds a reference it can test in case the
        // overlay is gone.
        Ref<CustomCD> overlay = &cd;
        cell.onClick([overlay] {
            if (!overlay) return;
            // Ends a cooldown still running, or two tweens would set the percentage at once.
            overlay->stopAllActions();
            overlay->runAction(std::make_unique<Tween>(COOLDOWN_SECONDS, [](Node& target) -> Tween::Apply {
                auto& shown = static_cast<CustomCD&>(target);
                // A `t` of 0.25 shows 75 percent, and 1 shows none.
                return [&shown](double t) { shown.setPercentage(static_cast<float>(100 * (1 - t))); };
            }));
        });
    }
}

}  // namespace ondavel
