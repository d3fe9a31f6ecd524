#pragma once

#include <string>

namespace Halvik::Lite::Bootstrap {

enum class EditorSceneLoadMode { GameBuildLogic, CurrentSceneWithMainScene, CurrentScene };

/// How an authoring tool wants the game to start. The game itself has no such configuration.
class ILoaderConfig {
public:
    virtual ~ILoaderConfig() = default;

    virtual std::string MainScene() const = 0;
    virtual Bootstrap::EditorSceneLoadMode EditorSceneLoadMode() const = 0;
    virtual std::string CurrentScenePath() const = 0;
    virtual void SetCurrentScenePath(std::string path) = 0;
    virtual bool ShowSplashScreenOnPlay() const = 0;
};

} // namespace Halvik::Lite::Bootstrap
