/*
 * Plays the game by finding what listens for input in the scene, weighing it, and using one
 * control at a time, with some stray keys, drags and taps between. The weights come from fixed
 * tastes and from the counts and whims in the Troop, which all its monkeys read and update, so
 * what one has tried makes the others look elsewhere. The same class can also feed the game forged
 * messages: routes lists what the game handles now, mislead sends one, and endure works through a
 * list. Random choices are drawn from the Troop's source.
 */
#include "simulation/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/widgets/button.h"
#include "platform/text/input_field.h"
#include "shell/alert_box.h"
#include "shell/final_screen.h"
#include "simulation/tour.h"
#include "trade/city/market_city.h"

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Key;

constexpr Size kPaintedPixels{300, 225};
constexpr double kPaintChance = 0.05;
constexpr Duration kPatience = 40s;  // Outside any room.

// How much more or less than others a control is liked.
constexpr auto kTastes = std::to_array<std::pair<std::string_view, double>>({{"Meet", 15},
                                                                             {"More", 25},
                                                                             {"Accept", 15},
                                                                             {"Yes", 8},
                                                                             {"OK", 8},
                                                                             {"Lock", 6},
                                                                             {"Duel", 3},
                                                                             {"Lobby", 3},
                                                                             {"Market city", 5},
                                                                             {"Trade", 3},
                                                                             {"Shop", 3},
                                                                             {"Play", 2},
                                                                             {"Settings", 0.3},
                                                                             {"Gift code", 0.3},
                                                                             {"Play again", 0.3}});
// Of five entries three are neutral, one makes a label rare and one makes it a favourite.
constexpr std::array kWhims{0.4, 1.0, 1.0, 1.0, 8.0};
// These are liked the more, the longer the troop has been in their window.
constexpr auto kWaysOut = std::to_array<std::string_view>({"close", "Back", "Cancel", "Leave trade"});
constexpr double kBoringStay = 200;
constexpr double kTasteForChat = 10;
// Typed by themselves, or before another text.
constexpr std::array kCommands{"/tools",      "/r",         ":)",         "https://youtu.be/abc",
                               "/picture ",   "/search ",   "/tradelog ", "/mt ",
                               "/ref",        "/event ",    "/alert ",    "/clear",
                               "/resetUsers", "/AM ",       "/ban ",      "/unban ",
                               "/setskin ",   "/setbadge ", "/setvolume "};

// The node's own name comes first, then a button's caption, then the text of the last child if
// that is a TextField. Anything else has an empty label, and nodes with an empty label share one
// whim.
std::string labelOf(const Node& node) {
    if (!node.name().empty()) return node.name();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->caption();
    const auto* caption =
        node.children().empty() ? nullptr : dynamic_cast<const TextField*>(node.children().back().get());
    return caption ? caption->text() : "";
}

bool listens(const Node& node) {
    // A button is judged by its enabled state alone, so a disabled one is no control even if
    // something listens to it.
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->enabled();
    return node.takesFocus() || node.tapped.hasListeners() || node.double_tapped.hasListeners() ||
           node.pressed.hasListeners() || node.secondary_clicked.hasListeners();
}

}  // namespace

// The game's own seed is drawn from the troop's source, so it follows from the seed of the run.
// The login has to be stored before the game is launched.
Monkey::Monkey(Troop& troop, const server::Login& login, Duration latency)
    : TappedLine{Wiretap(troop.server, troop.audit, &troop.traffic, latency)},
      Game(troop.server.clock(), network, troop.random.integer(0, INT64_MAX)),
      troop_(troop),
      random_(troop.random),
      last_in_room_(stage().clock.now()) {
    storeLogin(login.id, login.token);
}

// Makes sure that what the game handles at its end is listed in the traffic, with a count of zero
// if it never came. The hub belongs to the base Game and is still there while this body runs.
Monkey::~Monkey() {
    for (const GameRoute& route : routes()) troop_.traffic.expect(Traffic::Way::kToGame, route.room, route.shape);
}

Routes& Monkey::dispatcherOf(RoomType room) const {
    // The room's numeric value is the index, so the order here must follow RoomType, and a new
    // room needs an entry.
    const std::array by_type{&hub.lobby_routes, &hub.minigame_routes, &hub.marketplace_routes,
                             &hub.feature<MarketCity>().routes, &hub.task_routes};
    return *by_type[static_cast<std::size_t>(room)];
}

std::vector<GameRoute> Monkey::routes() const {
    std::vector<GameRoute> all;
    for (const RoomType room : kAllRooms) {
        // The city's screen is what listens to its room.
        if (room == RoomType::kCity && !hub.feature<MarketCity>().screen()) continue;
        for (RouteShape& shape : dispatcherOf(room).shapes()) all.push_back({room, std::move(shape)});
    }
    return all;
}

