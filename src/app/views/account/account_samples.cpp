/*
 * Fills the account screens with made-up data for the gallery. A sample returns the parameters its
 * screen opens with, writes the preferences that screen reads, or adds a tab whose function brings
 * the opened view into another state.
 */
#include "app/views/account/account_samples.h"

#include "app/app.h"
#include "app/gallery/gallery_stage.h"
#include "app/models/login/saved_accounts.h"
#include "app/views/account/sdk_login_view.h"
#include "app/views/account/sdk_reg_view.h"
#include "app/views/account/sdk_search_pwd_view.h"
#include "engine/io/preferences.h"

namespace ondavel {

void sdkLoginSample(GalleryStage& stage) {
    Preferences& stored = preferences();
    // SdkLoginView reads these preferences in onCreate, so they have to be written before the view
    // is made. This overwrites what was stored.
    savedAccounts::write(
        stored, {{.account = "coral_diver", .pwd = "shell-4821"}, {.account = "13800138000", .pwd = "pearl-77"}});
    // The same name as the first saved account, so the opened list shows that row as the chosen
    // one.
    stored.setString(savedAccounts::ACCOUNT, "coral_diver");
    stored.setString(savedAccounts::PWD, "shell-4821");
    stage.tab<SdkLoginView>("list", [](SdkLoginView& view) { view.toggleList(); });
}

SdkDelViewParams sdkDelSample(GalleryStage&) {
    // The empty callback lets the delete button close the box without removing anything.
    return {.account = "coral_diver", .callback = [] {}};
}

SdkRegViewParams sdkRegSample(GalleryStage& stage) {
    stage.tab<SdkRegView>("phone", [](SdkRegView& view) { view.selectTab(true); });
    return {.defaultAccount = "diver20488"};
}

void sdkSearchPwdSample(GalleryStage& stage) {
    stage.tab<SdkSearchPwdView>("new", [](SdkSearchPwdView& view) { view.showNewPassword(); });
}

LoginBindAccountParams loginBindSample(GalleryStage&) {
    return {.openId = "sample-open-id", .sdkParams = {.userID = "10086"}, .phoneNum = "13800138000"};
}

}  // namespace ondavel
