#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/course.h"
#include "shell/app_root.h"

namespace quorvale::falling {

class CourseView;
class Dashboard;
class DuelResultPanel;
class Figure;
class IntroFlight;
class OpponentFigure;
class PowerUpSlots;
class Sky;
class Tutorial;

struct Duel {
    std::string enemy_name;
    std::int32_t seed = 0;
};

// The open falling game: steps its course, shows it, and ties it to the player's controls and to the server.
class FallingGame : public Node {
public:
    // Without a duel it is for a single player.
    FallingGame(AppRoot& hub, std::optional<Duel> duel);

    const CourseState& state() const { return course_.state(); }
    // The way back to the lobby.
    void close();

    // What the server says.
    void startDuel();
    void usePowerUp(const std::string& code);
    void moveOpponent(std::int32_t x);
    void onOpponentHitBox(std::int32_t box_index);
    void onOpponentHitRocket() { killOpponent(std::nullopt); }
    void showChatLine(const std::string& name, const std::string& text);

private:
    void listenToCourse();
    void step();
    void showState();
    void onPlayerSpawn();
    void startGame();
    void endRun();

    void attachControls();
    void onKeyPressed(const platform::KeyEvent& key);
    void requestPowerUp(PowerUp power_up);

    void openDuel();
    void leaveDuel();
    void killOpponent(std::optional<std::size_t> box_index);
    void onOwnDeath(const platform::Message& report);
    void showDeath(Point where, Color gear);

    AppRoot& hub_;
    std::optional<Duel> duel_;
    Course course_;
    bool im_winner_ = false;

    Sky& sky_;
    CourseView& course_view_;
    Node& bursts_;
    IntroFlight& plane_;
    OpponentFigure& opponent_;
    Figure& player_;
    Node& effects_;
    Tutorial& tutorial_;
    Dashboard& dashboard_;
    PowerUpSlots& slots_;
    Ref<Node> loading_;
    Ref<DuelResultPanel> result_;
    std::vector<std::pair<std::string, std::string>> early_chat_;  // Name and text, heard before the result panel.

    Owner controls_;
    std::unique_ptr<platform::Running> tilt_;
    std::unique_ptr<platform::Running> wind_;
};

}  // namespace quorvale::falling
