#include "support/standins/referee/table.h"

#include <algorithm>
#include <string_view>

#include "game/model/tile_group_info.h"
#include "rules/judge/public_judge.h"
#include "rules/opponent/kinds.h"

namespace support {
namespace {

constexpr std::string_view kFaceLetters = "123456789ESWNRGB";

/// Takes one tile of each written face out of the pool.
TileIds takeFaces(std::deque<int>& pool, const std::string& faces) {
    TileIds tiles;
    for (const char face : faces) {
        const auto tile = std::ranges::find(pool, static_cast<int>(kFaceLetters.find(face)), kindOf);
        if (tile == pool.end()) continue;
        tiles.push_back(*tile);
        pool.erase(tile);
    }
    return tiles;
}

void fillHand(TileIds& hand, std::deque<int>& wall, std::size_t size) {
    for (; hand.size() < size; wall.pop_front()) hand.push_back(wall.front());
}

CPublicJudge twoPlayerJudge() {
    CPublicJudge judge(kTwoPlayerRule);
    judge.Init();
    judge.SetRule(int{kTwoPlayerRule}, false);
    return judge;
}

CHECKPARAM questionAbout(const TileIds& hand, const std::vector<Meld>& melds) {
    CHECKPARAM question{};
    std::ranges::transform(hand, question.stones, rules::stoneOfId);
    question.stoneCount = static_cast<int>(hand.size());
    for (const Meld& meld : melds) {
        STONEGROUP& group = question.groups[question.groupCount++];
        group.type = meld.type;
        std::ranges::transform(meld.tiles, group.stones, rules::stoneOfId);
        if (rules::isKong(meld.type)) {
            ++(meld.type == rules::kConcealedKong ? question.concealedKongCount : question.exposedKongCount);
        }
    }
    return question;
}

Mahjong::Tiles asTiles(const TileIds& ids) {
    return Mahjong::tilesWithIDs(ids, Mahjong::kNoSeat);
}

void addMoves(std::vector<Move>& moves, Operation operation, const Mahjong::TileGroups& groups) {
    for (const auto& group : groups) {
        Move& move = moves.emplace_back(operation);
        for (const auto& tile : group->tiles()) move.tiles.push_back(static_cast<int>(tile->ID()));
    }
}

}  // namespace

int kindOf(int tileId) {
    return rules::kindOfTile(rules::colorOfId(tileId), rules::rankOfId(tileId));
}

Table::Table(const FixedDeal& deal, int playerSeat, int bankerSeat, std::mt19937& random) : banker(bankerSeat) {
    for (int kind = 0; kind < rules::kSetKinds; ++kind) {
        for (int copy = 1; copy <= rules::kCopies; ++copy) wall.push_back(rules::idOfKind(kind, copy));
    }
    seats[playerSeat].hand = takeFaces(wall, deal.player);
    seats[Mahjong::otherSeat(playerSeat)].hand = takeFaces(wall, deal.house);
    const TileIds draws = takeFaces(wall, deal.draws);
    std::ranges::shuffle(wall, random);
    for (Seat& seat : seats) fillHand(seat.hand, wall, Mahjong::kHandSize);
    wall.insert(wall.begin(), draws.begin(), draws.end());
    fillHand(seats[banker].hand, wall, Mahjong::kFullHandSize);
}

std::optional<HURESULT> Table::winOf(int seat, int tile, int flags) const {
    TileIds hand = seats[seat].hand;
    std::erase(hand, tile);
    hand.insert(hand.begin(), tile);
    CHECKPARAM question = questionAbout(hand, seats[seat].melds);
    question.winFlags = flags | (seats[seat].ready ? rules::kDeclaredReady : 0);

    HURESULT verdict{};
    if (twoPlayerJudge().CheckWin(question, verdict) != rules::kWins) return std::nullopt;
    return verdict;
}

std::vector<tagCallInfo> Table::readyDiscards(int seat) const {
    CHECKPARAM question = questionAbout(seats[seat].hand, seats[seat].melds);
    std::vector<tagCallInfo> discards;
    twoPlayerJudge().CheckTing(question, discards);
    return discards;
}

std::vector<Move> Table::claimsOn(int seat, int discard) const {
    const Mahjong::Tiles hand = asTiles(seats[seat].hand);
    const Mahjong::TilePtr tile = asTiles({discard}).front();
    std::vector<Move> moves;
    addMoves(moves, Operation::Chi, Mahjong::checkChi(hand, tile));
    addMoves(moves, Operation::Peng, Mahjong::checkPeng(hand, tile));
    if (!wall.empty()) addMoves(moves, Operation::Gang, Mahjong::checkGang(hand, tile));
    return moves;
}

std::vector<Move> Table::ownKongs(int seat) const {
    if (wall.empty()) return {};
    const Mahjong::Tiles hand = asTiles(seats[seat].hand);
    Mahjong::TileGroups melds;
    for (const Meld& meld : seats[seat].melds) {
        const auto type = Mahjong::tileGroupTypeOf(meld.type);
        melds.push_back(std::make_shared<Mahjong::TileGroupInfo>(type, asTiles(meld.tiles)));
    }
    std::vector<Move> moves;
    addMoves(moves, Operation::Gang, Mahjong::checkAnGang(hand));
    addMoves(moves, Operation::Gang, Mahjong::checkBuGang(hand, melds));
    return moves;
}

}  // namespace support
