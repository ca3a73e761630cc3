#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class RowReader;

// A fish type of the room (the `fish` table): how it looks, is hit and aimed at, and what a catch pays. The columns
// the client does not read are the server's, which ships the same rows.
struct Fish {
    static constexpr std::string_view TABLE = "fish";

    // The `type` column: ordinary fish 1 and up, the special fish 101 to 106 and 201.
    int id = 0;
    std::string name;
    // The personal earnings group (server).
    int benefitGroup = 0;
    // Above 0: the fish can be locked by touch in aim mode.
    int aim = 0;
    // Automatic fire takes the fish of the highest priority first.
    int autoFirePrority = 0;
    // The payout odds of a catch.
    int goldDrop = 0;
    // The standard and the actual catch probability on the server's scale (server).
    int normalRate = 0;
    int catchRate = 0;
    // Whether the attack bonus applies (server).
    bool isAdd = false;
    // The treasure-card drop probability (server); none for fish that drop no cards.
    std::optional<int> treasureDrop;
    // The depth layer: z order among the fish, order of hit tests and aim picks, shadow offset.
    int zorder = 0;
    // The picture under "icon/" shown in the seats' aim boxes.
    std::string icon;
    // Rows of the animation table: swimming, and dying (0 for none).
    int moveAnim = 0;
    int dieAnim = 0;
    // The hit box in board units: `w` across the heading, `h` along it.
    double width = 0;
    double height = 0;
    // The anchor of the picture, as fractions of its size.
    double anchorX = 0.5;
    double anchorY = 0.5;
    // Whether a catch is announced on the marquee (server).
    bool sendMarquee = false;
    // A row of the animation table played where the fish dies; 0 for none.
    int deadEffect = 0;

    static Fish parse(const RowReader& row);
};

}  // namespace ondavel
