/*
 * Builds a contact form, fills it once from the contact the model holds, and sends back what the
 * player leaves in it. The boxes and check marks are the form's only state: submit gathers them
 * into a fresh VipAddressInfo, lets fault judge it, and passes it to the controller only when no
 * tip key comes back. The widgets must exist before fill runs, since it writes straight into them.
 * Text is trimmed as editing of a box ends, so the checks and the controller work on what the
 * boxes then hold.
 */
#include "app/views/super_vip/super_vip_concat.h"

#include <charconv>

#include "app/app.h"
#include "app/ctrls/super_vip_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr Size WIDE_BOX{390, 40};
constexpr Size DATE_BOX{65, 40};
constexpr size_t PHONE_LENGTH = 11;
constexpr size_t MONTH_LENGTH = 2;
constexpr size_t DAY_LENGTH = 2;
constexpr int MAX_MONTH = 12;
constexpr int MAX_DAY = 31;

// The whole text as a number; a text that is not one counts as 0.
int numberOf(const std::string& text) {
    // from_chars reports an empty text and an overflow as errors, and the end check refuses
    // leftovers: "08" gives 8, "8a" gives 0. A minus sign is read, so "-5" gives -5, which the
    // range checks in fault turn away just as they do 0.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

SuperVipConcat::SuperVipConcat() : ViewBase(UI_FILE) {}

void SuperVipConcat::onCreate() {
    updateLayoutSize();
    enableMask(true);
    needUIChild<Text>("txtTitle").setText(_T("SUPER_VIP_TITLE"));
    needUIChild<Text>("txtNameTitle").setText(_T("SUPER_VIP_CONCAT_NAME_TITLE"));
    needUIChild<Text>("txtGenderTitle").setText(_T("SUPER_VIP_CONCAT_GENDER_TITLE"));
    needUIChild<Text>("txtPhoneTitle").setText(_T("SUPER_VIP_CONCAT_PHONE_TITLE"));
    needUIChild<Text>("txtQQTitle").setText(_T("SUPER_VIP_CONCAT_QQ_TITLE"));
    needUIChild<Text>("txtBirthTitle").setText(_T("SUPER_VIP_BIRTHDAY"));
    needUIChild<Text>("txt_year").setText(_T("SUPER_VIP_YEAR"));
    needUIChild<Text>("txt_month").setText(_T("SUPER_VIP_MONTH"));
    needUIChild<Text>("txt_day").setText(_T("SUPER_VIP_DAY"));

    auto& malePanel = needUIChild<Widget>("pnlMale");
    auto& femalePanel = needUIChild<Widget>("pnlFemale");
    _male = &needChild<CheckBox>(malePanel, "chkMale");
    _female = &needChild<CheckBox>(femalePanel, "chkFemale");
    needChild<Text>(malePanel, "txtChk").setText(_T("SUPER_VIP_MALE"));
    needChild<Text>(femalePanel, "txtChk").setText(_T("SUPER_VIP_FEMALE"));
    // The whole panel takes the touch, caption included, and choose sets both boxes, so one of the
    // two is selected at a time.
    malePanel.onClick([this] { choose(true); });
    femalePanel.onClick([this] { choose(false); });

    Node& content = needUIChild("pnlContent");
    auto& tip = content.add<HTMLLabel>(
        HTMLLabelParams{.textWidth = TIP_WIDTH, .fontSize = TIP_FONT_SIZE, .text = _T("SUPER_VIP_CONCAT_TIP")});
    tip.setName("htmlTip");
    // Anchored at the middle of its top edge, the tip hangs from the top of the content panel and
    // grows downwards with its text.
    tip.setAnchor({0.5F, 1});
    tip.setPosition(content.size().width / 2, content.size().height);

    _name = &addBox("pnlName", "editName", WIDE_BOX, 0, false);
    _phone = &addBox("pnlPhone", "editPhone", WIDE_BOX, PHONE_LENGTH, true);
    _qq = &addBox("pnlQQ", "editQQ", WIDE_BOX, 0, true);
    _year = &addBox("pnlYear", "editYear", DATE_BOX, YEAR_LENGTH, true);
    _month = &addBox("pnlMonth", "editMonth", DATE_BOX, MONTH_LENGTH, true);
    _day = &addBox("pnlDay", "editDay", DATE_BOX, DAY_LENGTH, true);

    auto& ok = needUIChild<Button>("btnOk");
    needChild<Text>(ok, "txtBtn").setText(_T("SUPER_VIP_CONCAT_OK_LABEL"));
    ok.onClick([this] { submit(); });
    needUIChild<Button>("btnClose").onClick([this] { viewMgr().close(*this); });
    // Comes last because it writes into the boxes and check marks found or made above.
    fill();
}

// Makes an edit box at the lower left corner of the named panel, which takes ownership of it; the
// returned reference holds as long as the panel keeps the box.
EditBox& SuperVipConcat::addBox(const char* panel, const char* name, Size size, size_t maxLength, bool phoneKeys) {
    auto made = WidgetFactory::newEditBox(
        {.size = size, .maxLength = maxLength, .inputMode = phoneKeys ? InputMode::phone : InputMode::singleLine});
    made->setName(name);
    made->setAnchor({0, 0});
    made->setPosition({0, 0});
    EditBox& box = needUIChild(panel).add(std::move(made));
    // The handler holds a reference to the box, so it is tied to the box's own lifetime. Spaces
    // around a text go when editing ends, and a name of spaces alone becomes empty and fails the
    // check in fault.
    box.onEvent(box.lifetime(), [&box](EditBoxEvent event) {
        if (event == EditBoxEvent::ended) box.setText(typedText::trim(box.text()));
    });
    return box;
}

void SuperVipConcat::fill() {
    const VipAddressInfo* saved = ctrls().get<SuperVipCtrl>().getModel().getAddressInfo();
    // Male is the choice when nothing is saved, and also for a saved gender other than FEMALE.
    // This runs before the early return so that an empty form has a gender too.
    choose(!saved || saved->gender != VipAddressInfo::FEMALE);
    if (!saved) return;
    _name->setText(saved->name);
    _phone->setText(saved->phone);
    _qq->setText(saved->qq);
    _year->setText(saved->year);
    _month->setText(saved->month);
    _day->setText(saved->day);
}

void SuperVipConcat::choose(bool male) {
    _male->setSelected(male);
    _female->setSelected(!male);
}

// Returns the key and not the text, so submit does the translation. Gender needs no check, as
// submit can only produce one of the two values.
std::optional<std::string> SuperVipConcat::fault(const VipAddressInfo& info) {
    if (info.name.empty()) return "SUPER_VIP_CONCAT_NAME_NULL";
    if (info.phone.empty()) return "SUPER_VIP_CONCAT_PHONE_NULL";
    if (info.qq.empty()) return "SUPER_VIP_CONCAT_QQ_NULL";
    const int year = numberOf(info.year);
    const int month = numberOf(info.month);
    const int day = numberOf(info.day);
    // The day is not held against the length of its month.
    if (info.year.size() != YEAR_LENGTH || year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > MAX_MONTH ||
        day < 1 || day > MAX_DAY)
        return "SUPER_VIP_CONCAT_BIRTH_ERROR";
    return std::nullopt;
}

void SuperVipConcat::submit() {
    // Gender is read from the male box alone, which is enough because choose keeps the other box
    // opposite to it.
    const VipAddressInfo info{.name = _name->text(),
                              .phone = _phone->text(),
                              .qq = _qq->text(),
                              .gender = _male->selected() ? VipAddressInfo::MALE : VipAddressInfo::FEMALE,
                              .year = _year->text(),
                              .month = _month->text(),
                              .day = _day->text()};
    if (auto key = fault(info)) return viewMgr().showTip({.text = _T(*key)});
    ctrls().get<SuperVipCtrl>().saveVipAddress(info);
}

}  // namespace ondavel
