#include "app/models/fund/fund_model.h"

#include <cmath>
#include <cstdlib>

namespace ondavel {
namespace {

// A phone number read as a whole number, rounded to the nearest; text that is not a number reads as 0.
double numberOf(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return 0;
    return std::round(value);
}

}  // namespace

void FundModel::setAddressInfo(AddressInfo info) {
    _address = info;
    dispatchEvent(EVENT_ADDRESS_DATA, info);
}

bool FundModel::checkAddress() const {
    if (!_address) return false;
    if (numberOf(_address->phoneNum) == 0) return false;
    return !_address->city.empty() && !_address->province.empty() && !_address->name.empty() &&
           !_address->address.empty();
}

}  // namespace ondavel
