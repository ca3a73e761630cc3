/*
 * Draws a text as a row of child sprites, one per byte, and fills the engine's shared frame cache
 * from font files. The constructor registers the font file before it sets the text, because
 * setString finds each character's picture by frame name alone. The letters are owned by the node
 * as children, while `_letters` holds plain pointers to them in text order, so clearLetters must
 * empty both together.
 */
#include "app/views/component/bmpfont_text.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/views/component/sprite_pool.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr std::string_view RECORD_EXTENSION = ".json";

// {"fileName": "digits.png", "scale": 2, "frames": {"name.png": [x, y, w, h], ...}}, in the picture's pixels from
// its top-left; the picture lies beside the description.
bool loadRecordFont(const std::string& file) {
    // Nothing is registered until the text, the record and the picture have all been found, so a
    // false result leaves the frame cache as it was.
    const auto text = engine().files().readText(file);
    if (!text) {
        logError("no font description {}", file);
        return false;
    }
    // Parsing runs without exceptions: malformed text gives a discarded value, which is no object
    // and so falls into the error below.
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object() || !record.contains("fileName") || !record["fileName"].is_string() ||
        !record.contains("frames") || !record["frames"].is_object()) {
        logError("font description {} names no picture or no frames", file);
        return false;
    }
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const std::string picture = (std::filesystem::path(folder) / record["fileName"].get<std::string>()).string();
    const float scale = record.value("scale", 1.0F);
    auto texture = engine().textures().get(picture, scale > 0 ? scale : 1.0F);
    if (!texture) return false;
    for (const auto& [name, box] : record["frames"].items()) {
        // A bad box costs only its own frame; the others are still registered and the result is
        // still true.
        if (!box.is_array() || box.size() != 4 ||
            !std::all_of(box.begin(), box.end(), [](const auto& v) { return v.is_number(); })) {
            logWarning("font description {}: frame {} is no [x, y, w, h]", file, name);
            continue;
        }
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = texture;
        frame->rect = {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
        // `rect` stays in picture pixels, `originalSize` is in scaled units: a 64 by 32 box at a
        // texture scale of 2 measures 32 by 16.
        frame->originalSize = {frame->rect.width / texture->scale(), frame->rect.height / texture->scale()};
        engine().frames().add(name, std::move(frame));
    }
    return true;
}

}  // namespace

bool BmpfontText::loadFontFile(const std::string& file) {
    if (std::filesystem::path(file).extension() == RECORD_EXTENSION) return loadRecordFont(file);
    return engine().frames().addAtlas(file);
}

BmpfontText::BmpfontText(Params params) : _params(std::move(params)) {
    setCascadeOpacity(true);
    if (!_params.fontFile.empty()) loadFontFile(_params.fontFile);
    if (_params.text) setString(*_params.text);
}

BmpfontText::~BmpfontText() {
    // The pool gets its sprites back whenever the text goes.
    clearLetters();
}

void BmpfontText::clearLetters() {
    for (Sprite* letter : _letters) {
        // A pool must outlive the text, since the destructor also comes through here. Pooled
        // letters are detached with their ownership, and the cast holds because `_letters`
        // contains nothing but sprites.
        if (!_params.spritePool) {
            letter->removeFromParent();
            continue;
        }
        if (std::unique_ptr<Node> taken = letter->detach())
            _params.spritePool->releaseSprite(std::unique_ptr<Sprite>(static_cast<Sprite*>(taken.release())));
    }
    _letters.clear();
}

void BmpfontText::setString(const std::string& text) {
    // An unset `_text` differs from an empty string, so a first call with "" still records it.
    if (_text == text) return;
    if (_text) {
        clearLetters();
        setSize(0, 0);
    }
    _text = text;
    float width = 0;
    float height = 0;
    for (char c : text) {
        const std::string frame = _params.prefix + c + ".png";
        std::unique_ptr<Sprite> letter;
        if (_params.spritePool) {
            letter = _params.spritePool->requireSprite();
            letter->setFrame(frame);
        } else {
            letter = std::make_unique<Sprite>(frame);
        }
        letter->setAnchor({0, 0});
        letter->setPosition(width, 0);
        // The gap follows the last letter too: three letters 10 wide with a space of 2 give a
        // width of 36.
        width += letter->size().width + _params.space;
        height = std::max(height, letter->size().height);
        _letters.push_back(&add(std::move(letter)));
    }
    setSize(width, height);
}

}  // namespace ondavel
