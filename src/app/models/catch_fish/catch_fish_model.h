#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/models/model_base.h"

namespace catch_fish {
class RoomInfo;
}  // namespace catch_fish

namespace ondavel {

// The state of the room the player sits in. One model per room: a room change makes a new one.
class CatchFishModel : public ModelBase {
public:
    CatchFishModel();
    ~CatchFishModel() override;

    void setRoomInfo(const catch_fish::RoomInfo& roomInfo);
    // The room as the server last described it; null before the first.
    const catch_fish::RoomInfo* getRoomInfo() const { return _roomInfo.get(); }
    // The private room the player is in; none in a public room.
    void setVipRoomId(std::optional<int32_t> roomId) { _vipRoomId = roomId; }
    std::optional<int32_t> getVipRoomId() const { return _vipRoomId; }

private:
    std::unique_ptr<catch_fish::RoomInfo> _roomInfo;
    std::optional<int32_t> _vipRoomId;
};

}  // namespace ondavel
