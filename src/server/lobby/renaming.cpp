/*
 * Tidies the typed name, checks it, and then takes the rename item and writes the name in one
 * transaction, so a refused name costs nothing. The reply tells one of three outcomes, and only a
 * refusal carries a text.
 */
#include "server/lobby/renaming.h"

#include "common/coloured_name.h"
#include "common/messages/standing.h"
#include "common/rename_rules.h"
#include "server/single_spaced.h"

namespace quorvale::server {

Renaming::Renaming(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kRename, *this, &Renaming::rename);
}

void Renaming::rename(Member& member, const std::string& typed) {
    const std::string name = singleSpaced(typed);
    // Checked ahead of the transaction because this outcome has a code of its own, where the other
    // faults are told in words.
    if (name.size() > ColouredName::kLongest) return member.send(msg::kRenamed, msg::kRenameTooLong, "");
    const auto done = realm_.transact([&] {
        if (name.size() < ColouredName::kShortest) throw Refusal{std::string(kNameTooShort)};
        if (name.find_first_not_of(ColouredName::kCharacters) != name.npos) {
            throw Refusal{"A name may have letters and blanks."};
        }
        realm_.ledger.move(Account::of(member.player()), Account::mint("renaming"), ItemCode(kRenameItem), 1);
        realm_.players.update(member.player(), [&](PlayerRecord& record) {
            // The item is already taken here; the throw undoes that too.
            if (record.name == name) throw Refusal{"That is your name already."};
            record.name = record.first_name = name;
        });
    });
    if (!done) return member.send(msg::kRenamed, msg::kRenameRefused, done.error().text);
    member.send(msg::kRenamed, msg::kRenameDone, "");
    realm_.refresh(member.player());
}

}  // namespace quorvale::server
