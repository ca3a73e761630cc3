#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Sprite;
class SpritePool;

// A text drawn from one sprite frame per character, `prefix` + the character + ".png": a font made of pictures.
// Each byte is one character (the fonts hold single-byte characters only). Its opacity reaches its letters.
class BmpfontText : public Node {
public:
    struct Params {
        std::string prefix;
        // The gap after each character.
        float space = 0;
        std::optional<std::string> text;
        // Frames to register first: a frame list, or (with the config tables' extension, .json) a record with the
        // atlas picture's `fileName` beside it and its `frames`.
        std::string fontFile;
        // Where letters come from and go back to; none makes and drops them.
        SpritePool* spritePool = nullptr;
    };

    explicit BmpfontText(Params params);
    ~BmpfontText() override;

    // The same text again does nothing.
    void setString(const std::string& text);
    void setString(long long number) { setString(std::to_string(number)); }
    const std::optional<std::string>& text() const { return _text; }
    const std::vector<Sprite*>& getSprites() const { return _letters; }

    // Registers the frames of a font file; false, with one error line, when it cannot be read.
    static bool loadFontFile(const std::string& file);

private:
    void clearLetters();

    Params _params;
    std::optional<std::string> _text;
    std::vector<Sprite*> _letters;
};

}  // namespace ondavel
