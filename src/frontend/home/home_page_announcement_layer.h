#pragma once

#include <string>
#include <string_view>

#include "frontend/home/home_page_main_layer.h"

namespace Mahjong {

/// Turns \" \' \\ \n \r and \t into the characters that they stand for; any other backslash stays.
std::string resolveEscapes(std::string_view text);

/// The platform's bulletin, shown over the home page until the player touches something else.
class HomePageAnnouncementOutsideLayer final : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void show() override;
    void hide() override;
    /// Folds the pop-up away at once, for when something else needs the screen.
    void hide2();

    /// An empty text keeps the last one, even that of an earlier home page.
    void setAnnoucementContent(const std::string& title, const std::string& content);
    void setMainLayer(HomePageMainLayer* layer) { mainLayer_ = layer; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void hideAfter(float seconds);

    engine::Node* back_ = nullptr;
    HomePageMainLayer* mainLayer_ = nullptr;
    engine::Point shownPosition_;
};

}  // namespace Mahjong
