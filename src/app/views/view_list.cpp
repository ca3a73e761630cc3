/*
 * Ties view classes to the names they are opened by and attaches gallery samples to most of them.
 * The view manager relies on these rows when show or showByName has to build a view that is not
 * open yet, so they have to run before a name is first opened. A sample is either a short lambda
 * that returns the view's parameters or a function from a samples header. Since a row needs the
 * class itself, the view headers come together here, while callers such as the view manager can do
 * with the light name headers.
 */
#include "app/views/view_list.h"

#include "app/gallery/gallery_stage.h"
#include "app/views/account/account_samples.h"
#include "app/views/account/login_bind_account.h"
#include "app/views/account/sdk_del_view.h"
#include "app/views/account/sdk_login_view.h"
#include "app/views/account/sdk_reg_view.h"
#include "app/views/account/sdk_search_pwd_view.h"
#include "app/views/activity/activity_boss_record.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/activity/activity_sample.h"
#include "app/views/activity/activity_view.h"
#include "app/views/activity/coupon_prize_view.h"
#include "app/views/activity/coupon_view.h"
#include "app/views/activity/first_recharge_view.h"
#include "app/views/activity/recharge_disk_view.h"
#include "app/views/activity/treasure_bowl_view.h"
#include "app/views/activity/welfare_samples.h"
#include "app/views/activity/wheel_samples.h"
#include "app/views/arena/arena_create_view.h"
#include "app/views/arena/arena_pwd_view.h"
#include "app/views/arena/arena_rule_view.h"
#include "app/views/arena/arena_sample.h"
#include "app/views/arena/arena_view.h"
#include "app/views/arena_match/arena_catch_ui.h"
#include "app/views/arena_match/arena_catch_view.h"
#include "app/views/arena_match/arena_fish_ui_name.h"
#include "app/views/arena_match/arena_match_sample.h"
#include "app/views/arena_match/arena_result_view.h"
#include "app/views/arena_match/arena_result_view_name.h"
#include "app/views/arena_rank/arena_rank_award_view.h"
#include "app/views/arena_rank/arena_rank_sample.h"
#include "app/views/arena_rank/arena_rank_view.h"
#include "app/views/arena_rank/arena_record_view.h"
#include "app/views/back_gift/back_gift_view.h"
#include "app/views/bless/bless_awards.h"
#include "app/views/bless/bless_sample.h"
#include "app/views/bless/blessing_view.h"
#include "app/views/box/box_view.h"
#include "app/views/catch_fish/catch_fish_sample.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/catch_fish_ui_sample.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/catch_fish/icon_bar_sample.h"
#include "app/views/catch_fish/icon_bar_view.h"
#include "app/views/catch_fish/icon_bar_view_name.h"
#include "app/views/chat/chat_sample.h"
#include "app/views/chat/chat_view.h"
#include "app/views/component/award_gun_view.h"
#include "app/views/component/award_view.h"
#include "app/views/component/awards_view.h"
#include "app/views/component/game_loading_sample.h"
#include "app/views/component/game_loading_view.h"
#include "app/views/component/game_loading_view_name.h"
#include "app/views/component/rule_view.h"
#include "app/views/crazy_box/crazy_box_reward_view.h"
#include "app/views/crazy_box/crazy_box_sample.h"
#include "app/views/crazy_box/crazy_box_view.h"
#include "app/views/customer/customer_sample.h"
#include "app/views/customer/customer_view.h"
#include "app/views/customer/customer_view_name.h"
#include "app/views/disk/disk_view.h"
#include "app/views/exchange/exchange_contact_view.h"
#include "app/views/exchange/exchange_records_view.h"
#include "app/views/exchange/exchange_sample.h"
#include "app/views/exchange/exchange_view.h"
#include "app/views/fruit/fruit_sample.h"
#include "app/views/fruit/fruit_view.h"
#include "app/views/fund/fund_sample.h"
#include "app/views/fund/fund_view.h"
#include "app/views/guide/guide_sample.h"
#include "app/views/guide/guide_view.h"
#include "app/views/help/help_samples.h"
#include "app/views/help/help_view.h"
#include "app/views/help/play_guide_view.h"
#include "app/views/login/announcement_view.h"
#include "app/views/login/create_role_view.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/login_samples.h"
#include "app/views/login/login_view.h"
#include "app/views/login/procotol_view.h"
#include "app/views/login/procotol_view_name.h"
#include "app/views/login/register_view.h"
#include "app/views/login/register_view_name.h"
#include "app/views/login/server_list_view.h"
#include "app/views/lottery/lottery_rank_view.h"
#include "app/views/lottery/lottery_sample.h"
#include "app/views/lottery/lottery_view.h"
#include "app/views/lucky_bag/lucky_bag_record_sample.h"
#include "app/views/lucky_bag/lucky_bag_sample.h"
#include "app/views/lucky_bag/lucky_bag_view.h"
#include "app/views/lucky_bag/my_lucky_records.h"
#include "app/views/lucky_ticket/lucky_guess_result.h"
#include "app/views/lucky_ticket/lucky_guess_view.h"
#include "app/views/lucky_ticket/lucky_ticket_sample.h"
#include "app/views/lucky_ticket/lucky_ticket_view.h"
#include "app/views/mail/mail_sample.h"
#include "app/views/mail/mail_view.h"
#include "app/views/marquee/marquee_sample.h"
#include "app/views/marquee/marquee_view.h"
#include "app/views/marquee/marquee_view_name.h"
#include "app/views/online_award/online_award_sample.h"
#include "app/views/online_award/online_award_view.h"
#include "app/views/recharge_activity/recharge_activity_view.h"
#include "app/views/red_packet/red_packet_icon.h"
#include "app/views/red_packet/red_packet_sample.h"
#include "app/views/red_packet/red_packet_view.h"
#include "app/views/replace_package/replace_award_view.h"
#include "app/views/replace_package/replace_package_sample.h"
#include "app/views/replace_package/replace_package_view.h"
#include "app/views/setting/setting_sample.h"
#include "app/views/setting/setting_view.h"
#include "app/views/seven_day/seven_day_sample.h"
#include "app/views/seven_day/seven_day_view.h"
#include "app/views/share/share_view.h"
#include "app/views/shop/gun_time_out_view.h"
#include "app/views/shop/gun_unlock_view.h"
#include "app/views/shop/shop_samples.h"
#include "app/views/shop/shop_view.h"
#include "app/views/start_view/start_view.h"
#include "app/views/start_view/start_view_name.h"
#include "app/views/super_vip/super_vip_concat.h"
#include "app/views/super_vip/super_vip_sample.h"
#include "app/views/super_vip/super_vip_view.h"
#include "app/views/update/update_samples.h"
#include "app/views/update/update_view.h"
#include "app/views/update/update_view_name.h"
#include "app/views/view_table.h"
#include "app/views/vip_room/vip_room_sample.h"
#include "app/views/vip_room/vip_room_view.h"
#include "app/views/wishwell/my_wishwell_awards.h"
#include "app/views/wishwell/wishwell_sample.h"
#include "app/views/wishwell/wishwell_view.h"

