#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

/// One explosion of sparks from the node's position. It removes itself when the last spark has faded.
class ParticleBurst : public Node {
public:
    struct Style {
        /// Design points a second; each spark differs by up to the variance either way.
        float speed = 70;
        float speedVariance = 40;
        Color color = kWhite;
    };

    /// The same seed gives the same sparks. Without a texture nothing is drawn.
    ParticleBurst(Ref<Texture> spark, Style style, unsigned seed = 1);

protected:
    void update(float elapsed) override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Spark {
        Point velocity;
        float life;
        float size;
        Color color;
    };

    Ref<Texture> texture_;
    std::vector<Spark> sparks_;
    float age_ = 0;
};

}  // namespace engine
