#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvale::server {

class Database;

// The looks of one kind of names, players' or guilds', kept in the world's file beside the names. A new name is held
// against all others by their looks, at the cost of a lookup. What changes them is only for inside a transaction.
class NameLooks {
public:
    // `look_taken` is the refusal for a name that looks like another holder's.
    NameLooks(Database& database, std::string kind, std::string look_taken);

    // Whether the file's looks were worked out by this rule and this Unicode data. If not, they are made again: call
    // startAnew, then keep with every holder's names.
    bool areCurrent() const;
    void startAnew();

    // Makes these the holder's names. A name that the holder had already keeps working, even where an older rule let
    // two holders have names that look alike; a new one is refused if it misleads or looks like another holder's.
    void claim(std::string_view holder, const std::vector<std::string>& names);
    // The same without a check.
    void keep(std::string_view holder, const std::vector<std::string>& names);
    void forget(std::string_view holder);

private:
    void keep(std::string_view holder, const std::vector<std::string>& names, bool check_new_names);

    Database& database_;
    std::string kind_;
    std::string look_taken_;
};

}  // namespace quorvale::server
