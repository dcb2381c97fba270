/*
 * Draws one tile as a cover sprite with the face, a crack and a marker as its children, and runs
 * the tile's animations. Changes of status, tile or enabled state are stored and then go through
 * reComposeTile, which derives the frames, the face's place and the dimming from them together.
 * setTileCoverOffsets belongs before the first tile, because the constructor reads the shared
 * anchor point. Animations that take a completion pass it to the end of a sequence or to a counter
 * of finished parts.
 */
#include "table/tiles/tile_object.h"

#include <algorithm>
#include <array>

#include "engine/actions.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/batch_operation.h"
#include "framework/ui/actions.h"
#include "framework/ui/frame_animation.h"
#include "framework/ui/object_loaders.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Status = TileObjectStatus;

constexpr char kFrameFolder[] = "tiles/tile/";
constexpr char kLockedHandCover[] = "poker_ownsp_2";
constexpr char kEffectsFile[] = "gamePlay/tiles";

struct Look {
    const char* cover;
    /// Null where the face cannot be seen.
    const char* faceSuffix = nullptr;
    /// Into the configured "coverOffset" list.
    std::size_t faceOffset = 0;
};

// By status.
constexpr Look kLooks[] = {
    {"majiangpai01"},       {"majiangpai01"},     {"owndp_l", "60%", 0},         {"ownhpl_l", "_lying2", 1},
    {"poker_ownsp", "", 2}, {"majiangpai03"},     {"poker_ownhpl", "_lying", 3}, {"poker_owndp", "90%", 4},
    {"poker_ownhpa"},       {"poker_owndp_back"}, {"ownhpl_l", "_lying2", 5},    {"owndp_l", "60%", 6},
    {"ownhpa_l"},           {"majiangpai01"},     {"poker_ownsp_3", "", 7},      {"owndp_l", "60%", 8},
    {"ownsp_l", "60%", 9},
};
// The table is indexed by status, so a new status needs its row at the same place, and
// OpponentHandShown has to remain the last one for this count to hold.
static_assert(std::size(kLooks) == static_cast<std::size_t>(Status::OpponentHandShown) + 1);

constexpr const char* kCharacterFaces[] = {"yiwan",  "erwan", "sanwan", "siwan", "wuwan",
                                           "liuwan", "qiwan", "bawan",  "jiuwan"};
constexpr const char* kWindFaces[] = {"dong", "nan", "xi", "bei"};
constexpr const char* kDragonFaces[] = {"zhong", "fa", "bai"};

// By highlight type.
constexpr engine::Color kTints[] = {engine::kWhite, {2, 148, 210}, engine::kBlack};

constexpr std::uint8_t kDimmed = 128;
constexpr float kRaise = 10;
constexpr float kTravel = 50;
constexpr float kTravelSeconds = 0.12f;
constexpr float kArrivalSeconds = 0.1f;
constexpr engine::Point kStandingMarkerPlace{0, 2};
constexpr engine::Point kBurstAnchor{0.5f, 0.2f};
constexpr float kBreakPauseSeconds = 1;
constexpr int kDoublesThatBreak = 3;

// Read when a tile is constructed; tiles that exist already keep the anchor they were given.
engine::Point tileAnchorPoint;
std::vector<engine::Point> tileCoverOffsets;

engine::Ref<engine::Sprite> addPart(engine::Node& parent) {
    const auto part = engine::make<engine::Sprite>();
    part->setAnchorPoint({});
    part->setVisible(false);
    parent.addChild(part);
    return part;
}

// Callers test the result for null and go on without the animation.
engine::Ref<Quillmere::IFrameAnimation> effectAnimation(std::string_view path) {
    return engine::refCast<Quillmere::IFrameAnimation>(
        Quillmere::loadSpriteFromConfiguration(Quillmere::configFile(kEffectsFile).child(path)));
}

// The moves of 20, -30 and 10 add up to zero, so the tile ends where it began, after 0.25 seconds.
engine::ActionRef bounce() {
    return engine::sequence(engine::moveBy(0.08f, {0, 20}), engine::moveBy(0.11f, {0, -30}),
                            engine::moveBy(0.06f, {0, 10}));
}

}  // namespace

std::string faceFrameName(const TilePtr& tile) {
    // Besides hidden tiles, this keeps unknown values away from the index below, which starts at
    // 1: a Character of value 1 gives "tiles/tile/face/paimian_yiwan".
    if (!tile || !isKnownFace(tile->ID())) return {};
    const auto* faces = tile->type() == TileType::Character ? kCharacterFaces
                        : tile->type() == TileType::Wind    ? kWindFaces
                                                            : kDragonFaces;
    return std::string(kFrameFolder) + "face/paimian_" + faces[tile->value() - 1];
}

TileObjectPtr objectShowing(const TileObjects& objects, const TilePtr& tile) {
    if (!tile) return nullptr;
    const auto found = std::ranges::find_if(
        objects, [&](const TileObjectPtr& object) { return tile->isSameTile(object->tileInfo()); });
    return found == objects.end() ? nullptr : *found;
}

