/*
 * Stores the luck values and won prizes the server sends, and announces each change only once it
 * is stored, so listeners can read the new state.
 */
#include "app/models/bless/bless_model.h"

namespace ondavel {

void BlessModel::setInfo(std::map<int, int32_t> infos) {
    _luck = std::move(infos);
    _hasInfo = true;
    dispatchEvent(EVENT_GET_INFO);
}

int32_t BlessModel::luckOf(int id) const {
    auto it = _luck.find(id);
    return it == _luck.end() ? 0 : it->second;
}

void BlessModel::updateInfo(const BlessResult& result) {
    // Adds the prize when the map lacks it.
    _luck[result.id] = result.luckValue;
    dispatchEvent(EVENT_BLEES_SUC, result);
}

void BlessModel::setBlessAwards(std::vector<GoodsRecord> records) {
    _records = std::move(records);
    dispatchEvent(EVENT_BLESS_GOODS_RECORDS, _records);
}

}  // namespace ondavel
