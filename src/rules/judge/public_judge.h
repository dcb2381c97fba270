#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "rules/judge/fan.h"
#include "rules/judge/records.h"
#include "rules/judge/suit_splits.h"

/// A set of rules. Only the two-player rule gives the fans any points.
enum RULE : int { kTwoPlayerRule = 3 };

/// Answers the questions of mahjong: does a hand win and for how much, which discards leave it ready, and which
/// claims a tile allows. It allocates nothing for a question.
///
///     CPublicJudge judge(kTwoPlayerRule);
///     judge.Init();
///     judge.SetRule(int{kTwoPlayerRule}, false);
///
/// A question whose counts, colours or ranks are out of range is incomplete and allows no claim.
class CPublicJudge {
public:
    /// Answers how often a verdict shows one fan, whatever other fans would exclude it.
    using FanCheck = int(const HURESULT& verdict) const;
    /// A fan's check called without a member pointer.
    using SplitCheck = int(const CPublicJudge& judge, const HURESULT& verdict);
    /// Adds the detail line of one fan.
    using FanParse = int(const HURESULT& verdict, std::vector<tagFanInfo>& lines) const;

    struct FanEntry {
        int points = 0;
        FanCheck CPublicJudge::*check = nullptr;
        FanParse CPublicJudge::*parse = nullptr;
    };

    explicit CPublicJudge(RULE rule) : rule_(rule) {}

    // Set-up.

    /// Loads the fan table without its points, so SetRule(int) comes after it.
    int Init();
    void SetRule(RULE rule, bool flag);
    /// Loads the points of a rule.
    void SetRule(int rule, bool flag);
    /// Makes the kind of that tile wild.
    void SetHun(int id, int);

    // Wins and ready hands. The judge refers to the question until it is asked the next one.

    /// Answers a rules::Answer, and the best-scoring split in `result`.
    int CheckWin(const CHECKPARAM& question, HURESULT& result);
    /// Scores the split that the caller supplies, provided it is made of the question's tiles.
    bool CanWin(const CHECKPARAM& question, HURESULT& verdict);
    /// Sorts the hand of a seven-pairs verdict on the way.
    bool ValidWinInfo(const CHECKPARAM& question, HURESULT& verdict) const;
    /// Lists the discards that leave the hand ready and answers a rules::Answer. Sorts the question's stones. A hand
    /// that is one tile short sits in the slots from 1, and is left with the placeholder counted in slot 0.
    int CheckTing(CHECKPARAM& question, std::vector<tagCallInfo>& entries);
    /// Whether the number of stones rules out a win.
    static bool InvalidParam(const CHECKPARAM& question);

    // Claims on slot 0. Each writes its options to `out` and answers their number.

    /// The options of every kind in a rules::ClaimMask.
    int CheckShowTile(const CHECKPARAM& question, int mask, STONEGROUP* out) const;
    int CheckChi(const CHECKPARAM& question, STONEGROUP* out) const;
    int CheckPeng(const CHECKPARAM& question, STONEGROUP* out) const;
    int CheckGang(const CHECKPARAM& question, STONEGROUP* out) const;
    int CheckFangfeng(const CHECKPARAM& question, STONEGROUP* out) const;

    // Scoring.

    /// Scores one complete split of the current question; answers rules::kWins or rules::kCompleteWithoutPoints.
    int EnumerateFans(HURESULT& verdict);
    /// Adds a line for each fan of a scored verdict.
    void ParseFans(const HURESULT& verdict, std::vector<tagFanInfo>& lines);
    /// Puts a line before the first that is worth less.
    static void InsertFanInfo(std::vector<tagFanInfo>& lines, const tagFanInfo& line);

    /// Adds the stones, and the current question's melds unless the stones are a whole hand, to `relation`.
    void GetStonesRelation(const STONE* stones, int count, tagStonesRelation& relation) const;
    void GetGroupsInfo(const HURESULT& verdict, tagGroupsRelation& melds, tagStonesRelation& tiles) const;
    void GetGroupsInfo(const STONEGROUP* groups, tagGroupsRelation& melds, tagStonesRelation& tiles) const;

