#pragma once

#include "app/views/login/announcement_view_name.h"
#include "app/views/login/server_list_view_name.h"

namespace ondavel {

class GalleryStage;

// What the gallery opens the login road's windows with: a few servers, a few notices, and the login screen's form as
// a further tab.
void loginViewSample(GalleryStage& stage);
ServerListViewParams serverListSample(GalleryStage& stage);
AnnouncementViewParams announcementSample(GalleryStage& stage);

}  // namespace ondavel
