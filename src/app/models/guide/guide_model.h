#pragma once

#include <string>

#include "app/models/model_base.h"

namespace ondavel {

// The newbie guide's model: it carries one event, by which a feature tells the overlay that the widget a waiting step
// points at has finished its action.
class GuideModel : public ModelBase {
public:
    // The widget's name.
    static constexpr ModelEvent<std::string> EVENT_DO_NEXT{"EVENT_DO_NEXT"};
};

}  // namespace ondavel
