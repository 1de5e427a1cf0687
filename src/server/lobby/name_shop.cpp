/*
 * Answers the offer of a coloured name. Any reply but yes gets an empty message back; a yes checks
 * the name, takes the price and writes the record in one transaction, so nobody pays for a name
 * they don't get.
 */
#include "server/lobby/name_shop.h"

#include "common/coloured_name.h"
#include "common/messages/shops.h"
#include "platform/string_tools.h"
#include "server/bundle.h"

namespace quorvale::server {

NameShop::NameShop(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kColouredName, *this, &NameShop::buy);
}

void NameShop::buy(Member& member, const std::string& answer, const std::string& argument) {
    if (answer != msg::kYes) return member.send(msg::kColouredName, "");

    const PlayerId& player = member.player();
    const auto bought = realm_.transact([&] {
        // Parsed before the price is taken, so a malformed name is refused first.
        const auto name = ColouredName::parse(argument);
        if (!name) throw Refusal{"A name needs 4 to 14 letters, and a colour for each."};
        const std::string plain(platform::trim(name->text));
        if (!realm_.players.find(player)->whitelisted) {
            Bundle::parse(realm_.data("name_shop"))
                .move(realm_.ledger, Account::of(player), Account::mint("name shop"));
        }
        realm_.players.update(player, [&](PlayerRecord& record) {
            record.name = name->html();
            record.first_name = plain;
            // The free name is used up here, and the next one has to be paid for.
            record.whitelisted = false;
        });
    });
    if (!bought) return member.send(msg::kColouredName, bought.error().text);
    member.send(msg::kColouredName, msg::kNameBought);
    realm_.refresh(player);
}

}  // namespace quorvale::server
