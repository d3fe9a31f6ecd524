#pragma once

#include "engine/scene/ref.h"

#include <vector>

namespace Halvik::Engine {

/// Single instances by type. What a scene's container lacks it takes from the project's.
class Container final : public Owner {
public:
    explicit Container(const Container* parent = nullptr) : _parent(parent) {}
    ~Container() override { Clear(); }

    /// Binds something that lives elsewhere, such as a component.
    template <class T>
    void Bind(Ref<T> service) {
        Add(std::make_shared<Ref<T>>(std::move(service)), nullptr);
    }

    /// Binds something that the container keeps alive, such as an asset. T may be const, and is asked for as bound.
    template <class T>
    T& BindShared(std::shared_ptr<T> service) {
        T& bound = *service;
        Add(std::make_shared<Ref<T>>(HandleOf(bound)), std::move(service));
        return bound;
    }

    /// Makes an Implementation, keeps it and binds it as T.
    template <class T, class Implementation = T, class... Args>
    Implementation& BindNew(Args&&... args) {
        const auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        BindShared<T>(service);
        return *service;
    }

    /// Throws when nothing is bound.
    template <class T>
    Ref<T> Get() const {
        const void* handle = Find(typeid(Ref<T>));
        if (!handle)
            ThrowUnbound(typeid(T));
        return *static_cast<const Ref<T>*>(handle);
    }

    /// Empty when nothing is bound.
    template <class T>
    Ref<T> TryGet() const {
        return Find(typeid(Ref<T>)) ? Get<T>() : nullptr;
    }

    /// Ends the services it keeps, the last bound first.
    void Clear();

private:
    struct Binding {
        const std::type_info* HandleType;
        std::shared_ptr<const void> Handle;
        std::shared_ptr<const void> Kept;
    };

    template <class T>
    Ref<T> HandleOf(T& service) const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* owner = dynamic_cast<const Owner*>(&service))
                return {service, *owner};
        }
        return {service, *this};
    }

    template <class T>
    void Add(std::shared_ptr<Ref<T>> handle, std::shared_ptr<const void> kept) {
        _bindings.push_back({&typeid(Ref<T>), std::move(handle), std::move(kept)});
    }

    const void* Find(const std::type_info& handleType) const;
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    const Container* _parent;
    std::vector<Binding> _bindings;
};

} // namespace Halvik::Engine
