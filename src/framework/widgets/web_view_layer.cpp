#include "framework/widgets/web_view_layer.h"

#include "framework/bridge/shell_views.h"
#include "framework/ui/object_loaders.h"
#include "shell/settings.h"

engine::Ref<WebViewLayer> WebViewLayer::createWithConfiguration(const Quillmere::ConfigTree& entry) {
    auto layer = engine::make<WebViewLayer>();
    return layer->initWithConfiguration(entry) ? layer : nullptr;
}

bool WebViewLayer::initWithConfiguration(const Quillmere::ConfigTree& entry) {
    const std::string defaultAddress = shell::setting(shell::settings::kDefaultWebAddress);
    const Quillmere::ConfigTree& properties = entry.child("properties");
    viewName_ = entry.text("name", defaultAddress);
    setContentSize(properties.size("contentSize"));
    setPosition(properties.point("position"));
    setAnchorPoint(properties.point("anchorPoint"));
    delayCallInitWebView(contentSize().width, contentSize().height, position().x, position().y,
                         entry.text("objectInfo.text", defaultAddress), Quillmere::isConfiguredVisible(properties));
    return true;
}

void WebViewLayer::openURL(const std::string& url) {
    Quillmere::openURL(url, viewName_);
}

void WebViewLayer::setVisible(bool visible) {
    Quillmere::setWebViewVisible(visible, viewName_);
}

void WebViewLayer::stopActivityAction() {
    Quillmere::stopActivityAction(viewName_);
}

void WebViewLayer::onBackbuttonClick() {
    Quillmere::onBackbuttonClick(viewName_);
    removeFromParent();
}

void WebViewLayer::delayCallInitWebView(float width, float height, float x, float y, const std::string& url,
                                        bool visible) {
    Quillmere::initWebViewParam(width, height, x, y, url, visible, viewName_);
}
