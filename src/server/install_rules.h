#pragma once

namespace quorvale::server {

class Realm;

// The one list of the world's rules. A rule that uses another through Realm::rule comes after it.
void installRules(Realm& realm);

}  // namespace quorvale::server
