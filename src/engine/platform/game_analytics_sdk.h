#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Halvik::Engine {

enum class RuntimePlatform { Android, IPhone, Desktop };

/// Stands in for the GameAnalytics SDK: its component, its settings and its calls, which end in the AnalyticsSink.
class GameAnalyticsSdk : public Component {
public:
    enum class Progression { Undefined, Start, Complete, Fail };
    enum class ResourceFlow { Undefined, Source, Sink };

    struct Configuration {
        std::map<RuntimePlatform, std::string> GameKeys{};
    };

    static Configuration& Settings();

    static void SetCustomUserId(std::string_view id);
    static void Initialize();
    static void SendProgression(Progression status, std::string_view progress, std::optional<int> score);
    static void SendDesign(std::string_view name, std::optional<float> value);
    static void SendResource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                             std::string_view itemId);

    void OnCreate() override { Object().KeepAcrossLoads(); }
};

} // namespace Halvik::Engine
