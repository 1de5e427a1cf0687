/*
 * Runs one player's side of a face-to-face trade, with the same class serving seller and buyer.
 * The constructor builds the widgets first, then connects the messages, and fills in the sides
 * last, since that writes to the widgets. Own picks are sent and shown at once, while the
 * partner's arrive as messages and hold the Lock button back for a while. The buyer locks, which
 * brings up the seller's Accept button. Locking, accepting and leaving only send a word; none of
 * them closes the window here.
 */
#include "trade/city/city_trade_window.h"

#include <algorithm>
#include <utility>

#include "common/chat_rules.h"
#include "common/city_trade.h"
#include "common/messages/city_trade.h"
#include "common/widgets/stick_figure.h"
#include "items/items_selector.h"
#include "platform/string_tools.h"
#include "trade/city/market_room.h"
#include "trade/city/trade_strip.h"

namespace quorvale {
namespace {

namespace word = msg::city_trade;

// The window's place on the canvas. The layout wants a size and a centre, which here is (50 + 514
// / 2, 50 + 348 / 2) = (307, 224).
constexpr Rect kFrame{50, 50, 514, 348};
constexpr WindowLayout kLayout{
    .title = "Trade", .size = kFrame.size(), .centre = kFrame.centre(), .closable = false, .modal = false};
constexpr Rect kStatus{90, 9, 408, 25};

// Each side is a band across the window: a preview at one end, and the strip.
struct Band {
    Rect area;
    double preview_x;
    double strip_x;
    Facing facing;
    // How far the pointer's sway over the strip reaches, from the band's top.
    double from_y;
    double to_y;
};
// The two sway ranges meet halfway between the bands: the seller's ends at 40 + 85 = 125 and the
// buyer's begins at 128 - 3 = 125. Change both together when a band moves, or the ranges will
// overlap or leave a gap.
constexpr Band kSellerBand{{12, 40, 490, 82}, 4, 97, Facing::kRight, -kCanvas.height, 85};
constexpr Band kBuyerBand{{12, 128, 490, 82}, 398, 3, Facing::kLeft, -3, kCanvas.height};
constexpr Rect kPreview{0, 4, 88, 74};
constexpr Point kFeet{44, 74};
constexpr double kFigureScale = 0.76;
constexpr Rect kName{6, 3, 378, 17};
constexpr double kStripY = 21;

constexpr Rect kChatBox{12, 216, 304, 90};
constexpr Rect kChatLog{20, 220, 288, 82};
constexpr Rect kChatInput{12, 312, 250, 24};
constexpr Rect kSendRect{268, 312, 48, 23};
constexpr Rect kAddRect{328, 216, 84, 30};
constexpr Rect kRemoveRect{418, 216, 84, 30};
constexpr Rect kConfirmRect{328, 256, 174, 40};
constexpr Rect kLeaveRect{328, 306, 174, 29};
constexpr double kLeavingAlpha = 0.5;

constexpr std::string_view kLockedStatus = "Locked. Any change now ends the trade.";

}  // namespace

CityTradeWindow::CityTradeWindow(AppRoot& hub, MarketCity& city, const std::string& seller_items,
                                 const std::optional<Trader>& seller)
    : Window(hub.stage, kLayout), hub_(hub), city_(city), am_seller_(!seller) {
    status_ = &body().add<TextField>(kStatus, theme::kBody.rightAligned());
    addSides();
    addChat();
    addButtons();
    listen();

    // A side's widgets exist only after addSides(), and own() relies on am_seller_, which the
    // initialisers have set.
    present(own(), {city.ownName(), city.screen()->mapBox().ownId()});
    // The list is the seller's in both windows, whoever looks at it. It is added to empty counts.
    seller_.change(seller_items, 1);
    if (!seller) {
        forgetBuyer();
        return;
    }
    present(seller_, *seller);
    buyer_.strip->render({});
    status_->setText("Add what you give in return, then lock.");
}

void CityTradeWindow::addSides() {
    // Stands at the body's origin, so its text shares the band's coordinates. The groups below
    // stand at their band's corner, and their children count from there.
    vacancy_ = &body().add<Box>(kBuyerBand.area, theme::kWellBox);
    vacancy_->add<TextField>(kBuyerBand.area, theme::kNote.sized(12).centred(), "Waiting for a buyer...");
    vacancy_->hide();
    for (const auto& [side, band] : {std::pair{&seller_, kSellerBand}, std::pair{&buyer_, kBuyerBand}}) {
        Node& group = body().addAt<Box>({band.area.x, band.area.y}, Rect{0, 0, band.area.width, band.area.height},
                                        theme::kRowBox);
        Node& preview = group.addAt<Box>({band.preview_x, 0}, kPreview, BoxStyle{theme::kSkyBottom, 6});
        // Cuts off whatever of the figure reaches past the preview.
        preview.setMask(kPreview);
        side->group = &group;
        side->figure = &preview.addAt<StickFigure>(kFeet);
        side->figure->setScale(kFigureScale);
        side->figure->showPose(poseOf(Stance::kStand, band.facing));
        // The name sits at the end of the strip next to its figure: on the left for the seller, on
        // the right for the buyer.
        const TextStyle style = band.facing == Facing::kRight ? theme::kStrong : theme::kStrong.rightAligned();
        side->name = &group.add<TextField>(kName.moved({band.strip_x, 0}), style);
        // The strip lies kStripY below the band's top, so the range is shifted to count from the
        // strip: the seller's 85 becomes 64.
        side->strip = &group.addAt<TradeStrip>({band.strip_x, kStripY}, band.from_y - kStripY, band.to_y - kStripY);
    }
    own().name->setStyle(own().name->style().colored(theme::kSun));
}

void CityTradeWindow::addChat() {
    body().add<Box>(kChatBox, theme::kPaperBox);
    chat_log_ = &body().add<TextField>(kChatLog, theme::kOnPaper.paragraphs());
    chat_input_ = &addField(body(), kChatInput, "Say something to your partner");
    chat_input_->setMaxLength(chat::kLongestCityLine);
    body().add<Button>(kSendRect, "Send", theme::kSky).onTap([this] { sendChat(); });
    // Listens to the whole stage, so Enter sends the line wherever the focus is. An empty line is
    // dropped in sendChat().
    stage().input.key_released.connect(*this, [this](const platform::KeyEvent& event) {
        if (event.key == platform::Key::kEnter) sendChat();
    });
}

void CityTradeWindow::addButtons() {
    body().add<Button>(kAddRect, "Add").onTap([this] {
        picker_ = hub_.windows.open<ItemsSelector>(hub_.net.first_client, own().items, ownChange(word::kAdd, 1));
    });
    body().add<Button>(kRemoveRect, "Remove").onTap([this] {
        picker_ = hub_.windows.open<ItemsSelector>(own().items, ownChange(word::kRemove, -1));
    });
    // The picker is a window of its own and would otherwise stay open after the trade. It may
    // already be gone, hence the test.
    removed.connect(*this, [this] {
        if (picker_) picker_->remove();
    });

    // The note lies beneath both buttons and shows when neither covers it: for the seller until
    // the buyer has locked, for the buyer once Lock has been tapped.
    body().add<Box>(kConfirmRect, theme::kWellBox);
    body().add<TextField>(kConfirmRect, theme::kNote.centred(),
                          am_seller_ ? "The buyer locks first" : "Waiting for the seller");
    lock_ = &body().add<Button>(kConfirmRect, "Lock", theme::kSun).onTap([this] { onLockTap(); });
    lock_->setVisible(!am_seller_);
    accept_ = &body().add<Button>(kConfirmRect, "Accept", theme::kMint).onTap([this] { send(word::kAccept); });
    accept_->hide();
    leave_ = &body().add<Button>(kLeaveRect, "Leave trade", theme::kCoral).onTap([this] { onLeaveTap(); });
}

void CityTradeWindow::listen() {
    Router<>& routes = city_.routes.envelope(msg::kCityTrade);
    routes.on(word::kPartnerAdded, *this, [this](const std::string& list) { onPartnerChange(list, 1); });
    routes.on(word::kPartnerRemoved, *this, [this](const std::string& list) { onPartnerChange(list, -1); });
    routes.on(word::kChat, *this, [this](const std::string& name, const std::string& text) {
        chat_log_->appendHtml(platform::concat("<p><font color='#555555'>", name, "</font> : ", text, "</p>"));
        chat_log_->scrollToEnd();
    });
    // The rest concerns the seller alone: the buyer's coming, leaving and locking.
    if (!am_seller_) return;
    routes.on(word::kBuyerJoined, *this, &CityTradeWindow::takeBuyer);
    routes.on(word::kBuyerLeft, *this, &CityTradeWindow::forgetBuyer);
    routes.on(word::kLocked, *this, &CityTradeWindow::onLocked);
}

void CityTradeWindow::Side::change(const std::string& list, int sign) {
    for (const ItemCount& entry : parseTradedItems(list)) {
        std::int64_t& count = items[entry.code];
        // Taking 5 from a count of 2 gives 0, not -3. A code that is new to the side starts at 0.
        count = std::clamp<std::int64_t>(count + sign * entry.count, 0, kLargestListedCount);
    }
    strip->render(items);
}

// The outfit is copied from the avatar on the map as it is now. Without an avatar for that number
// the figure gets a default outfit.
void CityTradeWindow::present(Side& side, const Trader& trader) {
    const CityAvatar* avatar = city_.screen()->mapBox().findAvatar(trader.id);
    side.figure->setOutfit(avatar ? avatar->outfit() : Outfit{});
    side.name->setText(trader.name);
}

// Clears no items, because forgetBuyer() has done so, in the constructor or when the last buyer
// left.
void CityTradeWindow::takeBuyer(const std::string& name, std::int32_t id) {
    present(buyer_, {name, id});
    buyer_.group->show();
    vacancy_->hide();
    status_->setText("You can accept once the buyer has locked.");
}

void CityTradeWindow::forgetBuyer() {
    buyer_.items.clear();
    buyer_.strip->render({});
    buyer_.group->hide();
    vacancy_->show();
    // A lock goes with the buyer who made it, so the next one has to lock anew before the seller
    // can accept.
    accept_->hide();
    status_->setText("Others join by walking up to you, or at a trade stand.");
}

// Keeps the buyer from locking on items that have only just changed. Each change cancels the
// running wait and starts a full one, so Lock comes back kLookBeforeLock after the last change. In
// the seller's window this works on a button that stays hidden.
void CityTradeWindow::onPartnerChange(const std::string& list, int sign) {
    partner().change(list, sign);
    lock_->setEnabled(false);
    looking_.cancelAll();
    stage().clock.after(looking_, kLookBeforeLock, [this] { lock_->setEnabled(true); });
}

void CityTradeWindow::onLocked() {
    accept_->show();
    status_->setText(kLockedStatus);
}

// Puts the trade envelope before every message. In here `word` is the parameter, which hides the
// namespace alias.
template <typename... Args>
void CityTradeWindow::send(std::string_view word, const Args&... args) {
    city_.connection().send(msg::kCityTrade, word, args...);
}

// Sends the picked list and applies it without waiting for an answer. The callback keeps `word` as
// a view, so it must be text that outlives the picker.
platform::Callback<const std::string&> CityTradeWindow::ownChange(std::string_view word, int sign) {
    return {*this, [this, word, sign](const std::string& list) {
                send(word, list);
                own().change(list, sign);
            }};
}

void CityTradeWindow::onLockTap() {
    send(word::kLock);
    // Nothing in this window shows the button again.
    lock_->hide();
    status_->setText(kLockedStatus);
}

void CityTradeWindow::onLeaveTap() {
    // Only the first tap sends. The window stays, with the button faded, until the server's answer
    // has it closed.
    if (std::exchange(leaving_, true)) return;
    send(word::kLeave);
    leave_->setAlpha(kLeavingAlpha);
}

void CityTradeWindow::sendChat() {
    // The log is not touched here, as it is filled from incoming chat messages only.
    if (chat_input_->text().empty()) return;
    send(word::kChat, hub_.identity.social_name, chat_input_->text());
    chat_input_->setText("");
}

}  // namespace quorvale
