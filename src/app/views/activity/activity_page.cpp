#include "app/views/activity/activity_page.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"

namespace ondavel {

ActivityPage::ActivityPage(std::string_view uiFile, ActivityConfig row) : ViewBase(uiFile), _row(std::move(row)) {
    Node* layout = getUINode();
    const Size size = layout->size();
    setSize(size);
    // The layout is centred on the view's origin: move it so that it fills the page from the lower left.
    layout->setPosition(size.width / 2, size.height / 2);
    setModel(&model());
}

ActivityModel& ActivityPage::model() const {
    return ctrls().get<ActivityCtrl>().getModel();
}

}  // namespace ondavel
