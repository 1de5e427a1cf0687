#pragma once

#include <cstddef>
#include <vector>

namespace quorvale {

struct Tile {
    int x = 0;
    int y = 0;

    bool operator==(const Tile&) const = default;
};

// Which tiles of a map can be walked on. At first all can.
class TileGraph {
public:
    TileGraph() = default;
    TileGraph(int width, int height) : width_(width), height_(height), blocked_(size()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t size() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

    bool contains(Tile tile) const { return tile.x >= 0 && tile.x < width_ && tile.y >= 0 && tile.y < height_; }
    bool isWalkable(Tile tile) const { return contains(tile) && blocked_[indexOf(tile)] == 0; }

    // These two are for a tile that the graph contains.
    std::size_t indexOf(Tile tile) const { return static_cast<std::size_t>(tile.x * height_ + tile.y); }
    void block(Tile tile) { blocked_[indexOf(tile)] = 1; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<char> blocked_;
};

}  // namespace quorvale
