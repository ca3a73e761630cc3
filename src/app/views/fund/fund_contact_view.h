#pragma once

#include <string>

#include "app/models/fund/address_info.h"
#include "app/views/view_base.h"
#include "config/area_province.h"
#include "config/config_table.h"

namespace ondavel {

class EditBox;
class ListView;
class Text;
class Widget;

// The delivery contact form: phone, province and city from drop-down lists, address, name and QQ. It is a plain
// node that any window places where it wants it (the treasure hunt's contact tab, the exchange shop's contact popup),
// centred on its position. Each form asks for the saved contact when made and shows every contact the model hears,
// so all open forms follow a save. The province and city sent are the labels' texts, and only once both were chosen
// from the lists or matched a saved contact, so the "unselected" text is never sent as an address.
//     auto& form = panel.add<FundContactView>();
//     form.setPosition({panel.size().width / 2, panel.size().height / 2});
//     form.onCreate();
class FundContactView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/fund_contact_view.csb";
    static constexpr const char* NAME = "FUND_CONTACT_VIEW";
    static constexpr size_t PHONE_LENGTH = 11;
    static constexpr float ROW_FONT_SIZE = 22;
    static constexpr float ROW_HEIGHT = 34;

    FundContactView();
    void onCreate() override;

    // What the form would send now; the province and city are the labels' texts.
    AddressInfo typed() const;
    const AreaProvince* selectedProvince() const { return _province; }
    const AreaCity* selectedCity() const { return _city; }

private:
    EditBox& addBox(const char* panel, const char* name, size_t maxLength, bool phoneKeys);
    void toggle(Widget& open, Widget& other);
    void chooseProvince(const AreaProvince& province);
    void chooseCity(const AreaCity& city);
    void fillCities();
    void show(const AddressInfo& saved);
    void submit();

    ConfigTable<AreaProvince> _area;
    const AreaProvince* _province = nullptr;
    const AreaCity* _city = nullptr;
    // The province whose cities the city list holds.
    const AreaProvince* _listed = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _address = nullptr;
    EditBox* _name = nullptr;
    EditBox* _qq = nullptr;
    Text* _provinceLabel = nullptr;
    Text* _cityLabel = nullptr;
    Widget* _provinceDrop = nullptr;
    Widget* _cityDrop = nullptr;
    ListView* _provinceList = nullptr;
    ListView* _cityList = nullptr;
};

}  // namespace ondavel
