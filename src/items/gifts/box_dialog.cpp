/*
 * Carries one box from the question, through a rattling wait, to its opened state. The tap on
 * Unpack sends the request and starts the rattle, and the answer comes in through showOpened,
 * which finds a waiting dialog and makes it burst. The step ties these together: it moves from
 * kAsking to kOpening to kOpen and never back, and close reads it too.
 */
#include "items/gifts/box_dialog.h"

#include <cmath>
#include <numbers>

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.size = {400, 304}, .centre = {300, 200}};
constexpr Rect kStageRect{12, 44, 376, 210};
constexpr Point kBoxCentre{200, 138};
// Centred on the origin of the box's node, so that tilting and swelling that node happen about the
// middle of the picture.
constexpr Rect kBoxRect = Rect::centred({130, 130});
// The two ingredients' centres are 124 apart and each picture is 130 wide, so they overlap by 6 in
// the middle.
constexpr double kIngredientOffset = 62;
constexpr Rect kNoteRect{20, 228, 360, 22};
constexpr Grid kButtons{{84, 262, 232, 31}, 2};
constexpr Rect kDoneNoteRect{18, 262, 252, 31};
constexpr Rect kDoneRect{276, 262, 112, 31};

// The open box and the note make way for the contents, which appear at the canvas's centre.
constexpr double kOpenBoxY = 92;
// The 130-point picture shrinks to about 86 and so spans 49 to 135 in height, inside the stage,
// which begins at 44.
constexpr double kOpenBoxScale = 0.66;

constexpr Duration kRattleTime = 80ms;
// At 80ms each, 40 rattles give the answer 3.2 seconds before the dialog says that the box won't
// open.
constexpr int kMostRattles = 40;
constexpr int kWildestRattle = 12;  // Each rattle up to this one tilts the box by a degree more, and swells it.
constexpr double kSwellPerRattle = 0.015;

constexpr int kSparks = 18;
constexpr Rect kSparkRect = Rect::centred({18, 18});
constexpr Size kSparkReach{175, 88};
constexpr std::array kSparkColors{theme::kSun, theme::kPaper, theme::kSky};

struct Look {
    std::string_view kind;
    std::string_view note;
    Color light;
    const char* open_art;  // Drawn in the box's own colours.
};

constexpr auto kLooks = std::to_array<Look>({
    {"legendarychest", "Something ultra rare gleams through the keyhole.", theme::kSun, "shops/open_chest"},
    {"animepack", "Everything a hero needs for the first episode.", theme::kCoral, "shops/open_box"},
    {"randomchest", "It could be anything. Feeling lucky?", theme::kSky, "shops/open_chest"},
    {"blessedchest", "It hums softly. Something rare is inside.", theme::kMint, "shops/open_chest"},
    {"chaoticwizardset", "It fizzes with wild magic.", theme::kRare, "shops/open_box"},
    {"darkpack", "No light has ever been inside.", theme::kRare, "shops/open_box"},
    {"blackpack", "Black goes with everything.", theme::kMuted, "shops/open_box"},
    {"demonset", "It is warm to the touch.", theme::kCoral, "shops/open_box"},
    {"zset", "Something in there is groaning.", theme::kMint, "shops/open_box"},
    {"darkfuturepack", "Posted a hundred years from now.", theme::kSky, "shops/open_box"},
    {"mixing", "Mix these two into something new? Both are used up.", theme::kSun, "items/flask"},
});
// The looks must have the same words in the same order as kBoxKinds. A kind added, dropped or
// moved there without the same change here stops the build.
static_assert(std::ranges::equal(kLooks, kBoxKinds, {}, &Look::kind, &BoxKind::word));

// The result of the search is dereferenced unchecked, which holds for kinds out of kBoxKinds
// because the assertion above gives each of them a look.
const Look& lookOf(const BoxKind& kind) {
    return *std::ranges::find(kLooks, kind.word, &Look::kind);
}

}  // namespace

// Members are initialised in the order of their declaration, so the spotlight is added first, and
// the box and the note, which lie within its rectangle, come after it.
BoxDialog::BoxDialog(AppRoot& hub, const BoxKind& kind)
    : Window(hub.stage, kLayout),
      hub_(hub),
      kind_(kind),
      spotlight_(body().add<Spotlight>(kStageRect, lookOf(kind).light)),
      box_(body().addAt(kBoxCentre)),
      note_(body().add<TextField>(kNoteRect, theme::kStrong.centred(), lookOf(kind).note)),
      buttons_(body().add()) {
    if (kind.second_item.empty()) {
        title().setText(itemName(kind.item));
        box_.add<Sprite>(kBoxRect, itemArt(kind.item));
    } else {
        title().setText("Mixing");
        box_.addAt<Sprite>({-kIngredientOffset, 0}, kBoxRect, itemArt(kind.item));
        box_.addAt<Sprite>({kIngredientOffset, 0}, kBoxRect, itemArt(kind.second_item));
    }
    buttons_.add<Button>(kButtons.cell(0), "No").onTap([this] { close(); });
    buttons_.add<Button>(kButtons.cell(1), "Unpack", theme::kMint).onTap([this] { onUnpackTap(); });
}

