/*
 * Supplies made-up results that put the red packet window and its icon on the gallery stage, each
 * with a further tab for its second face.
 */
#include "app/views/red_packet/red_packet_sample.h"

#include "app/gallery/gallery_stage.h"
#include "app/views/red_packet/red_packet_icon.h"
#include "app/views/red_packet/red_packet_view.h"

namespace ondavel {

RedPacketResult redPacketSample(GalleryStage& stage) {
    // The packet grows in, then the result unfolds.
    stage.setFirstShotAfter(1);
    stage.tab<RedPacketView>("list", [](RedPacketView& view) { view.showList(); });
    // The lines fall in amount down to a zero, with Chinese and Latin names, one name in tags and
    // two equal times; the third line matches the packet's own 8888.
    return {.amount = 8888,
            .rankInfo = {{"深海渔夫", "12:00:03", 26000},
                         {"Nelayan", "12:00:04", 18800},
                         {"浪里白条", "12:00:04", 8888},
                         {"<b>Hiu</b>", "12:00:06", 5200},
                         {"珊瑚船长", "12:00:09", 3000},
                         {"Ombak", "12:00:11", 1200},
                         {"小丑鱼", "12:00:15", 0}}};
}

NoParams redPacketIconSample(GalleryStage& stage) {
    stage.tab<RedPacketIcon>("packet", [](RedPacketIcon& icon) { icon.showRedPacket(true); });
    return {};
}

}  // namespace ondavel
