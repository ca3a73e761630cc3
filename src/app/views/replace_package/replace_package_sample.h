#pragma once

#include "app/views/replace_package/replace_package_view_name.h"

namespace ondavel {

class GalleryStage;

// A reminder to install the new package, as the gallery shows it.
ReplacePackageViewParams replacePackageSample(GalleryStage& stage);

}  // namespace ondavel
