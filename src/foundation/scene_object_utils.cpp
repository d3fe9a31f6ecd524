#include "foundation/scene_object_utils.h"

namespace Halvik::Utils::SceneObjectUtils {

std::string OwnName(const std::type_info& type) {
    const std::string name = TypeName(type);
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Halvik::Utils::SceneObjectUtils
