// The red-packet rain's part of the activity model: it keeps nothing, it shows what an opened packet gave.
#include "app/app.h"
#include "app/models/activity/activity_model.h"
#include "app/views/red_packet/red_packet_view_name.h"
#include "app/views/view_mgr.h"

namespace ondavel {

void ActivityModel::setRedPacketData(const RedPacketResult& data) {
    viewMgr().show(RED_PACKET_VIEW, data);
    dispatchEvent(EVENT_RED_PACKET_OPEN);
}

}  // namespace ondavel
