#pragma once

#include "games/faller.h"
#include "games/random.h"

// What rises toward the falling figure. Positions are the canvas's and speeds are per frame. Each `draw` takes its
// values from the run's generator in an order that both games of a duel rely on.
namespace quorvale::falling {

struct Obstacle {
    // Boxes start at this height, spread about this x.
    static constexpr Point kOrigin{275, 500};
    static constexpr double kScale = 0.85;
    static constexpr double kSide = 60;  // Of its picture, before scaling.
    static constexpr int kPictures = 14;

    static Obstacle draw(Random& random);
    // It has struck a figure, and tumbles back.
    void knock(Random& random);
    void move(double fall_speed);
    Rect hitBox() const;
    Rect bounds() const;

    Point position;
    double rotation = 0;
    double spin = 0;
    double speed = 0;  // A share of the fall speed.
    int picture = 1;
    Point swing;
    bool so_close = false;  // Its near miss has been counted.
    bool dented = false;

    bool operator==(const Obstacle&) const = default;
};

struct Cloud {
    static Cloud draw(Random& random);

    Point position;
    double alpha = 0;
    int look = 1;  // 1 to 20.
    double speed = 0;

    bool operator==(const Cloud&) const = default;
};

struct Smoke {
    static Smoke draw(Random& random, Point position);
    void move(double fall_speed);

    Point position;
    double scale_y = 0;
    double scale_x = 0;
    double alpha = 0;
    double spin = 0;
    double rotation = 0;

    bool operator==(const Smoke&) const = default;
};

struct Coin {
    static Coin draw(Random& random);
    Rect hitBox() const { return Rect::centred({28, 28}, position); }

    Point position;

    bool operator==(const Coin&) const = default;
};

struct BonusCrate {
    static constexpr double kScale = 0.47;

    static BonusCrate draw(Random& random);
    // The crate and its parachute.
    Rect hitBox() const { return Rect::centred({120 * kScale, 160 * kScale}, position); }

    Point position;
};

struct Rocket {
    Rect hitBox() const { return Rect::centred({20, 76}, position); }

    Point position;
};

// Where a rocket is about to rise.
struct RocketWarning {
    static constexpr int kFrames = 95;
    static constexpr int kFramesLeftAtLaunch = 33;

    static RocketWarning draw(Random& random);
    void follow(double target_x);

    double x = 0;
    int frames_left = 0;  // 0 while none runs.
};

// A ring that grows from where it was set off.
struct BombWave {
    static constexpr int kFrames = 18;

    bool playing() const { return frame < kFrames; }
    double radius() const;
    bool reaches(const Rect& rect) const;

    Point centre;
    int frame = kFrames;
};

}  // namespace quorvale::falling
