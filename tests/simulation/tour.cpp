/*
 * Knows the way to each window and screen by the labels to tap, and walks it in both directions.
 * visit taps the way in, leave taps the way out if there is one and closes the windows that
 * remain. The game settles after each tap, because the next label may not be there before.
 * foremostIn and classOf tell where a game is, by the layers and by the class of a node.
 */
#include "simulation/tour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "common/messages/guilds.h"

namespace quorvale::test {
namespace {

constexpr Duration kLongestRun = 120s;

// Later children lie above earlier ones, hence the search from the end. Hidden nodes and the shade
// don't count as windows.
Node* topOf(const Node& layer) {
    for (auto node = layer.children().rbegin(); node != layer.children().rend(); ++node) {
        if ((*node)->shown() && (*node)->name() != "shade") return node->get();
    }
    return nullptr;
}

// From the top down, until `kept` is in the topmost. One that can't be closed yet is taken away.
void closeWindows(const Game& game, const Node* kept = nullptr) {
    while (Node* const top = topOf(game.hub.layers.windows)) {
        // The wanted node can be tapped once its own window is on top. If it is in none of the
        // windows, all of them are closed.
        if (kept && kept->isWithin(*top)) return;
        const Ref<Node> closing = *top;
        if (auto* window = dynamic_cast<Window*>(top)) window->close();
        game.settle();
        // Still there after settling, so it is removed by force; otherwise the loop would find the
        // same window again.
        if (closing) closing->remove();
    }
}

}  // namespace

std::span<const Sight> allSights() {
    // Static, since the returned span only refers to the list.
    static const std::vector<Sight> kSights{
        {"MainScreen", {"Show avatars"}, {"Hide avatars"}},
        {"Settings", {"Settings"}},
        {"SidePanel", {"Meet", "Lobby", "Accept"}, {"Back"}},
        {"MarketCity", {"Meet", "Market city", "Accept"}, {"Leave"}},
        {"OfferPicker", {"Meet", "Lobby", "Accept", "Make offer"}, {"Back"}},
        {"Inventory", {"Items"}},
        {"CoinShop", {"Shop", "Coin shop"}},
        {"LimitedOffer", {"Shop", "Limited offer"}},
        {"CoinGift", {"Give coins"}},
        {"GiftCodes", {"Gift code"}},
        {"Lottery", {"More", "Lottery", "Buy tickets"}},
        {"TradeCash", {"More", "Trade cash"}},
        {"TradeLog", {"More", "Trade log"}},
        {"Auctions", {"More", "Auctions"}},
        {"Casino", {"More", "Casino", "Take a seat"}},
        {"Uniques", {"More", "Uniques"}},
        {"NameColours", {"More", "Name colours"}},
        {"Storage", {"More", "Storage"}},
        {"Achievements", {"Achievements"}},
        {"Invitation", {"Invite"}},
        {"Guild", {"More", "Guild"}},
        {.name = "GuildMembers", .way_in = {"More", "Guild", "Members"}, .needs_guild = true},
        {.name = "AuctionForm", .way_in = {"More", "Guild", "Auction", "Choose item"}, .needs_guild = true},
        {"Ranks", {"More", "Ranks"}},
        {"Rename", {"More", "Rename"}},
        {"Leaderboard", {"More", "Top 10"}},
        {"Polls", {"More", "Polls"}},
        {"FallingGame", {"Play", "Single player"}, {"Back"}},
        {"DuelSearch", {"Play", "Duel"}, {"Cancel"}},
    };
    return kSights;
}

NewPlayer tourist() {
    return {
        .items = {{"cap", 150}, {"afro", 1}, {"rename", 1}}, .coins = 5000, .green_cash = 5000, .casino_tokens = 50};
}

void Sight::visit(const Game& game) const {
    // Done on the first visit alone, as long as the refreshed record then says that the player is
    // in a guild.
    if (needs_guild && !game.hub.records.player_record.in_guild) {
        game.hub.net.lobby_connection.send(msg::kMakeGuild, "Guild " + game.hub.identity.player_id, "Ours", "OUR");
        game.hub.records.refreshRecords();
        game.settle();
        closeWindows(game);
    }
    for (const std::string_view label : way_in) {
        game.tap(label);
        game.settle();
    }
}

void Sight::leave(const Game& game) const {
    // Each label is waited for in steps of one second, for at most 120 seconds of game time.
    for (const std::string_view label : way_out) {
        // A run of the falling game has to end first.
        for (Duration waited{}; !game.has(label) && waited < kLongestRun; waited += 1s) game.advance(1s);
        game.settle();
        // Windows above the label are closed, but not the one that holds it.
        closeWindows(game, &game.find(label));
        game.tap(label);
        game.settle();
    }
    closeWindows(game);
}

Node* foremostIn(const Game& game) {
    const Layers& layers = game.hub.layers;
    for (const Node* layer : {&layers.windows, &layers.full_screen, &layers.panel}) {
        if (Node* top = topOf(*layer)) return top;
    }
    return nullptr;
}

std::string classOf(const Node& node) {
    // The demangled name is allocated with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view whole = name.get();
    // A class "a::Button" gives "Button". Without a colon rfind returns npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    return std::string(whole.substr(whole.rfind(':') + 1));
}

}  // namespace quorvale::test
