#pragma once

#include "trade/city/city_map_box.h"

namespace quorvale {

class CityChat;
class EscMenu;

// The market city's screen, for one visit: it joins the room, and holds the map and what lies over it.
class MarketRoom : public Node {
public:
    MarketRoom(AppRoot& hub, MarketCity& city);

    const platform::Connection& connection() const { return connection_; }
    CityMapBox& mapBox() const { return *map_box_; }
    // Its origin is the canvas's bottom-right corner. Nothing else lies within 340 points of it across and 400 up.
    Node& phoneCorner() const { return *phone_corner_; }
    // Once the room is lost, whatever the player asks of it is answered by what the final screen says happened.
    bool saysLost() const;

private:
    void addMap();
    void addOverlays();
    void join(const platform::Json& record);
    void onJoined(const platform::Json& record, const platform::Connection& connection);
    void onLost(platform::Connection::Loss loss);
    void onKey(const platform::KeyEvent& event);
    void openMenu(const PlacedObject& object, Point pointer);
    void choose(const PlacedObject& object, ObjectAction action);
    void onCloseTap();

    AppRoot& hub_;
    MarketCity& city_;
    platform::Connection connection_;
    bool lost_ = false;
    CityMapBox* map_box_ = nullptr;
    Node* phone_corner_ = nullptr;
    Node* menu_layer_ = nullptr;
    CityChat* chat_ = nullptr;
    EscMenu* esc_menu_ = nullptr;
};

}  // namespace quorvale
