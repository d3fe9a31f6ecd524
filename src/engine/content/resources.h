#pragma once

#include "engine/runtime_local.h"

#include <map>
#include <string>

/// Assets that code asks for by a path such as "Halvik/BuildNumber". Loading the content puts them here.
namespace Halvik::Engine::Resources {
namespace Detail {

template <class T>
struct Shelf {
    std::map<std::string, std::shared_ptr<T>> ByPath;
};

} // namespace Detail

template <class T>
void Add(const std::string& path, std::shared_ptr<T> asset) {
    RuntimeLocal<Detail::Shelf<T>>().ByPath[path] = std::move(asset);
}

/// Null when there is no such asset.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const auto& assets = RuntimeLocal<Detail::Shelf<T>>().ByPath;
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : found->second;
}

} // namespace Halvik::Engine::Resources