void Monkey::act() {
    // Noted before acting, so that isStuck measures from the latest turn that found a connection
    // to the lobby or the city.
    if (hub.net.lobby_connection.connected() || hub.feature<MarketCity>().connection().connected()) {
        last_in_room_ = stage().clock.now();
    }
    const double roll = random_.unit();
    // The limits are cumulative: 88% of turns use a control, 6% the keyboard, 5% flail, and the
    // remaining 1% paint.
    if (roll < 0.88) return useControl();
    if (roll < 0.94) return useKeyboard();
    if (roll < 0.99) return flail();
    paint();
}

void Monkey::mislead(const GameRoute& route) {
    // The message is handed straight to the room's dispatcher and does not travel over the
    // network.
    dispatcherOf(route.room).dispatch(troop_.forger.forge(Traffic::Way::kToGame, route.room, route.shape));
    advance({});
}

bool Monkey::endure(std::vector<GameRoute>& routes) {
    const Screen screen = hub.screen();
    Node* const foremost = foremostIn(*this);
    // The Ref turns null when the node goes, which ends the loop below. On the bare main screen
    // the root stands in for a window.
    const Ref<Node> place = foremost ? *foremost : stage().root();
    while (!routes.empty() && place && hub.screen() == screen) {
        // The picked route is swapped to the end so that it can be popped cheaply. It is taken out
        // even if its message closes the place, so a caller that comes back with the same list
        // does not repeat it.
        std::swap(random_.pick(routes), routes.back());
        mislead(routes.back());
        routes.pop_back();
        if (random_.chance(kPaintChance)) {
            advance(200ms);
            paint();
        }
        // Alerts raised by the messages are cleared away so that they don't pile up over the
        // place, unless the alert is itself the place.
        if (auto* box = hub.windows.find<AlertBox>(); box && box != place.get()) box->remove();
    }
    return routes.empty();
}

std::string Monkey::whereabouts() const {
    const Node* foremost = foremostIn(*this);
    return foremost ? classOf(*foremost) : "the main screen";
}

void Monkey::paint() const {
    stage().takeDamage();
    stage().snapshot(kPaintedPixels);
}

bool Monkey::isStuck() const {
    // Either the final screen is showing, or more than 40 seconds of the stage's clock have passed
    // since a turn that found a connection.
    return FinalScreen::existsFor(hub.screen()) || stage().clock.now() - last_in_room_ > kPatience;
}

// Walks the whole tree below the scope, but not the scope itself. A hidden node hides its children
// too, while the children of a control are still searched, as they may listen for themselves.
void Monkey::collectControls(Node& scope, const std::string& window, std::vector<Control>& controls) {
    for (const auto& child : scope.children()) {
        if (!child->visible()) continue;
        if (listens(*child)) {
            const std::string label = labelOf(*child);
            const bool is_button = dynamic_cast<const Button*>(child.get());
            const bool is_chat = child.get() == hub.hooks.chat_input.get();
            // Buttons are told apart by label, other nodes by class alone. Two buttons with the
            // same label in the same window therefore share a key, and with it their count of
            // tries.
            controls.push_back({*child, concat(window, '/', is_button ? label : classOf(*child)),
                                is_chat ? kTasteForChat : likingFor(label, window)});
        }
        collectControls(*child, window, controls);
    }
}

double Monkey::likingFor(const std::string& label, const std::string& window) {
    const bool leaves_city = label == "Leave" && hub.screen() == Screen::kMarketRoom;
    if (leaves_city || std::ranges::count(kWaysOut, label) > 0)
        return std::pow((troop_.stays[window] + kBoringStay / 4) / kBoringStay, 2);
    // The whim is drawn once per label and then kept. A "Meet" with a whim of 8 weighs 8 * 15 =
    // 120, while a label without a taste weighs just its whim.
    const auto [whim, is_new] = troop_.whims.try_emplace(label);
    if (is_new) whim->second = random_.pick(kWhims);
    const auto taste = std::ranges::find(kTastes, label, [](const auto& one) { return one.first; });
    return whim->second * (taste == kTastes.end() ? 1 : taste->second);
}

