/*
 * Names the values that requests carry into the stage and that notifications carry out to the
 * screens. A key ties a text to a type: the sender writes kAnte(value), the receiver reads
 * kAnte.in(parameters), and neither repeats the text. Some keys serve several notifications; the
 * award money, for one, travels with a spin, a double-up and a huge award.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/controller/parameters.h"
#include "game/model/types.h"

// What travels between the mini-game's stage and its screens.
namespace Mahjong {

struct stEntityAwardRecordItem {
    /// As the server wrote it.
    std::string date;
    Coins amount = 0;
};

/// One page of the player's prize history.
struct stEntityAwardHistoryRecords {
    // In the order of the server's list, and empty when the page has no prizes.
    std::vector<stEntityAwardRecordItem> records;
};

namespace zarloKey {

// Requests.
inline constexpr ParameterKey<Coins> kAnte{"@#parameter_zarlo_ante"};
inline constexpr ParameterKey<bool> kUseDouble{"@#parameter_zarlo_useDouble"};
// Shares its text with kUseDouble but reads an int, so one set of parameters must not hold both. A
// spin request carries the bool, a double-up request the int.
inline constexpr ParameterKey<int> kBetMultiple{kUseDouble.text()};
inline constexpr ParameterKey<int> kPageNum{"@#parameter_zarlo_pageNum"};
inline constexpr ParameterKey<int> kPageSize{"@#parameter_zarlo_pageSize"};

// Logging in, opening and closing.
inline constexpr ParameterKey<bool> kLoginSuccess{"@#parameter_zarlo_loginSuccess"};
// The server's own text when it answered, or a localized one when connecting failed or the answer
// took too long.
inline constexpr ParameterKey<std::string> kLoginFailReason{"@#parameter_zarlo_loginFailReason"};
inline constexpr ParameterKey<int> kPlayTimes{"@#parameter_zarlo_playTimes"};
inline constexpr ParameterKey<int> kDoubleTimes{"@#parameter_zarlo_doubleTimes"};
inline constexpr ParameterKey<int> kOpenResult{"@#parameter_zarlo_openResult"};
inline constexpr ParameterKey<Coins> kFreeMoney{"@#parameter_zarlo_freeMoney"};
inline constexpr ParameterKey<Coins> kExchangeMoney{"@#parameter_zarlo_exchangeMoney"};
// 1 when the player asked to leave, otherwise the result that the server sent with its closing
// message.
inline constexpr ParameterKey<int> kCloseResult{"@#parameter_zarlo_closeResult"};

// A spin, a double-up and collecting.
inline constexpr ParameterKey<std::string> kPatterns{"@#parameter_zarlo_patterns"};
/// 0 when nothing was won.
inline constexpr ParameterKey<Coins> kAwardMoney{"@#parameter_zarlo_awardMoney"};
// Runs against the order of gambleKind: symbolOfAward turns 0 into Dragon and 8 into SilverCoin,
// while 10 stands for Special and 9 for no symbol.
inline constexpr ParameterKey<int> kAwardIndex{"@#parameter_zarlo_awardIndex"};
inline constexpr ParameterKey<bool> kCanBet{"@#parameter_zarlo_canBet"};
inline constexpr ParameterKey<bool> kCanDoubleBet{"@#parameter_zarlo_canDoubleBet"};
inline constexpr ParameterKey<int> kBetResult{"@#parameter_zarlo_betResult"};
inline constexpr ParameterKey<Coins> kBaseAnte{"@#parameter_zarlo_baseAnte"};
inline constexpr ParameterKey<int> kBetTimes{"@#parameter_zarlo_betTimes"};
inline constexpr ParameterKey<int> kNextMultiple{"@#parameter_zarlo_nextMultiple"};
inline constexpr ParameterKey<std::string> kTipMessage{"@#parameter_zarlo_tipMessage"};
inline constexpr ParameterKey<bool> kChargeSuccess{"@#parameter_zarlo_chargeSuccess"};
inline constexpr ParameterKey<Coins> kExtraAward{"@#parameter_zarlo_extraAward"};
inline constexpr ParameterKey<int> kPersent{"@#parameter_zarlo_persent"};

// What the server says unasked, and the history.
inline constexpr ParameterKey<int> kMsgType{"@#parameter_zarlo_msgType"};
inline constexpr ParameterKey<std::string> kTxtMsg{"@#parameter_zarlo_txtMsg"};
inline constexpr ParameterKey<std::string> kUserName{"@#parameter_zarlo_useName"};
inline constexpr ParameterKey<std::int64_t> kAwardTime{"@#parameter_zarlo_awardTime"};
inline constexpr ParameterKey<int> kChance{"@#parameter_zarlo_chance"};
inline constexpr ParameterKey<int> kTotalChance{"@#parameter_zarlo_totalChance"};
inline constexpr ParameterKey<std::shared_ptr<stEntityAwardHistoryRecords>> kAwardRecords{
    "@#parameter_zarlo_awardRecords"};

}  // namespace zarloKey
}  // namespace Mahjong
