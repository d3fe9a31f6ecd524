/*
 * Gives the sequence operations their own generator, set apart by a type local to the function.
 */
#include "foundation/enumerable_extensions.h"

#include "engine/runtime_local.h"

namespace Halvik::Utils::IEnumerableExtensions {

RandomGenerator& Generator() {
    struct SequenceGenerator : RandomGenerator {};
    return RuntimeLocal<SequenceGenerator>();
}

} // namespace Halvik::Utils::IEnumerableExtensions
