/*
 * Hands the roll index to the view manager as a show parameter.
 */
#include "app/models/disk/disk_model.h"

#include "app/app.h"
#include "app/views/disk/disk_view_name.h"

namespace ondavel {

void DiskModel::rollSuc(int rollIndex) {
    viewMgr().show(DISK_VIEW, {.rollIndex = rollIndex});
}

}  // namespace ondavel
