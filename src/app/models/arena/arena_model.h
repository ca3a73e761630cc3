#pragma once

#include <memory>

#include "app/models/model_base.h"

namespace catch_fish {
class DoingArena;
}  // namespace catch_fish

namespace ondavel {

// The arena as the player sees it for the whole login.
class ArenaModel : public ModelBase {
public:
    // The player is in a running match.
    static constexpr ModelEvent<> EVENT_GET_DOING_ARENA{"EVENT_GET_DOING_ARENA"};

    ArenaModel();
    ~ArenaModel() override;

    // Keeps the record, and tells the listeners when it names a match.
    void setDoingArena(const catch_fish::DoingArena& doing);
    // Null until the first answer.
    const catch_fish::DoingArena* getDoingArena() const { return _doing.get(); }
    bool isDoingArena() const;

private:
    std::unique_ptr<catch_fish::DoingArena> _doing;
};

}  // namespace ondavel