    FanCheck CheckDa4Xi, CheckDa3Yuan, Check9LianBaoDen, Check4Gang, CheckLian7Dui, CheckBaiWanShi, CheckXiao4Xi,
        CheckXiao3Yuan, CheckZi1She, Check4AnKe, Check1She2Long, Check1She4TongShun, Check1She4JieGao, Check1She4BuGao,
        Check3Gang, CheckHun19, Check7Dui, CheckQing1She, Check1She3TongShun, Check1She3JieGao, CheckQingLong,
        Check1She3BuGao, Check3AnKe, Check3FengKe, CheckMiaoShou, CheckHaiDi, CheckGangHu, CheckQiangGang,
        CheckPenPenHu, CheckHun1She, CheckQuanQiuRen, Check2AnGang, Check2JianKe, CheckQuanDai1, CheckBuQiuRen,
        Check2MinGang, CheckHuJueZhang, CheckJianKe, CheckMenQing, Check4Gui1, Check2AnKe, CheckAnGang, CheckDuan19,
        CheckYiBanGao, CheckLian6, CheckLaoShaoFu, Check19Ke, CheckMinGang, Check4FangDaFa, CheckTianHu, CheckDiHu,
        CheckRenHu, CheckHunGang, CheckTianTing, CheckWuHun, CheckLiZhi, Check258Jong, Check4Flower, Check4Season,
        Check19Jong, CheckBianZang, CheckKanZang, CheckDanDiao, CheckZZ7Dui, CheckCHH7Dui, CheckHH7Dui, CheckZiMo,
        CheckZhuo5Kui, CheckBuGang, CheckDaYu5, CheckXiaoYu5, CheckQuanFengKe, CheckMenFengKe, CheckPingHe,
        CheckBaoTing, CheckDouble_1, CheckDouble_2, CheckDouble_3, CheckDouble_4, CheckDouble_5, CheckDouble_6,
        CheckDouble_7, CheckDouble_8;

    FanParse ParseDa4Xi, ParseDa3Yuan, Parse9LianBaoDeng, Parse4Gang, ParseLian7Dui, ParseBaiWanShi, ParseXiao4Xi,
        ParseXiao3Yuan, ParseZi1She, Parse4AnKe, Parse1She2Long, Parse1She4TongShun, Parse1She4JieGao, Parse1She4BuGao,
        Parse3Gang, ParseHun19, Parse7Dui, ParseQing1She, Parse1She3TongShun, Parse1She3JieGao, ParseQingLong,
        Parse1She3BuGao, Parse3AnKe, Parse3FengKe, ParseMiaoShou, ParseHaiDi, ParseGangKai, ParseQiangGang,
        ParsePenPenHu, ParseHun1She, ParseQuanQiuRen, Parse2AnGang, Parse2JianKe, ParseQuan1, ParseBuQiuRen,
        Parse2MinGang, ParseHuJueZhang, ParseJianKe, ParseMenQing, Parse4Gui1, Parse2AnKe, ParseAnGang, ParseDuan19,
        ParseYiBanGao, ParseLian6, ParseLaoShaoFu, Parse19Ke, ParseMinGang, Parse4FangDaFa, ParseTianHu, ParseDiHu,
        ParseRenHu, ParseHunGang, ParseTianTing, ParseWuHun, ParseLiZhi, Parse258Jong, Parse4Flower, Parse4Season,
        Parse19Jong, ParseBianZang, ParseKanZang, ParseDanDiao, ParseZZ7Dui, ParseCHH7Dui, ParseHH7Dui, ParseZiMo,
        ParseZhuo5Kui, ParseBuGang;

    // Tiles and groups.

    /// Ascending by colour and rank, wild tiles last.
    void Sort(STONE* stones, int count) const;

    bool IsHun(int id) const { return id != 0 && IsHun(rules::colorOfId(id), rules::rankOfId(id)); }
    bool IsHun(const STONE& stone) const { return IsHun(stone.id); }
    bool IsHun(int color, int what) const {
        return hunId_ != 0 && color == rules::colorOfId(hunId_) && what == rules::rankOfId(hunId_);
    }
    /// Gives a wild stone the value of a kind; with `count`, the tile counts being scored follow.
    void UseHun(STONE& stone, int kind, bool count);
    static void UseHun(STONE& stone, int color, int what);
    /// Gives wild stones the ranks that three long groups lack, then the absent honours. `starts` has each suit's
    /// lowest rank, or -1 for the one that the other suits leave.
    void UseHunForLong(STONE* stones, int count, const int* starts);

