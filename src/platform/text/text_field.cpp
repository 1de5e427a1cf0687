/*
 * Shows text with links and pictures in it and turns taps, wheel and drags into link events and
 * scrolling. New HTML goes through appendHtml, which has the layout parse it, sees to the links
 * and pictures of the new runs and can drop the oldest pieces. Measuring is left until a size, a
 * position or a paint asks for it, so the stored scroll position is brought into range where it is
 * read. Painting and link lookup share textY and so agree on where each line is.
 */
#include "platform/text/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/picture_loader.h"
#include "platform/stage.h"
#include "platform/string_tools.h"
#include "platform/text/html_reader.h"
#include "platform/text/text_layout.h"

namespace quorvale::platform {
namespace {

constexpr std::string_view kEventScheme = "event:";
constexpr std::size_t kMostImages = 16;
constexpr Size kMarkSize{2, 18};

// Finds the nearest ancestor that listens for the wheel, skipping those that don't. With no such
// ancestor the movement is dropped.
void passWheelOn(const Node& from, double distance) {
    Node* listener = from.parent();
    while (listener && !listener->wheeled.hasListeners()) listener = listener->parent();
    if (listener) listener->wheeled.emit(distance);
}

}  // namespace

TextField::TextField(Stage& stage, Rect rect, const TextStyle& style, std::string_view plain_text)
    : Node(stage), layout_(std::make_unique<TextLayout>(stage.device.graphics, rect.size(), style)) {
    setPosition(rect.topLeft());
    setText(plain_text);
    if (style.flow == TextFlow::kLine) return;
    pressed.connect(*this, [this](Point pointer) { beginDrag(pointer); });
    // A block is usually a caption in a list, whose wheel it must not take.
    if (style.flow == TextFlow::kParagraphs) {
        // A positive wheel distance goes towards the start of the text, while scrollBy counts
        // towards its end.
        wheeled.connect(
            *this, [this](double distance) { scrollRange() > 0 ? scrollBy(-distance) : passWheelOn(*this, distance); });
    }
}

TextField::~TextField() = default;

void TextField::setText(std::string_view plain_text) {
    setHtml(escapeHtml(plain_text));
}

void TextField::setHtml(std::string_view html) {
    if (html == html_) return;
    const std::string replacement(html);  // `html` may be a view of html_.
    html_.clear();
    pieces_.clear();
    layout_->clear();
    images_.clear();
    // Drops the tap connection that noteRun made. has_links_ is reset with it, or the links of the
    // new text would not be connected.
    content_.cancelAll();
    has_links_ = false;
    scroll_ = 0;
    appendHtml(replacement);
}

void TextField::appendHtml(std::string_view html) {
    const std::vector<Paragraph>& paragraphs = layout_->paragraphs();
    const std::size_t runs_before = paragraphs.empty() ? 0 : paragraphs.back().runs.size();
    const auto content_of = [&](std::size_t index) {
        const std::vector<TextRun>& runs = paragraphs[index].runs;
        return runs.size() + (runs.empty() ? 0 : runs.back().text.size());
    };
    const std::size_t last_before = paragraphs.empty() ? 0 : content_of(paragraphs.size() - 1);
    const TextLayout::Appended appended = layout_->append(html);
    // Notes just the new runs: in the first changed paragraph those after the ones it had, in
    // later paragraphs all. If it had two runs and now has three, the third is noted.
    for (std::size_t i = appended.first_changed, known_runs = runs_before; i < paragraphs.size(); ++i, known_runs = 0) {
        for (std::size_t run = known_runs; run < paragraphs[i].runs.size(); ++run) noteRun(paragraphs[i].runs[run]);
    }
    // Keeps just the part that the layout read, so that html_ and the byte counts in pieces_ go on
    // matching the text.
    html_ += html.substr(0, appended.bytes_read);
    if (most_paragraphs_ > 0) {
        // A piece that goes on in the line of the one before is dropped with it.
        const bool goes_on = runs_before > 0 && content_of(appended.first_changed) > last_before;
        if (goes_on && !pieces_.empty()) {
            pieces_.back().end_paragraph = endParagraph();
            pieces_.back().html_bytes += appended.bytes_read;
        } else {
            pieces_.push_back({endParagraph(), appended.bytes_read});
        }
        dropOldPieces();
    }
    invalidate();
}

void TextField::keepNewestParagraphs(std::size_t most) {
    // The text so far becomes one piece, which can only go as a whole. Nothing is dropped before
    // the next append, and 0 turns dropping off.
    most_paragraphs_ = most;
    pieces_ = {{endParagraph(), html_.size()}};
}

std::size_t TextField::endParagraph() const {
    const std::vector<Paragraph>& paragraphs = layout_->paragraphs();
    return paragraphs.size() - (!paragraphs.empty() && paragraphs.back().runs.empty() ? 1 : 0);
}

// A few more than the most are let in first, so that the text is not cut at every piece.
void TextField::dropOldPieces() {
    const std::size_t count = layout_->paragraphs().size();
    // With a most of 10 and one paragraph per piece, nothing goes until there are 16. Then the
    // first six pieces go and 10 paragraphs remain. The loop keeps the last piece, however long it
    // is.
    if (count <= most_paragraphs_ + most_paragraphs_ / 2) return;
    std::size_t gone = 0;  // Pieces.
    std::size_t dropped_bytes = 0;
    while (gone + 1 < pieces_.size() && count - pieces_[gone].end_paragraph >= most_paragraphs_) {
        dropped_bytes += pieces_[gone++].html_bytes;
    }
    if (gone == 0) return;
    const std::size_t dropped = pieces_[gone - 1].end_paragraph;
    pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(gone));
    html_.erase(0, dropped_bytes);
    for (Piece& piece : pieces_) piece.end_paragraph -= dropped;
    // Moves the scroll position by the height removed, so that the lines in view stay put. An
    // infinite position, set by scrollToEnd, stays infinite.
    scroll_ = std::max(scroll_ - layout_->dropFirst(dropped), 0.0);
}

