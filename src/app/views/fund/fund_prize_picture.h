#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondavel {

class ImageView;
class Node;

// The prize picture of a card or row: its image, shown from the cache once its file is good, and the loading image
// that turns meanwhile. The nodes belong to the card or row, which keeps this beside them.
class FundPrizePicture {
public:
    FundPrizePicture(ImageView& image, Node& loading);

    // Shows the cached picture of `md5` at once when its file still hashes to it, and otherwise turns the loading
    // image with no picture and, when `image` names an address, fetches it for `itemId` (none for a list's row).
    // True when the picture shows.
    bool load(const std::string& md5, const std::string& image = {}, std::optional<int64_t> itemId = std::nullopt);
    // The picture of `md5` has just been cached: it shows and the loading image stops.
    void arrived(const std::string& md5);
    bool waiting() const { return _waiting; }

private:
    void showFile(const std::string& md5);

    ImageView* _image;
    Node* _loading;
    bool _waiting = false;
};

}  // namespace ondavel
