// What a win is worth, and the messages that say so, as the game server would send them.

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"
#include "game/offline/referee.h"

namespace Mahjong {
namespace {

constexpr int kWinnerMayDouble = 2;

/// An offer lists only the tiles that there are; a result keeps the empty slots.
enum class EmptySlots { Skip, Keep };

// An id of 0 marks an empty slot. A group of three tiles and one empty slot gives three entries
// with Skip and four with Keep.
void writeStones(std::span<const STONE> stones, EmptySlots empty, google::protobuf::RepeatedPtrField<VLStone>& out) {
    for (const STONE& stone : stones) {
        if (stone.id == 0 && empty == EmptySlots::Skip) continue;
        VLStone& written = *out.Add();
        written.set_nid(stone.id);
        written.set_ncolor(stone.color);
        written.set_nwhat(stone.what);
    }
}

/// Writes the split into an offer or a win record; seven pairs have no groups.
template <class Message>
void writeSplit(const HURESULT& verdict, EmptySlots empty, Message& message) {
    message.set_nresultant(verdict.winForm);
    message.set_cngroups(verdict.groupCount);
    // Walks the whole group array and passes over unused entries by their type, not by the group
    // count.
    for (const STONEGROUP& group : verdict.groups) {
        if (group.type == rules::kNoGroup) continue;
        VLStoneGroup& written = *message.add_asgroup();
        written.set_ngroupstyle(group.type);
        writeStones(group.stones, empty, *written.mutable_asstone());
    }
}

void writeWinInfo(const HURESULT& verdict, VLWinInfo& info) {
    info.set_nwinseat(verdict.winnerSeat);
    info.set_npaoseat(verdict.discarderSeat);
    info.set_nmaxfans(verdict.totalPoints);
    // Fans that did not score are written too, so the position of an entry is the index of its
    // fan.
    for (const int hits : verdict.fanHits) info.add_anfans(hits);
    writeSplit(verdict, EmptySlots::Keep, info);
    writeStones(verdict.hand, EmptySlots::Keep, *info.mutable_ashandstone());
    info.set_nhutileid(verdict.winningTile);
    info.set_nquanwind(verdict.prevailingWind);
    info.set_nmenwind(verdict.seatWind);
    info.set_cnshowgroups(verdict.exposedGroupCount);
    info.set_nwinmode(verdict.winFlags);
}

int doubleCount(int seat) {
    return seatedPlayer(seat)->gameData->doubleCount;
}

}  // namespace

// Gives 1, which changes nothing in a product, unless the active mission was completed by this
// very seat. A mission that the other seat completed does not count.
int Referee::taskDouble(int seat) {
    const auto& mission = sharedTaskManager()->activeMission();
    const bool earned = mission && mission->completed && mission->completedBy && mission->completedBy->seat == seat;
    return earned ? mission->rewardMultiplier : 1;
}

bool Referee::doubleLimit(int seat) {
    return doubleCount(seat) >= rules::kMaxDoublings;
}

// Each doubling shifts the points by one bit, and the mission multiplies the outcome. With 6
// points, two doublings and a mission multiplier of 3 this gives 3 * (6 << 2) = 72 fans.
int Referee::multiplied(int seat, int points) {
    return taskDouble(seat) * (points << doubleCount(seat));
}

// The channel sets the price of a fan: 72 fans at 100 coins each are worth 7200.
Coins Referee::worth(int fans) {
    return fans * currentGame()->channel()->scorePerFan;
}

Coins Referee::getHePaiCoin(int seat) const {
    return worth(getHePaiFan(seat));
}

void Referee::fillHePaiInfo(int seat, VLReqMahJongRequest& offer) {
    // The final check may refuse the win, and then the result from checkHu describes the offer.
    // The fallback is read even when it is not needed, so the seat must have a found win before
    // this is called.
    const HURESULT verdict = checkWin(seat).value_or(*huResults_[seat]);
    writeSplit(verdict, EmptySlots::Skip, offer);
    writeStones(verdict.hand, EmptySlots::Skip, *offer.mutable_ashandtile());
    offer.set_ndoubleflag(doubleLimit(seat));
    offer.set_nwinfans(multiplied(seat, verdict.totalPoints));
    offer.set_nwincoin(worth(offer.nwinfans()));
}

// Calling this has lasting effects: it raises the winner's best fan and enters the win in the
// ledger, so it belongs to the end of a round and not to a preview. When the final check refuses
// the win it returns before either of them changes.
std::shared_ptr<VLReqMahJongResult> Referee::scoreWin(int seat) {
    const std::optional<HURESULT> verdict = checkWin(seat);
    if (!verdict) return nullptr;

    const auto result = std::make_shared<VLReqMahJongResult>();
    result->set_bdrawngame(false);
    result->set_nwinseat(seat);
    result->set_npaoseat(verdict->discarderSeat);
    result->set_ntileid(verdict->winningTile);
    writeWinInfo(*verdict, *result->add_swininfo());
    updateBestFan(*verdict);
    scoreCalculator_.AddScore(0, *result, rules::kAny, currentGame()->bankerSeat(), judge_.multiplier);
    payOut(*verdict, *result);
    return result;
}

/// The loser pays, but no more than it has.
void Referee::payOut(const HURESULT& verdict, VLReqMahJongResult& result) {
    const int winner = verdict.winnerSeat;
    const int fans = multiplied(winner, verdict.totalPoints);
    // If the win is worth 7200 and the loser has 5000, the stake is 5000: the winner gains that
    // much and the loser ends at 0. The fans reported below are not reduced with it.
    const Coins stake = std::min(worth(fans), seatedPlayer(otherSeat(winner))->coins);
    // Every pass appends one entry to each list, in seat order, so the index in a list is the
    // seat. The players' coins are only read here, and the new totals go into the message.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Coins gain = seat == winner ? stake : -stake;
        result.add_pnscore(gain);
        result.add_pntotalscore(seatedPlayer(seat)->coins + gain);
        // The loser is charged fans only for a tile it discarded. On a self-drawn win the
        // discarder is the winner itself, so the winner test has to come first and the other seat
        // gets 0.
        result.add_pnplayerfun(seat == winner ? fans : seat == verdict.discarderSeat ? -fans : 0);
        result.add_pbwinfail(false);
        result.add_nchoicedouble(kWinnerMayDouble);
        result.add_nresultdouble(1);
        result.add_ntaskdouble(taskDouble(seat));
        result.add_ntaskfanshu(0);
        result.add_ngamedouble(doubleCount(seat));
    }
}

void Referee::updateBestFan(const HURESULT& verdict) const {
    // A reference, so the assignment in the loop updates the player's record directly.
    int& best = seatedPlayer(verdict.winnerSeat)->maxHuFanType;
    // The record is used as an index into the fan table below, so a value outside the table is
    // left alone.
    if (best < 0 || best >= rules::kFanCount) return;
    for (int entry = 0; entry < rules::kFanCount; ++entry) {
        // Compares by points, not by index. The comparison is strict, so of equally valued fans
        // the one already recorded, or else the first in the table, stays.
        if (verdict.fanHits[entry] > 0 && judge_.fanTable[entry].points > judge_.fanTable[best].points) best = entry;
    }
}

}  // namespace Mahjong
