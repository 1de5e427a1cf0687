#include "server/minigame/highscores.h"

#include "platform/json.h"

namespace quorvale::server {
namespace {
constexpr std::string_view kTable = "highscores";
constexpr const char* kScoreKey = "score";
}  // namespace

std::int32_t bestScore(const Store& store, const PlayerId& player) {
    const auto record = store.get(kTable, player);
    return record ? record->value(kScoreKey, 0) : 0;
}

void setBestScore(Store& store, const PlayerId& player, std::int32_t score) {
    store.put(kTable, player, {{kScoreKey, score}});
}

}  // namespace quorvale::server
