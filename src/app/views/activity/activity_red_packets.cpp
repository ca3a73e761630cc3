/*
 * Gives the page its title picture; the base class places the text.
 */
#include "app/views/activity/activity_red_packets.h"

#include "app/app.h"

namespace ondavel {

void ActivityRedPackets::createPage() {
    setTitle("activity/title_2.png");
}

}  // namespace ondavel
