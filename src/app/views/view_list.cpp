#include "app/views/view_list.h"

#include "app/views/component/award_gun_view.h"
#include "app/views/component/award_view.h"
#include "app/views/component/awards_view.h"
#include "app/views/component/game_loading_view.h"
#include "app/views/component/game_loading_view_name.h"
#include "app/views/component/rule_view.h"
#include "app/views/view_table.h"

namespace ondavel {

void registerViews(ViewTable& table) {
    table.add<AwardView>(AWARD_VIEW);
    table.add<AwardsView>(AWARDS_VIEW);
    table.add<AwardGunView>(AWARD_GUN_VIEW);
    table.add<RuleView>(RULE_VIEW);
    table.add<GameLoadingView>(GAME_LOADING_VIEW);
}

}  // namespace ondavel
