#pragma once

#include <optional>
#include <string>

#include "server/allowance.h"
#include "server/realm.h"

namespace quorvale::server {

// Dynamic links: shortens an invitation's link, tells a game whose invitation a link is, and shows it to a browser.
class InvitationLinks {
public:
    explicit InvitationLinks(Realm& realm);

private:
    using Service = HttpResponse (InvitationLinks::*)(const HttpRequest&);

    void serveWithKey(std::string_view path, Service service);
    HttpResponse shorten(const HttpRequest& request);
    HttpResponse resolve(const HttpRequest& request);
    HttpResponse show(std::string_view target) const;
    // The path and query of the long link, given those of a long or a short one.
    std::optional<std::string> expand(std::string_view target) const;

    Realm& realm_;
    Allowances new_links_;  // By addressBlockOf.
};

}  // namespace quorvale::server
