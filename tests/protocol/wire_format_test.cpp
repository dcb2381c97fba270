/*
 * Pins the bytes that the generated protocol classes write and accept, so that a change of schema
 * or library that alters the exchange with the server shows up. The partial calls are used because
 * they do not insist on required fields.
 */
#include <string>

#include <gmock/gmock.h>

#include "XKit/XyranProtocol/protocol/VLDulpGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "XKit/XyranProtocol/protocol/ZarloServerMessage.pb.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(WireFormat, RepeatedNumbersGoOutUnpackedAndComeInEitherWay) {
    VLReqMahJongChi chi;
    chi.set_nseat(1);
    for (int tile : {0x01, 0x11, 0x21}) chi.add_pnchitileid(tile);
    // Tag 0x28 is field 5 as a single number and comes before each tile; 0x2A below is the same
    // field as one packed block of 3 bytes.
    EXPECT_EQ(chi.SerializePartialAsString(), "\x10\x01\x28\x01\x28\x11\x28\x21"s);

    ASSERT_TRUE(chi.ParsePartialFromString("\x2A\x03\x02\x12\x22"s));
    EXPECT_THAT(chi.pnchitileid(), ElementsAre(0x02, 0x12, 0x22));
}

TEST(WireFormat, ADefaultIsReadWhenAbsentAndWrittenOnlyWhenSet) {
    EXPECT_EQ(AckLogin().result(), 1);
    EXPECT_EQ(ReqLogin().protocalversion(), "1.0.0.0");
    EXPECT_EQ(com::veloran::games::mahjong::player2::game::model::proto::VLDulpReqEnterChannel().btseat(), -1);
    EXPECT_EQ(com::veloran::zarlo::msg::ReqEntityAwardHistory().size(), 10);

    ACKXyranPayTrack4User poll;
    EXPECT_EQ(poll.SerializePartialAsString(), "");
    // Setting a field to its own default marks it as present. The bytes B4 01 are 0x34 + 128 =
    // 180.
    poll.set_nexttime(poll.nexttime());
    EXPECT_EQ(poll.SerializePartialAsString(), "\x18\xB4\x01"s);
}

TEST(WireFormat, AGb2312NameTravelsUnchangedAndUnremarked) {
    const std::string name = "\xC2\xE9\xBD\xAB";  // 麻将
    AckLogin sent;
    AckLogin received;
    sent.set_rolename(name);

    // The name is not valid UTF-8, so a complaint from the library would appear here.
    testing::internal::CaptureStderr();
    const std::string bytes = sent.SerializePartialAsString();
    const bool parsed = received.ParsePartialFromString(bytes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(bytes, "\x12\x04" + name);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(received.rolename(), name);
}

TEST(WireFormat, AMissingRequiredFieldStopsNeitherSide) {
    VLMahJongPlayerSmilie smilie;
    smilie.set_nsmillieid(7);
    EXPECT_EQ(smilie.SerializePartialAsString(), "\x10\x07"s);

    // Parsing clears the message first, so the 7 is gone and IsInitialized() fails.
    ASSERT_TRUE(smilie.ParsePartialFromString("\x08\x01"s));
    EXPECT_EQ(smilie.nseat(), 1);
    EXPECT_FALSE(smilie.IsInitialized());
}

}  // namespace
