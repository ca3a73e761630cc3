#pragma once

#include <string>

#include "engine/core/lifetime.h"

namespace ondavel {

class EditBox;
class Random;

// A nickname box and the name it last accepted, as the create-role popup and the settings window keep them. When
// editing ends, a text that holds a listed phrase is refused with a tip and the box shows the accepted name again;
// any other text is accepted without its blanks at both ends.
class NicknameField {
public:
    static constexpr int LETTERS = 3;
    static constexpr int NUMBER_MIN = 1000;
    static constexpr int NUMBER_MAX = 9999;

    // Listens to `box` while `owner` lives.
    NicknameField(EditBox& box, const Lifetime& owner);
    NicknameField(const NicknameField&) = delete;
    NicknameField& operator=(const NicknameField&) = delete;

    // Puts `name` into the box and accepts it, unchecked.
    void accept(std::string name);
    // Accepts a new random name (three capitals and a number from 1000 to 9999).
    void randomize();
    const std::string& accepted() const { return _accepted; }

    static std::string randomName(Random& random);

private:
    void onEditingEnded();

    Ref<EditBox> _box;
    std::string _accepted;
};

}  // namespace ondavel
