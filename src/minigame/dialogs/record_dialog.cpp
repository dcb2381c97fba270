/*
 * Asks for the latest prizes each time the dialog opens and lists them in rows. show() starts the
 * opening and posts the request; the answer comes back as a notification that rebuilds the list.
 * The two may finish in either order: rows can be added while the list is hidden, and
 * showButtons() reveals it when the box stands still.
 */
#include "engine/label.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/format_text.h"
#include "framework/widgets/row_list.h"
#include "minigame/dialogs/box_dialog.h"
#include "minigame/stage/zarlo_keys.h"
#include "table/tiles/observing.h"

namespace Mahjong {
namespace {

constexpr int kFirstPage = 1;
constexpr int kPageSize = 10;

constexpr char kDefaultRowFormat[] = "%1% date %2% gain %3%";
constexpr char kDefaultFontName[] = "Helvecita";
constexpr float kDefaultFontSize = 12;
constexpr engine::Color kDefaultFontColor{255, 233, 0};
constexpr ListControl::LayoutParam kRowLayout{
    .horizontalRule = ListControl::HorizontalRule::RightOfPrevious, .spacing = 30, .floating = true};

/// The player's latest prizes, as the server lists them.
class ZarloCoinsGameRecordDialog : public Observing<ZarloBoxDialog> {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        // The base finds the box that addPicture() needs, so it goes first.
        if (!Observing::initWithConfiguration(configuration)) return false;
        addPicture("zarloCoinsGameRecord/record_title", "titlePosition");
        observe(NotificationType_ZarloEntityAwardHistory, &ZarloCoinsGameRecordDialog::onZarloEntityAwardHistory);
        recordList_ = objectByName<ListControl::RowList>("recordList");
        // Without the list the dialog fails to initialise, so the other methods use the pointer
        // directly.
        return recordList_ != nullptr;
    }

    using Observing::show;
    void show(const Handler& handler) override {
        Observing::show(handler);
        // Rows of an earlier opening stay in the list until the new answer comes, and would
        // otherwise show while the box zooms.
        recordList_->setVisible(false);
        postGameRequest(RequestType_ZarloEntityAwardHistory,
                        {zarloKey::kPageNum(kFirstPage), zarloKey::kPageSize(kPageSize)});
    }

    void close() override {
        Observing::close();
        recordList_->setVisible(false);
    }

private:
    void showButtons() override {
        Observing::showButtons();
        recordList_->setVisible(true);
    }

    void onZarloEntityAwardHistory(const Parameters& parameters, const Completion& completion) {
        // The answer to an earlier opening that was closed at once may come after this opening was made, and its
        // rows and then this answer's would list every prize twice.
        recordList_->clear();
        // An answer without a history leaves the list empty.
        if (const auto history = zarloKey::kAwardRecords.in(parameters)) {
            for (std::size_t row = 0; row < history->records.size(); ++row) addRow(row, history->records[row]);
        }
        // Stands outside the condition, so the completion is passed on even when there was no
        // history.
        Quillmere::callFunctionAsync(completion);
    }

    void addRow(std::size_t position, const stEntityAwardRecordItem& record) {
        // Positions count from 0, so by the default format a first prize of 5 on date D reads "0
        // date D gain 5".
        const auto label =
            engine::make<engine::Label>(Quillmere::formatText(constants().text("listItemTextFormat", kDefaultRowFormat),
                                                              position, record.date, record.amount),
                                        constants().get("listItemFontSize", kDefaultFontSize));
        label->setFontName(constants().text("listItemFontName", kDefaultFontName));
        label->setColor(constants().color("listItemFontColor", kDefaultFontColor));
        const auto row = ListControl::RowListItem::itemWithColor(constants().color("listItemColor", engine::kBlack));
        row->drawBottomLine = false;
        row->addChild(label, kRowLayout);
        recordList_->addChild(row, true);
    }

    ListControl::RowList* recordList_ = nullptr;
};

}  // namespace

// The class sits in an unnamed namespace, so code elsewhere cannot name it and depends on this
// registration.
REGISTER_CLASS(ZarloCoinsGameRecordDialog);

}  // namespace Mahjong
