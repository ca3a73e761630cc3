/*
 * Collects the texts of all the error tables into one ErrorTexts and looks up single codes for
 * display. A new table must be called from addErrorTables, or its codes appear as decimal numbers.
 */
#include "app/errors/errmsg.h"

#include "app/errors/activity_error.h"
#include "app/errors/box_error.h"
#include "app/errors/catch_fish_error.h"
#include "app/errors/fund_error.h"
#include "app/errors/game_error.h"
#include "app/errors/online_award_error.h"
#include "app/errors/pot_error.h"
#include "app/errors/red_money_error.h"
#include "app/errors/seven_day_error.h"
#include "app/errors/sign_disk_error.h"
#include "app/errors/sign_error.h"
#include "app/errors/system_error_texts.h"
#include "app/errors/task_error.h"
#include "app/messages/message_catalogue.h"
#include "lib/session/catalogue.h"

namespace ondavel {

void addErrorTables(ErrorTexts& texts) {
    addSystemErrors(texts);
    addGameErrors(texts);
    addCatchFishErrors(texts);
    addActivityErrors(texts);
    addFundErrors(texts);
    addSignDiskErrors(texts);
    addSignErrors(texts);
    addTaskErrors(texts);
    addOnlineAwardErrors(texts);
    addRedMoneyErrors(texts);
    addSevenDayErrors(texts);
    addPotErrors(texts);
    addBoxErrors(texts);
}

// Reads the catalogue's own texts, so an answer in words depends on the tables having been added
// to that object beforehand.
std::string errmsg(ErrorCode code) {
    return catalogue().errors().text(code);
}

}  // namespace ondavel