void TextField::noteRun(const TextRun& run) {
    // Only a field with links listens, since a label must leave its taps to the button that it lies on.
    if (!run.style.link.empty() && !std::exchange(has_links_, true)) {
        tapped.connect(content_, [this](Point pointer) { followLinkAt(pointer); });
    }
    if (run.image) loadImage(*run.image);
}

void TextField::loadImage(const InlineImage& image) {
    const auto known =
        std::ranges::find_if(images_, [&](const Embedded& one) { return one.id == image.id && one.url == image.url; });
    // A known picture becomes the newest without another request. Splicing moves the list node
    // itself, so a reference held by a running load stays valid.
    if (known != images_.end()) return images_.splice(images_.end(), images_, known);
    if (images_.size() == kMostImages) images_.pop_front();
    Embedded& added = images_.emplace_back();
    added.id = image.id;
    added.url = image.url;
    added.size = image.size;
    // Asked for after this event, so that only the last few of a flood of pictures are fetched.
    stage().clock.post(added, [this] { fetchImages(); });
}

// The newest first, while the stage's texts may fetch more.
void TextField::fetchImages() {
    for (auto image = images_.rbegin(); image != images_.rend(); ++image) {
        if (std::exchange(image->asked, true)) continue;
        if (!stage().picture_turns.take(stage().clock.now())) {
            image->asked = false;
            return;
        }
        Embedded& asked = *image;
        // The entry is both the owner of the load and the place for its result, so images_ must be
        // a container whose elements keep their address while others come and go.
        loadPicture(stage(), asked.url, asked.size, asked, [this, &asked](auto bitmap) {
            asked.bitmap = std::move(bitmap);
            invalidate();
        });
    }
}

void TextField::unloadImage(std::string_view id) {
    images_.remove_if([&](const Embedded& image) { return image.id == id; });
    invalidate();
}

std::string TextField::text() const {
    return plainTextOf(layout_->paragraphs());
}
const std::string& TextField::html() const {
    return html_;
}
const TextStyle& TextField::style() const {
    return layout_->style();
}
Size TextField::textSize() const {
    return layout_->size();
}
int TextField::lineCount() const {
    return layout_->lineCount();
}
bool TextField::overflows() const {
    return layout_->isCut() || scrollRange() > 0;
}

void TextField::setStyle(const TextStyle& style) {
    if (style == layout_->style()) return;
    layout_->restyle(layout_->box(), style);
    invalidate();
}

void TextField::setRect(Rect rect) {
    setPosition(rect.topLeft());
    if (rect.size() == layout_->box()) return;
    layout_->resize(rect.size());
    invalidate();
}

void TextField::scrollToEnd() {
    // Infinity needs no measuring and keeps the view at the end while text is appended, until
    // scrollBy puts a real position in its place.
    scroll_ = std::numeric_limits<double>::infinity();
    invalidate();
}

double TextField::scrollRange() const {
    return style().flow == TextFlow::kLine ? 0 : std::max(textSize().height - layout_->box().height, 0.0);
}

double TextField::textY() const {
    const double range = scrollRange();
    // With a range of 150 and an infinite scroll_ this gives -150. Text that fits is centred
    // unless it flows as paragraphs: 20 high in a box of 40, it starts at 10.
    if (range > 0) return -std::min(scroll_, range);
    return style().flow == TextFlow::kParagraphs ? 0 : (layout_->box().height - textSize().height) / 2;
}

