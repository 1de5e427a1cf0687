/*
 * Takes launch arguments from this copy or a later one and sorts them into invitations, reward
 * codes and video links. claimChannel decides which copy handles them: the holder of the channel
 * runs onInvoke, any other copy sends its arguments there. What comes too early is kept, a code in
 * pending_reward_code_ until redeemPendingCode and an invitation in hub_.net until a lobby is
 * joined. A record in the store also lets the holder tell later copies which final screen it
 * shows.
 */
#include "shell/intake.h"

#include "platform/json.h"
#include "shell/shell.h"

namespace quorvale {
namespace {

constexpr const char* kInvokeMethod = "invoke";
constexpr std::string_view kTopic = "quorvalev1";
constexpr std::string_view kRewardCodeKey = "hash";
// Kept with the profile, beside the channel that the two copies share.
constexpr std::string_view kHolderRecord = "channel_holder";
constexpr const char* kFinalTitleKey = "final_screen";

}  // namespace

Intake::Intake(AppRoot& hub) : hub_(hub) {
    // A code still waiting when started_up fires is dropped.
    hub.events.started_up.connect(*this, [this] { pending_reward_code_.clear(); });
    hub.device.desktop.activation_changed.connect(*this, [&hub](bool active) { hub.device.desktop.keepAwake(active); });
    hub.task_routes.on(msg::kReadyForRewardCode, *this, &Intake::redeemPendingCode);
}

void Intake::startCloud() {
    // Returns before subscribing, as there is no started cloud to subscribe with.
    if (!hub_.cloud().start(hub_.config.cloud_api_key)) return platform::logWarning("Config file is not found!");
    hub_.cloud().subscribe(kTopic);
}

bool Intake::claimChannel() {
    const std::vector<std::string> arguments = hub_.device.desktop.launchArguments();
    const auto receive = [this](const platform::ChannelCall& call) {
        if (call.method == kInvokeMethod) onInvoke(call.arguments);
    };
    const bool claimed = hub_.device.channels.claim(kOwnChannel, {*this, receive});
    // What an earlier holder told is no longer true.
    if (claimed) hub_.device.store.write(kHolderRecord, platform::Json::object());
    if (arguments.empty()) return claimed;
    if (claimed) {
        onInvoke(arguments);
    } else {
        // The holder's receive checks for this same method name and then treats the arguments as
        // its own.
        hub_.device.channels.call(kOwnChannel, {kInvokeMethod, arguments});
    }
    return claimed;
}

// The invitation is looked for in any case and arrives through the callback. The video link is
// tried only if the payload did not already settle the launch.
void Intake::onInvoke(const std::vector<std::string>& arguments) {
    hub_.cloud().findInvitation(arguments, *this, [this](const std::string& id) { takeInvitation(id); });
    const auto payload = hub_.cloud().pushPayloadIn(arguments);
    if (payload && takePayload(*payload)) return;
    if (!arguments.empty() && platform::contains(arguments.front(), hub_.config.video_link_prefix)) {
        hub_.openers.share_video_link(arguments.front());
    }
}

// Returns whether that is the end of this launch: a code was redeemed at once, or an entry made no sense.
bool Intake::takePayload(const platform::PushPayload& payload) {
    for (const std::string& text : payload) {
        const auto entry = platform::parseJson(text);
        if (!entry) return true;
        std::string code = platform::textField(*entry, kRewardCodeKey).value_or("");
        // Once signed in, the first entry that parses is redeemed and the rest are not read.
        // Before that, each non-empty code replaces the one before: "A" and then "B" leaves "B"
        // waiting.
        if (hub_.net.second_client.signedIn()) {
            hub_.shell().tasks.giveItem(code);
            return true;
        }
        if (!code.empty()) pending_reward_code_ = std::move(code);
    }
    return false;
}

void Intake::redeemPendingCode() {
    // The exchange empties the stored code as it is handed over, so a second request can't redeem
    // it again.
    hub_.shell().tasks.giveItem(std::exchange(pending_reward_code_, ""));
}

void Intake::tellLaterCopies(std::string_view final_title) {
    // Skips the write when nothing changed. told_ starts empty, which agrees with the empty record
    // that claimChannel writes.
    if (told_ == final_title) return;
    told_ = final_title;
    hub_.device.store.write(kHolderRecord, {{kFinalTitleKey, told_}});
}

std::string Intake::holderFinalTitle() const {
    return platform::textField(hub_.device.store.read(kHolderRecord), kFinalTitleKey).value_or("");
}

void Intake::takeInvitation(const std::string& id) {
    // The id is kept only if it could not be sent now; LobbyConnections sends it after the next
    // join.
    if (!id.empty() && !hub_.net.lobby_connection.send(msg::kReceiveInvite, id)) hub_.net.invitation_id = id;
}

}  // namespace quorvale
