/*
 * Puts a fixed rich text into the login model's customer data. The customer window reads that data
 * once, while it is being created, so the sample has to run before the window opens.
 */
#include "app/views/customer/customer_sample.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"

namespace ondavel {

void customerSample(GalleryStage&) {
    ctrls().get<LoginCtrl>().getModel().setCustomerData({.content =
                                                             "<font size=24 color=#ffe08a>客服中心</font><br />"
                                                             "亲爱的船长, 游戏中遇到问题, 可以先看看这里:<br />"
                                                             "　· 充值没有到账: 请记下时间和金额, 留言给客服;<br />"
                                                             "　· 忘记密码: 在设置里绑定手机后, 找回更方便。<br />"
                                                             "<font color=#ffe08a>服务时间: 每天 9:00 - 22:00</font>"});
}

}  // namespace ondavel
