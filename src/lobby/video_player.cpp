#include "lobby/video_player.h"

#include "common/messages/lobby.h"
#include "lobby/chat.h"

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

VideoPlayer::VideoPlayer(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    add<Box>(kFrame.grown(kFrameEdge), BoxStyle{theme::kRow, 6, theme::kInk, theme::kOutline});
    add<Box>(Rect{0, 0, kViewport.width, kViewport.height}, BoxStyle{platform::kBlack});
    add<TextField>(kCaptionRect, theme::kStrong.colored(theme::kSun), "Shared video");
    add<Button>(kBackRect, "Close video", theme::kCoral).onTap([this] { close(); });
    setPosition(kViewport.topLeft());
    hide();

    hub.openers.share_video_link = [this](const std::string& link) { share(link); };
    hub.lobby_routes.on(msg::kVideoShared, *this, &VideoPlayer::play);
    hub.lobby_routes.on(msg::kPlayMusic, *this, &VideoPlayer::playMusic);
    // The web view is no part of the scene, and would stay over any other screen.
    hub.events.screen_changed.connect(*this, [this] { close(); });
}

void VideoPlayer::share(const std::string& link) {
    if (!hub_.net.lobby_connection.send(msg::kVideoShared, link)) return;
    hub_.feature<Chat>().showNotice("<p><font color='#00FF00'>>Trying to play the video</font></p>");
}

void VideoPlayer::play(const std::string& link) {
    close();
    hub_.device.audio.stopMusic();
    const std::string page = platform::concat(hub_.config.web_url, kEmbedPath, platform::percentEncode(link));
    web_view_ = hub_.device.desktop.openWebView(page, kViewport, {loading_, [this] { show(); }});
    // A page that hangs covers the lobby all the same.
    if (web_view_) hub_.stage.clock.after(loading_, kLongestLoading, [this] { show(); });
}

void VideoPlayer::playMusic(const std::string& url) {
    close();
    hub_.device.audio.stopMusic();
    hub_.device.audio.playMusic(url, 1);
}

void VideoPlayer::close() {
    loading_.cancelAll();
    web_view_.reset();
    hide();
}

}  // namespace quorvale
