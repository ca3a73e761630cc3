/*
 * Builds the text of an atlas's property list in a single string and returns it without writing a
 * file. describeAtlas sorts its own copy of the frames, appends one dictionary for each, then
 * closes the list with the metadata. Names pass through escapeXml, and values that may be
 * fractional through number, so that equal input gives equal text.
 */
#include "assetc/atlas_description.h"

#include <algorithm>

#include <fmt/format.h>

namespace ondavel::assetc {
namespace {

// Works one character at a time, so the & of an entity it adds is not escaped again. Quotes can
// stay as they are because the results go between tags, not into attributes.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Shortest form of a number, so that the text does not depend on how it was computed.
std::string number(double value) {
    // Negative zero compares equal to 0, so it is replaced and loses its minus sign.
    return fmt::format("{}", value == 0 ? 0.0 : value);
}

}  // namespace

std::string describeAtlas(std::vector<AtlasFrame> frames, const std::string& textureFileName, int width, int height,
                          double scale) {
    std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& frame : frames) {
        // Offset: the trimmed centre relative to the untrimmed centre, y up.
        double offsetX = frame.trim.x + frame.trim.width / 2.0 - frame.sourceWidth / 2.0;
        // Subtracted the other way round from x because pixel rows run down. For a 100x80 source
        // trimmed to 60x40 at (10,10), x is 10 + 30 - 50 = -10 and y is 40 - (10 + 20) = 10, left
        // and up of the centre.
        double offsetY = frame.sourceHeight / 2.0 - (frame.trim.y + frame.trim.height / 2.0);
        // In a fmt string a doubled brace prints one brace, so the braces of the output must be
        // edited in pairs.
        out += fmt::format(
            "        <key>{}</key>\n        <dict>\n"
            "            <key>frame</key>\n            <string>{{{{{},{}}},{{{},{}}}}}</string>\n"
            "            <key>offset</key>\n            <string>{{{},{}}}</string>\n"
            "            <key>rotated</key>\n            <false/>\n"
            "            <key>sourceColorRect</key>\n            <string>{{{{{},{}}},{{{},{}}}}}</string>\n"
            "            <key>sourceSize</key>\n            <string>{{{},{}}}</string>\n",
            escapeXml(frame.name), frame.place.x, frame.place.y, frame.place.width, frame.place.height, number(offsetX),
            number(offsetY), frame.trim.x, frame.trim.y, frame.trim.width, frame.trim.height, frame.sourceWidth,
            frame.sourceHeight);
        if (!frame.outline.empty()) {
            out += "            <key>outline</key>\n            <string>";
            // The comma goes before every point but the first, giving "{0,0},{4,0}".
            for (size_t i = 0; i < frame.outline.size(); ++i)
                out += fmt::format("{}{{{},{}}}", i ? "," : "", number(frame.outline[i].x), number(frame.outline[i].y));
            out += "</string>\n";
        }
        out += "        </dict>\n";
    }
    out += fmt::format(
        "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        "        <key>format</key>\n        <integer>2</integer>\n"
        "        <key>realTextureFileName</key>\n        <string>{0}</string>\n"
        "        <key>scale</key>\n        <real>{1}</real>\n"
        "        <key>size</key>\n        <string>{{{2},{3}}}</string>\n"
        "        <key>textureFileName</key>\n        <string>{0}</string>\n"
        "    </dict>\n</dict>\n</plist>\n",
        escapeXml(textureFileName), number(scale), width, height);
    return out;
}

}  // namespace ondavel::assetc
