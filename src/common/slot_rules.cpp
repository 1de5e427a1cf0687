/*
 * Reads and writes the slot machine's two winners, each as one text parted by semicolons. A place
 * in kFields is the same place in winners, so "fbuid" holds the latest.
 */
#include "common/slot_rules.h"

#include "platform/json.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {
// Each holds "name;user id;amount".
constexpr std::array kFields{"fbuid", "fbuid2"};
constexpr std::size_t kPieces = 3;
}  // namespace

ReelsWinnersRecord ReelsWinnersRecord::parse(const platform::Json& record) {
    ReelsWinnersRecord parsed;
    for (std::size_t place = 0; place < kFields.size(); ++place) {
        const auto field = record.find(kFields[place]);
        if (field == record.end() || !field->is_string()) continue;
        const auto pieces = platform::split(field->get<std::string>(), ';');
        // With fewer than three pieces the place stays empty; pieces past the third are ignored.
        if (pieces.size() >= kPieces) parsed.winners[place] = Winner{pieces[0], playerIdOf(pieces[1]), pieces[2]};
    }
    return parsed;
}

platform::Json ReelsWinnersRecord::toJson() const {
    auto record = platform::Json::object();
    for (std::size_t place = 0; place < kFields.size(); ++place) {
        if (const auto& winner = winners[place]) {
            // A semicolon in the name would push the id and the amount one piece on, so "A;B" is
            // stored as "AB".
            const std::string name = platform::replaceAll(winner->name, ";", "");
            record[kFields[place]] = platform::join({name, userIdOf(winner->id), winner->amount}, ";");
        }
    }
    return record;
}

}  // namespace quorvale
