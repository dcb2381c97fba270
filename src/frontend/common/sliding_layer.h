#pragma once

#include "framework/ui/layer.h"
#include "frontend/common/motion.h"

namespace Mahjong {

/// A panel that slides off the screen to hide, and back to its configured place to show. `Base` is a layer.
template <class Base>
class Sliding : public Base {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        home_ = configuration.point("properties.position");
        return Base::initWithConfiguration(configuration);
    }

    void show() override { slideIn(this, home_, slideTime()); }

    void hide() override {
        if (this->isRunning()) return slideOut(this, awayFrom(home_), slideTime());
        this->setVisible(false);
        this->setPosition(awayFrom(home_));
    }

protected:
    /// Where the panel hides.
    virtual engine::Point awayFrom(engine::Point home) const = 0;
    virtual float slideTime() const { return kSlideTime; }

private:
    engine::Point home_;
};

}  // namespace Mahjong
