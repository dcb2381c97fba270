#pragma once

#include <functional>

#include "engine/layer.h"

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

/// A button of up to three images, as large as the normal one and anchored at its centre. It belongs in a `Menu`.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem&)>;

    /// Where the selected or the disabled image is null, the normal one shows.
    explicit MenuItem(const Ref<Node>& normal = nullptr, const Ref<Node>& selected = nullptr,
                      const Ref<Node>& disabled = nullptr, Handler handler = {});

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(const Ref<Node>& image) { replaceImage(normal_, image); }
    void setSelectedImage(const Ref<Node>& image) { replaceImage(selected_, image); }
    void setDisabledImage(const Ref<Node>& image) { replaceImage(disabled_, image); }

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether the finger is holding it down.
    bool isSelected() const { return held_; }
    void setSelected(bool selected);

    /// What a touch that ends on the item does: calls the handler, if the item is enabled.
    virtual void activate();

    /// Another node that a touch may land on to press the item, as on a switch's track beside its knob.
    void addTouchArea(Node* area) { touchAreas_.emplace_back(area); }
    /// Whether a point of the window lies on the item or on a visible one of its touch areas.
    bool isUnder(Point worldPoint) const;

    // Both are passed on to the images.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void replaceImage(Ref<Node>& slot, const Ref<Node>& image);
    void showCurrentImage();
    std::vector<Node*> images() const;

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
    Handler handler_;
    std::vector<Weak<Node>> touchAreas_;
    bool enabled_ = true;
    bool held_ = false;
};

/// A layer at (0, 0) that turns touches into presses of the `MenuItem`s among its children.
class Menu : public Layer {
public:
    Menu();

    /// The frontmost visible, enabled item under a point of the window; null also while the menu is hidden.
    MenuItem* itemAt(Point worldPoint) const;

    // Both are passed on to the items.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

private:
    void hold(MenuItem* item);

    Weak<MenuItem> held_;
};

/// The item that any menu at or below `root` has under a point of the window, or null.
MenuItem* menuItemAt(const Node& root, Point worldPoint);

}  // namespace engine