void TextField::scrollBy(double distance) {
    const double range = scrollRange();
    // The old position is limited first, or an infinite one would swallow the distance. With a
    // range of 150, infinity and -20 give 130.
    scroll_ = std::clamp(std::min(scroll_, range) + distance, 0.0, range);
    if (range > 0) invalidate();
}

void TextField::beginDrag(Point pointer) {
    dragging_.cancelAll();
    if (scrollRange() <= 0) return;
    Input& input = stage().input;
    input.pointer_released.connect(dragging_, [this] { dragging_.cancelAll(); });
    // Until the threshold is reached, `last` stays where the press was, so the first scroll covers
    // the whole way. Moving up from 50 to 40 then scrolls by 10 towards the end.
    input.pointer_moved.connect(dragging_, [this, last = fromScene(pointer).y, begun = false](Point moved) mutable {
        const double y = fromScene(moved).y;
        if (!begun && std::abs(y - last) < kDragThreshold) return;
        begun = true;
        stage().input.cancelTap();
        scrollBy(std::exchange(last, y) - y);
    });
}

void TextField::visitLinksAndImages(const RunVisitor& visitor) const {
    const double y = textY();
    // The layout counts from the top of the text, so the visible part begins at -y there. Adding y
    // turns its boxes back into field coordinates.
    layout_->visit(-y, layout_->box().height - y, [&](const Paragraph& paragraph, const ShapedText& shaped, Point at) {
        for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
            const TextRun& run = paragraph.runs[i];
            if (run.style.link.empty() && !run.image) continue;
            for (const Rect& box : shaped.boxesOf(i)) visitor(run, box.moved({at.x, at.y + y}));
        }
    });
}

std::optional<Point> TextField::linkPosition(std::string_view label) const {
    std::optional<Point> found;
    std::string link;
    std::string link_text;  // A link's letters may each be a run of their own.
    visitLinksAndImages([&](const TextRun& run, const Rect& box) {
        // The exchange hands back the previous link, so the text starts afresh at a different one.
        // "G" and "o" of the same link join to "Go", and the box of "o" is then the one found.
        if (std::exchange(link, run.style.link) != link) link_text.clear();
        link_text += run.text;
        const bool matches = !link.empty() && contains(link_text, label) && contentBounds().contains(box.centre());
        if (!found && matches) found = toScene(box.centre());
    });
    return found;
}

void TextField::followLinkAt(Point pointer) {
    std::string link;
    visitLinksAndImages([&, local = fromScene(pointer)](const TextRun& run, const Rect& box) {
        // Only notes the link, since acting here would let a listener change the text during the
        // walk over it. Where boxes overlap, the last one wins.
        if (box.contains(local)) link = run.style.link;
    });
    if (link.starts_with(kEventScheme)) {
        link_tapped.emit(link.substr(kEventScheme.size()));
    } else if (isWebUrl(link)) {
        stage().device.desktop.openUrl(link);
    }
}

Rect TextField::contentBounds() const {
    const Size box = layout_->box();
    return html_.empty() && style().flow != TextFlow::kParagraphs ? Rect{} : Rect{0, 0, box.width, box.height};
}

void TextField::paint(Painter& painter) const {
    painter.push({});
    painter.clip(contentBounds());
    const double y = textY();
    layout_->visit(-y, layout_->box().height - y, [&](const Paragraph&, const ShapedText& shaped, Point at) {
        painter.drawText({at.x, at.y + y}, shaped);
    });
    if (!images_.empty()) paintImages(painter);
    if (scrollRange() > 0) paintPositionMark(painter);
    painter.pop();
}

void TextField::paintImages(Painter& painter) const {
    visitLinksAndImages([&](const TextRun& run, const Rect& box) {
        if (!run.image) return;
        const auto image = std::ranges::find_if(images_, [&](const Embedded& one) {
            return one.bitmap && one.id == run.image->id && one.url == run.image->url;
        });
        if (image != images_.end()) painter.drawBitmap(Rect::centred(run.image->size, box.centre()), *image->bitmap);
    });
}

void TextField::paintPositionMark(Painter& painter) const {
    const Size box = layout_->box();
    // Divides by the range, so it may run only when there is one. In a box 118 high the mark can
    // travel 100, and halfway through the text it is at 50.
    const double y = -textY() / scrollRange() * (box.height - kMarkSize.height);
    painter.drawBox({box.width - kMarkSize.width, y, kMarkSize.width, kMarkSize.height},
                    {style().color.faded(0.45), kMarkSize.width / 2});
}

}  // namespace quorvale::platform
