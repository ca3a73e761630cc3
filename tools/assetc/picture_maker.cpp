/*
 * Turns one art entry into its rasterised pictures: one for an image or a variant, several for a
 * sequence or a fish. makePictures notes the SVG as a source and picks the maker by the entry's
 * kind. A maker parses the SVG, applies its edits (colours, caption, sweep or sway) and then
 * rasterises the document's text, mostly through draw(). Edits must therefore come before draw(),
 * and makers that edit for each frame parse a fresh document each time.
 */
#include "assetc/picture_maker.h"

#include <cmath>
#include <numbers>
#include <regex>

#include <fmt/format.h>

#include "assetc/files.h"
#include "assetc/source_error.h"
#include "assetc/svg_document.h"
#include "assetc/svg_raster.h"

namespace ondavel::assetc {
namespace {

// Names count from one with at least two digits: index 0 gives "_01", index 11 gives "_12" and
// index 99 gives "_100".
std::string frameSuffix(int index) {
    return fmt::format("_{:02}", index + 1);
}

// The entry's own slice wins, then `data-slice` on the element, then on the root. `element` may be
// a null handle when the whole document is drawn; the loop skips it.
std::optional<Insets> sliceOf(const ArtEntry& entry, const SvgDocument& svg, pugi::xml_node element) {
    if (entry.slice) return entry.slice;
    for (auto node : {element, svg.root()}) {
        if (!node || !node.attribute("data-slice")) continue;
        auto v = svg.xml().numbers(node, "data-slice", 4);
        return Insets{v[0], v[1], v[2], v[3]};
    }
    return std::nullopt;
}

// The area a picture covers: the element's `data-box`, else the whole document.
SvgBox boxOf(const SvgDocument& svg, pugi::xml_node element, const SvgRaster& raster) {
    // Only the element's box counts. A `data-box` of "10 20 64 32" covers 64 by 32 units from the
    // point (10, 20).
    if (element && element.attribute("data-box")) {
        auto v = svg.xml().numbers(element, "data-box", 4);
        if (v[2] <= 0 || v[3] <= 0) svg.xml().fail(element, "data-box needs a width and a height");
        return {v[0], v[1], v[2], v[3]};
    }
    return {0, 0, raster.width(), raster.height()};
}

// A null handle means that the entry names no element and the whole document is meant; a name that
// is not found throws instead. The handle points into `svg`, so it must not outlive it.
pugi::xml_node elementOf(const ArtEntry& entry, const SvgDocument& svg) {
    if (entry.element.empty()) return {};
    auto element = svg.find(entry.element);
    if (!element) throw SourceError(svg.file(), 0, fmt::format("no element has id \"{}\"", entry.element));
    return element;
}

// `element` settles the area covered, while `renderElement` is the id handed to the renderer. The
// picture keeps the box's width and height unscaled beside a bitmap rendered at `scale`.
RasterPicture draw(const SvgDocument& svg, pugi::xml_node element, double scale, std::string name,
                   std::optional<Insets> slice, const std::string& renderElement) {
    // Built from the text as it is now, so edits made to `svg` after this point would not show.
    SvgRaster raster(svg.file(), svg.text());
    SvgBox box = boxOf(svg, element, raster);
    return {std::move(name), raster.render(scale, box, renderElement), box.width, box.height, slice};
}

std::vector<RasterPicture> makeImage(const ArtEntry& entry, double scale) {
    SvgDocument svg(entry.svg);
    auto element = elementOf(entry, svg);
    std::vector<RasterPicture> out;
    out.push_back(draw(svg, element, scale, entry.name, sliceOf(entry, svg, element), entry.element));
    return out;
}

// Recolours in two steps, from slot to template colour to wanted colour. With `data-colors`
// "body:#ff0000" and an entry that sets body to #00aa00, the swap is #ff0000 to #00aa00.
std::vector<RasterPicture> makeVariant(const ArtEntry& entry, double scale) {
    SvgDocument svg(entry.svg);
    std::map<std::string, std::string> slots;  // slot -> the template's colour
    if (auto declared = svg.root().attribute("data-colors")) {
        std::regex pair(R"(([a-z][a-z0-9_-]*):(#[0-9a-fA-F]{6}))");
        // The regex iterators point into this string, so it has to live through the loop. Matches
        // are searched for anywhere in it, so what separates the pairs does not matter.
        std::string text = declared.value();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
            slots[(*it)[1]] = (*it)[2];
    }
    std::map<std::string, std::string> swaps;
    for (const auto& [slot, color] : entry.colors) {
        auto found = slots.find(slot);
        // Keyed by the template's colour: two slots that share a colour share one swap, and the
        // later one visited wins.
        if (found != slots.end()) swaps[found->second] = color;
    }
    // A slot that the template lacks is passed over as long as another one matches. An entry
    // without colours is fine too.
    if (!entry.colors.empty() && swaps.empty())
        throw SourceError(svg.file(), 1, "the template declares none of the variant's colour slots in data-colors");
    svg.replaceColors(swaps);
    if (entry.caption) svg.fillSlot("caption", *entry.caption);
    auto element = elementOf(entry, svg);
    std::vector<RasterPicture> out;
    out.push_back(draw(svg, element, scale, entry.name, sliceOf(entry, svg, element), entry.element));
    return out;
}

// Works in one of two ways: with `groups`, each element whose id has that prefix is a frame;
// otherwise the document is swept in `count` steps. `groups` wins when both are set.
std::vector<RasterPicture> makeSequence(const ArtEntry& entry, double scale) {
    std::string text = readText(entry.svg);
    std::vector<RasterPicture> out;
    if (!entry.groups.empty()) {
        SvgDocument svg(entry.svg, text);
        // One raster serves all the frames, because this branch never edits the document.
        SvgRaster raster(svg.file(), text);
        std::vector<pugi::xml_node> frames;
        // Frames are numbered in the order of this search, not by the digits in their ids: if "f2"
        // is found before "f1", it becomes "_01".
        for (auto node : svg.root().select_nodes("//*[@id]"))
            if (std::string_view(node.node().attribute("id").value()).starts_with(entry.groups))
                frames.push_back(node.node());
        if (frames.empty())
            throw SourceError(svg.file(), 0, fmt::format("no element's id starts with \"{}\"", entry.groups));
        for (size_t i = 0; i < frames.size(); ++i) {
            SvgBox box = boxOf(svg, frames[i], raster);
            out.push_back({entry.name + frameSuffix(static_cast<int>(i)),
                           raster.render(scale, box, frames[i].attribute("id").value()), box.width, box.height,
                           sliceOf(entry, svg, frames[i])});
        }
        return out;
    }
    for (int i = 0; i < entry.count; ++i) {
        SvgDocument svg(entry.svg, text);
        // The cast prevents integer division, which would give 0 for each frame. With a count of 4
        // the steps are 0, 0.25, 0.5 and 0.75; 1 is never reached.
        svg.sweep(static_cast<double>(i) / entry.count);
        auto element = elementOf(entry, svg);
        out.push_back(
            draw(svg, element, scale, entry.name + frameSuffix(i), sliceOf(entry, svg, element), entry.element));
    }
    return out;
}

// Turns every moving group by its sway times `wave` about its pivot.
void swayGroups(SvgDocument& svg, double wave, double factor) {
    int moving = 0;
    for (auto node : svg.root().select_nodes("//*[@data-sway]")) {
        auto group = node.node();
        double sway = svg.xml().number(group, "data-sway", 0);
        if (!group.attribute("data-pivot")) svg.xml().fail(group, "a group with data-sway needs data-pivot=\"x y\"");
        auto pivot = svg.xml().numbers(group, "data-pivot", 2);
        // The angle is in degrees, as SVG's rotate() takes it: a sway of 8 with factor 1 and wave
        // 0.5 turns the group by 4 about its pivot.
        svg.prependTransform(group, fmt::format("rotate({:.4f} {} {})", sway * factor * wave, pivot[0], pivot[1]));
        ++moving;
    }
    // Without moving groups all the swim frames would be the same picture, so that is an error.
    if (moving == 0) throw SourceError(svg.file(), 0, "a fish needs moving groups (data-sway and data-pivot)");
}

std::vector<RasterPicture> makeFish(const ArtEntry& entry, double scale) {
    std::string text = readText(entry.svg);
    std::vector<RasterPicture> out;
    // Parses anew for each frame, since swayGroups puts its rotation on top of the transforms
    // already there. The null element and empty id draw the whole document, so all frames cover
    // the same area.
    auto frame = [&](const std::string& name, double wave, double factor) {
        SvgDocument svg(entry.svg, text);
        swayGroups(svg, wave, factor);
        out.push_back(draw(svg, {}, scale, name, std::nullopt, {}));
    };
    // One full sine wave over the swim frames. With 8 frames the third is at the peak, 1, and the
    // last at about -0.71, so the loop runs on into the first frame without repeating it.
    for (int i = 0; i < entry.swim; ++i)
        frame(fmt::format("{}{:02}", entry.swimFrames, i + 1), std::sin(2 * std::numbers::pi * i / entry.swim), 1);
    // Rounded up, so with an odd count the flashing part has the extra frame: 5 gives 3 flashing
    // and 2 fading.
    int flashing = (entry.die + 1) / 2;
    for (int i = 0; i < entry.die; ++i) {
        double phase = 2 * std::numbers::pi * FishMotion::kDeathWriggles * i / entry.die;
        frame(fmt::format("{}{:02}", entry.dieFrames, i + 1), std::sin(phase), FishMotion::kDeathSwayFactor);
        // Refers to the picture that frame() has just added; the next push_back may move it, so
        // the reference must not be kept beyond this pass.
        Bitmap& bitmap = out.back().bitmap;
        if (i < flashing) {
            if (i % 2 == 0) flash(bitmap, FishMotion::kFlash);
        } else {
            // With 6 death frames, 3 flash and the rest get 0.75, 0.5 and 0.25. The added 1 in the
            // divisor keeps the last one above 0.
            fade(bitmap, 1.0 - static_cast<double>(i - flashing + 1) / (entry.die - flashing + 1));
        }
    }
    return out;
}

}  // namespace

// Appends to `sources` without clearing it, so a caller can gather the files of many entries in
// one list.
std::vector<RasterPicture> makePictures(const ArtEntry& entry, double scale,
                                        std::vector<std::filesystem::path>& sources) {
    sources.push_back(entry.svg);
    switch (entry.kind) {
        case ArtEntry::Kind::image: return makeImage(entry, scale);
        case ArtEntry::Kind::variant: return makeVariant(entry, scale);
        case ArtEntry::Kind::sequence: return makeSequence(entry, scale);
        case ArtEntry::Kind::fish: return makeFish(entry, scale);
    }
    // Reached only if `kind` holds a value outside the four cases above.
    return {};
}

}  // namespace ondavel::assetc
