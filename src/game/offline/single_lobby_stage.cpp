#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "framework/bridge/shell_text.h"
#include "framework/config/config_files_manager.h"
#include "game/controller/stage.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr char kChannelsFile[] = "singlePlayer/channels";
constexpr int kUnknownChannelType = -1;
constexpr int kDefaultAIScore = 10000;
constexpr float kDefaultPlayerExp = 0.1f;
constexpr int kDefaultPlayerLostExp = 100;

/// Null for an entry whose key is no number.
ChannelPtr channelFromConfig(const Quillmere::ConfigTree& entry) {
    const std::optional<int> id = Quillmere::parseNumber<int>(entry.key());
    if (!id) return nullptr;
    VLMJChannelInfo message;
    message.set_channelid(*id);
    message.set_canjoin(entry.get("canJoin", false));
    message.set_channeltype(entry.get("type", kUnknownChannelType));
    message.set_channelname(Quillmere::convertStringFromUTF8ToGB2312(entry.text("name")));

    const auto channel = std::make_shared<ChannelInfo>();
    if (!channel->initWithProtobuf(&message)) return nullptr;
    channel->scorePerFan = entry.get("scorePerFan", 0);
    channel->lowScore = entry.get("lowScore", 0);
    channel->lowLevel = entry.get("lowLevel", 0);
    channel->aiScore = entry.get("aiScore", kDefaultAIScore);
    channel->noJoinTip = entry.text("noJoinTip", "原因未知");
    channel->playerExp = entry.get("playerExp", kDefaultPlayerExp);
    channel->playerLostExp = entry.get("playerLostExp", kDefaultPlayerLostExp);
    return channel;
}

}  // namespace

/// The single-player lobby: restores the offline profile, lists the rooms, and opens a table in the one chosen.
class SingleLobbyStageController final : public MahjongStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        MahjongStageController::willEnterStage(director);
        gameContext().releaseCurrentGameInfo();
        postNotification(NotificationType_EnterSingleGame);
    }

    bool processRequest(const RequestPtr& request) override {
        const Parameters& parameters = request->parameters();
        const bool entering = key::kSceneIsEnter.in(parameters);
        switch (request->requestID()) {
        case RequestType_HomeScene:
            if (entering && key::kLastOrNextScene.in(parameters) == sceneName::kSingleLobby)
                switchToNextStage(kHomePage);
            return true;
        case RequestType_SingleLobbyScene:
            if (entering) restoreProfile();
            return true;
        case RequestType_EnterChannel: enterChannel(key::kChannelId.in(parameters)); return true;
        default: return MahjongStageController::processRequest(request);
        }
    }

private:
    enum NextStage { kHomePage, kTable };

    static void restoreProfile() {
        gameContext().initSinglePlayerInfo();
        postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(kOfflinePlayerSeat)}, loadChannels);
    }

    static void loadChannels() {
        Channels channels;
        for (const auto& entry : Quillmere::configFile(kChannelsFile)) {
            if (ChannelPtr channel = channelFromConfig(entry)) channels.push_back(std::move(channel));
        }
        const bool any = !channels.empty();
        gameContext().setChannels(std::move(channels));
        postNotification(NotificationType_ChannelListUpdated, {key::kIsSuccessful(any)}, {}, OnStageSwitch::Keep);
    }

    void enterChannel(int channelId) {
        const bool opened = openOfflineTable(channelId);
        postNotification(NotificationType_EnterChannelFinished,
                         {key::kErrorCode(opened ? errorCode::kSuccess : errorCode::kFailed)}, {}, OnStageSwitch::Keep);
        if (opened) switchToNextStage(kTable);
    }
};

REGISTER_CLASS(SingleLobbyStageController);

}  // namespace Mahjong
