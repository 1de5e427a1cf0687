#pragma once

#include "server/realm.h"

namespace quorvale::server {

// The maker's web server: the time, the login's verification, the invitation page, pictures and the video page.
class MakerPages {
public:
    explicit MakerPages(Realm& realm);
};

}  // namespace quorvale::server
