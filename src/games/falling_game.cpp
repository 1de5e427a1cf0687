/*
 * Joins the course, which holds the rules and the state, to the screen, the sound, the input and
 * the connection. On each frame, step advances the course and showState copies its state into the
 * nodes, while course signals set off effects, sounds and the end of the run. A single run goes
 * from the plane's jump to DeathScreen, and from there back through startGame or out. A duel waits
 * behind a loading panel for startDuel, reports positions and deaths, and ends in DuelResultPanel.
 * The constructor alters the frame rate, main screen and settings, and close undoes this.
 */
#include "games/falling_game.h"

#include <array>
#include <utility>

#include "common/messages/games.h"
#include "games/course_view.h"
#include "games/dashboard.h"
#include "games/death_screen.h"
#include "games/duel_panels.h"
#include "games/effects.h"
#include "games/intro_flight.h"
#include "games/power_up_slots.h"
#include "games/sky.h"
#include "platform/string_tools.h"

namespace quorvale::falling {
namespace {

using platform::Key;
using platform::KeyEvent;
using platform::Message;

// Given to spawn on every single-player run, while a duel takes duel_->seed.
constexpr std::int32_t kSinglePlayerSeed = 1;
constexpr Duration kPositionPeriod = 100ms;
constexpr Rect kLeaveRect{8, 416, 60, 26};
constexpr double kLeanPerSwing = 1.8;
constexpr double kSmallBang = 80;
constexpr double kBigBang = 150;
// By PowerUp.
constexpr std::array kPowerUpSounds{"bang", "slow_motion", "adrenaline"};

// The game covers it, so it need be neither painted nor typed into.
Node& mainScreenOf(const AppRoot& hub) {
    return *hub.layers.backdrop.parent();
}

std::optional<Side> sideOf(const KeyEvent& key) {
    if (key.key == Key::kRight || key.isLetter('D')) return Side::kRight;
    if (key.key == Key::kLeft || key.isLetter('A')) return Side::kLeft;
    return std::nullopt;
}

}  // namespace

// course_ is made from duel_, and course_view_ keeps a reference into course_, so the three must
// be initialised in that order.
FallingGame::FallingGame(AppRoot& hub, std::optional<Duel> duel)
    : Node(hub.stage),
      hub_(hub),
      duel_(std::move(duel)),
      course_(duel_ ? Course::Mode::kDuel : Course::Mode::kSingle),
      sky_(add<Sky>()),
      course_view_(add<CourseView>(course_.state())),
      bursts_(add()),
      plane_(add<IntroFlight>()),
      opponent_(add<OpponentFigure>(duel_ ? duel_->enemy_name : "")),
      player_(add<Figure>(Figure::kOwnColor)),
      effects_(add()),
      tutorial_(add<Tutorial>()),
      dashboard_(add<Dashboard>()),
      slots_(add<PowerUpSlots>(hub)) {
    stage().frames.setRate(kFrameRate);
    hub.settings.updateInterface(Settings::Interface::kJoin);
    mainScreenOf(hub).hide();
    listenToCourse();
    slots_.slot_tapped.connect(*this, [this](PowerUp power_up) { requestPowerUp(power_up); });
    plane_.jumped.connect(*this, [this] { onPlayerSpawn(); });
    onFrame([this] { step(); });
    if (duel_) {
        openDuel();
    } else {
        plane_.playFrom(1);
    }
    showState();
}

void FallingGame::close() {
    wind_.reset();
    tilt_.reset();
    controls_.cancelAll();
    stage().frames.setRate(platform::FrameClock::kNormalRate);
    // The hub may be on another screen by now, and then the main one stays hidden.
    mainScreenOf(hub_).setVisible(hub_.screen() == Screen::kMain);
    hub_.settings.updateInterface(Settings::Interface::kLeave);
    remove();
}

void FallingGame::listenToCourse() {
    platform::Audio& audio = hub_.device.audio;
    course_.warning_started.connect(*this, [&audio] { audio.play("alarm"); });
    course_.rocket_launched.connect(*this, [&audio] { audio.play("rocket"); });
    course_.near_missed.connect(*this, [this, &audio](Point where) {
        effects_.addAt<Cheer>(where, platform::concat("Close! +", kNearMissBonus), theme::kMint);
        audio.play("near_miss");
    });
    course_.coin_collected.connect(*this, [this, &audio] {
        effects_.addAt<Cheer>(state().player.position(), "+1", theme::kSun);
        audio.play("coin");
    });
    course_.crate_caught.connect(*this, [this, &audio] {
        effects_.addAt<Cheer>(state().player.position(), "+300", theme::kSun);
        audio.play("whoosh");
    });
    course_.blasted.connect(*this, [this](Point where) { effects_.addAt<Explosion>(where, kSmallBang); });
    course_.hit_by_box.connect(*this, [this](std::size_t index) {
        onOwnDeath(Message::of(msg::kDuelUpdate, msg::kDiedByBox, static_cast<std::int32_t>(index)));
    });
    course_.hit_by_rocket.connect(*this, [this, &audio](Point where) {
        onOwnDeath(Message::of(msg::kDuelUpdate, msg::kDiedByRocket));
        // Comes on top of the small explosion that showDeath has just placed at the player.
        effects_.addAt<Explosion>(where, kBigBang);
        audio.play("bang");
    });
    course_.ended.connect(*this, [this] { endRun(); });
}

void FallingGame::step() {
    // Runs before course_.step(), so the counters show the figures as the previous frame left
    // them.
    dashboard_.showCounters(state());
    // Hands over where the opponent is drawn, even in mid-glide, so the course works with the
    // place seen on screen.
    course_.moveOpponent(opponent_.x());
    course_.step();
    plane_.step();

    // The sky follows the plane while that is visible or the course has not started; after that a
    // fall_speed of 12 scrolls it by -12, upwards.
    sky_.scroll(plane_.visible() || !course_.started() ? plane_.drift() : Point{0, -state().fall_speed});
    course_view_.nextFrame();
    player_.flutter();
    opponent_.figure().flutter();
    showState();
}

void FallingGame::showState() {
    const Faller& faller = state().player;
    player_.setVisible(faller.shown);
    player_.setPosition(faller.position());
    player_.face(faller.facesRight());
    // steer leaves a swing of 13.58 at most, which leans the figure by about 24.4.
    player_.setRotation(faller.swing() * kLeanPerSwing);
    opponent_.setVisible(state().opponent_shown);
    dashboard_.showPowerUps(state());
}

// Starts the fall. A single run gets here through plane_.jumped, again after every restart, and a
// duel through startDuel.
void FallingGame::onPlayerSpawn() {
    course_.spawn(duel_ ? duel_->seed : kSinglePlayerSeed);
    wind_ = hub_.device.audio.loop("wind");
    tutorial_.fadeOut();
    attachControls();
}

// Clears up and sends the plane off again; the fall itself starts at the next jump, through
// onPlayerSpawn.
void FallingGame::startGame() {
    plane_.playFrom(2);
    course_.clearForRestart();
    bursts_.removeChildren();
    dashboard_.showCounters(state());
    slots_.rearm();
}

void FallingGame::onOwnDeath(const Message& report) {
    if (duel_) hub_.net.minigame_connection.send(report);
    showDeath(state().player.position(), Figure::kOwnColor);
}

void FallingGame::showDeath(Point where, Color gear) {
    bursts_.addAt<DeathBurst>(where, gear);
    effects_.addAt<Explosion>(where, kSmallBang);
    wind_.reset();
    hub_.device.audio.play("bonk");
}

void FallingGame::endRun() {
    tilt_.reset();
    if (duel_) {
        result_ = add<DuelResultPanel>(hub_, duel_->enemy_name, im_winner_);
        result_->back_tapped.connect(*this, [this] { leaveDuel(); });
        // result_ is set by now, so later lines go straight to the panel. The exchange empties the
        // list, and its lines are shown in the order they came.
        for (const auto& [name, text] : std::exchange(early_chat_, {})) result_->showChatLine(name, text);
        return;
    }
    auto& screen = add<DeathScreen>(hub_, state());
    screen.back_tapped.connect(*this, [this] { close(); });
    screen.again_tapped.connect(*this, [this] { startGame(); });
}

// ---- Controls ----

void FallingGame::attachControls() {
    platform::Input& input = stage().input;
    input.setFocus(nullptr);
    // A restart comes through here again; without this, each run would add another set of handlers
    // and one key press would act several times.
    controls_.cancelAll();
    input.key_pressed.connect(controls_, [this](const KeyEvent& key) { onKeyPressed(key); });
    input.key_released.connect(controls_, [this](const KeyEvent& key) {
        if (const auto side = sideOf(key)) course_.release(*side);
    });
    tilt_ = hub_.device.desktop.watchTilt(
        {controls_, [this](Point lean) { course_.press(lean.x < 0 ? Side::kRight : Side::kLeft); }});
}

void FallingGame::onKeyPressed(const KeyEvent& key) {
    if (const auto side = sideOf(key)) course_.press(*side);
    for (const PowerUpInfo& info : kPowerUps) {
        if (key.isLetter(info.key)) requestPowerUp(info.kind);
    }
}

// Asks slots_ and leaves the course alone; the effect follows when usePowerUp is called with the
// code. A dead player's request is dropped.
void FallingGame::requestPowerUp(PowerUp power_up) {
    if (!state().dead) slots_.request(power_up);
}

void FallingGame::usePowerUp(const std::string& code) {
    if (code == msg::kOpponentBombWave) course_.showOpponentWave();
    const PowerUpInfo* info = findPowerUp(code);
    // A code that findPowerUp does not know ends here, with nothing spent and no sound.
    if (!info) return;
    slots_.spend(info->kind);
    course_.use(info->kind);
    hub_.device.audio.play(kPowerUpSounds[static_cast<std::size_t>(info->kind)]);
    // Brings the power-up displays up to date at once instead of at the next frame.
    showState();
}

// ---- The duel ----

void FallingGame::openDuel() {
    loading_ = add<DuelLoading>(hub_.records.player_record.name.value_or(""), duel_->enemy_name);
    add<Button>(kLeaveRect, "Leave", theme::kCoral).onTap([this] { leaveDuel(); });
    // Sends nothing while the player is not shown. The cast cuts off the fraction, so 123.9 goes
    // out as 123.
    stage().clock.every(*this, kPositionPeriod, [this] {
        if (!state().player.shown) return;
        const auto x = static_cast<std::int32_t>(state().player.position().x);
        hub_.net.minigame_connection.send(msg::kDuelUpdate, msg::kDuelPosition, x);
    });
}

void FallingGame::startDuel() {
    // loading_ is set in openDuel alone, so in a single run this does nothing.
    if (!loading_) return;
    loading_->remove();
    onPlayerSpawn();
    showState();
}

void FallingGame::leaveDuel() {
    // Sent first, as close() ends by removing this node.
    hub_.net.minigame_connection.send(msg::kLeaveDuel);
    close();
}

// With a position sent once per kPositionPeriod, a glide fills the time between two reports where
// a plain move would jerk.
void FallingGame::moveOpponent(std::int32_t x) {
    if (state().opponent_shown) opponent_.glideTo(x);
}

// The sign is tested before the conversion, as -1 turned into std::size_t would become a huge
// index.
void FallingGame::onOpponentHitBox(std::int32_t box_index) {
    // An index that names no box knocks none, and the opponent is out all the same.
    killOpponent(box_index >= 0 ? std::optional<std::size_t>(box_index) : std::nullopt);
}

void FallingGame::killOpponent(std::optional<std::size_t> box_index) {
    // Once the opponent is no longer shown, a further report changes nothing and adds no second
    // label or burst.
    if (!state().opponent_shown) return;
    add<SpectatorLabel>(duel_->enemy_name);
    showDeath(opponent_.position(), Figure::kOpponentColor);
    // Set before course_.killOpponent, since endRun hands im_winner_ to the result panel. A player
    // still shown at this moment wins.
    im_winner_ = state().player.shown;
    course_.killOpponent(box_index);
    showState();
}

// Lines can arrive before the result panel exists; they wait in early_chat_ until endRun shows
// them.
void FallingGame::showChatLine(const std::string& name, const std::string& text) {
    if (result_) {
        result_->showChatLine(name, text);
    } else {
        early_chat_.emplace_back(name, text);
    }
}

}  // namespace quorvale::falling
