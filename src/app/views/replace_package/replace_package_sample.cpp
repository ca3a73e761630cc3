/*
 * Gives the login model a download type of the reminder kind, so that the gallery's prompt opens
 * with its close button.
 */
#include "app/views/replace_package/replace_package_sample.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"

namespace ondavel {

ReplacePackageViewParams replacePackageSample(GalleryStage&) {
    ctrls().get<LoginCtrl>().getModel().setDownType(
        {.flag = DownType::REMIND, .downloadUrl = "https://example.org/download/ondavel.apk"});
    return {};
}

}  // namespace ondavel