void Monkey::useControl() {
    const std::string window = whereabouts();
    // Counted before the controls are weighed, so a way out never sees a stay of zero.
    ++troop_.stays[window];
    // Everything below a modal window is out of reach.
    std::vector<Control> controls;
    collectControls(hub.windows.coverScreen() ? hub.layers.windows : stage().root(), window, controls);

    // A hundred tiles of one kind are together liked little more than one button. Each control draws a time, and the
    // earliest that can be reached is used: a weighted choice that hit-tests only a few.
    std::map<std::string_view, int> alike;
    // The map's keys are views of the strings in controls, and the order below points into it, so
    // controls must not change from here on.
    for (const Control& control : controls) ++alike[control.key];
    std::multimap<double, const Control*> order;
    for (const Control& control : controls) {
        // A control tried 99 times has a factor of sqrt(100) = 10, so its time is on average ten
        // times as late as that of an untried one with the same weight.
        const double rarity = std::sqrt(alike[control.key]) * std::sqrt(1 + troop_.tries[control.key]);
        // This is an exponential draw whose mean is rarity / weight, so a weight of 0 must not
        // occur.
        order.emplace(-std::log1p(-random_.unit()) * rarity / control.weight, &control);
    }
    for (const auto& [time, control] : order) {
        const Node& node = *control->node;
        const Rect area = node.sceneBounds().intersected(kCanvas);
        // The control lies wholly outside the canvas, so the next in time gets its turn.
        if (area.empty()) continue;
        const Point point = pointIn(area);
        const Node* hit = stage().root().hitTest(point);
        // Something else covers the node at this point. A hit on one of its descendants counts as
        // the node itself.
        if (!hit || !hit->isWithin(node)) continue;

        // Controls that were passed over as out of reach are not counted, so they keep their
        // chance for later turns.
        ++troop_.tries[control->key];
        const bool twice = random_.chance(node.double_tapped.hasListeners() ? 0.7 : 0.03);
        if (node.secondary_clicked.hasListeners() && random_.chance(0.3)) {
            stage().input.secondary(point, true);
            return stage().input.secondary(point, false);
        }
        // What listens to a press but not to a tap may want to be dragged, so half the time it is.
        if (node.pressed.hasListeners() && !node.tapped.hasListeners() && random_.chance(0.5)) {
            return drag(point, pointIn(area), 60ms);
        }
        hoverAt(point);
        tapAt(point);
        if (twice) tapAt(point);
        // The tap may have destroyed the node, so the Ref is tested before the plain reference is
        // used again.
        if (control->node && stage().input.focus() == &node) fillIn(node);
        return;
    }
}

void Monkey::fillIn(const Node& field) {
    Forger& forger = troop_.forger;
    // Half the texts are numbers, from 1 to 3 or from 1 to 300 with equal chance. About 35% are
    // plausible texts and 15% come from text().
    std::string text = random_.chance(0.5)   ? concat(random_.integer(1, random_.chance(0.5) ? 3 : 300))
                       : random_.chance(0.7) ? forger.plausibleText()
                                             : forger.text();
    if (&field == hub.hooks.chat_input.get() && random_.chance(0.7)) {
        const std::string command = random_.pick(kCommands);
        // A command that ends in a space wants an argument. "/ban " gets a plausible text after
        // it, and half the time the text drawn above as a second one; "/clear" is sent as it is.
        text = command.ends_with(' ') ? concat(command, forger.plausibleText(), random_.chance(0.5) ? "" : ' ' + text)
                                      : command;
    }
    // The usual shortcut for selecting all, so that the new text replaces what the field held.
    keyDown({.key = Key::kLetter, .letter = 'A', .control = true});
    stage().input.text({text});
    if (random_.chance(0.5)) hitKey(Key::kEnter);
}

void Monkey::useKeyboard() {
    const platform::KeyEvent key{.key = Key{static_cast<int>(random_.integer(0, static_cast<int>(Key::kEnd)))},
                                 .letter = random_.pick("WASDCVX123"),
                                 .shift = random_.chance(0.1),
                                 .control = random_.chance(0.1)};
    keyDown(key);
    advance(std::chrono::milliseconds(random_.integer(0, 200)));
    // One press in twenty is never released, so the game also has to cope with a key that stays
    // down.
    if (random_.chance(0.95)) keyUp(key);
}

void Monkey::flail() {
    switch (random_.integer(0, 3)) {
        // The end of the drag may lie up to 50 outside the canvas, to cover a release beyond its
        // edge.
        case 0: return drag(pointIn(kCanvas), pointIn(kCanvas.grown(50)), 60ms);
        case 1: return stage().input.wheel(pointIn(kCanvas), random_.real(-400, 400));
        default: return tapAt(pointIn(kCanvas));
    }
}

Point Monkey::pointIn(const Rect& area) {
    return {random_.real(area.x, area.right()), random_.real(area.y, area.bottom())};
}

}  // namespace quorvale::test
