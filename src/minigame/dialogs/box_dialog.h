#pragma once

#include <string>

#include "engine/sprite.h"
#include "framework/ui/dialog.h"

namespace Mahjong {

/// A dialog of the mini-game. Its pictures sit on the sprite "bgBox", which zooms in and out; its buttons, which do
/// not, show only while the box stands still.
class ZarloBoxDialog : public Quillmere::Dialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;
    bool isDelayDialog() const override { return true; }
    float getDelayCloseTime() const override;

protected:
    /// Puts a picture on the box, at the place that a constant names.
    engine::Sprite* addPicture(const std::string& frameName, const std::string& positionKey);

    /// Each gives the box's movement; the first also sets it up for that.
    virtual engine::ActionRef zoomIn(engine::Node& box) const;
    virtual engine::ActionRef zoomOut() const;
    /// The box has opened. An override calls its base, which shows the close button.
    virtual void showButtons();

private:
    void hideButtons();

    engine::Node* box_ = nullptr;
};

}  // namespace Mahjong
