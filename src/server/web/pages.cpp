/*
 * Makes the answers for pictures and HTML pages out of the server's own assets. A missing picture
 * is answered as not found, but a missing page template throws, since its name comes from this
 * code and not from the request.
 */
#include "server/web/pages.h"

#include <map>

#include "platform/string_tools.h"
#include "server/own_assets.h"

namespace quorvale::server {
namespace {

using platform::concat;

// A page of assets/web/, with each `name` between backticks replaced by that text, escaped.
HttpResponse filledPage(std::string_view name, const std::map<std::string, std::string_view>& texts) {
    std::string html;
    bool is_name = false;
    // The pieces take turns, starting with markup: "Hi `title`!" splits into "Hi ", "title" and
    // "!". A backtick without its partner would turn the markup after it into a name.
    for (const std::string& piece : platform::split(ownAsset(concat("web/", name, ".html")).value(), '`')) {
        // at() throws if the template uses a name that the caller didn't supply.
        html += is_name ? platform::escapeHtml(texts.at(piece)) : piece;
        is_name = !is_name;
    }
    return HttpResponse::of("text/html; charset=utf-8", std::move(html));
}

}  // namespace

HttpResponse picture(std::string_view name) {
    const auto png = ownAsset(concat("web/", name, ".png"));
    return png ? HttpResponse::of("image/png", std::string(*png)) : HttpResponse::notFound();
}

HttpResponse invitationPage(const Settings& settings, std::string_view title, std::string_view description,
                            std::string_view link) {
    return filledPage(
        "invitation",
        {{"server", settings.public_url}, {"title", title}, {"description", description}, {"link", link}});
}

HttpResponse videoPage(std::string_view player_url) {
    return filledPage("video", {{"player", player_url}});
}

}  // namespace quorvale::server
