#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/client.h"
#include "platform/device/desktop.h"
#include "platform/device/network.h"

namespace quorvale::platform {

// The texts of a push message's entries, in order.
using PushPayload = std::vector<std::string>;

struct InvitationLink {
    std::string link;
    std::string application_id;
    int minimum_version = 0;
    std::string title;
    std::string description;
    std::string image_url;
    std::string invitation_id;
};

// Cloud messaging and dynamic links. Both reach the game as launch arguments: a push message as "push:", a topic and
// ":" unless it is for this device alone, and a JSON object of entries; an invitation as its long or short link.
class Cloud {
public:
    Cloud(Network& network, Desktop& desktop, std::string link_domain);

    // False without a key. Until it has started, nothing arrives and no link is shortened.
    bool start(std::string api_key);
    void subscribe(std::string_view topic);

    std::optional<PushPayload> pushPayloadIn(const std::vector<std::string>& arguments) const;
    // Calls back, later, only if an argument is an invitation link; the server resolves it.
    void findInvitation(const std::vector<std::string>& arguments, const Owner& owner,
                        std::function<void(const std::string& invitation_id)> found);

    std::string buildLink(const InvitationLink& invitation) const;
    void shorten(const std::string& long_link, const Owner& owner, Reply<std::string> reply);
    // Puts the text and the link on the clipboard.
    void share(const std::string& text, const std::string& link);

private:
    std::string urlOf(std::string_view path) const;

    Network& network_;
    Desktop& desktop_;
    std::string link_domain_;
    std::string api_key_;
    std::vector<std::string> push_prefixes_;  // Of the messages that are meant for this game.
};

}  // namespace quorvale::platform
