#pragma once

#include "engine/scene/component.h"

namespace Halvik::Engine {

class Animator;

/// Turns an animator's parameters into the pose of one kind of model. The work is split so that a game that nobody
/// watches does not pay for poses.
class PoseController {
public:
    virtual ~PoseController() = default;

    /// Every frame, after the updates, with the frame's game time: reads parameters and moves its own state on.
    virtual void Advance(Animator& animator, float delta) = 0;
    /// Before each drawing: places the model's parts. Nothing that matters to play may hang on them.
    virtual void Pose(const Animator& animator) = 0;
};

/// Named parameters that the game sets and a model's pose controller acts on. One that was never set is false or 0.
class Animator : public Component {
public:
    /// Without a controller it only keeps the parameters.
    explicit Animator(std::unique_ptr<PoseController> controller = nullptr);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// The game time since the parameter was last given a value, be it the one it had. Endless if it never was.
    Seconds SinceSet(std::string_view name) const;

    /// A trigger stays set, as GetBool shows, until it is taken.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    /// Whether it was set.
    bool TakeTrigger(std::string_view name);

    /// For the renderer.
    void ApplyPose();
    void OnLateUpdate() override;

private:
    struct Parameter {
        std::string Name;
        float Value;
        Seconds SetAt;
    };

    std::unique_ptr<PoseController> _controller;
    std::vector<Parameter> _parameters;
};

} // namespace Halvik::Engine
