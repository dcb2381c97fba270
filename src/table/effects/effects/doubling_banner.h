#pragma once

#include <vector>

#include "framework/ui/frame_animation.h"
#include "framework/ui/layer.h"

namespace Mahjong {

/// The band across the table on which the two halves of the word for doubling meet.
class DoublingBanner {
public:
    /// Takes its sprites from the layer, which must outlive it. False if one is missing.
    bool bind(const Quillmere::Layer& layer);

    /// `count` is how often the player has doubled in this round.
    void play(int count, const Quillmere::Completion& completion);
    /// Hides the words and the count. A banner under way plays on unseen, and its band goes when it ends.
    void hideWords();
    void stop();

private:
    struct Word {
        engine::Sprite* sprite = nullptr;
        engine::Point home;
    };

    std::vector<engine::Sprite*> sprites() const { return {left_.sprite, right_.sprite, glow_, blur_, count_}; }
    void rewind();

    Word left_;
    Word right_;
    engine::Sprite* glow_ = nullptr;
    engine::Sprite* blur_ = nullptr;
    engine::Sprite* count_ = nullptr;
    engine::Sprite* background_ = nullptr;
    std::vector<Quillmere::IFrameAnimation*> countAnimations_;
    Quillmere::Lifetime playing_;
};

}  // namespace Mahjong
