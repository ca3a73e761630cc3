/*
 * Sets up the login screen and then follows a chain of model events: the switch request made at
 * creation leads to `onSwitches`, which may ask for the notices, and their arrival leads to
 * `onNotices`, which may open the board. `_noticeChainEnded` turns true at whichever of these
 * steps the chain stops. Apart from that, the account form and the host's WeChat login each set
 * the global login mode and hand over to the controller's `authLogin`. The agreement and the last
 * notice version live in the preferences, not in members.
 */
#include "app/views/login/login_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/res_path.h"
#include "app/utils/typed_text.h"
#include "app/views/login/announcement_view_name.h"
#include "app/views/login/procotol_view_name.h"
#include "app/views/login/register_view_name.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/platform/native_host.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// One beat of the start button's pulse: scale factors and the time to reach them.
struct Squash {
    float x;
    float y;
};
constexpr double kSquashSeconds = 0.3;
// Wide and flat alternates with narrow and tall, and the last beat returns to natural size, so the
// rest and the next round begin undistorted. One round lasts 6 × 0.3 + 1 = 2.8 seconds.
constexpr Squash kPulse[] = {{0.7F, 1.3F}, {1, 0.9F}, {0.8F, 1.2F}, {1, 0.9F}, {0.9F, 1.1F}, {1, 1}};
constexpr double kPulseRest = 1;
constexpr double kPulseEaseRate = 1;

}  // namespace

LoginView::LoginView() : ViewBase(UI_FILE) {}

LoginCtrl& LoginView::ctrl() const {
    return ctrls().get<LoginCtrl>();
}

void LoginView::onCreate() {
    Preferences& stored = preferences();
    // Written before the tick mark below is read from the same key. A refusal made with
    // `toggleProtocol` therefore lasts only until the screen is created again.
    stored.setBool(ACCEPT_PROTOCOL, true);
    updateLayoutSize();

    Node* logoPanel = getUIChild("pnlLogo");
    auto* background = getUIChild("imgBg");
    _btnLogin = getUIChild<Button>("btnLogin");
    _pnlLogin = getUIChild("pnlLogin");
    _imgAccept = getUIChild("imgAccept");
    _btnAnnouncement = getUIChild<Button>("btnAnnouncement");
    _account = getUIChild<EditBox>("txtAccountInput");
    _password = getUIChild<EditBox>("txtPwdInput");
    auto* start = getUIChild<Button>("btnStart");
    auto* registration = getUIChild<Button>("btnRegister");
    auto* protocol = getUIChild<Button>("btnProtocol");
    auto* accept = getUIChild<Button>("btnprotocol");
    auto* wechat = getUIChild<Button>("btnWechat");
    // Everything tested here is used without a check from now on, in the click handlers too. The
    // captions further down are optional and are tested one by one.
    require(logoPanel && background && _btnLogin && _pnlLogin && _imgAccept && _btnAnnouncement && _account &&
                _password && start && registration && protocol && accept && wechat,
            "LoginView: the layout lacks a part of the login screen");

    // The fallback is taken when the frame cache has no frame under the first name.
    const char* logo = engine().frames().find(LOGO) ? LOGO : LOGO_FALLBACK;
    auto& image = logoPanel->add<ImageView>(resPath::getUIFrame(logo));
    image.setAnchor({0.5F, 0.5F});
    image.setPosition(LOGO_POSITION);

    fillCredentials();
    for (auto [name, key] : {std::pair{"txtAccount", "LOGIN_ACCOUNT"}, std::pair{"txtPwd", "LOGIN_PWD"},
                             std::pair{"txtStart", "LOGIN_START_GAME"}})
        if (auto* label = getUIChild<Text>(name)) label->setText(_T(key));
    _imgAccept->setVisible(stored.getBool(ACCEPT_PROTOCOL));
    pulse(*_btnLogin);

    // Both are placed from the right edge, so they follow the screen's width: at 1280 the near
    // bubbles stand at 1180 and the far ones at 1130.
    const float width = displaySize().width;
    auto& nearBubbles = background->add<ParticleSystem>(resPath::getParticle(NEAR_BUBBLES));
    nearBubbles.setPosition(width - NEAR_BUBBLES_RIGHT, 0);
    auto& farBubbles = background->add<ParticleSystem>(resPath::getParticle(FAR_BUBBLES));
    farBubbles.setPosition(width - FAR_BUBBLES_RIGHT, 0);

    _pnlLogin->setVisible(false);
    // Stays hidden until `onSwitches` knows whether notices are offered.
    _btnAnnouncement->setVisible(false);
    wechat->setVisible(false);

    _btnLogin->onClick([this] { showForm(); });
    start->onClick([this] { this->start(); });
    registration->onClick([] { viewMgr().show(REGISTER_VIEW); });
    _btnAnnouncement->onClick([] { viewMgr().show(ANNOUNCEMENT_VIEW); });
    protocol->onClick([] { viewMgr().show(PROTOCOL_VIEW); });
    accept->onClick([this] { toggleProtocol(); });
    wechat->onClick([this] { wechatLogin(); });

    // The model and both listeners are in place before the switches are requested, so the answer
    // can't arrive unheard, however soon it comes.
    LoginModel& model = ctrl().getModel();
    setModel(&model);
    addModelEvent(LoginModel::EVENT_GET_SWITCH_SUC, [this] { onSwitches(); });
    addModelEvent(LoginModel::EVENT_NOTICE_INFO, [this] { onNotices(); });
    ctrl().getSwitchStatus();
    engine().audio().playMusic(resPath::getMusic(MUSIC));
}

