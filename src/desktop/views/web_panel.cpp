#include "desktop/views/web_panel.h"

#include <ranges>

#include "desktop/services/page_text.h"
#include "engine/files.h"
#include "framework/bridge/shell_views.h"
#include "kit/text/string_buffer.h"
#include "shell/web_address.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Color kPaper{251, 244, 224};
constexpr Color kHeadingColor{156, 31, 26};
constexpr float kHeadingSize = 20;
constexpr float kBodySize = 16;
constexpr float kMargin = 16;
constexpr float kParagraphGap = 8;
constexpr float kButtonRoom = 70;

/// The paragraphs one below the other.
Ref<Node> column(const std::vector<Paragraph>& paragraphs, float width, Align align) {
    const auto column = make<Node>();
    float height = kParagraphGap;
    // Positions count upwards from the bottom, so the last paragraph is placed first. With heights
    // 20 and then 40, the second stands at 8, the first at 56, and the column is 84 high.
    for (const Paragraph& paragraph : paragraphs | std::views::reverse) {
        const auto label =
            make<Label>(paragraph.text, paragraph.isHeading ? kHeadingSize : kBodySize, Size{width, 0}, align);
        label->setColor(paragraph.isHeading ? kHeadingColor : kBrown);
        label->setAnchorPoint({});
        label->setPositionY(height);
        column->addChild(label);
        height += label->contentSize().height + kParagraphGap;
    }
    column->setContentSize({width, height});
    return column;
}

Ref<Node> contentOf(const std::string& address, float width) {
    if (Quillmere::isBundledPageAddress(address)) {
        // A page file that cannot be read counts as empty text.
        return column(paragraphsOfPage(files::read(shell::kBundledPage).value_or("")), width, Align::Left);
    }
    if (!shell::isHttpAddress(address)) return column({{xyr::localized("shell_noPage")}}, width, Align::Center);
    return column({{xyr::localized("shell_webPage"), true}, {address}}, width, Align::Center);
}

}  // namespace

WebPanel::WebPanel(Rect area, std::function<void(const std::string&)> openInBrowser)
    : View(Depth::WebPanel), paper_(make<ColorLayer>(withOpacity(kPaper, kOpaque))) {
    setName("webPanel");
    addChild(paper_);
    // The handler reads address_ when pressed, so it opens the page loaded last, and load() need
    // not touch the button's callback.
    openButton_ = addButton("shellOpenInBrowser", "shell/button_jade", xyr::localized("shell_openInBrowser"), {},
                            [this, openInBrowser = std::move(openInBrowser)] { openInBrowser(address_); });
    // Comes last because it needs the paper and the button, and it creates the first page_, which
    // the touch and wheel handlers use unchecked.
    setArea(area);
}

void WebPanel::setArea(Rect area) {
    area_ = area;
    paper_->setPosition(area.origin);
    paper_->setContentSize(area.size);
    openButton_->setPosition(area.midX(), area.minY() + kButtonRoom / 2 + kParagraphGap);
    // The text must wrap anew for the new width. load() here assigns address_ to itself, which
    // leaves it unchanged.
    load(address_);
}

void WebPanel::load(const std::string& address) {
    address_ = address;
    openButton_->setVisible(shell::isHttpAddress(address));
    // Without a button the page takes the whole area; with one, an area 400 high leaves the page
    // 330, starting 70 up.
    const float foot = openButton_->isVisible() ? kButtonRoom : 0;
    removeChild(page_);
    page_ = make<ScrollArea>(Rect{area_.origin + Point{0, foot}, {area_.size.width, area_.size.height - foot}},
                             contentOf(address, area_.size.width - 2 * kMargin), kBrown);
    addChild(page_);
}

bool WebPanel::onTouchBegan(const Touch& touch) {
    return isVisible() && area_.contains(touch.location);
}

bool WebPanel::onWheel(int notches) {
    // Unlike a touch, the wheel is taken wherever the pointer is, as long as the panel is visible.
    if (isVisible()) page_->turnWheel(notches);
    return isVisible();
}

}  // namespace desktop
