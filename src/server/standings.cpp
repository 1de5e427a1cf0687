/*
 * Keeps a running score for each board and player in one SQL table, changed by differences and
 * read back in ranked pages.
 */
#include "server/standings.h"

#include "server/database.h"

namespace quorvale::server {

// The first change makes the row, later ones add to it: 5 and then -2 leave 3.
void addToStanding(Database& database, std::string_view board, std::string_view player, std::int64_t change) {
    if (change == 0) return;
    database.write(
        "INSERT INTO standings VALUES (?, ?, ?) ON CONFLICT (board, player) DO UPDATE SET score = score + "
        "excluded.score",
        {board, player, change});
}

void clearStandings(Database& database, std::string_view board) {
    database.write("DELETE FROM standings WHERE board = ?", {board});
}

std::vector<Standing> standingsOn(Database& database, std::string_view board, std::int64_t limit, std::int64_t offset) {
    std::vector<Standing> standings;
    // Length before text puts id "9" ahead of "10". No ties remain, so pages of an unchanged board
    // don't overlap.
    for (const Database::Row& row : database.rows("SELECT player, score FROM standings WHERE board = ? AND score > 0 "
                                                  "ORDER BY score DESC, length(player), player LIMIT ? OFFSET ?",
                                                  {board, limit, offset})) {
        standings.push_back({row[0], std::stoll(row[1])});
    }
    return standings;
}

}  // namespace quorvale::server