void LoginView::pulse(Node& button) {
    // The beats are built in a vector, because their number follows the table, and are then moved
    // into a single sequence that repeats without end.
    std::vector<FiniteActionPtr> beats;
    for (size_t i = 0; i < std::size(kPulse); ++i) {
        auto scale = scaleTo(kSquashSeconds, kPulse[i].x, kPulse[i].y);
        // The first, third and fifth stretch out fast; the others settle.
        beats.push_back(i % 2 == 0 ? easeOut(std::move(scale), kPulseEaseRate)
                                   : easeIn(std::move(scale), kPulseEaseRate));
    }
    beats.push_back(delay(kPulseRest));
    button.runAction(forever(sequence(std::move(beats))));
}

void LoginView::fillCredentials() {
    const Preferences& stored = preferences();
    _account->setText(stored.getString("account"));
    _password->setText(stored.getString("pwd"));
}

void LoginView::showForm() {
    // Reads the stored account and password again, so text typed into the fields before this call
    // is overwritten.
    fillCredentials();
    _pnlLogin->setVisible(true);
    _btnLogin->setVisible(false);
}

void LoginView::start() {
    // The stored flag decides, not the tick mark; without consent the player gets a tip and no
    // login is sent.
    if (!preferences().getBool(ACCEPT_PROTOCOL)) {
        viewMgr().showTip({.text = _T("PROTOCOL_NOTICE")});
        return;
    }
    // Set before `authLogin`, so that the mode is already right when the login begins.
    // `wechatLogin` keeps the same order.
    global().LOGIN_MODE = LoginCtrl::MODE_ACCOUNT;
    // Capitals don't count: "Diver01" is sent as "diver01", and the password is lowered in the
    // same way.
    ctrl().authLogin(typedText::lower(_account->text()), typedText::lower(_password->text()));
}

void LoginView::toggleProtocol() {
    Preferences& stored = preferences();
    const bool accepted = !stored.getBool(ACCEPT_PROTOCOL);
    stored.setBool(ACCEPT_PROTOCOL, accepted);
    // Flushed at once, and the mark is then set from the same value, so the screen and the stored
    // choice agree.
    stored.flush();
    _imgAccept->setVisible(accepted);
}

void LoginView::wechatLogin() {
    // The callback is tied to this view's lifetime and captures nothing of it, reaching the
    // controller through `ctrls()`. An answer without a code ends the attempt quietly, with the
    // login mode unchanged.
    HostCallback withCode(lifetime(), [](const std::optional<std::string>& code) {
        if (!code) return;
        global().LOGIN_MODE = LoginCtrl::MODE_WECHAT;
        ctrls().get<LoginCtrl>().authLogin(*code, global().WECHAT_PASSWORD);
    });
    engine().host().call({.method = "wxLogin", .args = {std::move(withCode)}});
}

void LoginView::onSwitches() {
    // The switch works in reverse: on means that notices are turned off. The button is then hidden
    // and the chain ends here, with no request for notices.
    const bool noNotices = ctrl().getModel().getFuncStatus().isOn(FuncStatus::ANNOUNCE);
    _btnAnnouncement->setVisible(!noNotices);
    if (noNotices) {
        _noticeChainEnded = true;
        return;
    }
    ctrl().getNoticeInfo();
}

void LoginView::onNotices() {
    const LoginModel& model = ctrl().getModel();
    const auto& info = model.getNoticeInfo();
    // Stays empty when the model holds no notice info; then nothing counts as newer and nothing is
    // stored below.
    const std::optional<int64_t> version = info ? info->version : std::nullopt;
    Preferences& stored = preferences();
    // With 3 stored, version 4 opens the board; with 4 stored it doesn't, unless there is a
    // maintenance notice, which opens it whatever the version.
    const bool newer = version && stored.getInt(ANNOUNCE, 0) < *version;
    if (newer || model.checkMaintainNotice()) {
        // The board can close after this screen has gone, so its handler asks `self` for the view
        // before touching it.
        Ref<LoginView> self = this;
        viewMgr().show(ANNOUNCEMENT_VIEW, {.closeHandler = [self] {
                           if (LoginView* view = self.get()) view->_noticeChainEnded = true;
                       }});
    } else {
        _noticeChainEnded = true;
    }
    // Recorded as soon as the notices are handled, without waiting for the board to close, so the
    // same version doesn't count as newer next time. This also happens when no board was opened.
    if (version) {
        stored.setInt(ANNOUNCE, static_cast<int>(*version));
        stored.flush();
    }
}

void LoginView::onClose() {
    ViewBase::onClose();
    // The windows opened from this screen would otherwise stay up after it. Closing the board also
    // runs its close handler, which is why that handler has to cope with a view that is on its way
    // out.
    viewMgr().close(ANNOUNCEMENT_VIEW);
    viewMgr().close(REGISTER_VIEW);
}

}  // namespace ondavel
