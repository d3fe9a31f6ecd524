#pragma once

#include "engine/runtime_local.h"
#include "engine/scene/component.h"

namespace Halvik::Lite::AntiPattern {

/// The base of a component T of which there is one at a time, made on demand when no scene brings one.
template <class T>
class SingletonComponent : public Component {
public:
    /// What goes when a second one is created.
    enum class DestroyStrategy { Component, WholeObject };

    /// Empty only when the game is quitting and the instance is gone.
    static Ref<T> Instance() {
        State& state = RuntimeLocal<State>();
        if (!state.Instance && !state.ApplicationQuit)
            SceneObject::Create("<" + TypeName(typeid(T)) + ">").template AddComponent<T>().Claim();
        return state.Instance;
    }

    void OnCreate() override {
        if (!RuntimeLocal<State>().Instance || IsTheInstance())
            Claim();
        else if (MultipleInstanceDestroyStrategy() == DestroyStrategy::WholeObject)
            Object().Destroy();
        else
            Destroy();
    }

    void OnDestroy() override {
        if (IsTheInstance())
            RuntimeLocal<State>().Instance = nullptr;
    }

    void OnQuit() override { RuntimeLocal<State>().ApplicationQuit = true; }

protected:
    /// Whether the instance survives scene loads.
    virtual bool IsPersistent() const { return true; }
    virtual DestroyStrategy MultipleInstanceDestroyStrategy() const { return DestroyStrategy::Component; }

private:
    struct State {
        Ref<T> Instance;
        bool ApplicationQuit = false;
    };

    bool IsTheInstance() const { return RuntimeLocal<State>().Instance.Get() == this; }

    void Claim() {
        if (IsTheInstance())
            return;
        RuntimeLocal<State>().Instance = static_cast<T&>(*this);
        if (IsPersistent())
            Object().KeepAcrossLoads();
    }
};

} // namespace Halvik::Lite::AntiPattern
