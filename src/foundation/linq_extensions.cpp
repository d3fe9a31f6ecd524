/*
 * Gives the list operations a generator separate from the one for general sequences.
 */
#include "foundation/linq_extensions.h"

#include "engine/runtime_local.h"

namespace Halvik::Utils::LinqExtensions {

RandomGenerator& Generator() {
    struct ListGenerator : RandomGenerator {};
    return RuntimeLocal<ListGenerator>();
}

} // namespace Halvik::Utils::LinqExtensions
