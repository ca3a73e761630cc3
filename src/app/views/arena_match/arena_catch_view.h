#pragma once

#include <vector>

#include "app/models/arena/arena_over_item.h"
#include "app/views/catch_fish/catch_fish_view.h"

namespace ondavel {

// The fishing scene of an arena match: every player fires from the same stock of bullets, only in the last
// FIRING_SECONDS before the match's end, and each catch raises the catcher's score instead of his gold. The
// match's end shows the result table; the scene's exit has the next normal room open the arena's lobby again.
class ArenaCatchView : public CatchFishView {
public:
    static constexpr double FIRING_SECONDS = 120;

    explicit ArenaCatchView(const CatchSceneParams& params);

    // The fishing scene's build; then the match's end is heard and the match pushes held since the countdown are
    // replayed (an end among them shows the table before the first frame).
    void onCreate() override;

    // Seconds from the room clock now to the match's end.
    double leftTime() const;

protected:
    void onExit() override;
    void _initUI() override;
    bool _checkAutoFire() override;
    // The own bullets cover a shot of his cannon level, and the firing window is open.
    bool canFire() const override;
    // A touch that may not fire says nothing and offers no shop.
    void _canNotTouchFire() override;
    // The coins and the label, then the gold goes to the catcher's score: the wallet stays out of a match.
    void _addDrop(const DropShow& drop) override;

private:
    void onArenaOver(const std::vector<ArenaOverItem>& items);
};

}  // namespace ondavel