void BoxDialog::showOpened(const AppRoot& hub, const BoxKind& kind) {
    for (const auto& node : hub.layers.windows.children()) {
        auto* dialog = dynamic_cast<BoxDialog*>(node.get());
        // Kinds are compared by address, so both sides must refer to the same object, not to equal
        // copies. A dialog that has burst is no longer kOpening, so with two of a kind waiting,
        // the second answer goes to the second dialog.
        if (dialog && &dialog->kind_ == &kind && dialog->step_ == Step::kOpening) return dialog->burst();
    }
}

void BoxDialog::close() {
    // Saying no, or leaving while the box still rattles, skips the refresh.
    if (step_ == Step::kOpen && kind_.word != "zset") hub_.records.refreshVault();
    remove();
}

void BoxDialog::onUnpackTap() {
    // The step must be set by the time the answer comes, since showOpened passes over a dialog
    // that isn't waiting. Taking the buttons away keeps the request from being sent twice.
    step_ = Step::kOpening;
    buttons_.removeChildren();
    note_.setText("Opening...");
    hub_.net.lobby_connection.send(kind_.open_request);
    hub_.device.audio.play("rattle");
    rattle(1);
}

// Each rattle starts the next when its tween ends. Odd counts tilt one way and even ones the
// other: count 3 gives a scale of 1.045 and -3 degrees, count 12 gives 1.18 and 12 degrees, and
// later ones stay that strong.
void BoxDialog::rattle(int count) {
    // Giving up only settles the box and changes the note. The step stays kOpening, so a late
    // answer still bursts the box.
    if (count > kMostRattles) {
        box_.tween({.scale = 1, .rotation = 0}, 300ms);
        return note_.setText("It won't open.");
    }
    const double wildness = std::min(count, kWildestRattle);
    box_.tween({.scale = 1 + wildness * kSwellPerRattle, .rotation = count % 2 == 0 ? wildness : -wildness},
               kRattleTime, Ease::kSineOut)
        .then([this, count] { rattle(count + 1); });
}

void BoxDialog::burst() {
    step_ = Step::kOpen;
    note_.hide();
    buttons_.add<TextField>(kDoneNoteRect, theme::kStrong, "It's yours! Find it among your items.");
    buttons_.add<Button>(kDoneRect, "Great!", theme::kSun).onTap([this] { close(); });
    hub_.device.audio.play("fanfare");
    spotlight_.turn();

    // Ends the chain of rattles, which would otherwise go on tilting the box against the tween
    // below.
    box_.stopTweens();
    box_.removeChildren();
    // For a mix, the palette is that of the first ingredient.
    box_.add<Sprite>(kBoxRect, Art{lookOf(kind_).open_art, itemArt(kind_.item).palette});
    box_.tween({.y = kOpenBoxY, .scale = kOpenBoxScale, .rotation = 0}, 500ms, Ease::kBackOut);

    for (int index = 0; index < kSparks; ++index) {
        // The 18 sparks leave 20 degrees apart, and the random reach keeps them from forming a
        // neat ellipse: the one flying straight to the right ends between 105 and 175 points from
        // the box's centre.
        const double angle = 2 * std::numbers::pi * index / kSparks;
        const double reach = stage().random.real(0.6, 1);
        const Art art{"shops/spark", {kSparkColors[index % kSparkColors.size()]}};
        Sprite& spark = body().addAt<Sprite>(kBoxCentre, kSparkRect, art);
        spark.tween({.x = kBoxCentre.x + std::cos(angle) * kSparkReach.width * reach,
                     .y = kBoxCentre.y + std::sin(angle) * kSparkReach.height * reach},
                    900ms);
        // The fade starts 200ms before the flight ends and lasts until 1.6 seconds after the
        // burst, when the spark removes itself.
        spark.tween({.alpha = 0, .delay = 700ms}, 900ms, Ease::kLinear).then([&spark] { spark.remove(); });
    }
}

}  // namespace quorvale
