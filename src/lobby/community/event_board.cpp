/*
 * Shows the event record on the main screen and follows the hub's records. The constructor builds
 * the widgets once, and signals later change what they show. An applied event record updates the
 * maker and prizes first, then the three places in order. An applied player record decides whether
 * the refresh button shows and whether plaques may offer deletion, a flag that is read when the
 * pointer enters a plaque.
 */
#include "lobby/community/event_board.h"

#include "common/messages/events.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr Rect kFrameRect{10, 42, 372, 112};
constexpr Rect kRefreshRect{100, 45.5, 22, 22};
constexpr Rect kDescriptionRect{126, 44, 244, 25};
constexpr Rect kMakerWell{20, 70, 140, 74};
constexpr Rect kMakerRect{21, 70, 50, 74};
constexpr Rect kMakerPictureRect{7, 8, 35, 35};
constexpr Rect kMakerNameRect{0, 45, 49, 24};
constexpr Point kFirstPrize{92, 97};
constexpr double kPrizePitch = 42;
constexpr double kPrizeSize = 37;
constexpr Rect kPrizeLabelRect{-20, 22, 40, 16};
constexpr Grid kPlaces{.area = {168, 70, 202, 74}, .columns = 3, .gap = 5};

// Measured from the frame's corner: on this board, whose corner is at 10, 42, the heading lands at
// 22, 46.
constexpr Rect kHeadingRect{12, 4, 130, 21};
constexpr double kShadowDrop = 2.5;

constexpr double kMakerScale = 0.13;
constexpr double kMakerSmallScale = 0.01;
constexpr std::array kPlaqueScales{1.0, 0.86, 0.86};
constexpr std::string_view kStandInItem = "red";

}  // namespace

TextField& addEventFrame(Node& parent, Rect rect, std::string_view heading) {
    parent.add<Box>(rect.moved({0, kShadowDrop}), BoxStyle{theme::kInk.faded(0.35), theme::kPanelBox.radius});
    parent.add<Box>(rect, theme::kPanelBox);
    return parent.add<TextField>(kHeadingRect.moved(rect.topLeft()), theme::kHeading, heading);
}

EventBoard::EventBoard(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    addEventFrame(*this, kFrameRect, "Code event");
    description_ = &add<TextField>(kDescriptionRect, theme::kNote.rightAligned().block());
    addMaker();
    for (std::size_t place = 0; place < plaques_.size(); ++place) addPlaque(place);
    refresh_button_ = &add<Button>(kRefreshRect, icon("refresh"), "refresh everyone", theme::kSky);
    refresh_button_->onTap([this] { hub_.net.lobby_connection.send(msg::kRefresh, "AUTO REFRESH"); }).hide();

    Records& records = hub.records;
    records.event_record_applied.connect(*this, [this] { applyEventRecord(); });
    records.player_record_applied.connect(*this, [this] { setStaffTools(isStaff(hub_.records.player_record.role)); });
    // Takes away the buttons on show but leaves the flag alone, so the pointer's next entry can
    // bring one back.
    records.refresh_started.connect(*this, [this] {
        for (EventPlaque* plaque : plaques_) plaque->deleteButton().hide();
    });
}

void EventBoard::addMaker() {
    add<Box>(kMakerWell, theme::kWellBox);
    no_event_ = &add<TextField>(kMakerWell, theme::kNote.centred(), "No event yet");
    maker_ = &add<PoppingCard>(kMakerRect, kMakerScale);
    Node& face = maker_->face();
    maker_picture_ =
        &face.add<ProfilePicture>(kMakerPictureRect, hub_.config.graph_url, ProfilePicture::Detail::kLarge);
    house_badge_ = &face.add<Sprite>(kMakerPictureRect, Art{"community/house"});
    maker_name_ = &face.add<TextField>(kMakerNameRect, theme::kStrong.sized(10).centred().block().on(theme::kWell));

    // The icons are centred at x 92 and 92 + 42 = 134, and each label is placed relative to its
    // icon's centre.
    Point centre = kFirstPrize;
    for (Prize& prize : prizes_) {
        prize = {&addAt<ItemIcon>(centre, kPrizeSize),
                 &add<TextField>(kPrizeLabelRect.moved(centre), theme::kNote.sized(9).centred())};
        prize.icon->hide();
        centre.x += kPrizePitch;
    }
}

