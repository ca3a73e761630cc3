#pragma once

#include <optional>

#include "app/models/box/box_info.h"
#include "app/models/model_base.h"

namespace ondavel {

// The treasure boxes: the server's last box state, changed locally by each opening until it is asked again.
class BoxModel : public ModelBase {
public:
    // A new box state.
    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    // The treasure cards an opening held.
    static constexpr ModelEvent<int> EVENT_OPEN{"EVENT_OPEN"};

    void setInfo(BoxInfo info);
    // None before the first answer.
    const BoxInfo* getInfo() const { return _info ? &*_info : nullptr; }
    // Counts the opening of box `id` off its openings left (below 0 too, where the count no longer shows).
    void openSuc(int cards, int id);

private:
    std::optional<BoxInfo> _info;
};

}  // namespace ondavel
