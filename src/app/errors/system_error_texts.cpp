/*
 * Fills the given ErrorTexts with Chinese texts for the general reply codes, which belong to no
 * single game module. The codes stand unqualified because the function opens the SystemError
 * namespace.
 */
#include "app/errors/system_error_texts.h"

#include "lib/session/error_texts.h"
#include "lib/session/system_error.h"

namespace ondavel {

void addSystemErrors(ErrorTexts& texts) {
    using namespace SystemError;
    // Success has a text too, so the table is not limited to failures.
    texts.add(success, "成功");
    texts.add(forward, "继续");
    texts.add(unknown, "无效");
    texts.add(timeout, "超时");
    texts.add(serialize, "顺序错误");
    texts.add(argument, "参数错误");
    texts.add(notImplement, "协议未实现");
    texts.add(illegalOperation, "非法操作");
    texts.add(db, "数据库操作失败");
    texts.add(messageTooLong, "消息过长");
    texts.add(protoNotExisits, "协议不可用");
    texts.add(notLogin, "没有签名");
    texts.add(serviceIsStoped, "服务停止");
    texts.add(busy, "服务器忙");
    texts.add(logined, "已经登录");
    texts.add(network, "网络异常");
    texts.add(ServerMaintenance, "服务器维护中");
    texts.add(config, "配置错误");
    texts.add(roleIsSeal, "您的帐户已被封锁，请致电客服中心");
}

}  // namespace ondavel