// The index picks the cell, the place's name, its scale and its slot in the array, so all of these
// must keep the same order.
void EventBoard::addPlaque(std::size_t place) {
    add<Box>(kPlaces.cell(place), theme::kWellBox);
    auto& plaque =
        add<EventPlaque>(kPlaces.cell(place), msg::kPlaces[place], kPlaqueScales[place], hub_.config.graph_url);
    plaques_[place] = &plaque;
    plaque.entered.connect(*this, [this, &plaque] { plaque.deleteButton().setVisible(may_delete_winners_); });
    plaque.deleteButton().onTap([this, place] { onDeleteTap(place); });
    // A tap on delete clears the flag for the whole board. Once a winner has shrunk away an admin
    // gets it back at once; for other roles it waits for the next player record.
    plaque.winner_hidden.connect(*this, [this] {
        if (hub_.records.player_record.role == Role::kAdmin) setStaffTools(true);
    });
}

void EventBoard::applyEventRecord() {
    const EventRecord& event = *hub_.records.event_record;
    // Without a maker's name the maker, the prizes and the description all stay as they were.
    if (event.maker_name) showMaker(event);
    // A winner after a free place is neither brought in nor taken away.
    bool all_taken_so_far = true;
    // With the first and third places taken and the second free, the first pops up, the second is
    // emptied and the third is left alone.
    for (std::size_t place = 0; place < plaques_.size(); ++place) {
        const EventRecord::Winner& winner = event.winners[place];
        if (!winner.id) {
            all_taken_so_far = false;
            plaques_[place]->hideWinner();
        } else if (all_taken_so_far) {
            plaques_[place]->showWinner(winner);
        }
    }
}

// The record must have a maker_name, which is read below without a check; applyEventRecord sees to
// that.
void EventBoard::showMaker(const EventRecord& event) {
    const auto show_prize = [&](std::size_t index, const ItemCode& item) {
        const Prize& prize = prizes_[index];
        prize.label->setText(concat("Item ", index + 1));
        prize.icon->show();
        if (!prize.icon->show(item)) prize.icon->show(kStandInItem);
        if (event.count) prize.icon->setAmountText(*event.count);
    };
    // A missing first item leaves the first prize untouched, while a missing second one clears the
    // second prize.
    if (event.item) show_prize(0, *event.item);
    if (event.second_item) {
        show_prize(1, *event.second_item);
    } else {
        prizes_[1].label->setText("");
        prizes_[1].icon->hide();
    }
    if (const auto& text = event.description) {
        const bool given = !text->empty() && text != "nothing";
        description_->setHtml("Small Description: " + (given ? *text : "No Description About Event"));
    }

    // An event of the house has no player behind it.
    const bool by_house = event.maker_id.empty();
    house_badge_->setVisible(by_house);
    maker_picture_->setVisible(!by_house);
    if (!by_house) maker_picture_->loadPic(event.maker_id);
    maker_name_->setHtml(*event.maker_name);
    no_event_->hide();
    maker_->pop(kMakerSmallScale);
}

// Delete buttons aren't touched here; they follow the flag when the pointer next enters a plaque.
void EventBoard::setStaffTools(bool granted) {
    refresh_button_->setVisible(granted);
    may_delete_winners_ = granted;
}

void EventBoard::onDeleteTap(std::size_t place) {
    // With the flag down, entering another plaque offers no button until setStaffTools raises it
    // again.
    may_delete_winners_ = false;
    plaques_[place]->deleteButton().hide();
    hub_.net.lobby_connection.send(msg::kEditEvent, msg::kDeleteWinner, msg::kPlaces[place]);
}

}  // namespace quorvale
