#pragma once

#include <map>
#include <string>
#include <vector>

namespace ondavel::assetc {

// What kind of value a layout attribute holds, and how it is written in the compiled layout.
enum class PropertyType {
    text,     // "..."                     -> "..."
    number,   // "12.5"                    -> 12.5
    integer,  // "3"                       -> 3
    flag,     // "true" | "false"          -> true | false
    pair,     // "x y"                     -> [x, y]
    place,    // "x y", each also "N%" of the parent's width or height -> [x | "N%", y | "N%"]
    pin,      // "left|center|right bottom|center|top" -> ["right", "top"]
    scale,    // "s" or "sx sy"            -> [sx, sy]
    color,    // "#rrggbb"                 -> [r, g, b]
    opacity,  // "0".."255"                -> 0..255
    frame,    // a frame or image name     -> "name" (and its atlas is recorded)
    textKey,  // a key of the text table   -> "key"
    insets,   // "top right bottom left" or "auto" (the frame's own slice) -> [t, r, b, l]
    quad,     // "top right bottom left"   -> [t, r, b, l]
    choice,   // one of the listed words   -> "word"
};

struct PropertySpec {
    PropertyType type = PropertyType::text;
    std::vector<std::string> choices;
};

// The node classes a layout may use and the attributes each takes; they follow the engine's nodes and widgets.
class LayoutSchema {
public:
    static const LayoutSchema& get();
    bool hasClass(const std::string& name) const { return _classes.count(name) > 0; }
    // The attribute's declared, or null when the class has no such attribute.
    const PropertySpec* property(const std::string& className, const std::string& attribute) const;
    std::vector<std::string> classNames() const;
    // Every attribute of the class by name; empty for an unknown class.
    std::map<std::string, PropertySpec> properties(const std::string& className) const;

private:
    LayoutSchema();
    std::map<std::string, std::map<std::string, PropertySpec>> _classes;
};

}  // namespace ondavel::assetc
