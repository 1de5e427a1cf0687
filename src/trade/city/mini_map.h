#pragma once

#include <string_view>
#include <vector>

#include "common/city_map.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The players nearby, as dots on a sketch of the map that scrolls under the own one. Centred on its origin.
class MiniMap : public Node {
public:
    explicit MiniMap(Stage& stage);

    void showMap(const CityMapRecord& record, bool is_interior, std::string_view lobby_key);
    void setMarkers(std::vector<Tile> tiles);
    const std::vector<Tile>& markers() const;
    // Brings the tile to the middle in that time.
    void focus(Tile tile, Duration time);

private:
    class Markers;

    Node& content_;
    Node& sketch_;
    Node& grid_;
    Markers& markers_;
};

}  // namespace quorvale