namespace ondavel {

// Fills the caller's table in place. ViewMgr keeps only a const reference to its table, so the
// table has to outlive the manager. A new view needs its header included above and a row with its
// class and its name constant.
void registerViews(ViewTable& table) {
    // The caption arrives as finished text. In showAwards, a single award with no name and an
    // amount of 5000 becomes "x5000" before it reaches this view, and an award with a name shows
    // the name alone.
    table.add<AwardView>(AWARD_VIEW).gallery([](GalleryStage&) {
        return AwardViewParams{.icon = "gold_big", .desc = "金币 x5000"};
    });
    // The items come in two forms: the first two give a goodsId with an amount, the third brings
    // its own icon and name and no goodsId. Without a gunId, showAwards opens this grid whenever
    // the list does not hold exactly one award, so an empty list lands here too.
    table.add<AwardsView>(AWARDS_VIEW).gallery([](GalleryStage&) {
        return AwardsViewParams{.awards = {{.goodsId = 1, .amount = 30000},
                                           {.goodsId = 2, .amount = 1},
                                           {.icon = "chest", .name = "宝箱"}}};
    });
    // showAwards tests gunId before it looks at the award list, so a call that carries both opens
    // this popup and shows none of the awards.
    table.add<AwardGunView>(AWARD_GUN_VIEW).gallery([](GalleryStage&) {
        // Designated initialisers have to follow the order in which the struct declares its
        // fields, so gunId stays before goodsName. A field left out, such as the callback, keeps
        // its default.
        return AwardGunViewParams{.gunId = 5, .goodsName = "极光魅影(1天)"};
    });
    // The content mixes font tags that carry a colour with br tags. Adjacent string literals join
    // with nothing between them, so the source line breaks add no line breaks to the text; only
    // the br tags do.
    table.add<RuleView>(RULE_VIEW).gallery([](GalleryStage&) {
        return RuleViewParams{
            .title = "规则",
            .content =
                "<font color=#fffc00>每日</font>登录即可领取金币。<br/>连续登录七天，第七天可得"
                "<font color=#fffc00>夺宝卡 x1</font>。<br/>活动时间以服务器时间为准。",
        };
    });
    // CatchFishUI has two rows, this one and ARENA_TIP_PANEL further down. The manager keys open
    // views by name, so showing both names gives two separate instances, and each is found and
    // closed under its own name.
    table.add<CatchFishUI>(CATCH_FISH_UI).gallery(catchFishUISample);
    table.add<CatchFishView>(CATCH_FISH_VIEW).gallery(catchFishSample);
    table.add<GameLoadingView>(GAME_LOADING_VIEW).gallery(gameLoadingSample);
    // A sample that is more than a literal set of parameters is a named function from a samples
    // header, passed here without being called.
    table.add<LoginView>(LOGIN_VIEW).gallery(loginViewSample);
    // No sample is attached, and the row still registers the view for show and showByName.
    // CreateRoleView, ProcotolView, ReplaceAwardView and StartView are registered the same way.
    table.add<RegisterView>(REGISTER_VIEW);
    table.add<SdkLoginView>(SDK_LOGIN_VIEW).gallery(sdkLoginSample);
    table.add<SdkDelView>(SDK_DEL_VIEW).gallery(sdkDelSample);
    table.add<SdkRegView>(SDK_REG_VIEW).gallery(sdkRegSample);
    table.add<SdkSearchPwdView>(SDK_SEARCH_PWD_VIEW).gallery(sdkSearchPwdSample);
    table.add<LoginBindAccount>(LOGIN_BIND_ACCOUNT).gallery(loginBindSample);
    table.add<CreateRoleView>(CREATE_ROLE_VIEW);
    table.add<ServerListView>(SERVER_LIST_VIEW).gallery(serverListSample);
    table.add<AnnouncementView>(ANNOUNCEMENT_VIEW).gallery(announcementSample);
    // The class and its headers are spelled Procotol while the name constant is spelled PROTOCOL,
    // so a search for one spelling misses the other.
    table.add<ProcotolView>(PROTOCOL_VIEW);
    // Opened through show, this view lands on the view layer like the other rows. Message boxes
    // and tips have their own layers, which init adds after that one.
    table.add<MarqueeView>(MARQUEE_VIEW).gallery(marqueeSample);
    table.add<CustomerView>(CUSTOMER_VIEW).gallery(customerSample);
    table.add<ReplacePackageView>(REPLACE_PACKAGE_VIEW).gallery(replacePackageSample);
    table.add<ReplaceAwardView>(REPLACE_AWARD_VIEW);
    table.add<SettingView>(SETTING_VIEW).gallery(settingSample);
    table.add<StartView>(START_VIEW);
    table.add<ShopView>(SHOP_VIEW).gallery(shopSample);
    // The constant drops the View suffix of the class, as LUCKY_BAG, BACK_GIFT and WISHWELL do
    // too. Take the constant from the row instead of deriving it from the class name.
    table.add<GunTimeOutView>(GUN_TIME_OUT).gallery(gunTimeOutSample);
    table.add<GunUnlockView>(GUN_UNLOCK_VIEW).gallery(gunUnlockSample);
    table.add<MailView>(MAIL_VIEW).gallery(mailSample);
    table.add<ChatView>(CHAT_VIEW).gallery(chatSample);
    table.add<HelpView>(HELP_VIEW).gallery(helpSample);
    table.add<PlayGuideView>(PLAY_GUIDE_VIEW).gallery(playGuideSample);
    // The manager's showGuide does not read this row: it makes its overlay with the registered
    // guide factory and puts it on the guide layer. Opening GUIDE_VIEW through show puts a
    // separate GuideView on the view layer instead, where close and closeAll can reach it by name;
    // removeGuide does not touch that one.
    table.add<GuideView>(GUIDE_VIEW).gallery(guideSample);
    table.add<ActivityView>(ACTIVITY_VIEW).gallery(activitySample);
    table.add<IconBarView>(ICON_BAR_VIEW).gallery(iconBarSample);
    table.add<LotteryView>(LOTTERY_VIEW).gallery(lotterySample);
    table.add<LotteryRankView>(LOTTERY_RANK).gallery(lotteryRankSample);
    // Callers open this one as LUCKY_BAG_RECORD and need not mention MyLuckyRecords, so look for
    // its uses by the constant.
    table.add<MyLuckyRecords>(LUCKY_BAG_RECORD).gallery(luckyBagRecordSample);
    table.add<LuckyBagView>(LUCKY_BAG).gallery(luckyBagSample);
    table.add<OnlineAwardView>(ONLINE_AWARD).gallery(onlineAwardSample);
    table.add<RedPacketIcon>(RED_PACKET_ICON).gallery(redPacketIconSample);
    table.add<RedPacketView>(RED_PACKET_VIEW).gallery(redPacketSample);
    // Another pair whose words differ: the class says SevenDay and the constant SEVEN_LOGIN.
    table.add<SevenDayView>(SEVEN_LOGIN).gallery(sevenDaySample);
    table.add<FirstRechargeView>(FIRST_RECHARGE_VIEW).gallery(firstRechargeSample);
    table.add<BackGiftView>(BACK_GIFT).gallery(backGiftSample);
    table.add<ShareView>(SHARE_VIEW).gallery(shareSample);
    table.add<RechargeActivity>(RECHARGE_ACTIVITY).gallery(rechargeActivitySample);
    table.add<ActivityBossRecord>(ACTIVITY_BOSS_RECORD).gallery(bossRecordSample);
    // The preview is a view under its own name, so the manager opens and closes it apart from
    // ACTIVITY_VIEW.
    table.add<ActivityPagePreview>(ACTIVITY_PAGE_PREVIEW).gallery(activityPagesSample);
    // Only rollIndex is set; the other fields of DiskViewParams, if it has them, keep their
    // defaults. The stage parameter is unnamed because the sample has no use for it.
    table.add<DiskView>(DISK_VIEW).gallery([](GalleryStage&) { return DiskViewParams{.rollIndex = 3}; });
    // The recharge wheel, the coupons and the treasure bowl.
    table.add<RechargeDiskView>(RECHARGE_DISK).gallery(rechargeDiskSample);
    // Not to be mixed up with the rows for DiskView and RechargeDiskView: the three are different
    // classes under DISK_VIEW, RECHARGE_DISK and ACTIVITY_RECHARGE_DISK.
    table.add<ActivityRechargeDisk>(ACTIVITY_RECHARGE_DISK).gallery(rechargePageSample);
    table.add<CouponView>(COUPON_VIEW).gallery(couponSample);
    table.add<CouponPrizeView>(COUPON_PRIZE).gallery(couponPrizeSample);
    // The constant is just BOWL_VIEW, without the word treasure that the class carries.
    table.add<TreasureBowlView>(BOWL_VIEW).gallery(bowlSample);
    // The wishing well.
    table.add<WishwellView>(WISHWELL).gallery(wishwellSample);
    table.add<MyWishwellAwards>(MY_WISHWELL).gallery(myWishwellSample);
    // The number guessing.
    table.add<LuckyTicketView>(LUCKY_TICKET).gallery(luckyTicketSample);
    table.add<LuckyGuessView>(LUCKY_GUESS).gallery(luckyGuessSample);
    // The guess and its result have separate names, so the result can be opened while the guess
    // view stays open beneath it, and closing one by name leaves the other in the manager's map.
    table.add<LuckyGuessResult>(LUCKY_GUESS_RESULT).gallery(luckyGuessResultSample);
    // The crazy box.
    table.add<CrazyBoxView>(CRAZY_BOX_VIEW).gallery(crazyBoxSample);
    // showAwards raises only the popups it opens as AWARD_VIEW and AWARDS_VIEW. A reward view
    // opened directly through show keeps the z-order it was added with.
    table.add<CrazyBoxRewardView>(CRAZY_BOX_REWARD).gallery(crazyBoxRewardSample);
    // The fruit slot machine and the treasure boxes.
    table.add<FruitView>(FRUIT_VIEW).gallery(fruitSample);
    table.add<BoxView>(BOX_VIEW).gallery(boxSample);
    // The blessing board.
    table.add<BlessingView>(BLESSING_VIEW).gallery(blessingSample);
    table.add<BlessAwards>(BLESSING_AWARDS).gallery(blessAwardsSample);
    // The arena lobby, its dialogs, and the banner on the fishing HUD (shown in the gallery with the HUD).
    table.add<ArenaView>(ARENA_VIEW).gallery(arenaSample);
    table.add<ArenaCreateView>(ARENA_CREATE_VIEW).gallery(arenaCreateSample);
    table.add<ArenaPwdView>(ARENA_PWD_VIEW).gallery(arenaPwdSample);
    // This sample returns nothing, unlike the lambdas above that return parameters, so gallery has
    // to go on accepting samples with no result.
    table.add<ArenaRuleView>(ARENA_RULE_VIEW).gallery([](GalleryStage&) {});
    // This is the second row for CatchFishUI. An instance opened under this name is not found by
    // getViewByName(CATCH_FISH_UI), nor the other way round.
    table.add<CatchFishUI>(ARENA_TIP_PANEL).gallery(arenaTipSample);
    // The arena's match.
    table.add<ArenaCatchView>(ARENA_CATCH_VIEW).gallery(arenaCatchSample);
    // The constant says FISH where the class says Catch; the header that holds the name,
    // arena_fish_ui_name.h, follows the constant.
    table.add<ArenaCatchUI>(ARENA_FISH_UI).gallery(arenaFishUISample);
    table.add<ArenaResultView>(ARENA_RESULT_VIEW).gallery(arenaResultSample);
    // The arena's rankings and records.
    table.add<ArenaRankView>(ARENA_RANK_VIEW).gallery(arenaRankSample);
    table.add<ArenaRankAwardView>(ARENA_RANK_AWARD).gallery(arenaRankAwardSample);
    table.add<ArenaRecordView>(ARENA_RECORD_VIEW).gallery(arenaRecordSample);
    // The private rooms.
    table.add<VipRoomView>(VIP_ROOM_VIEW).gallery(vipRoomSample);
    // The super VIP service card and member form.
    table.add<SuperVipView>(SUPER_VIP).gallery(superVipSample);
    table.add<SuperVipConcat>(SUPER_VIP_CONCAT).gallery(superVipConcatSample);
    // The exchange shop, its contact popup and its records.
    table.add<ExchangeView>(EXCHANGE_VIEW).gallery(exchangeSample);
    // The exchange views are independent entries for the manager: closing EXCHANGE_VIEW by name
    // does not by itself close an open contact popup or records view.
    table.add<ExchangeContactView>(EXCHANGE_CONTACT_VIEW).gallery(exchangeContactSample);
    table.add<ExchangeRecordsView>(EXCHANGE_RECORDS_VIEW).gallery(exchangeRecordsSample);
    // The treasure hunt.
    table.add<FundView>(FUND_VIEW).gallery(fundSample);
    // The update screen.
    table.add<UpdateView>(UPDATE_VIEW).gallery(updateSample);
}

}  // namespace ondavel