TileObjectPtr TileObject::tileObjectWithPosition(engine::Point position, engine::Node* layer) {
    return layer ? std::make_shared<TileObject>(position, *layer) : nullptr;
}

void TileObject::setTileCoverOffsets(const Quillmere::ConfigTree& compose) {
    tileAnchorPoint = compose.point("tileAnchorPoint");
    tileCoverOffsets = compose.points("coverOffset");
}

// cover_ has to exist before the other parts, which are created as its children and so move and
// scale with it.
TileObject::TileObject(engine::Point position, engine::Node& layer)
    : cover_(addPart(layer)), face_(addPart(*cover_)), crack_(addPart(*cover_)), marker_(addPart(*cover_)) {
    cover_->setAnchorPoint(tileAnchorPoint);
    cover_->setPosition(position);
    reComposeTile();
}

TileObject::~TileObject() {
    // A dismissed tile is still on its way out; its sprite removes itself when that animation
    // ends.
    if (!dismissed_) cover_->removeFromParent();
}

void TileObject::setStatus(TileObjectStatus status) {
    status_ = status;
    // Comes after the new status is stored, because setVisible tests it. A tile hidden earlier by
    // setVisible(false) is shown again by this.
    setVisible(true);
    reComposeTile();
}

void TileObject::setTileInfo(TilePtr tile) {
    tileInfo_ = std::move(tile);
    reComposeTile();
}

void TileObject::setEnabled(bool enabled) {
    enabled_ = enabled;
    reComposeTile();
}

void TileObject::setHilightType(TileHilightType type) {
    hilightType_ = type;
    const engine::Color tint = kTints[static_cast<std::size_t>(type)];
    // Cover and face are tinted separately, which leaves the crack and the marker in their own
    // colours.
    cover_->setColor(tint);
    face_->setColor(tint);
}

void TileObject::setOpacity(std::uint8_t opacity) {
    // The requested opacity is kept apart from the dimming, so it returns in full when the tile is
    // enabled again.
    opacity_ = opacity;
    applyOpacity();
}

void TileObject::setVisible(bool visible) {
    // A tile without a shown status stays hidden whatever is asked, which is why takeIn addresses
    // the cover directly.
    cover_->setVisible(visible && status_ != Status::NotShown);
}

void TileObject::setSize(engine::Size size) {
    const engine::Size body = cover_->contentSize();
    if (body.width <= 0 || body.height <= 0) return;
    // The scale is worked out from the unscaled body: 40 by 60 stretched to 80 by 90 gives 2 and
    // 1.5. It fits the present frame; reComposeTile does not adjust it when the body changes.
    cover_->setScaleX(size.width / body.width);
    cover_->setScaleY(size.height / body.height);
}

void TileObject::reComposeTile() {
    const Look& look = kLooks[static_cast<std::size_t>(status_)];
    const std::string face = faceFrameName(tileInfo_);
    // A disabled tile whose face is unknown is not dimmed.
    dimmed_ = !enabled_ && !face.empty();
    const bool locked = dimmed_ && status_ == Status::LocalHand;
    cover_->setFrame(std::string(kFrameFolder) + (locked ? kLockedHandCover : look.cover));

    // A null suffix means that no face is visible, whereas an empty one selects the face frame
    // without an ending.
    face_->setVisible(look.faceSuffix && !face.empty());
    if (face_->isVisible()) {
        face_->setFrame(face + look.faceSuffix);
        // Without a configured offset the face stays where it was.
        if (look.faceOffset < tileCoverOffsets.size()) face_->setPosition(tileCoverOffsets[look.faceOffset]);
    }
    applyOpacity();
}

void TileObject::applyOpacity() {
    // The lower value wins: a dimmed tile asked for 255 gets 128, but asked for 60 it gets 60, so
    // it can still fade in from zero.
    const std::uint8_t shown = dimmed_ ? std::min(opacity_, kDimmed) : opacity_;
    face_->setOpacity(shown);
    // A locked hand tile has a grey body of its own instead.
    cover_->setOpacity(status_ == Status::LocalHand ? opacity_ : shown);
}

void TileObject::bringUp() {
    // Expects a tile at rest, since its present position becomes the base position.
    basePosition_ = cover_->position();
    cover_->setPosition(basePosition_ + engine::Point{0, kRaise});
}

bool TileObject::didHit(engine::Point point, engine::Point offset) const {
    return cover_->boundingBox().contains(point - offset);
}

void TileObject::dropIn(float height, float seconds) {
    // Read before the tile is lifted, as the move has to end here.
    const engine::Point place = cover_->position();
    cover_->setPosition(place + engine::Point{0, height});
    setOpacity(0);
    // Fading through setOpacity carries face and cover along together and keeps a disabled tile's
    // dimming.
    const auto fadeIn = [this](engine::Node&, float progress) {
        setOpacity(static_cast<std::uint8_t>(progress * engine::kOpaque));
    };
    runAction(engine::spawn(engine::moveTo(seconds, place), engine::tween(seconds, fadeIn)));
}

