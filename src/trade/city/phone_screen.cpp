/*
 * Shows a phone whose pages lie side by side on a strip: changing page slides the strip sideways
 * and the whole phone up or down to the height that page needs. Dialling sends a request to the
 * server, whose answers arrive as routed messages and move the call on. The microphone and the
 * call's group live separately: the microphone opens on dialling and stays open until hangUp(),
 * while its packets are passed on only as long as there is a group.
 */
#include "trade/city/phone_screen.h"

#include "common/messages/phone.h"
#include "common/widgets/icons.h"
#include "platform/device/device.h"
#include "trade/city/call_screen.h"
#include "trade/city/dial_pad.h"
#include "trade/city/market_room.h"

namespace quorvale {
namespace {

// The origin is the top-left corner of the display; the case runs off the canvas below.
constexpr double kScreenWidth = 160;
// Measured from the canvas's right edge: the case reaches 166 points right of the origin, which
// leaves a gap of 6.
constexpr double kX = -172;
constexpr Rect kCase{-6, -18, kScreenWidth + 12, 240};
constexpr Rect kDisplay{0, 0, kScreenWidth, 210};
constexpr Rect kEarpiece{62, -11, 36, 4};
constexpr Rect kMicrophoneMark{104, -16, 54, 14};
constexpr Rect kMicrophoneIcon{143, -14.5, 11, 11};  // At the right, where a trade window leaves it in sight.
constexpr Rect kMicrophoneText{107, -16, 36, 14};

constexpr Rect kOwnNumberLabel{10, 4, 84, 13};
constexpr Rect kOwnNumber{10, 16, 84, 17};
constexpr Rect kDialRect{102, 6, 50, 24};

// In the order of the screens.
constexpr double kScreenHeights[] = {38, DialPad::kHeight, CallScreen::kHeight};
constexpr Duration kSlideTime = 500ms;
constexpr Duration kFailureTime = 1000ms;

constexpr platform::MicrophoneSettings kMicrophone{
    .gain = 50, .echo_suppression = true, .loopback = true, .silence_level = 50, .silence_timeout_ms = 1000};

Node& addMicrophoneMark(Node& phone) {
    Node& mark = phone.add<Box>(kMicrophoneMark, BoxStyle{theme::kCoral, kMicrophoneMark.height / 2, theme::kInk, 1});
    mark.add<Sprite>(kMicrophoneIcon, icon("microphone"));
    mark.add<TextField>(kMicrophoneText, theme::kOnPaper.sized(9).bolded().centred(), "Mic on");
    mark.hide();
    return mark;
}

}  // namespace

PhoneScreen::PhoneScreen(AppRoot& hub, MarketCity& city) : Node(hub.stage), hub_(hub), city_(city) {
    // Starts on the home page, with the top 38 points of the display above the canvas's bottom
    // edge.
    setPosition({kX, -kScreenHeights[0]});
    add<Box>(kCase, BoxStyle{theme::kSun, 16, theme::kInk, 2});
    add<Box>(kEarpiece, BoxStyle{theme::kInk, kEarpiece.height / 2});
    microphone_mark_ = &addMicrophoneMark(*this);
    // Comes before the routes, whose handlers use call_.
    addScreens();

    city.routes.on(msg::kRingTo, *this, &PhoneScreen::onRingTo);
    city.routes.on(msg::kRingFrom, *this, &PhoneScreen::onRingFrom);
    city.routes.on(msg::kStartCall, *this, &PhoneScreen::onStartCall);
    city.routes.on(msg::kStopCall, *this, &PhoneScreen::stopCall);
    // A lost room leaves the city's screen standing, and the phone on it, hung up.
    hub.events.screen_changed.connect(*this, [this](Screen screen) {
        if (screen != Screen::kMarketRoom) hangUp();
    });
}

void PhoneScreen::addScreens() {
    Node& display = add<Box>(kDisplay, theme::kWellBox);
    // Hides the pages to either side of the current one.
    display.setMask(kDisplay);
    strip_ = &display.add();

    strip_->add<TextField>(kOwnNumberLabel, theme::kNote.sized(9), "Your number");
    strip_->add<TextField>(kOwnNumber, theme::kHeading, hub_.identity.player_id);
    strip_->add<Button>(kDialRect, icon("phone"), "Dial", theme::kMint).onTap([this] {
        // The phone is added once the city has its screen and goes with it, so screen() isn't null
        // here.
        if (!city_.screen()->saysLost()) setScreen(Page::kDialPad);
    });

    // Pages stand one display width apart, at 0, 160 and 320, in the order of Page.
    DialPad& pad = strip_->addAt<DialPad>({kScreenWidth, 0});
    pad.cancelled.connect(*this, [this] { setScreen(Page::kHome); });
    pad.dialled.connect(*this, [this](const std::string& number) { dial(number); });

    call_ = &strip_->addAt<CallScreen>({2 * kScreenWidth, 0});
}

// The page's number picks both the offset and the height, so Page, the strip and kScreenHeights
// must agree in order: index 2 moves the strip to -320. A pending return to the dial pad is
// cancelled first, or it would pull the phone off the page chosen since.
void PhoneScreen::setScreen(Page page) {
    returning_.cancelAll();
    const int index = static_cast<int>(page);
    strip_->tween({.x = -kScreenWidth * index}, kSlideTime, Ease::kLinear);
    tween({.y = -kScreenHeights[index]}, kSlideTime, Ease::kLinear);
}

void PhoneScreen::dial(const std::string& number) {
    setScreen(Page::kCall);
    openMicrophone();
    // Follows openMicrophone(), which may have left microphone_ null; the call then goes on with
    // listening only.
    call_->setListeningOnly(!microphone_);
    call_->setNumber(number);
    call_->setState(CallScreen::State::kConnecting);
    call_->dots().start();
    // Sent last, so that if it fails at once, fail() finds the dots running and replaces the
    // connecting state.
    if (!city_.connection().send(msg::kTryCall, number)) fail();
}

void PhoneScreen::openMicrophone() {
    // A microphone left open by an earlier call is used again.
    if (microphone_) return;
    const auto offer = [this](const std::string& packet) {
        // Whatever is heard between dialling and the start of the call is dropped.
        if (group_) group_->post(packet);
    };
    microphone_ = hub_.device.audio.openMicrophone(kMicrophone, {*this, offer});
    microphone_mark_->setVisible(microphone_ != nullptr);
}

// The value matters only as an error mark; anything else means that it rings.
void PhoneScreen::onRingTo(const std::string& value) {
    if (value == msg::kCallError) return fail();
    call_->setState(CallScreen::State::kRinging);
}

// An incoming call is accepted without asking. It opens no microphone, so the player just listens
// unless an earlier call left one open.
void PhoneScreen::onRingFrom(const std::string& caller) {
    if (caller == msg::kCallError) return fail();
    city_.connection().send(msg::kAcceptCall, caller);
    setScreen(Page::kCall);
    call_->setListeningOnly(!microphone_);
    call_->setNumber(caller);
    call_->setState(CallScreen::State::kBusy);
}

void PhoneScreen::onStartCall(const std::string& group) {
    if (group == msg::kCallError) return fail();
    // A second start during a call keeps the group that is already there.
    if (group_) return;
    group_.emplace(hub_, city_, group);
    call_->setTalking(true);
}

// Ends the talking but leaves the microphone and the page as they are; hangUp() resets those too.
void PhoneScreen::stopCall() {
    group_.reset();
    call_->setTalking(false);
}

void PhoneScreen::hangUp() {
    stopCall();
    microphone_.reset();
    microphone_mark_->hide();
    call_->dots().stop();
    // Also cancels the return to the dial pad that a recent failure may have pending.
    setScreen(Page::kHome);
}

// Shows the failure for a second, then goes back to the dial pad for another try. The timer
// belongs to returning_, so a change of page in the meantime cancels it.
void PhoneScreen::fail() {
    call_->dots().stop();
    call_->setState(CallScreen::State::kOffline);
    stage().clock.after(returning_, kFailureTime, [this] { setScreen(Page::kDialPad); });
}

}  // namespace quorvale
