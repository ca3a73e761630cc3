#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ondavel {

// Places rectangles, one at a time and for good, on pages of a fixed size; a new page starts when none has room.
class RectPacker {
public:
    struct Spot {
        int page = 0;
        int x = 0;  // from the page's top-left
        int y = 0;
    };

    RectPacker(int pageWidth, int pageHeight);
    ~RectPacker();
    RectPacker(const RectPacker&) = delete;
    RectPacker& operator=(const RectPacker&) = delete;

    // A free spot for a `width` x `height` rectangle; none when it is empty or larger than a page.
    std::optional<Spot> place(int width, int height);
    int pageCount() const { return static_cast<int>(_pages.size()); }
    int pageWidth() const { return _width; }
    int pageHeight() const { return _height; }

private:
    struct Page;
    int _width;
    int _height;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace ondavel
