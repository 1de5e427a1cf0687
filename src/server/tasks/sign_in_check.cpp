#include "server/tasks/sign_in_check.h"

#include "common/messages/shell.h"

namespace quorvale::server {

SignInCheck::SignInCheck(Realm& realm) : realm_(realm) {
    realm.onTask(task::kCheckSignIn, *this, [this](Member& member) { check(member); });
    realm.onTask(task::kCheckBan, *this, [](Member& member) { member.send(msg::kBanCheckDone); });
}

void SignInCheck::check(Member& member) {
    const PlayerId& player = member.player();
    if (member.joinText(join_key::kVerification) != realm_.accounts.verificationOf(player)) {
        member.send(msg::kAlert, "Your login could not be verified.");
        return member.close();
    }
    std::optional<Notice> notice;
    if (!realm_.players.find(player)->isBanned()) {
        signing_in.emit(member);
        notice = notice_for(member);
        // First, because a game that gets no notice leaves the room on the next message and hears nothing after it.
        member.send(msg::kReadyForRewardCode);
    }
    const Notice shown = notice.value_or(Notice{});
    member.send(msg::kSignInChecked, player, shown.title, shown.text, shown.reward_title, shown.reward_text,
                shown.image_url, !notice.has_value());
}

}  // namespace quorvale::server
