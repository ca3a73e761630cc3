/*
 * Switches a prize's slot between a turning loading image and the cached picture; load starts the
 * wait, and the owner ends it by calling arrived when the download event comes.
 */
#include "app/views/fund/fund_prize_picture.h"

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/views/fund/fund_widgets.h"
#include "engine/ui/image_view.h"

namespace ondavel {

FundPrizePicture::FundPrizePicture(ImageView& image, Node& loading) : _image(&image), _loading(&loading) {}

bool FundPrizePicture::load(const std::string& md5, const std::string& image, std::optional<int64_t> itemId) {
    FundCtrl& fund = ctrls().get<FundCtrl>();
    if (fund.checkMD5(md5)) {
        showFile(md5);
        return true;
    }
    _waiting = true;
    _image->setVisible(false);
    fundWidgets::spin(*_loading);
    // Without an address the slot just waits, as a past round's row does, for a download begun
    // elsewhere.
    if (!image.empty()) fund.downloadImage({.itemId = itemId, .image = image, .md5 = md5});
    return false;
}

void FundPrizePicture::arrived(const std::string& md5) {
    showFile(md5);
}

void FundPrizePicture::showFile(const std::string& md5) {
    auto path = ctrls().get<FundCtrl>().imagePath(md5);
    // With no cached file the slot keeps its present state, waiting included.
    if (!path) return;
    _waiting = false;
    fundWidgets::stopSpin(*_loading);
    // The picture keeps the slot's size whatever its own.
    const Size slot = _image->size();
    _image->setImage(path->string());
    _image->setSize(slot);
    _image->setVisible(true);
}

}  // namespace ondavel
