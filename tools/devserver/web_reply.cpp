#include "devserver/web_reply.h"

namespace ondavel {

std::string WebReply::body() const {
    nlohmann::json reply{{"errorCode", errorCode}};
    if (!data.is_null()) reply["data"] = data;
    return reply.dump();
}

}  // namespace ondavel
