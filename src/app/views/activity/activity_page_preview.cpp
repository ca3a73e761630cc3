/*
 * Builds the usual activity centre, then shows the page of a chosen row in its content panel. An
 * unknown row leaves the panel as it was.
 */
#include "app/views/activity/activity_page_preview.h"

#include "app/app.h"
#include "app/views/activity/activity_pages.h"
#include "config/activity_config.h"

namespace ondavel {

ActivityPagePreview::ActivityPagePreview(ActivityPagePreviewParams params)
    : ActivityView({.activityId = params.activityId}), _preview(params) {}

void ActivityPagePreview::onCreate() {
    ActivityView::onCreate();
    showActivity(_preview.activityId);
}

void ActivityPagePreview::showActivity(int activityId) {
    Node* content = getUIChild("pnlContent");
    const ActivityConfig* row = _C<ActivityConfig>().find(activityId);
    if (!content || !row) return;
    // Hidden before the new page is added, so that the new page itself stays visible. When make
    // returns null, the panel is left blank.
    for (const auto& child : content->children()) child->setVisible(false);
    if (std::unique_ptr<Node> page = ActivityPages::make(*row)) content->add(std::move(page));
}

}  // namespace ondavel
