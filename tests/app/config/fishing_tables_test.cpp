/*
 * Checks the path notation and the shipped fish, path, gun and prize tables against the rules the
 * game relies on. The table tests parse the JSON straight from the source tree and then follow the
 * ids from one table into another: a fish to its animations, a gun level to its skin. The path
 * tests rebuild each segment as a Bezier to measure its speed. One test goes through an Engine and
 * ConfigTables instead, because it is about what a reload does to an index built from a table.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/animation_row.h"
#include "config/config_tables.h"
#include "config/fish.h"
#include "config/fish_path.h"
#include "config/gun.h"
#include "config/gun_level.h"
#include "config/gun_level_map.h"
#include "config/gun_skin.h"
#include "config/path_curve.h"
#include "config/prize.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/curves/bezier.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Both sizes are in the units of the path coordinates; offBoard and edgeOf measure against them.
constexpr double kBoardWidth = 1024;
constexpr double kBoardHeight = 576;

// Gives an empty string when the file can't be opened, since nothing is then read from the stream.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The row type alone picks the file through its TABLE constant. The same relative name is used to
// find the file and is passed to parse.
template <class Row>
ConfigTable<Row> shipped() {
    const std::string name = fmt::format("assets/config/{}.json", Row::TABLE);
    return ConfigTable<Row>::parse(name, readFile(test::sourceDir() / name));
}

// The comparisons are strict, so a point exactly on an edge counts as on the board and would fail
// as a path's end.
bool offBoard(PathPoint p) {
    return p.x < 0 || p.x > kBoardWidth || p.y < 0 || p.y > kBoardHeight;
}

// Which edge of the board a point beyond it lies past: L, R, T or B (the farthest).
char edgeOf(PathPoint p) {
    // The keys are the distances past each edge, negative for an edge not passed, and the map
    // sorts them, so the last entry is the farthest. For (1080, 483) they are L -1080, R 56, T
    // -483 and B -93, which gives R.
    const std::map<double, char> beyond{{-p.x, 'L'}, {p.x - kBoardWidth, 'R'}, {-p.y, 'T'}, {p.y - kBoardHeight, 'B'}};
    return beyond.rbegin()->second;
}

}  // namespace

TEST(PathText, ReadsAndWritesTheSegmentNotation) {
    // The first segment has six numbers: start, control point and end. The later ones have four,
    // control point and end, because each begins where the one before it ended.
    const std::string row1 =
        "{{1080,483,1003,116,734,34,time=3.0},{566,27,756,384,time=4.0},{872,699,361,286,time=4.0},"
        "{130,46,-97,482,time=3.0}}";
    const auto curve = PathCurve::parse(row1);
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(curve->start, (PathPoint{1080, 483}));
    ASSERT_EQ(curve->segments.size(), 4U);
    EXPECT_EQ(curve->segments[3], (PathSegment{.control = {130, 46}, .end = {-97, 482}, .time = 3.0}));
    // Segment 1 stores no start of its own; its start is the end of segment 0.
    EXPECT_EQ(curve->segmentStart(1), (PathPoint{734, 34}));
    // The sum of the four segment times: 3 + 4 + 4 + 3.
    EXPECT_DOUBLE_EQ(curve->timeLen(), 14.0);
    EXPECT_EQ(curve->text(), row1);

    // Spaces are allowed; what the editor makes of fractions and fine times is written so as to read back the same.
    const auto spaced = PathCurve::parse(" { {0, 0, 1.5, -2, 3, 4, time = 2.25} } ");
    ASSERT_TRUE(spaced.has_value());
    // Writing drops the spaces, gives whole numbers no decimals and keeps 1.5 and 2.25 in full.
    EXPECT_EQ(spaced->text(), "{{0,0,1.5,-2,3,4,time=2.25}}");
    EXPECT_EQ(PathCurve::parse(spaced->text()), spaced);

    // Each text is paired with a part of the message it must give. Characters and segments are
    // counted from 1: in the text that lacks a time, the closing brace where a comma should be is
    // character 14.
    const struct {
        std::string_view text;
        std::string_view says;
    } bad[] = {
        {"", "'{' expected at character 1"},
        {"{}", "'{' expected at character 2"},
        {"{{1,2,3,4,time=1}}", "segment 1 has 4 numbers before its time, not 6"},
        {"{{1,2,3,4,5,6,time=1},{1,2,time=1}}", "segment 2 has 2 numbers before its time, not 4"},
        {"{{1,2,3,4,5,6}}", "',' expected at character 14"},
        {"{{1,2,3,4,5,6,time=-1}}", "segment 1 has a negative time"},
        {"{{1,2,3,4,5,6,time=1}", "'}' expected"},
        {"{{1,2,3,4,5,6,time=1}}x", "nothing may follow the path"},
        {"{{1,x,3,4,5,6,time=1}}", "a number expected at character 5"},
        {"{{1,2,3,4,5,6,time=nan}}", "a number expected"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        std::string error;
        // A refused text gives nullopt, never a partly read curve, and the reason goes to the
        // optional second argument.
        EXPECT_EQ(PathCurve::parse(c.text, &error), std::nullopt);
        EXPECT_THAT(error, HasSubstr(c.says));
    }
    // Inside a table the message gains the table, the row and the column. The row is counted by
    // position from 1: this one is row 1 though its id is 3.
    EXPECT_THAT([] { ConfigTable<FishPath>::parse("fish_path", R"([{"id": 3, "path": "{{1,2,time=1}}"}])"); },
                ThrowsMessage<ProgramError>(HasSubstr("fish_path row 1: path: segment 1 has 2 numbers")));
}

TEST(FishPathTable, EveryPathCrossesTheBoardUnseenAtEitherEndInFourteenToThirtySeconds) {
    const auto paths = shipped<FishPath>();
    ASSERT_GE(paths.size(), 70U);
    EXPECT_DOUBLE_EQ(paths.find(1)->path.timeLen(), 14.0);
    // Holds two letters for each path, the edge it starts beyond and then the edge it ends beyond,
    // so "LR" is a crossing from left to right.
    std::set<std::string> crossings;
    for (const FishPath& row : paths) {
        SCOPED_TRACE(row.id);
        const PathCurve& path = row.path;
        const double duration = path.timeLen();
        // The first eleven paths keep a tighter upper limit of 27 seconds; the limits after this
        // block hold for every row.
        if (row.id <= 11) {
            EXPECT_GE(duration, 14);
            EXPECT_LE(duration, 27);
        }
        EXPECT_GE(duration, 14);
        EXPECT_LE(duration, 30);
        EXPECT_TRUE(offBoard(path.start));
        EXPECT_TRUE(offBoard(path.segments.back().end));
        for (size_t i = 0; i < path.segments.size(); ++i) {
            const PathSegment& s = path.segments[i];
            const PathPoint from = path.segmentStart(i);
            // A segment stores only its control point and end, so its start has to come from
            // segmentStart before the curve can be measured.
            const Bezier segment({from.x, from.y}, {s.control.x, s.control.y}, {s.end.x, s.end.y}, s.time, false);
            // Length over time is the segment's mean speed. A segment 900 long that takes 3
            // seconds runs at 300, just at the upper limit.
            EXPECT_GE(segment.getTotalLength() / s.time, 50) << "segment " << i + 1;
            EXPECT_LE(segment.getTotalLength() / s.time, 300) << "segment " << i + 1;
        }
        // The table writes each path as the editor will.
        EXPECT_EQ(PathCurve::parse(path.text()), path);
        // The braces join the two characters into one string for the set. Both ends were checked
        // to be off the board, so each letter names an edge really passed.
        crossings.insert({edgeOf(path.start), edgeOf(path.segments.back().end)});
    }
    // Each of these directions needs at least one path. Other pairs, such as a path that leaves by
    // the edge it came from, are allowed.
    for (const char* crossing : {"LR", "RL", "TB", "BT"}) EXPECT_TRUE(crossings.contains(crossing)) << crossing;
}

TEST(FishTable, RowsPayTheirOddsAndNameTheirPicturesAndAnimations) {
    const auto fishes = shipped<Fish>();
    const auto animations = shipped<AnimationRow>();
    // The odds that the help screens show.
    const std::map<int, int> odds{{8, 10},   {9, 7},    {10, 9},   {11, 15}, {12, 12}, {13, 8},  {14, 5},
                                  {15, 18},  {16, 20},  {17, 35},  {18, 25}, {20, 30}, {22, 40}, {23, 120},
                                  {24, 500}, {28, 400}, {35, 300}, {46, 80}, {47, 200}};
    for (const auto& [type, goldDrop] : odds) {
        // The assertion stops the test on a missing row, since the next check reads through the
        // pointer.
        ASSERT_NE(fishes.find(type), nullptr) << type;
        EXPECT_EQ(fishes.find(type)->goldDrop, goldDrop) << type;
    }
    for (int type : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104, 105, 106, 201}) EXPECT_NE(fishes.find(type), nullptr);
    EXPECT_EQ(fishes.find(104)->icon, "fish_33");
    EXPECT_EQ(fishes.find(105)->icon, "fish_34");

    std::vector<const Fish*> byOdds;
    for (const Fish& fish : fishes) {
        SCOPED_TRACE(fish.id);
        // Pointers into the table, so fishes has to outlive byOdds.
        byOdds.push_back(&fish);
        // The rate falls as the payout rises: a drop of 10 gives 92000, and 35 gives 26285.71,
        // rounded to 26286. The factor is a double so that the division keeps its fraction for
        // lround to round.
        EXPECT_EQ(fish.catchRate, std::lround(460000.0 * 2 / fish.goldDrop));
        EXPECT_EQ(fish.normalRate, fish.catchRate);
        EXPECT_GE(fish.zorder, 1);
        EXPECT_LE(fish.zorder, 4);
        if (fish.id <= 7) {
            EXPECT_EQ(fish.aim, 0);
        }
        if (fish.id > 7 && fish.id < 100) {
            // This must hold both ways: within these ids a fish has a positive aim exactly when it
            // pays 10 or more. Fish 8 pays 10 and has one; fish 10 pays 9 and has none.
            EXPECT_EQ(fish.aim > 0, fish.goldDrop >= 10);
            // The id is padded to two digits, so fish 9 uses "fish_09".
            EXPECT_EQ(fish.icon, fmt::format("fish_{:02d}", fish.id));
        }
        // An id of 0 or less means that the row names no animation, so just the positive ones are
        // looked up.
        for (int id : {fish.moveAnim, fish.dieAnim, fish.deadEffect})
            if (id > 0) {
                EXPECT_NE(animations.find(id), nullptr) << id;
            }
        // The fish drawn for these rows come with eight swim frames and six death frames.
        if (fish.id > 14 || fish.id == 11 || fish.id == 2) {
            // Rows without a swim animation are left out, as the lookup below dereferences its
            // result.
            if (fish.moveAnim > 0) {
                const AnimationRow& swim = *animations.find(fish.moveAnim);
                // The frame name is itself a pattern with a place for the frame number. For the
                // icon "fish_15" the swim frames are "fish_15_1_%02d" and the death frames
                // "fish_15_2_%02d".
                EXPECT_EQ(swim.frameName, fish.icon + "_1_%02d");
                EXPECT_EQ(swim.length, 8);
                EXPECT_EQ(swim.times, 0);
                const AnimationRow& die = *animations.find(fish.dieAnim);
                EXPECT_EQ(die.frameName, fish.icon + "_2_%02d");
                EXPECT_EQ(die.length, 6);
            }
        }
    }
    // Automatic fire prefers the dearer fish.
    std::ranges::sort(byOdds, {}, &Fish::goldDrop);
    // After the sort by payout, comparing neighbours covers the whole list. Equal priorities pass;
    // a dearer fish with a lower priority than a cheaper one does not.
    for (size_t i = 1; i < byOdds.size(); ++i)
        EXPECT_LE(byOdds[i - 1]->autoFirePrority, byOdds[i]->autoFirePrority) << byOdds[i]->id;
}

TEST(GunTables, EveryCannonClimbsTheSameTwentyLevelsInLooksTheTablesHave) {
    const auto levels = shipped<GunLevel>();
    const auto skins = shipped<GunSkin>();
    const auto guns = shipped<Gun>();
    // Indexes the level rows by gun type and level, the two arguments of find.
    const GunLevelMap map(levels);

    const GunLevel* level150 = map.find(1, 150);
    ASSERT_NE(level150, nullptr);
    EXPECT_EQ(level150->skinId, 2);
    EXPECT_EQ(level150->bulletRes, "bullet_1_02");
    // Follows the chain from level to net: type 1 at level 150 names skin 2, and skin 2 names net
    // 204.
    EXPECT_EQ(skins.find(level150->skinId)->netRes, 204);
    // Just exact pairs are found. Level 149 is not taken down to 100 or up to 150, and an unknown
    // gun gives null as well.
    EXPECT_EQ(map.find(1, 149), nullptr);
    EXPECT_EQ(map.find(13, 1), nullptr);

    // Collects the levels of each gun in file order, so the comparison below also catches a
    // repeated or misplaced row.
    std::map<int, std::vector<int>> ladders;
    for (const GunLevel& row : levels) {
        ladders[row.type].push_back(row.level);
        EXPECT_NE(skins.find(row.skinId), nullptr) << row.type << " " << row.level;
        EXPECT_THAT(row.bulletRes, ::testing::MatchesRegex("bullet_[0-9]+_0[123]"));
    }
    const std::vector<int> ladder{1,   5,   10,  20,  50,  100,  150,  200,  300,  400,
                                  500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000};
    // With equal counts and a full ladder for each gun, no level row can belong to a gun that the
    // gun table lacks. A gun without rows gets an empty ladder from operator[] and fails the
    // comparison.
    ASSERT_EQ(ladders.size(), guns.size());
    for (const Gun& gun : guns) EXPECT_EQ(ladders[gun.id], ladder) << gun.id;
    EXPECT_EQ(skins.size(), 14U);
    EXPECT_EQ(skins.find(2)->muzzleResOffset.size(), 2U);
    EXPECT_DOUBLE_EQ(skins.find(2)->fortScaleX, 1);
}

TEST(GunLevelMap, ALaterRowOfTheSamePairWinsAndAReloadRebuildsTheIndex) {
    const fs::path root = test::scratchDir();
    fs::create_directories(root / "config");
    // The stream is a temporary that closes at the end of the statement, so the rows are on disk
    // before anything reads them. Each call replaces the whole file.
    const auto write = [&](std::string_view rows) { std::ofstream(root / "config/gun_level.json") << rows; };
    // Both rows have type 1 and level 1, so the index has to choose between them; they differ in
    // skin and bullet to show which one it kept.
    write(R"([{"level": 1, "type": 1, "skinId": 1, "bulletRes": "a"},
              {"level": 1, "type": 1, "skinId": 2, "bulletRes": "b"}])");
    Engine engine;
    engine.files().addSearchPath(root);
    ConfigTables tables;
    // Taken by value on purpose: this copy of the index is used again after the reload.
    const GunLevelMap before = tables.get<GunLevelMap>();
    EXPECT_EQ(before.find(1, 1)->bulletRes, "b");

    write(R"([{"level": 5, "type": 1, "skinId": 1, "bulletRes": "c"}])");
    tables.reload();
    // The pair was in the first file only, so finding it here would mean that the index was still
    // the old one.
    EXPECT_EQ(tables.get<GunLevelMap>().find(1, 1), nullptr);
    EXPECT_EQ(tables.get<GunLevelMap>().find(1, 5)->bulletRes, "c");
    // A holder of the old index keeps its rows.
    EXPECT_EQ(before.find(1, 1)->bulletRes, "b");
}

TEST(PrizeTable, PrizesAreWorthTheirCardsAndNameNoBrand) {
    const auto prizes = shipped<Prize>();
    ASSERT_EQ(prizes.size(), 8U);
    for (const Prize& prize : prizes) {
        // card is widened before the multiplication so that the product is worked out in 64 bits;
        // in 32 bits it would overflow from 357914 cards on.
        EXPECT_EQ(prize.worth, int64_t{prize.card} * 6000) << prize.id;
        EXPECT_EQ(prize.icon, fmt::format("prize_{:02d}", prize.id));
    }
    EXPECT_EQ(prizes.find(1)->name, "100000 Pulsa");
    EXPECT_EQ(prizes.find(7)->name, "Emas Murni 5 g");
}

}  // namespace ondavel
