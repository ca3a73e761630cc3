/*
 * Lets the player fill in a delivery contact and sends it through FundCtrl. onCreate builds the
 * boxes and lists and then asks for the saved contact, which show() writes into the form when the
 * model reports it. The province and city are held twice: as label text for the eye, and as
 * _province and _city, pointers to table entries that record a real choice. submit() needs both
 * before it sends anything. The city list depends on the province, so _province is set before
 * fillCities runs.
 */
#include "app/views/fund/fund_contact_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/component/drop_list.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// A row of a drop-down list, as wide as the list.
std::unique_ptr<Panel> listRow(const ListView& list, const std::string& name, const std::string& text) {
    return dropList::row(name, text, {list.size().width, FundContactView::ROW_HEIGHT}, FundContactView::ROW_FONT_SIZE);
}

}  // namespace

// The rows' handlers and the pointers _province and _city refer to entries of _area, so those
// entries must stay in place as long as the form is in use.
FundContactView::FundContactView() : ViewBase(UI_FILE), _area(_C<AreaProvince>()) {
    setName(NAME);
}

void FundContactView::onCreate() {
    // The order is tied to the layout: the first key goes to txtTitle1, the last to txtTitle6.
    static constexpr const char* TITLES[] = {"FUND_CONTACT_TITLE_PHONE_NUM", "FUND_CONTACT_TITLE_PROVINCE",
                                             "FUND_CONTACT_TITLE_CITY",      "FUND_CONTACT_TITLE_ADDRESS",
                                             "FUND_CONTACT_TITLE_NAME",      "FUND_CONTACT_TITLE_QQ"};
    for (size_t i = 0; i < std::size(TITLES); ++i)
        needUIChild<Text>(fmt::format("txtTitle{}", i + 1)).setText(_T(TITLES[i]));
    needUIChild<Text>("txtContactTip").setText(_T("FUND_CONTACT_TIP"));
    auto& submitButton = needUIChild<Button>("btnSubmit");
    submitButton.setTitleText(_T("FUND_CONTACT_BTN_LABEL"));
    submitButton.onClick([this] { submit(); });

    _phone = &addBox("pnlPhoneNumber", "editPhone", PHONE_LENGTH, true);
    _address = &addBox("pnlAddress", "editAddress", 0, false);
    _name = &addBox("pnlName", "editName", 0, false);
    _qq = &addBox("pnlQQ", "editQQ", 0, true);

    _provinceLabel = &needUIChild<Text>("txtProvince");
    _cityLabel = &needUIChild<Text>("txtCity");
    _provinceLabel->setText(_T("FUND_CONTACT_UNSELECT"));
    _cityLabel->setText(_T("FUND_CONTACT_UNSELECT"));
    _provinceDrop = &needUIChild<Widget>("pnlListProvince");
    _cityDrop = &needUIChild<Widget>("pnlListCity");
    // Both lists start closed; from here on toggle() opens them, and a choice closes its own.
    _provinceDrop->setVisible(false);
    _cityDrop->setVisible(false);
    _provinceList = &needChild<ListView>(*_provinceDrop, "listProvince");
    _cityList = &needChild<ListView>(*_cityDrop, "listCity");
    needUIChild<Widget>("pnlProvince").onClick([this] { toggle(*_provinceDrop, *_cityDrop); });
    needUIChild<Widget>("pnlCity").onClick([this] { toggle(*_cityDrop, *_provinceDrop); });

    for (const AreaProvince& province : _area) {
        auto& row =
            _provinceList->pushBackItem(listRow(*_provinceList, fmt::format("province{}", province.id), province.name));
        // Captures the table's entry itself, not the loop's passing name for it, so the handler
        // still works after the loop.
        row.onClick([this, &province] { chooseProvince(province); });
    }

    FundCtrl& fund = ctrls().get<FundCtrl>();
    setModel(&fund.getModel());
    addModelEvent(FundModel::EVENT_ADDRESS_DATA, [this](const AddressInfo& saved) { show(saved); });
    // Comes last, since the answer may arrive within the call and show() writes to the boxes,
    // labels and lists set up above.
    fund.getAddressInfo();
}

// Makes an edit box that fills the given panel, which owns it from then on. The reference returned
// is good for as long as the panel keeps the box.
EditBox& FundContactView::addBox(const char* panel, const char* name, size_t maxLength, bool phoneKeys) {
    Node& holder = needUIChild(panel);
    auto made = WidgetFactory::newEditBox({.size = holder.size(),
                                           .maxLength = maxLength,
                                           .inputMode = phoneKeys ? InputMode::phone : InputMode::singleLine});
    made->setName(name);
    made->setAnchor({0, 0});
    made->setPosition({0, 0});
    EditBox& box = holder.add(std::move(made));
    // The handler is bound to the box's own lifetime, because it holds a reference to that box.
    box.onEvent(box.lifetime(), [&box](EditBoxEvent event) {
        // Trimming at the end of editing turns an entry of blanks into an empty one, which
        // submit() then turns down.
        if (event == EditBoxEvent::ended) box.setText(typedText::trim(box.text()));
    });
    return box;
}

