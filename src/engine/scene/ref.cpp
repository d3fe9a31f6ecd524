/*
 * Holds the throw that dereferencing an empty Ref ends in.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace Halvik::Engine {

void Detail::ThrowEmptyRef() {
    throw std::logic_error("Went through an empty Ref");
}

} // namespace Halvik::Engine
