/*
 * Checks the reading of scripts alone: text goes into Script::parse, and typed commands or a
 * SyntaxError come out, without an engine or a host. Most checks send one line through the helper
 * only and take the expected type out of the resulting variant. Orders for the local server sit in
 * a second variant inside the Server command. The later tests cover where a text ends, how lines
 * are numbered and what is said about a refused line.
 */
#include "app/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ondavel {
namespace {

using namespace script;

// The one command of a one-line script.
Command only(std::string_view line) {
    const Script script = Script::parse(line);
    EXPECT_EQ(script.lines().size(), 1U);
    // at throws when the script has no line, so a failed count above does not lead to a read out
    // of bounds. The command is returned by value because the script ends with this function.
    return script.lines().at(0).command;
}

// std::get throws if the variant holds another type, so each of these lines checks which command
// was chosen as well as its value.
TEST(Script, ReadsEveryCommandOfTheLanguage) {
    // Without a number the wait takes the shared default, so the test follows that constant when
    // it changes.
    EXPECT_EQ(std::get<Wait>(only("wait LOGIN_VIEW")).seconds, Script::DEFAULT_WAIT_SECONDS);
    EXPECT_EQ(std::get<Wait>(only("wait LOGIN_VIEW 2.5")).seconds, 2.5);
    EXPECT_EQ(std::get<Gone>(only("gone SHOP_VIEW 1")).view, "SHOP_VIEW");
    // Inside a TEST body plain Run would name a member function of testing::Test, hence the
    // qualifier.
    EXPECT_EQ(std::get<script::Run>(only("run 0.5")).seconds, 0.5);
    // The parser keeps a path as one string, slashes included; finding the nodes is left to
    // whoever plays the script.
    EXPECT_EQ(std::get<TapNode>(only("tap CATCH_FISH_UI/pnlPlayer4/btnGun")).node, "CATCH_FISH_UI/pnlPlayer4/btnGun");
    // Two numbers after tap make a point, which may be negative or fractional. The single word
    // above makes a node.
    EXPECT_EQ(std::get<TapPoint>(only("tap 512 -3.5")).at, Vec2(512, -3.5F));
    EXPECT_EQ(std::get<Press>(only("press 1 2")).at, Vec2(1, 2));
    EXPECT_EQ(std::get<Move>(only("move 3 4")).at, Vec2(3, 4));
    EXPECT_TRUE(std::holds_alternative<Release>(only("release")));
    EXPECT_EQ(std::get<PressKey>(only("key F9")).key, Key::f9);
    EXPECT_EQ(std::get<Open>(only("open SHOP_VIEW")).view, "SHOP_VIEW");
    EXPECT_EQ(std::get<Close>(only("close SHOP_VIEW")).view, "SHOP_VIEW");
    // A plain close demands that the view is open; the extra word lifts that, so both states of
    // the flag are checked.
    EXPECT_FALSE(std::get<Close>(only("close SHOP_VIEW")).ifOpen);
    EXPECT_TRUE(std::get<Close>(only("close SHOP_VIEW if-open")).ifOpen);
    EXPECT_EQ(std::get<Shot>(only("shot room.png")).file, "room.png");
    EXPECT_EQ(std::get<Dump>(only("dump room.json")).file, "room.json");
    EXPECT_TRUE(std::holds_alternative<Stats>(only("stats")));
    EXPECT_TRUE(std::holds_alternative<Time>(only("time")));
    EXPECT_EQ(std::get<Login>(only("login diver01")).account, "diver01");
    EXPECT_EQ(std::get<Login>(only("login diver01 until DISK_VIEW")).until, "DISK_VIEW");
    EXPECT_EQ(std::get<See>(only("see SHOP_VIEW/btnBuy 2")).seconds, 2);
    EXPECT_EQ(std::get<Unseen>(only("unseen CATCH_FISH_UI/btnActivity/redPoint")).seconds,
              Script::DEFAULT_WAIT_SECONDS);
    EXPECT_EQ(std::get<Unseen>(only("unseen redPoint 3")).seconds, 3);
    // The tip's text takes the rest of the line, inner space included, which is why tip has no
    // place for a number of seconds.
    EXPECT_EQ(std::get<SeeTip>(only("tip 服务器 忙")).text, "服务器 忙");
    EXPECT_EQ(std::get<Moves>(only("moves MARQUEE_VIEW/txtMsg")).seconds, Script::DEFAULT_WAIT_SECONDS);
    EXPECT_EQ(std::get<Note>(only("note txtGold")).node, "txtGold");
    // An amount may be negative, for a number that is expected to fall.
    const auto grows = std::get<Grows>(only("grows txtGold -300 5"));
    EXPECT_EQ(grows.amount, -300);
    EXPECT_EQ(grows.seconds, 5);
    // A second word that is no number is taken as a node whose text gives the amount, and is kept
    // in amountOf.
    EXPECT_EQ(std::get<Grows>(only("grows txtCard AWARD_VIEW/txtDesc 2")).amountOf, "AWARD_VIEW/txtDesc");
    EXPECT_EQ(std::get<Balance>(only("balance txtGold 4")).seconds, 4);
    EXPECT_EQ(std::get<Drawn>(only("drawn AWARD_VIEW/txtDesc 2")).node, "AWARD_VIEW/txtDesc");
    EXPECT_EQ(std::get<Cards>(only("cards txtCard 3")).seconds, 3);
    EXPECT_EQ(std::get<RoomTime>(only("room 30.5")).seconds, 30.5);
    EXPECT_EQ(std::get<Board>(only("board sea.json")).file, "sea.json");
}

// An order is unpacked in two steps: the outer get demands a Server command, the inner one the
// kind of order in it. Await is a command of its own beside Server, since it waits for something
// instead of ordering it.
TEST(Script, ReadsTheOrdersForTheLocalServer) {
    EXPECT_TRUE(std::holds_alternative<ServerDrop>(std::get<Server>(only("server drop")).order));
    EXPECT_TRUE(std::get<ServerRefuse>(std::get<Server>(only("server refuse on")).order).on);
    EXPECT_FALSE(std::get<ServerMaintenance>(std::get<Server>(only("server maintenance off")).order).on);
    EXPECT_TRUE(std::get<ServerReject>(std::get<Server>(only("server reject on")).order).on);
    EXPECT_EQ(std::get<ServerStall>(std::get<Server>(only("server stall 2.5")).order).seconds, 2.5);
    // The word refuse has two meanings told apart by what follows: on or off gives ServerRefuse,
    // as above, while a message name and a code give ServerRefuseRequest for that one message.
    const auto refusal =
        std::get<ServerRefuseRequest>(std::get<Server>(only("server refuse sign.getDayAward 5889")).order);
    EXPECT_EQ(refusal.message, "sign.getDayAward");
    EXPECT_EQ(refusal.code, 5889);
    const auto await = std::get<ServerAwait>(only("server await catch_fish.enterRoom"));
    EXPECT_EQ(await.message, "catch_fish.enterRoom");
    EXPECT_EQ(await.seconds, Script::DEFAULT_WAIT_SECONDS);
    // Zero is a valid time to wait and is not replaced by the default.
    EXPECT_EQ(std::get<ServerAwait>(only("server await auth.login 0")).seconds, 0);
    EXPECT_TRUE(std::holds_alternative<ServerTide>(std::get<Server>(only("server tide")).order));
    EXPECT_TRUE(std::holds_alternative<ServerFreeze>(std::get<Server>(only("server freeze")).order));
    EXPECT_TRUE(std::holds_alternative<ServerBomb>(std::get<Server>(only("server bomb")).order));
    EXPECT_EQ(std::get<ServerSeat>(std::get<Server>(only("server seat 1")).order).seat, 1);
    // The code is kept as text, so the leading zero of 01234 survives; as a number it would become
    // 1234, which has too few digits.
    const auto draw = std::get<ServerTicket>(std::get<Server>(only("server ticket draw 01234")).order);
    EXPECT_FALSE(draw.pay);
    EXPECT_EQ(draw.code, "01234");
    EXPECT_EQ(std::get<ServerTicket>(std::get<Server>(only("server ticket draw")).order).code, "");
    EXPECT_TRUE(std::get<ServerTicket>(std::get<Server>(only("server ticket pay")).order).pay);
    EXPECT_EQ(std::get<ServerPay>(std::get<Server>(only("server pay 105")).order).row, 105);
    // One million is the highest value accepted: the table of refused lines below has 1000001.
    const auto luck = std::get<ServerBlessLuck>(std::get<Server>(only("server luck 4 1000000")).order);
    EXPECT_EQ(luck.prize, 4);
    EXPECT_EQ(luck.luck, 1'000'000);
    using What = ServerArena::What;
    EXPECT_EQ(std::get<ServerArena>(std::get<Server>(only("server arena fill")).order).what, What::fill);
    EXPECT_EQ(std::get<ServerArena>(std::get<Server>(only("server arena end")).order).what, What::end);
    EXPECT_EQ(std::get<ServerArena>(std::get<Server>(only("server arena settle")).order).what, What::settle);
    using Fault = ServerImages::Fault;
    // The line is added to the message on failure, since the loop would otherwise not tell which
    // of the four went wrong.
    for (auto [line, fault] : {std::pair{"server images corrupt", Fault::corrupt},
                               {"server images cut", Fault::cut},
                               {"server images missing", Fault::missing},
                               {"server images good", Fault::good}})
        EXPECT_EQ(std::get<ServerImages>(std::get<Server>(only(line)).order).fault, fault) << line;
    const auto hostile = [](std::string_view line) {
        return std::get<ServerHostile>(std::get<Server>(only(line)).order);
    };
    // On without a seed leaves the seed unset. A number in the place of on does both, switching it
    // on and giving the seed, as 42 does here.
    EXPECT_TRUE(hostile("server hostile on").on);
    EXPECT_EQ(hostile("server hostile on").seed, std::nullopt);
    EXPECT_EQ(hostile("server hostile 42").seed, 42U);
    EXPECT_FALSE(hostile("server hostile off").on);
}

TEST(Script, TheLastTextRunsToTheEndOfTheLineBeforeAComment) {
    // Blanks before the text and at the end of the line are dropped, while the one inside the text
    // stays.
    const auto typed = std::get<Type>(only("type  LOGIN_VIEW/edtAccount   玩家 一号  "));
    EXPECT_EQ(typed.node, "LOGIN_VIEW/edtAccount");
    EXPECT_EQ(typed.text, "玩家 一号");
    // A # after a blank starts a comment, and the blank before it goes too.
    EXPECT_EQ(std::get<Expect>(only("expect txtGold 1,000 # the balance")).text, "1,000");
    // A # inside a word is part of the text, so a name such as a#b can be expected.
    EXPECT_EQ(std::get<Expect>(only("expect txtName a#b")).text, "a#b");
}

TEST(Script, KeepsTheNumberAndTextOfEachLine) {
    const Script script = Script::parse("# opens the shop\n\nopen SHOP_VIEW  # by name\n\twait SHOP_VIEW\n");
    ASSERT_EQ(script.lines().size(), 2U);
    EXPECT_EQ(script.lines()[0].number, 3);
    // The kept text is what failure messages quote; it comes without the comment and the blanks
    // around it.
    EXPECT_EQ(script.lines()[0].text, "open SHOP_VIEW");
    EXPECT_EQ(script.lines()[1].number, 4);
    // An empty script is valid and has no lines; it is not a syntax error.
    EXPECT_TRUE(Script::parse("").lines().empty());
}

TEST(Script, RefusesALineThatIsNoCommandWithItsNumber) {
    // The message is written without its line prefix, which the check below adds.
    struct Case {
        std::string_view line;
        std::string message;
    };
    // The full usage text is shared by most of the server cases, so adding an order to the
    // language means extending it here.
    const std::string server =
        "usage: server drop | refuse on|off | refuse MESSAGE CODE | maintenance on|off | stall SECONDS | reject on|off "
        "| tide | freeze | bomb | seat 1-4 | await MESSAGE [SECONDS] | ticket draw [CODE] | ticket pay | luck PRIZE "
        "VALUE | pay ROW | arena fill|end|settle | images corrupt|cut|missing|good | contact | hostile on|off|SEED";
    // The cases cover three kinds of answer: an unknown first word is named, a wrong number of
    // words brings the usage, and a bad value is quoted. Some bad values of server orders bring
    // the usage as well, such as the 1.5 for pay. Several lie right beside the allowed range: seat
    // 5 after 4, prize 0 before 1 and 1000001 after one million.
    for (const Case& c : {
             Case{"swim player1", "unknown command \"swim\""},
             Case{"server arena", server},
             Case{"server arena empty", server},
             Case{"server images", server},
             Case{"server images broken", server},
             Case{"login", "usage: login ACCOUNT [guide | until VIEW]"},
             Case{"login a b", "usage: login ACCOUNT [guide | until VIEW]"},
             Case{"login a guide b", "usage: login ACCOUNT [guide | until VIEW]"},
             Case{"login a before DISK_VIEW", "usage: login ACCOUNT [guide | until VIEW]"},
             Case{"server", server},
             Case{"server push M_Role.gold", "unknown server order \"push\"; " + server},
             Case{"server refuse", server},
             Case{"server ticket draw 1234", "\"1234\" is not a five-digit code"},
             Case{"server ticket pay 01234", server},
             Case{"server pay", server},
             Case{"server pay 1.5", server},
             Case{"server maintenance yes", server},
             Case{"server drop now", server},
             Case{"server stall -1", "\"-1\" is not a number of seconds"},
             Case{"server await", server},
             Case{"server tide now", server},
             Case{"server seat 5", "\"5\" is not a seat from 1 to 4"},
             Case{"server seat", server},
             Case{"server luck 3", server},
             Case{"server luck 0 500", server},
             Case{"server luck 3 1000001", server},
             Case{"server arena stop", server},
             Case{"server contact now", server},
             Case{"server hostile", server},
             Case{"server hostile -3", server},
             Case{"server hostile 1.5", server},
             Case{"board sea.png", "\"sea.png\" is not a .json file"},
             Case{"wait", "usage: wait VIEW [SECONDS]"},
             Case{"wait LOGIN_VIEW 1 2", "usage: wait VIEW [SECONDS]"},
             Case{"wait LOGIN_VIEW -1", "\"-1\" is not a number of seconds"},
             Case{"run soon", "\"soon\" is not a number of seconds"},
             Case{"tap 1 x", "\"1 x\" is not a point X Y"},
             Case{"press 1", "usage: press X Y"},
             Case{"release now", "usage: release"},
             Case{"key f13", "unknown key \"f13\""},
             Case{"type edtName", "usage: type NODE TEXT"},
             Case{"expect txtGold # no text", "usage: expect NODE TEXT"},
             Case{"shot room.jpg", "\"room.jpg\" is not a .png file"},
             Case{"dump room", "\"room\" is not a .json file"},
             Case{"tip", "usage: tip TEXT"},
             Case{"grows txtGold 1.5", "\"1.5\" is not a whole number"},
             Case{"grows txtGold", "usage: grows NODE AMOUNT|NODE [SECONDS]"},
             Case{"server reject", server},
             Case{"close SHOP_VIEW now", "usage: close VIEW [if-open]"},
         }) {
        // Names the failing case in the output, since the checks below are the same for all of
        // them.
        SCOPED_TRACE(c.line);
        try {
            // The refused line stands third, after a command and an empty line, with a good
            // command behind it. A count that skipped empty lines would say 2.
            Script::parse(fmt::format("time\n\n{}\ntime", c.line));
            // Reached only if parse did not throw. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "parsed";
        } catch (const Script::SyntaxError& e) {
            // The number is checked twice, as a value for callers and as the prefix of the text,
            // so the two cannot drift apart.
            EXPECT_EQ(e.line(), 3);
            EXPECT_EQ(std::string(e.what()), fmt::format("line 3: {}", c.message));
        }
    }
}

}  // namespace
}  // namespace ondavel
