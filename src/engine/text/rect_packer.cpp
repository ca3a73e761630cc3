/*
 * Hands out spots on fixed-size pages, trying the pages in the order they were made and adding one
 * only when all refuse. Each page runs its own stb_rect_pack context, and nothing is ever given
 * back.
 */
#include "engine/text/rect_packer.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace ondavel {

// A skyline packer over one page; it keeps pointers into `nodes`, so a page never moves.
struct RectPacker::Page {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;

    // One node per pixel of width, as stb_rect_pack wants if it is not to round widths up.
    Page(int width, int height) : nodes(width) { stbrp_init_target(&context, width, height, nodes.data(), width); }

    std::optional<Spot> place(int page, int width, int height) {
        stbrp_rect rect{0, width, height, 0, 0, 0};
        if (!stbrp_pack_rects(&context, &rect, 1)) return std::nullopt;
        return Spot{page, rect.x, rect.y};
    }
};

RectPacker::RectPacker(int pageWidth, int pageHeight) : _width(pageWidth), _height(pageHeight) {}

RectPacker::~RectPacker() = default;

std::optional<RectPacker::Spot> RectPacker::place(int width, int height) {
    // Refusing these first keeps a hopeless rectangle from adding a page.
    if (width <= 0 || height <= 0 || width > _width || height > _height) return std::nullopt;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (auto spot = _pages[i]->place(static_cast<int>(i), width, height)) return spot;
    _pages.push_back(std::make_unique<Page>(_width, _height));
    return _pages.back()->place(pageCount() - 1, width, height);
}

}  // namespace ondavel
