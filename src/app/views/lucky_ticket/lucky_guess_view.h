#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/views/component/popup_view.h"
#include "app/views/lucky_ticket/lucky_guess_view_name.h"

namespace ondavel {

class EditBox;
class ImageView;
class Text;

// The bet popup: a five-digit code, typed or picked at random and shown in five balls as it grows, and a count of
// bets on it, at least one. The guess is checked here only for the cards it costs and the code's form; the server
// charges and may still refuse. It stays open until the stand closes it on the server's yes.
class LuckyGuessView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/lucky_guess_view.csb";
    static constexpr Size SIZE{500, 280};
    static constexpr Size CODE_BOX{300, 50};
    static constexpr size_t CODE_LENGTH = 5;
    static constexpr float CODE_FONT_SIZE = 20;
    static constexpr const char* CODE_BOX_NAME = "editCode";

    explicit LuckyGuessView(LuckyGuessParams params = {});
    void onCreate() override;

    int32_t count() const { return _count; }
    EditBox& codeBox() const { return *_box; }
    // Puts `code` in the entry, as the random pick does.
    void setCode(const std::string& code);

private:
    void setCount(int32_t count);
    void randomCode();
    void showPicks();
    void guess();

    int32_t _count = 1;
    EditBox* _box = nullptr;
    Text* _countText = nullptr;
    Text* _cost = nullptr;
    std::array<ImageView*, CODE_LENGTH> _pickBalls{};
    std::array<Text*, CODE_LENGTH> _picks{};
};

}  // namespace ondavel
