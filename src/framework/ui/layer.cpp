/*
 * Builds a tree of layers from configuration and gives access to its parts by name or tag. An
 * entry either names another configuration file, which is followed through `namedLayerOfFile`, or
 * describes a layer, which is created by class name and filled by `initWithConfiguration`.
 * Sub-layers go through the same functions, so the two sides call each other recursively, and a
 * shared list of open files ends loops. Button presses arrive in `_onButtonPressed`, which looks
 * up the handler by tag at that moment, so handlers can be bound or replaced after building.
 */
#include "framework/ui/layer.h"

#include <algorithm>
#include <vector>

#include "engine/missing.h"
#include "framework/bridge/device.h"
#include "framework/config/config_files_manager.h"
#include "framework/config/resource_paths.h"
#include "framework/runtime/delayed_call.h"
#include "framework/ui/object_loaders.h"
#include "framework/widgets/number_label.h"
#include "framework/widgets/row_list.h"
#include "framework/widgets/web_view_layer.h"

namespace Quillmere {
namespace {

/// Null for an entry that cannot be built, or that gives an animation where a node is needed.
engine::Ref<engine::Object> loadObject(const std::string& type, const ConfigTree& entry) {
    if (type == "sprite") return loadSpriteFromConfiguration<engine::Sprite>(entry);
    // The one type that may yield something other than a node, which is why
    // `createObjectsFromConfiguration` treats it apart.
    if (type == "animation") return loadSpriteFromConfiguration(entry);
    if (type == "label") return loadLabelFromConfiguration(entry);
    if (type == "number") return NumberLabel::numberWithConfiguration(entry);
    if (type == "webview") return WebViewLayer::createWithConfiguration(entry);
    if (type == "RowList") return ListControl::RowList::listWithConfiguration(entry);
    return nullptr;
}

int zOrderOf(const ConfigTree& entry) {
    return entry.get("properties.zOrder", 0);
}

/// The configuration files whose layers are being built, outermost first.
std::vector<std::string>& filesBeingBuilt() {
    static std::vector<std::string> files;
    return files;
}

template <class Map>
auto* findIn(const Map& map, std::string_view key) {
    // The result is borrowed from the map's reference, and is null when there is no such key.
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second.get();
}

engine::SheetFiles sheetFilesOf(const std::string& name) {
    return {pathForResource(name, "texture"), pathForResource(name, "plist")};
}

/// `including` holds the files on the way here: one that names itself, directly or through others, is not followed
/// again, as building it stops there too.
void collectSheets(const ConfigTree& configuration, std::vector<engine::SheetFiles>& sheets,
                   std::vector<std::string>& including) {
    // An entry that names a file is built from that file, so its own textures and layers are not
    // looked at, just as in `namedLayerWithConfiguration`.
    if (const std::string file = configuration.text("configuration"); !file.empty()) {
        if (std::ranges::find(including, file) != including.end()) return;
        const ConfigTree* included = configFileIfAny(file);
        if (!included) return;
        including.push_back(file);
        collectSheets(*included, sheets, including);
        // Taken off again, so that the list holds only the current path and a file used in two
        // separate branches is not mistaken for a loop.
        including.pop_back();
        return;
    }
    for (const ConfigTree& texture : configuration.child(getTextureNameInJson())) {
        if (texture.value().empty()) continue;
        engine::SheetFiles files = sheetFilesOf(texture.value());
        // Sheets are told apart by image path, so one that several layers use is listed once.
        if (std::ranges::find(sheets, files.imagePath, &engine::SheetFiles::imagePath) == sheets.end()) {
            sheets.push_back(std::move(files));
        }
    }
    for (const ConfigTree& layer : configuration.child("layers")) collectSheets(layer, sheets, including);
}

}  // namespace

REGISTER_CLASS(Layer);

engine::Ref<Layer> Layer::layerWithConfiguration(const ConfigTree& configuration) {
    return namedLayerWithConfiguration(configuration.text("name"), configuration);
}

engine::Ref<Layer> Layer::layerWithConfiguration(const std::string& configurationName) {
    // Here the name comes from the file itself, whereas an entry that includes a file passes on
    // its own name.
    return namedLayerOfFile(configFile(configurationName).text("name"), configurationName);
}

engine::Ref<Layer> Layer::namedLayerOfFile(const std::string& name, const std::string& file) {
    // A file that names itself, directly or through others, would be built until the stack ran out.
    std::vector<std::string>& building = filesBeingBuilt();
    if (const auto first = std::ranges::find(building, file); first != building.end()) {
        std::string loop;
        // The text starts at the first mention of the file, not at the outermost one. If X
        // includes A, A includes B and B includes A, the list is X, A, B and the message ends in
        // "A -> B -> A".
        for (auto including = first; including != building.end(); ++including) loop += *including + " -> ";
        engine::recordMissing(engine::Missing::Configuration, file + " includes itself: " + loop + file);
        return nullptr;
    }
    // The file has to stay listed for the whole build, because its sub-layers are built inside
    // this call and check the list.
    building.push_back(file);
    engine::Ref<Layer> layer = namedLayerWithConfiguration(name, configFile(file));
    building.pop_back();
    return layer;
}

engine::Ref<Layer> Layer::namedLayerWithConfiguration(const std::string& name, const ConfigTree& configuration) {
    if (configuration.empty()) return nullptr;

    engine::Ref<Layer> layer;
    if (const std::string file = configuration.text("configuration"); !file.empty()) {
        // The name of the including entry is handed down and the file's own is not read: an entry
        // "shop" that includes a file named "panel" gives a layer "shop".
        layer = namedLayerOfFile(name, file);
    } else {
        // An entry without a class makes a plain layer.
        const std::string className = configuration.text("class", "Layer");
        layer = dynamic_class_create<Layer>(className).get();
        if (!layer) {
            engine::recordMissing(engine::Missing::Configuration, "class " + className);
            return nullptr;
        }
        // Set before the initialisation, so that an override of `initWithConfiguration` can
        // already rely on the name.
        layer->setName(name);
        // An override can refuse the configuration by returning false, and the half-built layer is
        // then dropped.
        if (!layer->initWithConfiguration(configuration)) return nullptr;
    }
    // For an included file this runs twice: first inside the nested call with the file's
    // properties, then here with those of the including entry, which thus have the last word.
    setCommonPropertiesForObject(layer.get(), configuration.child("properties"));
    return layer;
}

bool Layer::initWithConfiguration(const ConfigTree& configuration) {
    // Textures come first, because the objects and buttons made next may show frames from them.
    for (const ConfigTree& texture : configuration.child(getTextureNameInJson())) addTexture(texture.value());
    createObjectsFromConfiguration(configuration.child("objects"));
    createButtonsFromConfiguration(configuration.child("buttons"));
    createSubLayersFromConfiguration(configuration.child("layers"));
    constants_ = configuration.child("constants");
    return true;
}

engine::Object* Layer::findObject(std::string_view name) const {
    return findIn(objects_, name);
}
Layer* Layer::findSubLayer(std::string_view name) const {
    return findIn(subLayers_, name);
}
ButtonItemSprite* Layer::buttonOfTag(std::string_view tag) const {
    return findIn(buttons_, tag);
}

engine::Menu* Layer::buttonGroupOfIndex(std::size_t index) const {
    // Indices count the groups that were kept, not those in the configuration.
    return index < buttonGroups_.size() ? buttonGroups_[index].get() : nullptr;
}

void Layer::setObjectVisible(std::string_view name, bool visible) {
    if (engine::Node* node = objectByName(name)) node->setVisible(visible);
}

void Layer::setLabelText(std::string_view name, const std::string& text) {
    if (auto* label = objectByName<engine::Label>(name)) label->setText(text);
}

void Layer::setSpriteFrame(std::string_view name, std::string_view frameName) {
    if (auto* sprite = objectByName<engine::Sprite>(name)) sprite->setFrame(frameName);
}

void Layer::setButtonVisible(std::string_view tag, bool visible) {
    if (ButtonItemSprite* button = buttonOfTag(tag)) button->setVisible(visible);
}

void Layer::setButtonFrame(std::string_view tag, std::string_view frameName) {
    ButtonItemSprite* button = buttonOfTag(tag);
    // An unknown frame name leaves the button's present picture alone.
    if (const auto frame = engine::findFrame(frameName); button && frame) button->setFrame(frame);
}

void Layer::setButtonEnabled(std::string_view tag, bool enabled) {
    if (ButtonItemSprite* button = buttonOfTag(tag)) button->setEnabled(enabled);
}

void Layer::addButtonHandler(const std::string& tag, ButtonHandler handler) {
    buttonHandlers_[tag] = std::move(handler);
}

void Layer::onButton(const std::string& tag, Completion handler) {
    // An empty function still replaces the earlier handler, so it silences the button.
    addButtonHandler(tag, [handler = std::move(handler)](const std::string&, ButtonItemSprite*) {
        if (handler) handler();
    });
}

void Layer::_onButtonPressed(engine::MenuItem& sender) {
    // The sender does not say which tag it was stored under, so the button is searched for by
    // identity.
    const auto pressed = std::ranges::find_if(buttons_, [&](const auto& entry) { return entry.second == &sender; });
    if (pressed == buttons_.end()) return;
    // Called through a copy, because it may replace itself.
    if (const ButtonHandler handler = buttonHandlers_[pressed->first]) handler(pressed->first, pressed->second);
}

void Layer::afterDelay(float seconds, Completion function) {
    ActionDelayCall::schedule(seconds, *this, std::move(function));
}

void Layer::decodeTexturesAhead(std::span<const ConfigTree> configurations) {
    std::vector<engine::SheetFiles> sheets;
    std::vector<std::string> including;
    // One list serves all the configurations, so a sheet that they share is decoded once.
    // `including` is empty again after each of them.
    for (const ConfigTree& configuration : configurations) collectSheets(configuration, sheets, including);
    engine::decodeSheetsAhead(sheets);
}

void Layer::addTexture(const std::string& name) {
    if (name.empty()) return;
    const engine::SheetFiles files = sheetFilesOf(name);
    // The reference in `textures_` holds the sheet for this layer. A sheet that fails to load
    // leaves no entry.
    if (auto sheet = engine::loadSheet(files.imagePath, files.frameListPath)) textures_[name] = std::move(sheet);
}

void Layer::createObjectsFromConfiguration(const ConfigTree& objects) {
    for (const ConfigTree& entry : objects) {
        const std::string type = entry.text("type");
        const engine::Ref<engine::Object> object = loadObject(type, entry);
        // An unknown type or an entry that cannot be built is skipped, and the rest of the layer
        // is still made.
        if (!object) continue;

        const std::string name = entry.text("name");
        // `emplace` does not overwrite, so a repeated name keeps its first object in place. The
        // later one is still added as a child below.
        if (!name.empty()) objects_.emplace(name, object);
        // An animation is no child of the layer and is held only by `objects_`, so one without a
        // name is dropped here.
        if (type == "animation") continue;
        const auto node = engine::refCast<engine::Node>(object);
        node->setName(name);
        addChild(node, zOrderOf(entry));
    }
}

void Layer::createButtonsFromConfiguration(const ConfigTree& groups) {
    for (const ConfigTree& group : groups) {
        if (group.empty()) continue;
        const auto menu = engine::make<engine::Menu>();
        addChild(menu, 0);
        // The group must be listed before its buttons are made, as `addButtonFromConfiguration`
        // finds the menu by index.
        buttonGroups_.push_back(menu);
        for (const ConfigTree& entry : group) addButtonFromConfiguration(entry, buttonGroups_.size() - 1);
        // A group that ended up without buttons gives its index back: if the second of three is
        // such a group, the third gets index 1.
        if (menu->children().empty()) buttonGroups_.pop_back();
    }
}

void Layer::addButtonFromConfiguration(const ConfigTree& entry, std::size_t groupIndex) {
    engine::Menu* menu = buttonGroupOfIndex(groupIndex);
    const std::string tag = entry.text("tag");
    // Tags are unique in the whole layer, not just in a group, because handlers are found by tag
    // alone. The first button of a tag stays and later ones are not built.
    if (!menu || tag.empty() || buttons_.contains(tag)) return;

    const auto button = ButtonItemSprite::itemWithConfiguration(
        entry, engine::whileAlive(this, [this](engine::MenuItem& sender) { _onButtonPressed(sender); }));
    if (!button) return;
    button->setName(tag);
    menu->addChild(button, zOrderOf(entry));
    buttons_.emplace(tag, button);
}

void Layer::createSubLayersFromConfiguration(const ConfigTree& layers) {
    for (const ConfigTree& entry : layers) addLayerWithConfiguration(entry);
}

Layer* Layer::addLayerWithConfiguration(const ConfigTree& entry) {
    const engine::Ref<Layer> layer = layerWithConfiguration(entry);
    if (!layer) return nullptr;
    // A sub-layer without a name is shown all the same, but `findSubLayer` cannot reach it.
    if (const std::string name = entry.text("name"); !name.empty()) subLayers_.emplace(name, layer);
    addChild(layer, 0);
    return layer;
}

void Layer::addSprite(engine::Object* object, int zOrder) {
    addChild(dynamic_cast<engine::Sprite*>(object), zOrder);
}

void Layer::removeSprite(engine::Object* object, bool cleanup) {
    // An object that is null or not a sprite is ignored.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(object)) removeChild(sprite, cleanup);
}

void Layer::reorderSprite(engine::Object* object, int zOrder) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(object)) sprite->setZOrder(zOrder);
}

void Layer::onExit() {
    // Pending work is cancelled first, so that none of it runs on a layer whose children are gone.
    onStage_.cancelAll();
    engine::Layer::onExit();
    removeAllChildren();
    // The textures go last, after the children that may be showing them. A layer that has left the
    // stage is therefore empty, and has to be built anew to be shown again.
    releaseTextrues();
}

}  // namespace Quillmere
