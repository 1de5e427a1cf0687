#pragma once

#include <string_view>

#include "server/http.h"
#include "server/settings.h"

// What the web endpoints answer with.
namespace quorvale::server {

// A PNG of assets/web/, by its name without the ending.
HttpResponse picture(std::string_view name);

// The page that greets an invited player; all three texts are plain. `link` is the invitation to start the game with,
// or "".
HttpResponse invitationPage(const Settings& settings, std::string_view title, std::string_view description,
                            std::string_view link);
// A page that is all video player.
HttpResponse videoPage(std::string_view player_url);

}  // namespace quorvale::server
