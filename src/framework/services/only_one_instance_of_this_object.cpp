/*
 * Records the first object of each name and destroys later ones as they are created.
 */
#include "framework/services/only_one_instance_of_this_object.h"

#include "engine/runtime_local.h"

namespace Halvik::Lite::AntiPattern {
namespace {

struct Saved {
    OnlyOneInstanceOfThisObject::ObjectsByName Instances;
};

} // namespace

const OnlyOneInstanceOfThisObject::ObjectsByName& OnlyOneInstanceOfThisObject::SavedInstances() {
    return RuntimeLocal<Saved>().Instances;
}

void OnlyOneInstanceOfThisObject::OnCreate() {
    // For a name already present try_emplace changes nothing and yields false, which marks this
    // object as the duplicate.
    if (!RuntimeLocal<Saved>().Instances.try_emplace(Object().Name(), Object()).second)
        Object().Destroy();
}

} // namespace Halvik::Lite::AntiPattern
