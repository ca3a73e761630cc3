#pragma once

#include "app/views/view_base.h"

namespace ondavel {

class EditBox;

// The register window over the dimmed login screen: the remembered account and password to start from, a register
// button that hands both, in lower case, to the login controller, and a close button. The controller closes it on a
// registration's answer, and the login screen when it goes.
class RegisterView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/register_view.csb";

    RegisterView();
    void onCreate() override;

private:
    void submit();

    EditBox* _account = nullptr;
    EditBox* _password = nullptr;
};

}  // namespace ondavel
