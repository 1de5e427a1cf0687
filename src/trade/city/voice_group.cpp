/*
 * Joins a named voice group through the city's connection, sends microphone packets as base64 text
 * and plays those of other peers. The handlers are registered before the join is sent, so that
 * they are there for its answer.
 */
#include "trade/city/voice_group.h"

#include "common/messages/phone.h"
#include "platform/device/device.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr std::string_view kUserPrefix = "dunno_";
constexpr std::int64_t kHighestUserNumber = 9998;
constexpr std::string_view kGame = "kzr";
constexpr Duration kPlayDelay = 1ms;

}  // namespace

VoiceGroup::VoiceGroup(AppRoot& hub, MarketCity& city, const std::string& name) : hub_(hub), city_(city) {
    city.routes.on(msg::kVoiceJoined, *this, [this](std::int32_t peer) { own_peer_ = peer; });
    city.routes.on(msg::kVoicePost, *this, &VoiceGroup::onPost);
    city.connection().send(msg::kVoiceJoin, hub.config.voice_developer_key, name,
                           platform::concat(kUserPrefix, hub.stage.random.integer(0, kHighestUserNumber)), kGame);
}

void VoiceGroup::post(const std::string& packet) const {
    // The peer number comes with the join confirmation; its presence is what counts as membership.
    if (own_peer_) city_.connection().send(msg::kVoicePost, msg::kMicrophoneData, platform::base64Encode(packet));
}

void VoiceGroup::onPost(std::int32_t peer, const std::string& kind, const std::string& data) {
    const std::optional<std::string> packet = platform::base64Decode(data);
    // Skips the own packets when they come back, other kinds of post and data that does not
    // decode.
    if (peer == own_peer_ || kind != msg::kMicrophoneData || !packet) return;
    hub_.stage.clock.after(*this, kPlayDelay, [this, packet] { hub_.device.audio.playVoice(*packet); });
}

}  // namespace quorvale
