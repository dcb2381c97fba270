#pragma once

#include "engine/director.h"

/// Starts the game when the engine launches, and ends it when the director shuts down.
class ApplicationDelegate : public engine::Application {
public:
    ApplicationDelegate() = default;
    ApplicationDelegate(const ApplicationDelegate&) = delete;
    ApplicationDelegate& operator=(const ApplicationDelegate&) = delete;
    ~ApplicationDelegate() override;

    bool onLaunch() override;
    /// Time and sound stand still; connections stay open.
    void onBackground() override;
    void onForeground() override;

private:
    engine::Timer storeWatch_;
};

/// What a host calls whenever its drawing surface has been created: the first call launches the game, and a later one
/// only reloads the textures. False if the game could not start. The host ends it with `Director::shutDown`.
bool startRenderer();
