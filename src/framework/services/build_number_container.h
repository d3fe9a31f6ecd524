#pragma once

#include "engine/namespace.h"

namespace Halvik::Lite::Utils {

/// The asset that holds the number of this build.
class BuildNumberContainer {
public:
    static constexpr const char* ResourcePath = "Halvik/BuildNumber";

    explicit BuildNumberContainer(int buildNumber = 0) : _buildNumber(buildNumber) {}

    /// The stored asset, or else one with the number 0.
    static const BuildNumberContainer& Instance();

    int BuildNumber() const { return _buildNumber; }

private:
    int _buildNumber;
};

} // namespace Halvik::Lite::Utils
