#pragma once

#include "app/views/account/account_view_names.h"

namespace ondavel {

class GalleryStage;

// The gallery's samples of the account screens.
void sdkLoginSample(GalleryStage& stage);
SdkDelViewParams sdkDelSample(GalleryStage& stage);
SdkRegViewParams sdkRegSample(GalleryStage& stage);
void sdkSearchPwdSample(GalleryStage& stage);
LoginBindAccountParams loginBindSample(GalleryStage& stage);

}  // namespace ondavel
