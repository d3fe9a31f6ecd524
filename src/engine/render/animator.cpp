/*
 * Stores named parameters, each with the game time of its last setting, and passes the animator to
 * its controller. The controller advances in the late update and poses only when ApplyPose is
 * called, so the two may run at different rates.
 */
#include "engine/render/animator.h"

#include "engine/scene/roster.h"

#include <algorithm>

namespace Halvik::Engine {

Animator::Animator(std::unique_ptr<PoseController> controller) : _controller(std::move(controller)) {
    // Drawing finds the animators to pose by walking this roster.
    Roster<Animator>::Join(*this);
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    if (found == _parameters.end()) {
        _parameters.push_back({std::string(name), value, Time::Now()});
    } else {
        found->Value = value;
        found->SetAt = Time::Now();
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    return found == _parameters.end() ? 0 : found->Value;
}

Seconds Animator::SinceSet(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    // The longest duration makes a parameter that was never set fail any test for "set recently".
    return found == _parameters.end() ? Seconds::max() : Time::Now() - found->SetAt;
}

bool Animator::TakeTrigger(std::string_view name) {
    const bool wasSet = GetBool(name);
    // Clearing goes through SetFloat, so SinceSet then counts from the taking. A trigger that was
    // not set keeps its time.
    if (wasSet)
        SetBool(name, false);
    return wasSet;
}

void Animator::ApplyPose() {
    if (_controller)
        _controller->Pose(*this);
}

void Animator::OnLateUpdate() {
    if (_controller)
        _controller->Advance(*this, Time::Delta());
}

} // namespace Halvik::Engine
