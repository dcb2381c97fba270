#pragma once

#include <string>

#include "engine/layer.h"
#include "framework/config/config_tree.h"

/// Stands in for a web view that the shell draws over the game. Its screen closes it with `onCloseWebView`.
class WebViewLayer : public engine::Layer {
public:
    /// Creates the shell's view from an entry of "objects".
    static engine::Ref<WebViewLayer> createWithConfiguration(const Quillmere::ConfigTree& entry);
    bool initWithConfiguration(const Quillmere::ConfigTree& entry);

    /// The name under which the shell keeps the view.
    const std::string& viewName() const { return viewName_; }

    void openURL(const std::string& url);
    /// Shows or hides the shell's view; the node's own flag stays as it is.
    void setVisible(bool visible) override;
    void stopActivityAction();
    /// Tells the shell, and removes the layer.
    void onBackbuttonClick();
    /// Creates the shell's view anew, under the same name.
    void delayCallInitWebView(float width, float height, float x, float y, const std::string& url, bool visible);
    /// The shell reports neither event to the layer, and neither needs any work.
    void closeWebView() {}
    void webViewDidFinishLoad() {}

private:
    std::string viewName_;
};