void TileObject::takeIn(Completion done, float delay) {
    // A wall tile is never given a status: it arrives with the body it was made with.
    cover_->setVisible(true);
    dropIn(kTravel, kTravelSeconds);
    // The completion has its own timer. Without a positive delay it comes after 0.1 seconds,
    // slightly before the drop of 0.12 seconds has ended.
    runAction(engine::sequence(engine::delay(delay > 0 ? delay : kArrivalSeconds), engine::call(std::move(done))));
}

void TileObject::dismiss(Completion done) {
    // From here on the destructor leaves the cover alone, so the object may go before the
    // animation has finished.
    dismissed_ = true;
    cover_->stopAllActions();
    // The face has an opacity of its own and would not fade with the cover.
    face_->runAction(engine::fadeTo(kTravelSeconds, 0));
    const auto leave = engine::spawn(engine::moveBy(kTravelSeconds, {0, kTravel}), engine::fadeTo(kTravelSeconds, 0));
    // The completion is handed over before the sprite is removed, which comes last because it
    // takes the sprite off the stage.
    runAction(engine::sequence(leave, Quillmere::callNextFrame(std::move(done)), engine::removeSelf()));
}

void TileObject::playFlushAnimation() {
    const bool crosswise = status_ == Status::TingDiscard;
    const bool pulses = crosswise || status_ == Status::Discard;
    // Ends an earlier pulse, so that a repeated call does not run two at once.
    stopFlushAnimation();
    // A tile that has burst would keep the burst's anchor and size.
    marker_->setAnchorPoint({});
    marker_->setScale(1);
    marker_->setPosition(status_ == Status::Discard ? kStandingMarkerPlace : engine::Point{});
    marker_->setVisible(true);
    const auto mark = effectAnimation(crosswise ? "lastDropTileAnimation.heng" : "lastDropTileAnimation.shu");
    if (!mark) return;
    // Only a discard pulses; any other tile shows the mark at rest.
    marker_->setFrame(mark->frameAtIndex(0));
    if (pulses) marker_->runAction(engine::forever(mark->animateAction()));
}

void TileObject::stopFlushAnimation() {
    marker_->stopAllActions();
    marker_->setVisible(false);
}

void TileObject::playBreakAnimation(Completion done) {
    stopFlushAnimation();
    // Has to precede the burst: it may change the status and with it the body, whose width
    // playBurst uses to centre the marker.
    showCrack();
    // The completion waits for two parts, the bounce with its pause (0.25 + 1 seconds) and the
    // burst. A further part would need a higher count.
    const auto parts = std::make_shared<Quillmere::BatchOperation>(2, std::move(done));
    const Completion partDone = [parts] { parts->onSingleTargetFinish(); };
    runAction(engine::sequence(bounce(), engine::delay(kBreakPauseSeconds), engine::call(partDone)));
    playBurst(partDone);
}

// The status is tested first, so a discard cracks where it lies and keeps its status. A self-drawn
// winning tile is laid open on the winner's side; isSelfDrawn is false without a result or a
// winner, so both exist where the winner is read. In the remaining cases the crosswise crack is
// used.
void TileObject::showCrack() {
    const GameResultPtr result = lastResult();
    const char* frame = "mask/zhalie_heng";
    const char* offset = "breakMask.another.offset";
    if (status_ == Status::Discard) {
        frame = "mask/zhalie";
    } else if (isSelfDrawn(result) && result->winner->isLocalPlayer) {
        frame = "mask/zhalie_big";
        offset = "breakMask.self.offset";
        setStatus(Status::LocalHandLaidOpen);
    } else if (isSelfDrawn(result)) {
        frame = "mask/zhalie";
        setStatus(Status::OpponentHandLaidOpen);
    }
    crack_->setFrame(std::string(kFrameFolder) + frame);
    crack_->setPosition(Quillmere::configFile(kEffectsFile).point(offset));
    crack_->setVisible(true);
}

void TileObject::playBurst(Completion done) {
    const GameResultPtr result = lastResult();
    // A gameDouble of 3 already counts as a break; 2, or no result at all, does not.
    const bool breaks = result && result->gameDouble >= kDoublesThatBreak;
    // Takes away the frame left by the discard mark before the marker is reused for the burst.
    marker_->setFrame(engine::Ref<engine::SpriteFrame>());
    marker_->setAnchorPoint(kBurstAnchor);
    marker_->setPosition(cover_->contentSize().width / 2, 0);
    marker_->setScale(Quillmere::configFile(kEffectsFile).get("flushAnimation.scale", 1.0f));
    const auto burst = effectAnimation(breaks ? "flushAnimation.break" : "flushAnimation.notBreak");
    // If there is no burst animation, a delay of zero takes its place, so the pause and the
    // completion still follow. The scale is reset after hiding, where the jump cannot be seen.
    marker_->runAction(engine::sequence(engine::show(), burst ? burst->animateAction() : engine::delay(0),
                                        engine::hide(), engine::scaleTo(0, 1), engine::delay(kBreakPauseSeconds),
                                        engine::call(std::move(done))));
}

}  // namespace Mahjong
