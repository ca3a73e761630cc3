/*
 * Setters store first and dispatch afterwards, so a listener that reads the model back finds the
 * new value; drawn cells are only passed on.
 */
#include "app/models/wishwell/wishwell_model.h"

namespace ondavel {

void WishwellModel::setInfo(WishwellInfo info) {
    _info = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

void WishwellModel::wishSuc(const std::vector<int>& cells) {
    dispatchEvent(EVENT_WISH_SUC, cells);
}

void WishwellModel::setGoodsRecords(std::vector<GoodsRecord> records) {
    _goodsRecords = std::move(records);
    dispatchEvent(EVENT_WISHWELL_GOODS_RECORDS, _goodsRecords);
}

}  // namespace ondavel
