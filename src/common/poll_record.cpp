/*
 * Reads a poll from JSON and writes it back under the same keys, with "" or 0 for a value that
 * can't be read.
 */
#include "common/poll_record.h"

#include "platform/json.h"

namespace quorvale {

using platform::field;
using platform::Json;
using platform::numberField;
using platform::textField;

PollRecord PollRecord::parse(const Json& record) {
    // The overall count sits one level down, as votes.total. It is taken as stored, not summed
    // from the options.
    PollRecord poll{.question = textField(record, "question").value_or(""),
                    .votes = numberField(field(record, "votes"), "total").value_or(0)};
    const Json& options = field(record, "options");
    // Without a list of options the poll still keeps its question and total.
    if (!options.is_array()) return poll;
    for (const Json& option : options) {
        poll.options.push_back({static_cast<std::int32_t>(platform::integerField(option, "id").value_or(0)),
                                textField(option, "text").value_or(""), textField(option, "color").value_or(""),
                                numberField(option, "total").value_or(0)});
    }
    return poll;
}

Json PollRecord::toJson() const {
    Json list = Json::array();
    for (const Option& option : options) {
        list.push_back({{"id", option.id}, {"text", option.text}, {"color", option.color}, {"total", option.votes}});
    }
    return {{"question", question}, {"options", list}, {"votes", {{"total", votes}}}};
}

}  // namespace quorvale
