#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/cloud.h"
#include "shell/app_root.h"

namespace quorvale {

// What reaches the game from outside its screens: push messages with reward codes, invitation links and video links.
// All come as launch arguments, which a second copy of the game hands to the first.
class Intake : public Owner {
public:
    // The channel by which copies of the game on one profile find each other.
    static constexpr std::string_view kOwnChannel = "_quorvale_localc";

    explicit Intake(AppRoot& hub);

    // Without the cloud's key the game plays on, but hears of no push message or invitation.
    void startCloud();
    // Claims the game's local channel and takes the launch arguments. False if another copy holds the channel:
    // that copy has been given the arguments.
    bool claimChannel();
    // Sends the reward code that came too early, if one did.
    void redeemPendingCode();

    // For the copy that holds the channel: tells a later copy the title of the final screen that this one shows, or
    // with "" that it plays on.
    void tellLaterCopies(std::string_view final_title);
    // For a copy that found the channel held: what the holder told, "" if nothing.
    std::string holderFinalTitle() const;

private:
    void onInvoke(const std::vector<std::string>& arguments);
    bool takePayload(const platform::PushPayload& payload);
    void takeInvitation(const std::string& id);

    AppRoot& hub_;
    std::string pending_reward_code_;
    std::string told_;
};

}  // namespace quorvale
