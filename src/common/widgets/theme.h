/*
 * Brings the platform's scene types into the project's namespace and defines the shared colours,
 * measures, box styles and text styles. The styles are built from the colours and from one another
 * at compile time, so a constant must stand above those that use it, and a change to a basic one
 * spreads to what is derived from it.
 */
#pragma once

#include "platform/sprite.h"
#include "platform/stage.h"
#include "platform/text/text_field.h"

namespace quorvale {

// The runtime's everyday words, for all code that builds a scene.
using platform::Art;
using platform::Box;
using platform::BoxStyle;
using platform::Color;
using platform::Duration;
using platform::Ease;
using platform::kCanvas;
using platform::Node;
using platform::Owner;
using platform::Point;
using platform::Rect;
using platform::Ref;
using platform::Signal;
using platform::Size;
using platform::Sprite;
using platform::Stage;
using platform::TextField;
using platform::TextStyle;

}  // namespace quorvale

namespace quorvale::theme {

inline constexpr Color kInk = Color::rgb(0x1E2140);
inline constexpr Color kWell = Color::rgb(0x181B38);
inline constexpr Color kPanel = Color::rgb(0x2B3060);
inline constexpr Color kRow = Color::rgb(0x3A4079);
inline constexpr Color kMuted = Color::rgb(0xA9AEDB);
inline constexpr Color kPaper = Color::rgb(0xFFF8EC);
// Shared by titles, headings, the lit tab and the highest level tier, so a new value changes them
// together.
inline constexpr Color kSun = Color::rgb(0xFFC53D);
inline constexpr Color kCoral = Color::rgb(0xFF6B5E);
inline constexpr Color kMint = Color::rgb(0x35C98A);
inline constexpr Color kSky = Color::rgb(0x4DB4FF);
inline constexpr Color kRare = Color::rgb(0x8B6CF6);
inline constexpr Color kSilver = Color::rgb(0xD5D9F2);
inline constexpr Color kBronze = Color::rgb(0xF0A868);
inline constexpr Color kSkyTop = Color::rgb(0x5DBBFF);
inline constexpr Color kSkyBottom = Color::rgb(0xDDF3FF);
inline constexpr Color kRowHover = Color::rgb(0x4A5194);
inline constexpr Color kRowOwned = Color::rgb(0x24604F);
inline constexpr Color kShade = kWell.faded(0.55);

// ProfilePicture insets its picture by half of this.
inline constexpr double kOutline = 1.5;
// Between a window's edge and its content, and between neighbouring controls.
inline constexpr double kMargin = 12;
inline constexpr double kGap = 6;

// The values are fill, corner radius, outline colour and outline width; the two styles below leave
// out the outline.
inline constexpr BoxStyle kPanelBox{kPanel, 10, kInk, 2};
inline constexpr BoxStyle kWellBox{kWell, 8};
inline constexpr BoxStyle kRowBox{kRow, 8};
inline constexpr BoxStyle kPaperBox{kPaper, 6, kInk, kOutline};

// The root of the text styles. They keep whatever they don't override: kTitle changes size, colour
// and weight but still has kRow as its ground. Text on another surface needs on(), as in kOnPaper.
inline constexpr TextStyle kBody{.size = 11, .color = kPaper, .ground = kRow};
inline constexpr TextStyle kTitle = kBody.sized(16).colored(kSun).bolded();
inline constexpr TextStyle kHeading = kBody.sized(13).colored(kSun).bolded();
inline constexpr TextStyle kStrong = kBody.sized(12).bolded();
inline constexpr TextStyle kNote = kBody.sized(10).colored(kMuted);
inline constexpr TextStyle kOnPaper = kBody.colored(kInk).on(kPaper);

}  // namespace quorvale::theme
