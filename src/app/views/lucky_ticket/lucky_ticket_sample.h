#pragma once

#include "app/views/lucky_ticket/lucky_guess_result_name.h"
#include "app/views/lucky_ticket/lucky_guess_view_name.h"
#include "app/views/lucky_ticket/lucky_ticket_view_name.h"

namespace ondavel {

class GalleryStage;

// The stand with betting open in round 128, three own rounds and a list of past draws; the past draws as a further
// picture, and the stand once round 128 is drawn as a third.
LuckyTicketParams luckyTicketSample(GalleryStage& stage);
// The bet popup with its entry empty, and with a code picked as a further picture.
LuckyGuessParams luckyGuessSample(GalleryStage& stage);
// The player's own bets of a drawn round, two of them winners with their badges.
GuessResultParams luckyGuessResultSample(GalleryStage& stage);

}  // namespace ondavel
