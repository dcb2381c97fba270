/*
 * Builds the small application package that the engine tests run on, then starts the shared
 * managers they need. The constructor assembles a sheet description and matching configuration as
 * text, writes both, and points the engine at the folder. Tests add further files through
 * `writeConfiguration`, and the destructor clears what would outlive a single test.
 */
#include "framework/framework_fixture.h"

#include <algorithm>

#include "engine/files.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/message_box.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/format_text.h"
#include "framework/widgets/number_glyphs.h"

namespace {

using Quillmere::formatText;

// Replaces every single quote, so a value in test JSON cannot contain an apostrophe.
std::string withDoubleQuotes(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return text;
}

// Names are passed as arguments and not as part of the format, which lets a name like "100%s1"
// hold a percent sign.
std::string frameEntry(const std::string& name, const char* pixels) {
    return formatText("<key>%1%</key><dict><key>frame</key><string>{{0,0},{%2%}}</string></dict>", name, pixels);
}

}  // namespace

Quillmere::ConfigTree json(std::string text) {
    return Quillmere::ConfigTree::fromJson(withDoubleQuotes(std::move(text))).value();
}

FrameworkTest::FrameworkTest() {
    std::string frames;
    for (const char* name : {"box", "dice01", "dice02", "dice03", "dice-01", "100%s1"})
        frames += frameEntry(name, "80,80");
    std::string states;
    for (const char* state : {"yellow", "gray"}) {
        states += formatText("'%1%': {", state);
        for (const std::string_view glyph : Quillmere::NumberName) {
            frames += frameEntry(formatText("%1%/%2%", state, glyph), "20,40");
            states += formatText("'%2%': '%1%/%2%',", state, glyph);
        }
        // Turns the comma after the last glyph into the closing brace; the comma after the last
        // state is dropped below.
        states.back() = '}';
        states += ',';
    }
    states.pop_back();

    package.write("resource/textures/test.plist",
                  "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    EXPECT_TRUE(harness.savePng(package.path() + "resource/textures/test.png"));
    // Only yellow and gray get glyphs, so a label in another state finds none.
    writeConfiguration("titles", "{'number': {" + states + "}}");
    writeConfiguration("sound", R"({'effect': {'buttonEffect': 'click', 'dice': 'rattle'},
                                    'sound': {'man': {'chi': 'man_chi'}, 'woman': {'chi': 'woman_chi'}}})");
    engine::files::setPackageFolder(package.path());
    Quillmere::AudioManager::sharedAudioManager()->setSoundEnable(true);
    AsyncCallManager::getAsyncCallManager().start();
}

FrameworkTest::~FrameworkTest() {
    // The recording shell goes, and with it the box that it shows.
    Quillmere::jniMessageBoxHelper::getMessageBoxeHelper().forgetAll();
    AsyncCallManager::getAsyncCallManager().stop();
}

void FrameworkTest::writeConfiguration(const std::string& name, const std::string& text) const {
    package.write("resource/configurations/" + name + ".json", withDoubleQuotes(text));
}

// Passing `properties` replaces the default position instead of adding to it.
std::string FrameworkTest::button(const std::string& tag, const std::string& properties) {
    return formatText(
        "{'tag': '%1%', 'sprite': {'normal': {'type': 'sprite', 'objectInfo': {'name': 'box'}}}, "
        "'properties': {%2%}}",
        tag, properties);
}
