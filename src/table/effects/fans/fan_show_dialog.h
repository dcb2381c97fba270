#pragma once

#include <array>
#include <functional>

#include "table/effects/common/sliding_dialog.h"
#include "table/effects/fans/fan_show_layer.h"

namespace Mahjong {

/// The fan reference. Its pages belong to the scene, which builds each when it is first asked for and keeps it.
class FanShowDialog : public SlidingDialog {
public:
    /// Null for a page that has not been built.
    using Pages = std::array<engine::Ref<FanShowLayer>, kFanPageCount>;
    /// Builds a page and hands it to `setFanList`.
    using PageLoader = std::function<void(int index)>;

    FanShowDialog();

    void setFanList(const Pages& pages);
    /// Ignores a null page and an index out of range.
    void setFanList(FanShowLayer* page, int index);
    /// The loader is called a frame after the page was wanted, unless the dialog has gone by then.
    void setPageLoader(PageLoader loader) { pageLoader_ = std::move(loader); }
    void setCurrentFanIndex(int index);

    using SlidingDialog::show;
    void show(const Handler& handler) override;
    void close() override;
    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button = nullptr) override;

private:
    static constexpr int kNoPage = -1;

    Pages pages_;
    PageLoader pageLoader_;
    int currentPage_ = kNoPage;
};

}  // namespace Mahjong
