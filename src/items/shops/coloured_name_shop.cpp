/*
 * Leads the player through typing a name, colouring its letters and submitting it. The name under
 * construction holds the text and the colours so far, and after each change it is asked for the
 * next letter, which decides the step to show. The three step buttons share one rectangle, as do
 * the name field and the preview, so showing a step must hide the others. The server's reply comes
 * in through showReply, which either lays a success page over the shop or alerts the text.
 */
#include "items/shops/coloured_name_shop.h"

#include "common/messages/shops.h"
#include "items/gifts/spotlight.h"
#include "items/shops/colour_palette.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Name colours", .size = {410, 294}};
constexpr Rect kPriceLabelRect{230, 11, 58, 22};
constexpr Rect kPriceRect{293, 11, 72, 22};
constexpr Rect kNameRect{12, 44, 386, 36};
constexpr Rect kInstructionRect{70, 84, 270, 32};
constexpr Rect kPaletteRect{12, 120, 292, 120};
constexpr Rect kSwatchRect{314, 120, 84, 84};
constexpr Rect kColourRect{314, 212, 84, 28};
constexpr Rect kClearRect{12, 251, 96, 31};
constexpr Rect kStepButtonRect{278, 251, 120, 31};

constexpr Rect kPageRect{8, 40, 394, 246};
constexpr Rect kPageLightRect{12, 44, 386, 198};
constexpr Rect kPageHeadingRect{12, 76, 386, 26};
constexpr Rect kPageNameRect = Rect::centred({260, 48}, kPageLightRect.centre());
constexpr Rect kBackRect{155, 251, 100, 31};

constexpr TextStyle kNameStyle = theme::kStrong.sized(22).centred().on(theme::kWell);
// A hash sign and six hex digits.
constexpr std::size_t kColourTextLength = 7;

// Returns the text inside the plate and not the plate, so whoever wants to hide both must go
// through the text's parent.
TextField& addNamePlate(Node& parent, Rect rect) {
    return parent.add<Box>(rect, theme::kWellBox).add<TextField>(rect, kNameStyle);
}

}  // namespace

