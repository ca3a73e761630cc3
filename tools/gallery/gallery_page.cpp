/*
 * Builds the gallery's HTML page as one string from the shots added so far, windows first and then
 * components, and writes it out in one go. Names, file paths and fault texts pass through the
 * escaping helper on their way in.
 */
#include "gallery/gallery_page.h"

#include <fmt/format.h>

#include "engine/core/replace_file.h"

namespace ondavel {
namespace {

// Reads the source once and appends to a new string, so the ampersands it adds are not escaped
// again: a<b&c becomes a&lt;b&amp;c. Double quotes matter because the results also stand inside
// attributes.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

bool GalleryPage::write(const std::filesystem::path& file) const {
    std::string html = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Ondavel: every window</title>
<style>
body { font-family: sans-serif; background: #1b2430; color: #e8eef5; margin: 24px; }
main { display: grid; grid-template-columns: repeat(auto-fill, minmax(520px, 1fr)); gap: 24px; }
figure { margin: 0; } img { width: 100%; border: 1px solid #3a4a5c; }
figcaption { font-weight: bold; margin-top: 6px; } .fault { color: #ff8a80; font-size: 90%; }
</style></head><body>
<h1>Every window</h1>
<main>
)";
    auto figures = [&html](const std::vector<Shot>& shots) {
        for (const Shot& shot : shots) {
            // The name is also the figure's id, so index.html#NAME leads straight to it.
            html += fmt::format(
                "<figure id=\"{0}\"><a href=\"{1}\"><img src=\"{1}\" alt=\"{0}\"></a><figcaption>{0}</figcaption>",
                escaped(shot.name), escaped(shot.file));
            for (const auto& fault : shot.faults) html += fmt::format("<div class=\"fault\">{}</div>", escaped(fault));
            html += "</figure>\n";
        }
    };
    figures(_shots);
    html += "</main>\n";
    // Without component shots the heading and its grid are left out.
    if (!_components.empty()) {
        html += "<h1 id=\"components\">Components</h1>\n<main>\n";
        figures(_components);
        html += "</main>\n";
    }
    html += "</body></html>\n";
    return replaceFile(file, html);
}

}  // namespace ondavel
