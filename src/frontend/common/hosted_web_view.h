#pragma once

#include <string>
#include <utility>

#include "framework/bridge/shell_views.h"
#include "framework/ui/layer.h"
#include "framework/widgets/web_view_layer.h"

namespace Mahjong {

/// A dialog's web view. The shell draws it over every scene, so the dialog closes it when it closes and also when it
/// leaves the stage. Once closed, or where the layout has none, nothing more reaches the shell: by then the name may
/// belong to the view of a newer dialog.
class HostedWebView {
public:
    HostedWebView() = default;
    HostedWebView(const Quillmere::Layer& layer, std::string_view name)
        : view_(layer.objectByName<WebViewLayer>(name)) {}

    engine::Size size() const { return view_ ? view_->contentSize() : engine::Size{}; }

    void load(const std::string& address) {
        if (view_) view_->openURL(address);
    }

    void setVisible(bool visible) {
        if (view_) view_->setVisible(visible);
    }

    void close() {
        setVisible(false);
        if (const WebViewLayer* view = std::exchange(view_, nullptr)) Quillmere::onCloseWebView(view->viewName());
    }

private:
    WebViewLayer* view_ = nullptr;
};

}  // namespace Mahjong
