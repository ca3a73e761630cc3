#pragma once

#include <optional>
#include <string>

#include "app/models/super_vip/vip_address_info.h"
#include "app/views/super_vip/super_vip_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class CheckBox;
class EditBox;
class Node;

// The member form over the dimmed screen: name, gender, phone, QQ and birthday, filled from the saved contact. OK
// checks the fields in order and stops at the first fault with its tip; a good form is sent and stays open.
class SuperVipConcat : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/super_vip_concat_view.csb";
    static constexpr float TIP_FONT_SIZE = 18;
    static constexpr float TIP_WIDTH = 400;
    static constexpr int MIN_YEAR = 1900;
    static constexpr int MAX_YEAR = 2016;
    static constexpr size_t YEAR_LENGTH = 4;

    SuperVipConcat();
    void onCreate() override;

    // The tip key of the first fault of `info`, or none when it may be sent.
    static std::optional<std::string> fault(const VipAddressInfo& info);

private:
    EditBox& addBox(const char* panel, const char* name, Size size, size_t maxLength, bool phoneKeys);
    void fill();
    void choose(bool male);
    void submit();

    EditBox* _name = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _qq = nullptr;
    EditBox* _year = nullptr;
    EditBox* _month = nullptr;
    EditBox* _day = nullptr;
    CheckBox* _male = nullptr;
    CheckBox* _female = nullptr;
};

}  // namespace ondavel
