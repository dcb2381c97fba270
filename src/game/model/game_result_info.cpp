/*
 * Turns the server's result message into the outcome as the winner sees it. The message holds
 * lists indexed by seat, from which the winner's entries and the other seat's scores are picked.
 * The table must still be open, because the seats are resolved to players through it.
 */
#include "game/model/game_result_info.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/config/config_files_manager.h"
#include "game/model/game_context.h"
#include "rules/judge/records.h"

namespace Mahjong {
namespace {

/// No fan can occur more often than a hand with four kongs has tiles.
constexpr int kMaxFanOccurrences = kFullHandSize + kMaxMelds;

// A list too short for the seat counts as 0, so a message may leave lists out. The seat must not
// be negative.
template <class List>
typename List::value_type entryAt(const List& list, int seat) {
    return seat < list.size() ? list.Get(seat) : 0;
}

// The message counts occurrences by fan id, and this writes each id out that many times: counts 0,
// 2, 1 become the ids 1, 1, 2. Ids beyond the known fans are ignored, and so is a count above the
// limit, which keeps the vector small whatever the message says.
std::vector<int> fanIdsOf(const VLWinInfo& win) {
    std::vector<int> ids;
    for (int id = 0; id < std::min(win.anfans_size(), rules::kFanCount); ++id) {
        const int count = win.anfans(id);
        if (count > 0 && count <= kMaxFanOccurrences) ids.insert(ids.end(), static_cast<std::size_t>(count), id);
    }
    return ids;
}

}  // namespace

FanList parseFanList(const std::vector<int>& fanIds) {
    const auto& definitions = Quillmere::configFile("fan_defines");
    FanList fans;
    for (const int id : fanIds) {
        const auto& fan = definitions.child(std::to_string(id));
        // A repeated id gives a repeated entry, and a definition without points counts as 0.
        fans.emplace_back(fan.text("title"), fan.get("fan", 0));
    }
    return fans;
}

GameResultPtr GameResultInfo::infoWithMessage(const std::shared_ptr<VLReqMahJongResult>& message) {
    auto result = std::make_shared<GameResultInfo>();
    result->initWithMessage(*message);
    return result;
}

void GameResultInfo::initWithMessage(const VLReqMahJongResult& message) {
    drawnGame = message.bdrawngame();
    const int seat = message.nwinseat();
    winner = drawnGame ? nullptr : seatedPlayer(seat);
    // Past this point the seat is known to be valid, which the lookups below rely on. An
    // unoccupied winning seat stops here as well, with drawnGame false.
    if (!winner) return;

    paoPlayer = seatedPlayer(message.npaoseat());
    paoTile = TileInfo::tileInfoWithID(static_cast<TileId>(message.ntileid()), message.npaoseat());
    choiceDouble = entryAt(message.nchoicedouble(), seat);
    taskFanCount = entryAt(message.ntaskfanshu(), seat);
    taskDouble = entryAt(message.ntaskdouble(), seat);
    gameDouble = entryAt(message.ngamedouble(), seat);
    resultDouble = entryAt(message.nresultdouble(), seat);
    winnerScore = entryAt(message.pnscore(), seat);
    loserScore = entryAt(message.pnscore(), otherSeat(seat));
    winnerTotalScore = entryAt(message.pntotalscore(), seat);
    loserTotalScore = entryAt(message.pntotalscore(), otherSeat(seat));

    // Only the first win entry is read. Without one the fan lists stay empty, while winnerFans
    // still comes from its own field.
    if (message.swininfo_size() > 0) fanIds = fanIdsOf(message.swininfo(0));
    fans = parseFanList(fanIds);
    winnerFans = static_cast<int>(entryAt(message.pnplayerfun(), seat));
    // This changes the player, not the result, so the best count remains after the result is
    // dropped.
    winner->maxHuFans = std::max(winner->maxHuFans, winnerFans);
}

}  // namespace Mahjong
