#pragma once

#include <string_view>

#include "app/views/view_base.h"
#include "config/activity_config.h"

namespace ondavel {

class ActivityModel;

// The base of a page of the activity centre: a view over its layout, as large as the layout and drawn from its own
// lower left, built with its `activity_config` row. The page listens to the activity model.
class ActivityPage : public ViewBase {
public:
    ActivityPage(std::string_view uiFile, ActivityConfig row);

    const ActivityConfig& row() const { return _row; }

protected:
    ActivityModel& model() const;

private:
    ActivityConfig _row;
};

}  // namespace ondavel
