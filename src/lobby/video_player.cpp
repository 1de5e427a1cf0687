/*
 * Plays a shared link in a web view laid over a framed place in the lobby, or plays music by its
 * address. Both begin with close(), so a new one replaces the video before it. The frame and its
 * button appear when the page has loaded or has taken too long. loading_ owns both of those
 * callbacks, and while an alert or a confirm menu is open the view is hidden.
 */
#include "lobby/video_player.h"

#include "common/messages/lobby.h"
#include "lobby/chat.h"
#include "shell/alert_box.h"
#include "shell/confirm_menu.h"

namespace quorvale {
namespace {

constexpr Rect kViewport{250, 42, 340, 191};
// From the viewport's top-left corner.
constexpr Rect kFrame{0, 0, kViewport.width, kViewport.height + 25};
constexpr double kFrameEdge = 3;
constexpr Rect kCaptionRect{6, kViewport.height + 2, 200, 23};
constexpr Rect kBackRect{kViewport.width - 84, kViewport.height + 2, 84, 23};

constexpr Duration kLongestLoading = 3s;
constexpr std::string_view kEmbedPath = "/quorvale/youtube/embed.php?url=";

}  // namespace

// The button is a sibling of the layers and not a child of this node, so its place is moved onto
// the canvas: 250 + 256 = 506 and 42 + 193 = 235. It must therefore be shown, hidden and stacked
// separately.
VideoPlayer::VideoPlayer(AppRoot& hub)
    : Node(hub.stage),
      hub_(hub),
      close_button_(hub.layers.effects.parent()->add<Button>(kBackRect.moved(kViewport.topLeft()), "Close video",
                                                             theme::kCoral)) {
    add<Box>(kFrame.grown(kFrameEdge), BoxStyle{theme::kRow, 6, theme::kInk, theme::kOutline});
    add<Box>(Rect{0, 0, kViewport.width, kViewport.height}, BoxStyle{platform::kBlack});
    add<TextField>(kCaptionRect, theme::kStrong.colored(theme::kSun), "Shared video");
    close_button_.onTap([this] { close(); });
    setPosition(kViewport.topLeft());
    setShowing(false);
    hub.windows.changed.connect(*this, [this] { followAlerts(); });

    hub.openers.share_video_link = [this](const std::string& link) { share(link); };
    hub.lobby_routes.on(msg::kVideoShared, *this, &VideoPlayer::play);
    hub.lobby_routes.on(msg::kPlayMusic, *this, &VideoPlayer::playMusic);
    // The web view is no part of the scene, and would stay over any other screen.
    hub.events.screen_changed.connect(*this, [this] { close(); });
}

void VideoPlayer::share(const std::string& link) {
    // Sends the link without playing it. play() runs when kVideoShared arrives from the lobby.
    if (!hub_.net.lobby_connection.send(msg::kVideoShared, link)) return;
    hub_.feature<Chat>().showNotice("<p><font color='#00FF00'>>Trying to play the video</font></p>");
}

void VideoPlayer::play(const std::string& link) {
    close();
    hub_.device.audio.stopMusic();
    // Encoded so that a "&" or "#" in the link stays part of the url parameter.
    const std::string page = platform::concat(hub_.config.web_url, kEmbedPath, platform::percentEncode(link));
    web_view_ = hub_.device.desktop.openWebView(page, kViewport, {loading_, [this] { setShowing(true); }});
    if (!web_view_) return;
    // An alert may already be open when the video arrives, and followAlerts() acts on changes
    // alone.
    web_view_->setVisible(!under_alert_);
    // A page that hangs covers the lobby all the same.
    hub_.stage.clock.after(loading_, kLongestLoading, [this] { setShowing(true); });
}

void VideoPlayer::playMusic(const std::string& url) {
    close();
    hub_.device.audio.stopMusic();
    hub_.device.audio.playMusic(url, 1);
}

void VideoPlayer::close() {
    // Goes first, so that a late load or the timer can't bring up the frame without a video.
    loading_.cancelAll();
    web_view_.reset();
    setShowing(false);
}

void VideoPlayer::setShowing(bool showing) {
    setVisible(showing);
    close_button_.setVisible(showing);
    if (showing) stack();
}

void VideoPlayer::stack() {
    // The frame sinks below the windows for an alert, while the button keeps its place under the
    // effects.
    placeBelow(under_alert_ ? hub_.layers.windows : hub_.layers.effects);
    close_button_.placeBelow(hub_.layers.effects);
}

void VideoPlayer::followAlerts() {
    const bool under_alert = hub_.windows.find<AlertBox>() || hub_.windows.find<ConfirmMenu>();
    // Windows change often, and one that leaves the answer as it was needs no restacking.
    if (under_alert == under_alert_) return;
    under_alert_ = under_alert;
    if (web_view_) web_view_->setVisible(!under_alert);
    stack();
}

}  // namespace quorvale
