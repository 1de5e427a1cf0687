#include "server/city/phone_calls.h"

#include "common/messages/phone.h"
#include "platform/string_tools.h"
#include "server/allowance.h"
#include "server/city/city.h"

namespace quorvale::server {
namespace {

constexpr platform::Duration kLongestRing = 10s;
constexpr platform::Duration kLongestCall = 5min;
// A microphone makes 25 packets a second, of some 200 characters.
constexpr Rate kVoiceRate{30, 75};
constexpr std::size_t kLongestVoiceData = 1024;

// One end of a call.
struct Line {
    Member* partner = nullptr;  // Null while the phone is free.
    bool ringing = false;       // Called, and yet to answer.
    std::string group;          // Empty until the call is answered.
    bool in_group = false;
    Allowance voice{kVoiceRate};
    platform::Owner time_limit;
};

Line& lineOf(Member& member) {
    return member.state<Line>();
}

// The error is what brings a phone's dial pad back.
void endCall(Member& member) {
    Member* partner = lineOf(member).partner;
    if (!partner) return;
    for (Member* end : {&member, partner}) {
        Line& line = lineOf(*end);
        line.partner = nullptr;
        line.ringing = line.in_group = false;
        line.group.clear();
        line.time_limit.cancelAll();
        end->send(msg::kStopCall);
        end->send(msg::kRingTo, msg::kCallError);
    }
}

void endCallAfter(platform::Clock& clock, platform::Duration time, Member& called) {
    platform::Owner& limit = lineOf(called).time_limit;
    limit.cancelAll();
    clock.after(limit, time, [&called] { endCall(called); });
}

}  // namespace

PhoneCalls::PhoneCalls(Realm& realm) : realm_(realm) {
    realm.city.routes.on(msg::kTryCall, *this, &PhoneCalls::tryCall);
    realm.city.routes.on(msg::kAcceptCall, *this, &PhoneCalls::acceptCall);
    realm.city.routes.on(msg::kVoiceJoin, *this, &PhoneCalls::joinVoice);
    realm.city.routes.on(msg::kVoicePost, *this, &PhoneCalls::relay);
    realm.city.left.connect(*this, endCall);
    realm.rule<City>().place_changed.connect(*this, endCall);
}

void PhoneCalls::tryCall(Member& caller, const std::string& number) {
    // It crossed an incoming call, which the phone shows by now. An error would take that off its screen.
    if (lineOf(caller).partner) return;
    Member* called = caller.room().find(number);
    if (!called || called == &caller || lineOf(*called).partner) return caller.send(msg::kRingTo, msg::kCallError);

    lineOf(caller).partner = called;
    lineOf(*called).partner = &caller;
    lineOf(*called).ringing = true;
    endCallAfter(realm_.clock, kLongestRing, *called);
    caller.send(msg::kRingTo, number);
    called->send(msg::kRingFrom, caller.player());
}

void PhoneCalls::acceptCall(Member& member, const std::string& number) {
    Line& line = lineOf(member);
    if (!line.partner) return member.send(msg::kStartCall, msg::kCallError);
    if (!line.ringing || line.partner->player() != number) return;

    line.ringing = false;
    endCallAfter(realm_.clock, kLongestCall, member);
    const std::string group = platform::concat("call", ++calls_started_);
    for (Member* end : {line.partner, &member}) {
        lineOf(*end).group = group;
        end->send(msg::kStartCall, group);
    }
}

// A group's name is no secret: only its call's two ends can join it.
void PhoneCalls::joinVoice(Member& member, const std::string& developer_key, const std::string& group) {
    Line& line = lineOf(member);
    if (line.group.empty() || line.group != group || developer_key != realm_.settings.voice_developer_key) return;
    line.in_group = true;
    member.send(msg::kVoiceJoined, member.id());
}

void PhoneCalls::relay(Member& member, const std::string& kind, const std::string& data) {
    Line& line = lineOf(member);
    if (!line.in_group || !lineOf(*line.partner).in_group) return;
    if (kind != msg::kMicrophoneData || data.size() > kLongestVoiceData) return;
    if (line.voice.take(realm_.clock.now())) line.partner->send(msg::kVoicePost, member.id(), kind, data);
}

}  // namespace quorvale::server
