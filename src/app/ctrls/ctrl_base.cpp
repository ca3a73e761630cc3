#include "app/ctrls/ctrl_base.h"

namespace ondavel {

void CtrlBase::reset() {
    if (_model) _model->removeAllEventListeners();
    _lifetime.renew();
}

}  // namespace ondavel
