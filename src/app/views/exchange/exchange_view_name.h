#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The exchange shop: prizes bought outright with treasure cards. The timed-cannon popup and the icon operation
// "Exchange" open it by name.
inline constexpr ViewName<> EXCHANGE_VIEW{"EXCHANGE_VIEW"};
// The delivery contact form as a popup, from the shop's address button or an exchange refused for the contact.
inline constexpr ViewName<> EXCHANGE_CONTACT_VIEW{"EXCHANGE_CONTACT_VIEW"};
// The player's exchanges, newest as the server orders them.
inline constexpr ViewName<> EXCHANGE_RECORDS_VIEW{"EXCHANGE_RECORDS_VIEW"};

}  // namespace ondavel
