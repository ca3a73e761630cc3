/*
 * Registers the texts for a missing or wrong prize delivery address.
 */
#include "app/errors/fund_error.h"

#include "lib/session/error_texts.h"

namespace ondavel {

void addFundErrors(ErrorTexts& texts) {
    texts.add(FundError::addressEmpty, "收货地址为空");
    texts.add(FundError::addressError, "收货地址错误");
}

}  // namespace ondavel
