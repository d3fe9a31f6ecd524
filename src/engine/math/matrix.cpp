#include "engine/math/matrix.h"

#include "engine/math/glm_bridge.h"

namespace Halvik::Engine {

Matrix Matrix::From(const Transform& transform) {
    const glm::mat3 axes = glm::mat3_cast(ToGlm(transform.Rotation));
    const Vector3 scale = transform.Scale;
    return {{FromGlm(axes[0]) * scale.x, FromGlm(axes[1]) * scale.y, FromGlm(axes[2]) * scale.z, transform.Position}};
}

Matrix Matrix::Inverse() const {
    Matrix inverse;
    const glm::mat3 axes(ToGlm(Columns[0]), ToGlm(Columns[1]), ToGlm(Columns[2]));
    if (std::isnormal(glm::determinant(axes))) {
        const glm::mat3 undone = glm::inverse(axes);
        inverse.Columns = {FromGlm(undone[0]), FromGlm(undone[1]), FromGlm(undone[2]), Vector3::Zero};
    }
    inverse.Columns[3] = -inverse.MapDirection(Columns[3]);
    return inverse;
}

} // namespace Halvik::Engine
