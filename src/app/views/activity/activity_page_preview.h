#pragma once

#include "app/views/activity/activity_view.h"

namespace ondavel {

struct ActivityPagePreviewParams {
    // The activity row whose page to show.
    int activityId = 0;
};

// The activity centre showing the page of any activity row, tab or none: how an info page looks once a row is given
// a tab. Nothing of the game opens it; the gallery does.
inline constexpr ViewName<ActivityPagePreviewParams> ACTIVITY_PAGE_PREVIEW{"ACTIVITY_PAGE_PREVIEW"};

class ActivityPagePreview : public ActivityView {
public:
    explicit ActivityPagePreview(ActivityPagePreviewParams params);
    void onCreate() override;
    // Shows the page of row `activityId` in place of the one shown.
    void showActivity(int activityId);

private:
    ActivityPagePreviewParams _preview;
};

}  // namespace ondavel
