#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assetc/xml_source.h"

namespace ondavel::assetc {

// An SVG source opened for editing before it is rasterised: moving groups turned, template colours swapped,
// text slots filled and swept attributes computed. Errors name the SVG and the line.
class SvgDocument {
public:
    explicit SvgDocument(std::filesystem::path file);
    SvgDocument(std::filesystem::path file, std::string text);

    const std::filesystem::path& file() const { return _xml.file(); }
    pugi::xml_node root() const { return _xml.root(); }
    const XmlSource& xml() const { return _xml; }
    // The element with this id, or an empty node.
    pugi::xml_node find(const std::string& id) const;

    // Puts `transform` before whatever transform the element has (so it acts last, in the parent's space).
    void prependTransform(pugi::xml_node element, const std::string& transform);
    // Replaces every colour in the document that equals a key (#rrggbb, any case) by its value.
    void replaceColors(const std::map<std::string, std::string>& colors);
    // Sets the text of every element whose `data-slot` is `slot` (a caption and its shadow copy); fails when
    // there is none.
    void fillSlot(const std::string& slot, const std::string& text);
    // For each attribute `data-anim-NAME="... {expression} ..."`, sets NAME with every expression evaluated at `t`.
    void sweep(double t);

    std::string text() const;

private:
    XmlSource _xml;
};

}  // namespace ondavel::assetc