    /// The kind, 0 to 33.
    static constexpr int GetValue(int color, int what) {
        return color == rules::kDragons ? rules::kKindCount - rules::kDragonRanks + what
                                        : color * rules::kSuitRanks + what;
    }
    static constexpr int GetValue(const STONE& stone) { return GetValue(stone.color, stone.what); }
    static constexpr bool IsSameStone(const STONE& a, const STONE& b) { return a.color == b.color && a.what == b.what; }
    static bool Check258(const STONE& stone);

    static bool IsShun(const STONE* stones);
    static bool IsKe(const STONE* stones);
    static bool IsGang(const STONE* stones);
    static bool IsLong(const STONE* stones);
    static bool IsJong(const STONE* stones);
    static bool IsFangfeng(const STONE* stones);
    /// Whether the group is a pung or a kong.
    static bool IsKe(const STONEGROUP& group) { return group.type == rules::kPung || rules::isKong(group.type); }
    /// Whether it is one of ones, nines or a wind.
    static bool Is19Ke(const STONEGROUP& group);

    /// Finds a tile among the five groups of a split; a kong's fourth stone is not looked at.
    static bool GetTileInfo(int id, const STONEGROUP* groups, tagTileInfo& info);
    /// Copies the ids of a group's stones and answers their number.
    static int GetID(const STONEGROUP& group, int* ids);

    // Hooks for rules with flowers or with fan lists by mode. The two-player rule has neither.

    void SetDiFlower(int flower) { diFlower_ = flower; }
    static int GetFlower(const HURESULT& verdict) { return verdict.flowerCount; }
    static bool IsFlower(int) { return false; }
    static void GetOtherFan() {}
    static void GetOtherFanEx() {}
    static void GetEntry() {}
    static void SetFanTree(const char*) {}
    /// Reads the number after any blanks and answers the position behind it.
    static const char* GetPrivateInt(const char* text, int& value);

    /// By rules::entryOf.
    FanEntry fanTable[rules::kFanCount];
    /// 2 when the verdict scored last has the self-drawn fan, else 1.
    int multiplier = 1;

private:
    /// A sorted hand: its natural tiles, then its wild ones.
    struct Tiles {
        STONE stones[rules::kFullHandSize];
        int naturals;
        int wilds;
    };
    struct PairCandidate {
        int first;
        int second;
    };
    /// A tile that a hand may be waiting for, and how it fared when it was last tried.
    struct Wait {
        static constexpr int kUntried = -1;
        static constexpr int kJudgedByKinds = -2;

        STONE tile;
        int place;  ///< In the sorted hand, or kJudgedByKinds.
        int answer;
        int points;
    };

    /// A sorted hand of natural tiles by kind: each kind's copies in order, how many there are, and how many a split
    /// has left.
    struct KindRuns {
        explicit KindRuns(std::span<const STONE> sorted);
        /// Adds a tile that sorts before the others of its kind, until removeFront takes it back.
        void addFront(const STONE& tile);
        void removeFront();
        /// Leaves out the first copy of that kind.
        void dropCopy(int kind);
        /// Takes back the copy that dropCopy left out.
        void restoreCopy(int kind, const STONE& copy);
        /// The first copy left.
        STONE take(int kind) { return stones[at[kind] + copies[kind] - left[kind]--]; }
        /// The colour whose tiles hold the pair, as far as the counts tell, or kNoPair.
        int pairColor() const;
        /// Takes the melds of a split of the suit, the first into `slot` and each next one into the slot below.
        void takeMelds(int suit, const rules::SuitSplits::Split& split, STONEGROUP* slot);
        void putBack(int suit, const rules::SuitSplits::Split& split);
        /// Takes the pungs of an honour, the first into `slot` and each next one into the slot below, and answers the
        /// slot below them.
        STONEGROUP* takePungs(int kind, STONEGROUP* slot);

        static constexpr int kNoPair = -1;

        /// Where the copies of a kind that the hand does not hold begin: after a place for the tile added.
        static constexpr int kNotHeld = 2 * rules::kFullHandSize + 2;

