#pragma once

#include <string_view>

#include "app/views/account/account_view_names.h"
#include "app/views/view_base.h"

namespace ondavel {

// The box that asks before a saved account is forgotten: the layout's sentence with the account filled in; cancel
// closes it, delete closes it and then runs the callback.
class SdkDelView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/sdk_del_view.csb";
    static constexpr std::string_view PLACEHOLDER = "%s";

    explicit SdkDelView(SdkDelViewParams params);
    void onCreate() override;
    void onEnter() override;

private:
    SdkDelViewParams _params;
};

}  // namespace ondavel
