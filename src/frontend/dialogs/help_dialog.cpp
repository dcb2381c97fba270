#include "framework/runtime/format_text.h"
#include "frontend/common/drop_down_dialog.h"

namespace mahjong {
namespace {

/// A tab, whose tag followed by a number names each label of its page.
struct Page {
    const char* tag;
    int labelCount;
};

constexpr Page kPages[] = {{"gamehelp", 8}, {"question", 14}};

}  // namespace

/// The rules, and questions with their answers, on two tabs.
class HelpDialog final : public Mahjong::DropDownDialog {
public:
    using DropDownDialog::show;

    void show(const Handler& handler) override {
        DropDownDialog::show(handler);
        showPage(kPages[0]);
    }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        for (const Page& page : kPages) {
            if (tag == page.tag) showPage(page);
        }
        DropDownDialog::onButtonPressed(tag, button);
    }

private:
    std::vector<std::string> lateButtons() const override { return {Quillmere::kDelayCloseTag, "tickling"}; }

    void showPage(const Page& chosen) {
        Layer* texts = subLayerByName("helpDialogLayer");
        for (const Page& page : kPages) {
            setButtonEnabled(page.tag, &page != &chosen);
            for (int number = 1; texts && number <= page.labelCount; ++number) {
                texts->setObjectVisible(Quillmere::formatText("%1%%2%", page.tag, number), &page == &chosen);
            }
        }
    }
};

REGISTER_CLASS(HelpDialog);

}  // namespace mahjong
