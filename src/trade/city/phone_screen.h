#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/audio.h"
#include "trade/city/voice_group.h"

namespace quorvale {

class CallScreen;

// The phone in the corner of the city's screen, which rises as far as the screen in view needs. It answers by itself,
// so only dialling opens the microphone; that stays open, and marked, for the rest of the visit.
class PhoneScreen : public Node {
public:
    PhoneScreen(AppRoot& hub, MarketCity& city);

private:
    enum class Page { kHome, kDialPad, kCall };

    void addScreens();
    void setScreen(Page page);

    void dial(const std::string& number);
    void openMicrophone();
    void onRingTo(const std::string& value);
    void onRingFrom(const std::string& caller);
    void onStartCall(const std::string& group);
    void stopCall();
    void hangUp();
    void fail();

    AppRoot& hub_;
    MarketCity& city_;
    Node* strip_ = nullptr;
    CallScreen* call_ = nullptr;
    Node* microphone_mark_ = nullptr;
    std::unique_ptr<platform::Running> microphone_;
    std::optional<VoiceGroup> group_;
    Owner returning_;
};

}  // namespace quorvale