        /// Each kind's copies, after a free place that the tile added takes. Room is left behind the last place so
        /// that three stones may be read from any kind's first copy left, and all are blank at first, for a pung that
        /// is not taken still reads its three.
        STONE stones[kNotHeld + rules::kMeldSize] = {};
        /// Where in `stones` each kind's copies begin.
        int at[rules::kKindCount];
        int tileCount;
        int frontKind = -1;
        int kinds[rules::kFullHandSize];
        int kindCount = 0;
        /// Of every kind, none for those not held.
        int copies[rules::kKindCount] = {};
        int left[rules::kKindCount] = {};
        int suitTiles[rules::kSuitCount] = {};
        rules::SuitSplits::Key suitKeys[rules::kSuitCount] = {};
        /// The sum of the ranks of each suit's tiles.
        int suitRanks[rules::kSuitCount] = {};
        /// The honours whose count is not a multiple of three, and which it is when there is one.
        int looseHonours = 0;
        int looseHonour = 0;
        /// As seven pairs count them: four copies are two pairs, and more are none.
        int pairs = 0;
        /// The honours held, a bit each from the east wind.
        unsigned honoursHeld = 0;

    private:
        static int pairsIn(int copies) { return copies <= rules::kCopies ? copies / rules::kPairSize : 0; }
        void addKind(int kind);
        void count(int kind, int more);
        void countHonours();
        void noteHonour(int kind);
    };

    /// A fan to look for in each split of a question, and its hits when they do not depend on the split.
    struct PlannedFan {
        static constexpr int kEachSplit = -1;

        SplitCheck* check;
        rules::FanSet needs;
        rules::FanSet closes;  ///< The fan as it is scored, and those it excludes.
        int entry;             ///< Of the fan as it is scored.
        int hits;              ///< Of the question's circumstances, or of the hand being scored, or kEachSplit.
    };
    /// Entries of the plan, a bit each.
    class PlanSet {
    public:
        void add(int entry) { words_[entry / kWordBits] |= std::uint64_t{1} << entry % kWordBits; }
        void remove(int entry) { words_[entry / kWordBits] &= ~(std::uint64_t{1} << entry % kWordBits); }
        void remove(const PlanSet& other) {
            for (int word = 0; word < kWords; ++word) words_[word] &= ~other.words_[word];
        }
        void add(const PlanSet& other) {
            for (int word = 0; word < kWords; ++word) words_[word] |= other.words_[word];
        }
        PlanSet operator&(const PlanSet& other) const {
            PlanSet both;
            for (int word = 0; word < kWords; ++word) both.words_[word] = words_[word] & other.words_[word];
            return both;
        }
        /// Calls `visit` with each entry, in the order of the plan.
        void forEach(auto visit) const {
            for (int word = 0; word < kWords; ++word) {
                for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                    visit(word * kWordBits + std::countr_zero(bits));
                }
            }
        }