ColouredNameShop::ColouredNameShop(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      name_field_(addField(body(), kNameRect, "Your new name")),
      preview_(addNamePlate(body(), kNameRect)),
      instruction_(body().add<TextField>(kInstructionRect, theme::kBody.centred().block(),
                                         "Type a name and set it. Then give each letter a colour.")),
      swatch_(body().add<Box>(kSwatchRect, theme::kPaperBox)),
      colour_field_(addField(body(), kColourRect, "#RRGGBB")),
      price_(body().add<BalancePill>(kPriceRect, theme::kRare)),
      set_btn_(body().add<Button>(kStepButtonRect, "Set", theme::kSky).onTap([this] { onSetTap(); })),
      save_btn_(body().add<Button>(kStepButtonRect, "Save", theme::kSun).onTap([this] { onSaveTap(); })),
      submit_btn_(body().add<Button>(kStepButtonRect, "Submit", theme::kMint).onTap([this] { onSubmitTap(); })) {
    body().add<TextField>(kPriceLabelRect, theme::kNote.rightAligned(), "Price");
    price_.setAmount(kPrice);
    // Has to follow setAmount, as it replaces the number that call wrote.
    if (hub.records.player_record.whitelisted) price_.text().setText("Free");
    body().add<Button>(kClearRect, "Clear").onTap([this] { onClearTap(); });
    // A picked colour goes through the same field and handler as a typed one, so Save has a single
    // place to read from.
    body().add<ColourPalette>(kPaletteRect).picked.connect(*this, [this](Color colour) {
        colour_field_.setText(colour.text());
        onColourEdited();
    });

    name_field_.setAllowed(ColouredName::kCharacters);
    name_field_.setMaxLength(ColouredName::kLongest);
    name_field_.edited.connect(*this, [this] { onNameEdited(); });
    name_field_.submitted.connect(*this, [this] { onSetTap(); });
    colour_field_.setMaxLength(kColourTextLength);
    colour_field_.edited.connect(*this, [this] { onColourEdited(); });
    // Needs all the fields and buttons in place. Until it runs, the controls that share a
    // rectangle lie on top of each other.
    showStep(Step::kTyping);
}

// An empty result only ends the wait. A result other than the bought one is shown to the player as
// it came.
void ColouredNameShop::showReply(const std::string& result) {
    waiting().hide();
    if (result == msg::kNameBought) return showSuccessPage();
    if (!result.empty()) hub_.dialogs.alert(result);
}

// With the success page up, the first close takes away just that page and sets the pill back to
// the price. The next one removes the window.
void ColouredNameShop::close() {
    if (!success_page_) return remove();
    success_page_->remove();
    price_.setAmount(kPrice);
}

void ColouredNameShop::onNameEdited() {
    // One pass can leave new pairs behind: four spaces become two, and only the second pass makes
    // them one.
    while (platform::contains(name_field_.text(), "  ")) {
        name_field_.setText(platform::replaceAll(name_field_.text(), "  ", " "));
    }
}

void ColouredNameShop::onColourEdited() {
    // The field is rewritten only when the case really changes. Text that does not parse yet, such
    // as a half-typed "#FF0", may leave the swatch at its last colour.
    const std::string text = platform::upperCase(colour_field_.text());
    if (text != colour_field_.text()) colour_field_.setText(text);
    if (const auto colour = Color::parse(text)) swatch_.setFill(*colour);
}

void ColouredNameShop::onSetTap() {
    // Spaces count towards the length.
    if (name_field_.text().size() < ColouredName::kShortest) {
        return instruction_.setText("The name should have more than 3 letters!");
    }
    stage().input.setFocus(nullptr);
    // Replaces the whole name, so colours saved for an earlier text are dropped and colouring
    // begins at the first letter.
    name_ = {.text = name_field_.text()};
    showProgress();
}

void ColouredNameShop::onSaveTap() {
    const auto colour = Color::parse(colour_field_.text());
    if (!colour) return instruction_.setText(colour_field_.text() + " is invalid");
    // Colours are matched to letters by order alone, so each save must add exactly one. The colour
    // field keeps its text, and a second tap gives the next letter the same colour.
    name_.colours.push_back(*colour);
    showProgress();
}

void ColouredNameShop::onSubmitTap() {
    // The name travels in its formatted form as the argument. The dialog also gets this window's
    // waiting state, which showReply hides.
    hub_.dialogs.confirm({.text = "Are you sure you want to buy this font?",
                          .type = msg::kColouredName,
                          .argument = name_.format(),
                          .connection = hub_.net.lobby_connection,
                          .waiting = waiting()});
}

// The name itself is left as it was, since the next Set replaces it.
void ColouredNameShop::onClearTap() {
    name_field_.setText("");
    showStep(Step::kTyping);
}

// Runs after Set and after every Save. While a letter is left, the player is asked for its colour;
// with none left, the Submit button takes over.
void ColouredNameShop::showProgress() {
    preview_.setHtml(name_.html());
    const std::optional<char> letter = name_.next();
    showStep(letter ? Step::kColouring : Step::kFinished);
    if (!letter) return instruction_.setText("Would you like to save your new name?");
    instruction_.setText("Choose color for the letter (" + platform::upperCase(std::string{*letter}) +
                         ") and then click save to move onto the next letter.");
}

// Shows and hides the parents of the field and the preview, so that the frame goes along with its
// text.
void ColouredNameShop::showStep(Step step) {
    name_field_.parent()->setVisible(step == Step::kTyping);
    preview_.parent()->setVisible(step != Step::kTyping);
    set_btn_.setVisible(step == Step::kTyping);
    save_btn_.setVisible(step == Step::kColouring);
    submit_btn_.setVisible(step == Step::kFinished);
}

void ColouredNameShop::showSuccessPage() {
    // A repeated reply must not stack a second page on the first.
    if (success_page_) return;
    Node& page = body().add<Box>(kPageRect, BoxStyle{theme::kPanel});
    page.add<Spotlight>(kPageLightRect, theme::kRare).turn();
    page.add<TextField>(kPageHeadingRect, theme::kTitle.centred(), "From now on you are");
    addNamePlate(page, kPageNameRect).setHtml(name_.html());
    page.add<Button>(kBackRect, "Back", theme::kSun).onTap([this] { close(); });
    success_page_ = page;
}

}  // namespace quorvale
