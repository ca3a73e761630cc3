/*
 * Patches the client while it runs, in one pass without branches: it resets the controllers,
 * points a fixed list of windows back at their shipped views, replaces the URL opener and the edit
 * box background, and drops the common atlas and a downloaded logo. The shipped views come from a
 * table filled afresh by registerViews, not from the one in use. Each cached item is named by a
 * constant above the function, so the frame and texture entries have to be kept in step by hand.
 */
#include "app/models/update/update_script.h"

#include <string_view>

#include "app/app.h"
#include "app/views/component/edit_box_defaults.h"
#include "app/views/view_list.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace ondavel {
namespace {

// The windows whose names the patch points at their shipped views again.
constexpr std::string_view kShippedViews[] = {"SDK_LOGIN_VIEW",
                                              "SDK_REG_VIEW",
                                              "SDK_DEL_VIEW",
                                              "SDK_SEARCH_PWD_VIEW",
                                              "LOGIN_BIND_ACCOUNT",
                                              "ARENA_CREATE_VIEW",
                                              "ARENA_RESULT_VIEW",
                                              "ARENA_PWD_VIEW",
                                              "ARENA_VIEW",
                                              "ARENA_RULE_VIEW",
                                              "ARENA_RANK_VIEW",
                                              "ARENA_RECORD_VIEW",
                                              "ARENA_FISH_UI",
                                              "RECHARGE_ACTIVITY",
                                              "REPLACE_PACKAGE_VIEW",
                                              "REPLACE_AWARD_VIEW",
                                              "ARENA_RANK_AWARD",
                                              "MAIL_VIEW",
                                              "SERVER_LIST_VIEW",
                                              "ONLINE_AWARD",
                                              "GUN_UNLOCK_VIEW",
                                              "GUN_TIME_OUT",
                                              "RULE_VIEW",
                                              "LUCKY_BAG",
                                              "LUCKY_BAG_RECORD",
                                              "LUCKY_TICKET",
                                              "LUCKY_GUESS",
                                              "LUCKY_GUESS_RESULT",
                                              "SEVEN_LOGIN",
                                              "RECHARGE_DISK",
                                              "BACK_GIFT",
                                              "SUPER_VIP",
                                              "SUPER_VIP_CONCAT",
                                              "WISHWELL",
                                              "MY_WISHWELL",
                                              "BOWL_VIEW",
                                              "COUPON_VIEW",
                                              "COUPON_PRIZE",
                                              "LOTTERY_VIEW",
                                              "LOTTERY_PRIZE",
                                              "LOTTERY_RANK",
                                              "BLESSING_VIEW",
                                              "BLESSING_AWARDS",
                                              "CRAZY_BOX_REWARD",
                                              "CRAZY_BOX_VIEW"};

// A string literal lives as long as the program, so the edit box defaults may go on using it after
// the script has returned.
constexpr const char* kEditBoxBackground = "common/box_12_bg.png";
constexpr const char* kCommonAtlas = "ui/common/common.plist";
constexpr const char* kCommonTexture = "ui/common/common.png";
// Unlike the two names above, which are handed to the caches, this one goes to the file system and
// carries the res/ prefix.
constexpr const char* kDownloadedLogo = "res/ui/common/logo.png";

}  // namespace

void runUpdateScript() {
    // Logged ahead of the first change, so the log shows that the script began even if a later
    // step fails.
    logInfo("[update_script] patching the running client");
    // No later step here fetches a controller, so none of them relies on state from before the
    // reset.
    ctrls().reset();

    // A local table takes the registrations, which leaves the table in use untouched until the
    // restore calls. Only the listed names are restored from it, so a window that should return to
    // its shipped view must be in the list, spelled as registerViews spells it.
    ViewTable shipped;
    registerViews(shipped);
    for (std::string_view name : kShippedViews) app().views().restore(name, shipped);

    // An empty opener takes the place of whatever was set before.
    engine().setUrlOpener({});
    app().runState<EditBoxDefaults>().background = kEditBoxBackground;

    // Frames and textures sit in separate caches, so the atlas needs both removals. With the
    // texture left behind, frames loaded again could still be cut from the old image.
    engine().frames().removeAtlas(kCommonAtlas);
    engine().textures().remove(kCommonTexture);

    // The result is not looked at, and as this is the last step, nothing after it depends on
    // whether the file was there.
    engine().files().removeFile(kDownloadedLogo);
}

}  // namespace ondavel