// The other list is closed first, so opening one never leaves both open. A second touch on the
// same field closes its list again.
void FundContactView::toggle(Widget& open, Widget& other) {
    other.setVisible(false);
    open.setVisible(!open.visible());
}

void FundContactView::chooseProvince(const AreaProvince& province) {
    _provinceDrop->setVisible(false);
    // Set before fillCities, which reads it to decide which cities to list.
    _province = &province;
    _provinceLabel->setText(province.name);
    dropList::mark(*_provinceList, province.name);
    fillCities();
    // The former city belongs to the former province, so it is dropped before the first city of
    // the new one is chosen. That choice follows fillCities, so the row to mark is already there.
    _city = nullptr;
    _cityLabel->setText(_T("FUND_CONTACT_UNSELECT"));
    // A province without cities leaves the form unsendable until another is chosen.
    if (!province.citys.empty()) chooseCity(province.citys.front());
}

// Leaves the rows in place and only marks one, so a row is not removed while its own click is
// being handled.
void FundContactView::chooseCity(const AreaCity& city) {
    _cityDrop->setVisible(false);
    _city = &city;
    _cityLabel->setText(city.name);
    dropList::mark(*_cityList, city.name);
}

void FundContactView::fillCities() {
    // _listed remembers whose cities the rows show. Choosing the same province again keeps the
    // rows and their scroll position.
    if (_listed == _province) return;
    _listed = _province;
    _cityList->removeAllItems();
    // Without a province the list stays empty, so no city can be picked before a province.
    if (!_province) return;
    for (const AreaCity& city : _province->citys) {
        auto& row = _cityList->pushBackItem(listRow(*_cityList, fmt::format("city{}", city.id), city.name));
        row.onClick([this, &city] { chooseCity(city); });
    }
    _cityList->scrollToTop(0);
}

// Replaces what the form holds, including anything typed before the answer came, and rebuilds the
// choice by comparing names with the table.
void FundContactView::show(const AddressInfo& saved) {
    _phone->setText(saved.phoneNum);
    _address->setText(saved.address);
    _name->setText(saved.name);
    _qq->setText(saved.qq);
    // A saved name the lists lack selects nothing, so that what is sent was chosen from them.
    _province = nullptr;
    for (const AreaProvince& province : _area)
        if (province.name == saved.province) {
            _province = &province;
            break;
        }
    // Cities are searched within the matched province only, so a city name saved with an unknown
    // province selects nothing.
    _city = nullptr;
    if (_province)
        for (const AreaCity& city : _province->citys)
            if (city.name == saved.city) {
                _city = &city;
                break;
            }
    // The city list follows the matched province, so that a city chosen next is one of its own.
    fillCities();
    // The saved names are shown even when they match no entry. The pointers then stay null, and
    // submit() asks for a fresh choice.
    _provinceLabel->setText(saved.province.empty() ? _T("FUND_CONTACT_UNSELECT") : saved.province);
    _cityLabel->setText(saved.city.empty() ? _T("FUND_CONTACT_UNSELECT") : saved.city);
    dropList::mark(*_provinceList, _province ? _province->name : "");
    dropList::mark(*_cityList, _city ? _city->name : "");
}

// Reads the form as it is shown. With nothing chosen the two labels hold the prompt text, so a
// filled province or city here is no proof of a choice.
AddressInfo FundContactView::typed() const {
    return {.phoneNum = _phone->text(),
            .name = _name->text(),
            .province = _provinceLabel->text(),
            .city = _cityLabel->text(),
            .address = _address->text(),
            .qq = _qq->text()};
}

void FundContactView::submit() {
    const AddressInfo info = typed();
    const char* fault = nullptr;
    // A phone number of the wrong length is named as such; anything left empty, the phone too, is not.
    if (!info.phoneNum.empty() && info.phoneNum.size() != PHONE_LENGTH)
        fault = "FUND_PHONE_ERROR";
    else if (info.phoneNum.empty() || !_province || !_city || info.province.empty() || info.city.empty() ||
             info.address.empty() || info.name.empty() || info.qq.empty())
        fault = "FUND_CONTACT_SUBMIT_FAILED";
    // One fault is reported at a time, the phone's length first: a number that is too short is
    // named even when the other boxes are empty. Nothing is sent and the entries stay for
    // correction.
    if (fault) return viewMgr().showTip({.text = _T(fault)});
    ctrls().get<FundCtrl>().saveAddressInfo(info);
}

}  // namespace ondavel
