/*
 * Moves items between a player's vault and storage accounts in the ledger, and turns claws into
 * other items. Each handler gives its work to carryOut(), which runs it as one transaction and
 * sends the reply. The work either throws a Refusal, which undoes its moves, or returns the goods
 * to show as received. That bundle is empty for plain transfers, since the player owned those
 * items already.
 */
#include "server/lobby/storage.h"

#include "common/catalogue.h"
#include "common/claw_conversions.h"
#include "common/messages/shops.h"
#include "common/shop_records.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// Nothing is taken out that would bring the vault above this many units.
constexpr std::int64_t kFullVault = 10'000;

// Reads a code and an amount with a semicolon between them, so "x;250" means 250 of x. Text with
// one piece or three gives no amount and is refused before any piece is used. It reports faults by
// throwing, so call it inside a transaction.
ItemCount readTransfer(std::string_view argument) {
    const std::vector<std::string> pieces = platform::split(argument, ';');
    const auto amount = pieces.size() == 2 ? platform::parseAmount(pieces[1], kLargestListedCount) : std::nullopt;
    if (!amount || !findItem(pieces[0]) || isNonlisted(pieces[0])) throw Refusal{"That can't be moved."};
    if (*amount < StorageRecord::kSmallestTransfer) throw Refusal{"You need to move at least 100 items at a time."};
    return {pieces[0], *amount};
}

}  // namespace

Storage::Storage(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kStore, *this, &Storage::store);
    realm.lobby.routes.on(msg::kTakeOut, *this, &Storage::takeOut);
    realm.lobby.routes.on(msg::kConvertClaws, *this, &Storage::convertClaws);
    realm.tables.publish(table::kStorage,
                         [&realm](const PlayerId& reader, const std::string& key) -> std::optional<platform::Json> {
                             const auto items = realm.ledger.items(Account::storageOf(reader));
                             // A reader gets only their own row, and an empty storage has none.
                             if (key != reader || items.empty()) return std::nullopt;
                             return std::make_optional(StorageRecord{{items.begin(), items.end()}}.toJson());
                         });
}

void Storage::store(Member& member, const std::string& answer, const std::string& transfer) {
    carryOut(member, answer, "Your items are in your storage.", [&] {
        const ItemCount items = readTransfer(transfer);
        realm_.ledger.move(Account::of(member.player()), Account::storageOf(member.player()), items.code, items.count);
        return Bundle();
    });
}

void Storage::takeOut(Member& member, const std::string& answer, const std::string& transfer) {
    carryOut(member, answer, "Your items are back in your inventory.", [&] {
        const ItemCount items = readTransfer(transfer);
        const Account vault = Account::of(member.player());
        // The items move first and the vault is counted afterwards, so the loop sees what the
        // vault would hold. Too much throws, and the move is undone.
        realm_.ledger.move(Account::storageOf(member.player()), vault, items.code, items.count);
        std::int64_t room = kFullVault;
        for (const auto& [code, count] : realm_.ledger.items(vault)) {
            // With 6,000, 3,000 and 1,500 in the vault, the room goes from 10,000 to 4,000 to
            // 1,000, and the 1,500 is refused. Exactly 10,000 in all passes. Counting down also
            // keeps a very large count from overflowing a sum.
            if (count > room) throw Refusal{"Your inventory can't hold more than 10,000 items."};
            room -= count;
        }
        return Bundle();
    });
}

void Storage::convertClaws(Member& member, const std::string& answer, const std::string& name) {
    carryOut(member, answer, "Your new claws are in your storage.", [&] {
        const auto conversion = std::ranges::find(kClawConversions, name, &ClawConversion::word);
        if (conversion == kClawConversions.end()) throw Refusal{"There is no such conversion."};
        const Account vault = Account::of(member.player());
        const Account mint = Account::mint("claw conversion");
        const ItemCode claws(ClawConversion::kClaws);
        // Only claws in the vault count, not those in storage. The check comes before the move so
        // that the refusal can say how many are needed.
        if (realm_.ledger.count(vault, claws) < conversion->claws) {
            throw Refusal{platform::concat("You need ", conversion->claws, " claws in your inventory.")};
        }
        const Bundle made{.items = {{ItemCode(conversion->result), ClawConversion::kYield}}};
        realm_.ledger.move(vault, mint, claws, conversion->claws);
        // The bonus goes to the vault, while the new items go straight to storage. Only the items
        // are in the returned bundle, so the bonus isn't among what is shown as received.
        realm_.ledger.move(mint, vault, Currency::kPremiumCash, conversion->bonus);
        made.move(realm_.ledger, mint, Account::storageOf(member.player()));
        return made;
    });
}

void Storage::carryOut(Member& member, const std::string& answer, std::string_view success,
                       const std::function<Bundle()>& work) {
    // Without a yes the work never runs, and the empty text closes the request.
    if (answer != msg::kYes) return member.send(msg::kStorageDone, "");
    // Filled inside the transaction but shown only after it has succeeded.
    Bundle received;
    const auto done = realm_.transact([&] { received = work(); });
    if (!done) return member.send(msg::kStorageDone, done.error().text);
    showReceived(realm_, member.player(), received);
    member.send(msg::kStorageDone, success);
}

}  // namespace quorvale::server