    private:
        static constexpr int kWordBits = 64;
        static constexpr int kWords = 2;
        std::uint64_t words_[kWords] = {};
    };
    /// What the fans of the circumstances look at.
    struct Circumstances {
        int verdictFlags;
        int questionFlags;
        int groups;
        int kongs[3];
        int flowers[rules::kFlowerSlots + 1];

        bool operator==(const Circumstances&) const = default;
    };
    static constexpr int kMaxPlannedFans = 80;
    /// Room for the signs of a split or a hand that a fan's check needs before it can find anything.
    static constexpr int kSignCount = 35;
    /// The signs are looked up a few at a time: for each mix of a table's signs that a split or a hand lacks, the
    /// entries of the plan that the mix rules out.
    static constexpr int kSignsByTable = 5;
    static constexpr int kSignTables = kSignCount / kSignsByTable;
    using Signs = std::uint64_t;

    /// Whether the melds and flowers, and the stones from `firstSlot` on, are within their ranges.
    static bool inRange(const CHECKPARAM& question, int firstSlot = 0);
    bool holdsWild(std::span<const STONE> stones) const;

    Tiles sortedHand(const CHECKPARAM& question) const;
    int judgeHand(const Tiles& tiles, HURESULT& result);
    /// Leaves in `hand` the tiles that it laid out, if it got so far, with the wild ones of the best pairs.
    int CheckSevenPairs(const Tiles& tiles, HURESULT& best, int& fourAlike, STONE* hand);
    int pairUpWilds(int from, HURESULT& trial, HURESULT& best);
    /// Every split it scores carries `hand`.
    int CheckNormal(const Tiles& tiles, int exposed, const STONE* hand, HURESULT& best);
    static int EnumerateJong(const Tiles& tiles, PairCandidate* pairs);
    int EnumerateHunFans(int exposed, HURESULT& trial, HURESULT& best);
    int fillWildLeaf(int exposed, HURESULT& trial, HURESULT& best);
    /// With `countsKnown`, the hand of the trial is planned.
    int keepIfBetter(HURESULT& trial, HURESULT& best, bool countsKnown = false);
    /// The kinds of the set that the ranks name, in order, of those with a bit in `tame`.
    static std::span<Wait> possibleWaits(const std::array<std::uint16_t, rules::kColorCount>& completing, unsigned tame,
                                         Wait* storage);
    /// A bit for each kind of the set, in that order, that is not wild.
    unsigned tameWaits() const;
    static Tiles withTile(std::span<const STONE> sorted, const STONE& tile);
    /// `sortedRest` holds the other tiles in order, or nothing when one is wild.
    /// With `split`, the tiles are all natural and the wait is judged by kinds in that verdict.
    void tryWait(CHECKPARAM& question, std::span<const STONE> sortedRest, KindRuns* rest, HURESULT* split, Wait& wait);
    bool allNatural(const Tiles& tiles) const;
    /// Calls `leaf` for each split of the tiles, with its melds and pair in `trial`, as the splitting tree finds them.
    template <class Leaf>
    void splitByKinds(KindRuns& runs, int exposed, HURESULT& trial, Leaf leaf);
    /// `runs` holds `sortedRest` and the wait's tile.
    void scoreByKinds(KindRuns& runs, std::span<const STONE> sortedRest, HURESULT& split, Wait& wait);

    // What the checks and the details read of the verdict being scored. Whatever is out of range counts 0.

    int tilesOf(int color, int what) const;
    int tilesBetween(int color, int lowest, int highest) const;
    bool isAllBetween(int lowest, int highest) const;
    int chowsAt(int color, int head) const;
    int pungsOf(int color, int what) const;
    int pungsOfColor(int color) const;
    /// The pungs of the ones and the nines of the suits.
    int terminalPungs() const;
    bool hasColor(int color) const { return fanRelation_.colorCount[color] > 0; }
    /// The tile counts of the first suit that the hand holds, by rank, or null.
    const int* firstSuitHeld() const;
    /// The suit that holds more than eight tiles, or -1.
    int mainSuit() const;
    /// Whether there are chows at `count` heads that rise by `step`.
    bool hasChowRun(int color, int head, int step, int count) const;
    int firstShiftedPungs(int color) const;
    int shiftedChowStep(int color, int head) const;
    int kindsHeldFourTimes() const;
    int concealedPungs(const HURESULT& verdict) const;
    int kongCount() const;
    bool isConcealedHand() const { return currentParam_->groupCount == currentParam_->concealedKongCount; }
    bool asked(rules::WinFlag flag) const { return (currentParam_->winFlags & flag) != 0; }
    int winningId() const { return currentParam_->stones[0].id; }
    bool findWinningChow(const HURESULT& verdict, tagTileInfo& place) const;
    /// The wait fans once the winning tile is known to lie in a chow, there.
    int edgeWaitAt(const HURESULT& verdict, const tagTileInfo& place) const;
    int closedWaitAt(const HURESULT& verdict, const tagTileInfo& place) const;

    /// What several fans ask of the split being scored, found once for them all.
    struct SplitFacts {
        bool winningChow;
        tagTileInfo winning;  ///< Where the winning chow holds the winning tile.
        int concealedPungs;
        bool winningPair;  ///< The pair holds the winning tile.
        int windMelds;     ///< Of the groups before the pair, those that begin with a wind,
        int honourMelds;   ///< and those that begin with an honour.
    };
    void findSplitFacts(const HURESULT& verdict);
    /// The hits of a fan as its check would answer them, from the facts of the split being scored.
    template <rules::Fan>
    static int fromSplitFacts(const CPublicJudge& judge, const HURESULT& verdict);
    /// The fromSplitFacts of a fan that has one, else null.
    static SplitCheck* bySplitFacts(rules::Fan fan);

    /// Settles the fans that all splits of the verdict's question share, so that each split looks for the others only.
    void planFans(const HURESULT& verdict);
    /// EnumerateFans with the plan of the question.
    int scorePlanned(HURESULT& verdict);
    /// Settles the fans that all splits of the hand share, from the tile counts, and leaves out those that its counts
    /// rule out.
    void planHand(const HURESULT& verdict);
    /// scorePlanned for one more split of the hand planned last, whose tile counts are those of every split.
    int scoreSplitOfHand(HURESULT& verdict);
    /// scoreSplitOfHand for the answer, the points and the multiplier only: of the verdict's fan hits, some may be
    /// left from the verdict scored before.
    int scoreSplitForPoints(HURESULT& verdict);
    /// Counts the tiles of every split of the question's melds and the hand in `runs`, as GetGroupsInfo would, and
    /// plans the hand.
    void planSplitsOf(const KindRuns& runs, const HURESULT& verdict);
    static void countTiles(std::span<const STONEGROUP> groups, tagStonesRelation& tiles);
    /// The meld half of GetGroupsInfo.
    static void CountMelds(const STONEGROUP* groups, tagGroupsRelation& melds);
    void countSplitTiles(const KindRuns& runs);
    /// Scores the fans of the hand's plan, once the counts of the verdict are made and its fan hits cleared.
    int scoreCounted(HURESULT& verdict);
    /// Which of the signs that the fan table lists the hand's tile counts show.
    Signs handSigns() const;
    /// Which the split shows, once its melds are counted.
    Signs splitSigns(const HURESULT& verdict) const;
    /// The entries of the plan that the signs of `Of` lacking from `shown` rule out.
    template <Signs Of>
    PlanSet ruledOutBy(Signs shown);
    /// Those of one table and one mix of its signs, made when the mix first turns up.
    const PlanSet& ruledOutByMix(int table, unsigned lacking);
    /// Makes that entry, apart from the look-up, which is on the way of every split.
    [[gnu::noinline]] void makeRuledOut(int table, unsigned lacking);

    tagFanInfo lineFor(rules::Fan fan, tagFanInfo tiles) const;
    int append(rules::Fan fan, const tagFanInfo& tiles, std::vector<tagFanInfo>& lines) const;
    int appendIfShown(rules::Fan fan, const tagFanInfo& tiles, const HURESULT& verdict,
                      std::vector<tagFanInfo>& lines) const;
    int insert(rules::Fan fan, const tagFanInfo& tiles, std::vector<tagFanInfo>& lines) const;

    static constexpr int kNoWild = 0xFFFF;
    static constexpr int kRuleWithoutPoints = 2;
    static constexpr CHECKPARAM kNoQuestion{};

    RULE rule_;
    int pointsRule_ = kRuleWithoutPoints;
    bool ruleFlag_ = false;
    int diFlower_ = 0;
    int hunId_ = kNoWild;

    const CHECKPARAM* currentParam_ = &kNoQuestion;
    tagStonesRelation handRelation_{};
    tagStonesRelation fanRelation_{};
    tagGroupsRelation groupRelation_{};
    SplitFacts splitFacts_{};
    PlannedFan plan_[kMaxPlannedFans];
    int planned_ = 0;
    /// By sign, the entries of the plan whose checks find nothing without it.
    PlanSet needing_[kSignCount];
    /// By table and by the mix of its signs lacking, the entries that they rule out; each is made when a split or a
    /// hand first lacks that mix, since a plan is made again whenever the circumstances change.
    PlanSet ruledOutBy_[kSignTables][1 << kSignsByTable];
    /// By table, a bit for each mix whose entries are made.
    std::uint32_t ruledOutMade_[kSignTables] = {};
    static_assert(1 << kSignsByTable <= std::numeric_limits<std::uint32_t>::digits);
    PlanSet byHand_;
    PlanSet wholePlan_;
    /// The entries left for the splits of the hand planned last.
    PlanSet handPlan_;
    /// What the plan was made for; at first nothing, since no question has -1 flowers.
    Circumstances planFor_{.flowers = {-1}};
};
