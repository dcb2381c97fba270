#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "framework/config/config_tree.h"
#include "game/controller/parameters.h"
#include "game/model/types.h"

namespace Mahjong {

/// Where a tile is and how it lies, which decides its body and the form of its face.
enum class TileObjectStatus {
    NotShown,
    Wall,
    Discard,
    TingDiscard,
    LocalHand,
    OpponentHand,
    LocalMeldCrosswise,
    LocalMeld,
    LocalMeldCrosswiseFaceDown,
    LocalMeldFaceDown,
    OpponentMeldCrosswise,
    OpponentMeld,
    OpponentMeldCrosswiseFaceDown,
    OpponentMeldFaceDown,
    LocalHandLaidOpen,
    OpponentHandLaidOpen,
    OpponentHandShown,
};

enum class TileHilightType { Normal, Blue, Black };

class TileObject;
using TileObjectPtr = std::shared_ptr<TileObject>;
using TileObjects = std::vector<TileObjectPtr>;

/// The frame of a tile's face at full size; empty for a tile that is hidden or belongs to no set.
std::string faceFrameName(const TilePtr& tile);

/// The object that shows this very tile, or null.
TileObjectPtr objectShowing(const TileObjects& objects, const TilePtr& tile);

/// One tile on the table: a body (the cover) with a face laid on it. Its sprites leave the table with it.
class TileObject {
public:
    /// A tile that is not shown yet. Null without a layer.
    static TileObjectPtr tileObjectWithPosition(engine::Point position, engine::Node* layer);
    /// Reads the anchor of all covers and the places of the faces on them.
    static void setTileCoverOffsets(const Quillmere::ConfigTree& compose);

    TileObject(engine::Point position, engine::Node& layer);
    TileObject(const TileObject&) = delete;
    TileObject& operator=(const TileObject&) = delete;
    ~TileObject();

    TileObjectStatus status() const { return status_; }
    void setStatus(TileObjectStatus status);
    const TilePtr& tileInfo() const { return tileInfo_; }
    void setTileInfo(TilePtr tile);
    /// A disabled tile is dimmed, provided that it is known.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    TileHilightType hilightType() const { return hilightType_; }
    void setHilightType(TileHilightType type);

    void setOpacity(std::uint8_t opacity);
    void setZOrder(int zOrder) { cover_->setZOrder(zOrder); }
    bool visible() const { return cover_->isVisible(); }
    void setVisible(bool visible);
    /// Scales the body as it now is to that size.
    void setSize(engine::Size size);
    const engine::Sprite& cover() const { return *cover_; }
    const engine::Sprite& face() const { return *face_; }

    void bringUp();
    void putDown() { cover_->setPosition(basePosition_); }
    bool didHit(engine::Point point, engine::Point offset = {}) const;
    void runAction(const engine::ActionRef& action) { cover_->runAction(action); }

    /// Comes down from `height` above its place while fading in.
    void dropIn(float height, float seconds);
    /// Arrives. `done` runs after `delay`, or with none just before the tile has landed.
    void takeIn(Completion done, float delay = 0);
    /// Rises and fades for good. The sprites see that through even if this object is released first.
    void dismiss(Completion done);

    /// Marks the tile as the newest discard.
    void playFlushAnimation();
    void stopFlushAnimation();
    bool isFlashing() const { return marker_->isVisible(); }
    /// The burst of the tile that won the round.
    void playBreakAnimation(Completion done);

private:
    void reComposeTile();
    void applyOpacity();
    void showCrack();
    void playBurst(Completion done);

    engine::Ref<engine::Sprite> cover_;
    engine::Ref<engine::Sprite> face_;
    engine::Ref<engine::Sprite> crack_;
    engine::Ref<engine::Sprite> marker_;
    TilePtr tileInfo_;
    engine::Point basePosition_;
    TileObjectStatus status_ = TileObjectStatus::NotShown;
    TileHilightType hilightType_ = TileHilightType::Normal;
    std::uint8_t opacity_ = engine::kOpaque;
    bool enabled_ = true;
    bool dimmed_ = false;
    bool dismissed_ = false;
};

}  // namespace Mahjong
