#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/text/text_style.h"

namespace quorvale::platform {

class TextLayout;
struct InlineImage;
struct TextRun;

// Plain or HTML text in a rectangle, whose top-left corner is the node's position. Nothing is drawn outside it.
// Text that doesn't fit scrolls by wheel and by dragging.
class TextField : public Node {
public:
    TextField(Stage& stage, Rect rect, const TextStyle& style, std::string_view plain_text = "");
    ~TextField() override;

    void setText(std::string_view plain_text);
    void setHtml(std::string_view html);
    // Goes on where the text ends, without a separator. Costs the same however long the text is.
    void appendHtml(std::string_view html);
    // From now on the oldest appended pieces go, each whole, once the text has many more paragraphs than this.
    void keepNewestParagraphs(std::size_t most);

    // What is shown, with "\n" between paragraphs.
    std::string text() const;
    // What was set and appended; plain text comes back escaped.
    const std::string& html() const;

    const TextStyle& style() const;
    void setStyle(const TextStyle& style);
    void setRect(Rect rect);

    // Of the whole text as it is laid out.
    Size textSize() const;
    int lineCount() const;
    // Whether some of the text is cut off or lies outside the rectangle.
    bool overflows() const;
    void scrollToEnd();

    // Unloads the embedded picture that has this id, if there is one.
    void unloadImage(std::string_view id);
    // The middle of the first visible link whose text contains `label`, in the scene.
    std::optional<Point> linkPosition(std::string_view label) const;

    // A link to "event:<text>" was tapped. An http(s) link opens in the browser instead; any other does nothing.
    Signal<const std::string&> link_tapped;

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) const override;

private:
    struct Embedded : Owner {
        std::string id;
        std::string url;
        Size size;
        bool asked = false;
        std::shared_ptr<const Bitmap> bitmap;
    };
    using RunVisitor = std::function<void(const TextRun&, const Rect& box)>;
    struct Piece {
        std::size_t end_paragraph;  // Past its last; an empty paragraph at the end is the next piece's.
        std::size_t html_bytes;
    };

    void noteRun(const TextRun& run);
    std::size_t endParagraph() const;
    void dropOldPieces();
    void loadImage(const InlineImage& image);
    void fetchImages();
    double scrollRange() const;
    // Of the text's top, in the field.
    double textY() const;
    void scrollBy(double distance);
    void beginDrag(Point pointer);
    void visitLinksAndImages(const RunVisitor& visitor) const;
    void followLinkAt(Point pointer);
    void paintImages(Painter& painter) const;
    void paintPositionMark(Painter& painter) const;

    std::unique_ptr<TextLayout> layout_;
    std::string html_;
    std::size_t most_paragraphs_ = 0;  // None: all are kept.
    std::vector<Piece> pieces_;        // Those appended, while only the newest are kept.
    double scroll_ = 0;                // May lie beyond the range, which is not known before the text is measured.
    bool has_links_ = false;
    std::list<Embedded> images_;  // The newest few, oldest first.
    Owner content_;               // Of what the current text has set going.
    Owner dragging_;
};

}  // namespace quorvale::platform
