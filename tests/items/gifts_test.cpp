/*
 * Follows boxes, gifts and gift codes from the offer to the item or cash received. For a box, the
 * server's "unpack" opens a dialog, the player's tap sends the request, and "unpack_done" brings
 * the result. Tests with a World let the realm answer, while those with a ScriptedGame send
 * answers that are early, of the wrong kind or missing.
 */
#include <gmock/gmock.h>

#include "common/messages/shops.h"
#include "items/gifts/box_dialog.h"
#include "items/gifts/gift_box.h"
#include "items/gifts/received_item_notice.h"
#include "server/lobby/scratch_cards.h"
#include "support/scripted_game.h"
#include "support/world.h"

namespace quorvale::test {
namespace {

using platform::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Boxes, ABoughtChestIsOfferedAndOpensIntoSomethingToWear) {
    World world;
    Player& ann = world.playerInLobby({.green_cash = 40});
    ann.openFeature("Trade cash");
    ann.tapBeside("Random Chest", "Buy");
    ann.dismissAlert();
    // Six idle seconds show that the chest waits for the tap and does not open by itself.
    ann.advance(6s);
    EXPECT_THAT(ann.all<ReceivedItemNotice>(), IsEmpty());

    ann.tap("Unpack");
    ann.settle();
    EXPECT_THAT(ann.all<ReceivedItemNotice>(), SizeIs(1));
    ann.tap("Great!");
    EXPECT_THAT(ann.all<BoxDialog>(), IsEmpty());
    EXPECT_FALSE(ann.hub.records.hasItem("randomchest"));
    // The chest is gone and one item is left, which is what came out of it.
    EXPECT_THAT(ann.hub.records.vault().items, SizeIs(1));
}

TEST(Boxes, ANewcomersChestsAreOfferedAfterTheTutorial) {
    World world;
    Player& ann = world.playerInLobby({.items = {{"randomchest", 2}}, .tutorial_done = false});
    for (const char* button : {"Get started", "Next", "Next", "Next", "Finish"}) ann.tap(button);
    // The offers come one after the other: closing the first result leaves one chest, and its
    // dialog is there for the next pass.
    for (const int left : {1, 0}) {
        ann.tap("Unpack");
        ann.settle();
        ann.tap("Great!");
        EXPECT_EQ(ann.count("randomchest"), left);
    }
    EXPECT_THAT(ann.all<BoxDialog>(), IsEmpty());
}

TEST(Boxes, HeldOnesAreAskedForAtALobbyJoinWhileTheSwitchIsOn) {
    ScriptedGame game({.items = {{"zset", 1}, {"animestarterpack", 1}, {"legacymix", 1}}});
    // Joining may send other messages too, so only the requests for boxes are kept.
    const auto asked_at_join = [&] {
        game.enterLobby({.lobby = "dealer"});
        std::vector<Message> sent = game.takeSent(RoomType::kLobby);
        std::erase_if(sent, [](const Message& message) { return message.type != msg::kAskForBox; });
        return sent;
    };
    EXPECT_THAT(asked_at_join(), IsEmpty());
    game.hub.settings.toggleAutoUnpack();
    // The item animestarterpack is asked for under another name, "animepack", and legacymix is not
    // asked for at all.
    EXPECT_THAT(asked_at_join(),
                ElementsAre(Message::of("unpack_item", "animepack"), Message::of("unpack_item", "zset")));
}

TEST(Boxes, AResultServesOnlyADialogOfItsKindThatWaits) {
    ScriptedGame game;
    // Three offers make two dialogs: the unknown kind opens none, while the repeated kind gets a
    // dialog of its own.
    for (const char* kind : {"blessedchest", "nonsense", "blessedchest"})
        game.receive(RoomType::kLobby, "unpack", kind);
    ASSERT_THAT(game.all<BoxDialog>(), SizeIs(2));
    // This result comes before any tap, so no dialog is waiting for it and both stay as they are.
    game.receive(RoomType::kLobby, "unpack_done", "blessedchest");
    game.tap("Unpack");
    EXPECT_THAT(game.takeSent(RoomType::kLobby), ElementsAre(Message::of("unpack1")));
    game.receive(RoomType::kLobby, "unpack_done", "zset");
    EXPECT_FALSE(game.has("Great!"));
    game.receive(RoomType::kLobby, "unpack_done", "blessedchest");
    game.tap("Great!");

    // The earlier result served one dialog only, so the second still has its button. Its answer
    // never comes, and after ten seconds it can be closed by hand.
    game.tap("Unpack");
    game.advance(10s);
    game.tap("close");
    EXPECT_THAT(game.all<BoxDialog>(), IsEmpty());
}

TEST(Gifts, TheDailyGiftAndAScratchCardPay) {
    World world;
    Player& ann = world.playerInLobby();
    world.realm().lobby.sendTo(ann.id(), Message::of(msg::kGiftOffered));
    // The second offer must not stack another box on the first.
    world.realm().lobby.sendTo(ann.id(), Message::of(msg::kGiftOffered));
    ann.settle();
    EXPECT_THAT(ann.all<GiftBox>(), SizeIs(1));
    ann.tap("Green cash");
    EXPECT_GT(ann.greenCash(), 0);
    // The alert can be checked against the whole balance because the gift is the only green cash
    // the player has.
    EXPECT_THAT(ann.dismissAlert(), HasSubstr("You got " + std::to_string(ann.greenCash()) + " green cash"));

    world.realm().rule<server::ScratchCards>().offer(ann.id());
    ann.settle();
    ann.tap("Coins");
    EXPECT_GE(ann.coins(), 100);
    EXPECT_FALSE(ann.has("Scratch card"));
}

TEST(GiftCodes, ACodeIsCheckedAndRedeemedOnce) {
    World world;
    Player& ann = world.playerInLobby();
    ann.tap("Gift code");
    ann.type("Code to check", "quorvale");
    ann.tap("Check");
    EXPECT_TRUE(ann.has("This code is valid."));

    // Nothing has been typed into the redeem field yet. The code from the check field is not
    // carried over, so this is refused.
    ann.tap("OK");
    EXPECT_TRUE(ann.has("That code doesn't work."));
    // The leading space and the capital letter do not matter when a code is redeemed.
    ann.type("Code to redeem", " Quorvale");
    ann.tap("OK");
    EXPECT_TRUE(ann.has("It's yours!"));
    EXPECT_EQ(ann.count("slime"), 1);
    ann.tap("Check");
    EXPECT_TRUE(ann.has("This code is not valid."));
}

}  // namespace
}  // namespace quorvale::test
