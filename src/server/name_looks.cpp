/*
 * Stores the looks of each holder's names, and refuses a new name if another holder of the same
 * kind has one of its looks. The public claim and keep share one private path, with the check on
 * or off. It gathers and checks all the names before it writes, so a refusal leaves the rows as
 * they were. Beside them, each kind notes the rule that its looks were made by.
 */
#include "server/name_looks.h"

#include <algorithm>
#include <set>

#include "server/database.h"
#include "server/look_alikes.h"
#include "server/store.h"

namespace quorvale::server {

NameLooks::NameLooks(Database& database, std::string kind, std::string look_taken)
    : database_(database), kind_(std::move(kind)), look_taken_(std::move(look_taken)) {}

bool NameLooks::areCurrent() const {
    return database_.text("SELECT rule FROM look_rules WHERE kind = ?", {kind_}) == lookRule();
}

void NameLooks::startAnew() {
    database_.write("DELETE FROM name_looks WHERE kind = ?", {kind_});
    // From here on areCurrent is true although this kind has no looks yet, so the calls of keep
    // that fill them in belong in the same transaction.
    database_.write("REPLACE INTO look_rules VALUES (?, ?)", {kind_, lookRule()});
}

void NameLooks::claim(std::string_view holder, const std::vector<std::string>& names) {
    keep(holder, names, true);
}

void NameLooks::keep(std::string_view holder, const std::vector<std::string>& names) {
    keep(holder, names, false);
}

void NameLooks::forget(std::string_view holder) {
    database_.write("DELETE FROM name_looks WHERE kind = ? AND holder = ?", {kind_, holder});
}

void NameLooks::keep(std::string_view holder, const std::vector<std::string>& names, bool check_new_names) {
    // The order matters: both the binary search and the comparison with the sorted set below rely
    // on it.
    const std::vector<std::string> held =
        database_.column("SELECT look FROM name_looks WHERE kind = ? AND holder = ? ORDER BY look", {kind_, holder});
    const auto is_held = [&](const std::string& look) { return std::ranges::binary_search(held, look); };
    std::set<std::string> looks;
    for (const std::string& name : std::set<std::string>(names.begin(), names.end())) {
        const std::vector<std::string> name_looks = looksOf(name);
        looks.insert(name_looks.begin(), name_looks.end());
        // A name counts as held if all its looks are. With a and b held, a name that looks like a
        // passes unchecked, while one with the looks a and c is checked in full.
        if (!check_new_names || std::ranges::all_of(name_looks, is_held)) continue;
        if (const auto reason = whyMisleading(name)) throw Refusal{*reason};
        for (const std::string& look : name_looks) {
            if (database_.integer("SELECT 1 FROM name_looks WHERE kind = ? AND look = ? AND holder != ?",
                                  {kind_, look, holder})) {
                throw Refusal{look_taken_};
            }
        }
    }
    // Unchanged looks cost no write. Otherwise all rows are replaced, which also frees the looks
    // of names that the holder no longer has.
    if (std::ranges::equal(looks, held)) return;
    forget(holder);
    for (const std::string& look : looks) {
        database_.write("INSERT INTO name_looks VALUES (?, ?, ?)", {kind_, holder, look});
    }
}

}  // namespace quorvale::server
