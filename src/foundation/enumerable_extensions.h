#pragma once

#include "engine/random/random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

/// Random choice and ordering on any sequence, lazy ones included.
namespace Halvik::Utils::IEnumerableExtensions {

/// The generator of these operations; nothing else draws from it.
RandomGenerator& Generator();

template <class Sequence>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<Sequence&>()))>;

/// A uniformly random element. An empty list throws; an empty sequence without indexed access gives a default value.
template <class Sequence>
ElementOf<Sequence> GetRandomElement(Sequence&& source, RandomGenerator& random = Generator()) {
    if constexpr (requires { std::size(source), std::begin(source)[0]; }) {
        if (std::size(source) == 0)
            throw std::out_of_range("There is no element to choose");
        return std::begin(source)[random.Next(static_cast<int>(std::size(source)))];
    } else {
        // Taking the k-th element with chance 1/k makes the choice uniform in a single pass.
        ElementOf<Sequence> choice{};
        int seen = 0;
        for (auto&& element : source) {
            if (++seen == 1 || random.NextDouble() < 1.0f / static_cast<float>(seen))
                choice = element;
        }
        return choice;
    }
}

/// A sequence that reads and shuffles its source anew each time it is gone through.
template <class Sequence>
class Shuffled {
public:
    using Element = ElementOf<Sequence>;

    /// Owns the order it walks, so that walks of the same sequence under way at once each keep theirs.
    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::vector<Element> order)
            : _order(std::make_shared<std::vector<Element>>(std::move(order))) {}

        Element& operator*() const { return (*_order)[_next]; }
        Iterator& operator++() {
            ++_next;
            return *this;
        }
        void operator++(int) { ++_next; }
        bool operator==(std::default_sentinel_t) const { return _next == _order->size(); }

    private:
        std::shared_ptr<std::vector<Element>> _order;
        std::size_t _next = 0;
    };

    explicit Shuffled(Sequence&& source) : _source(std::forward<Sequence>(source)) {}

    /// One order, to keep.
    std::vector<Element> ToList() {
        std::vector<std::pair<int, Element>> keyed;
        for (auto&& element : _source)
            keyed.emplace_back(Generator().Next(), element);
        std::ranges::stable_sort(keyed, {}, &std::pair<int, Element>::first);

        std::vector<Element> order;
        order.reserve(keyed.size());
        for (auto& entry : keyed)
            order.push_back(std::move(entry.second));
        return order;
    }

    Iterator begin() { return Iterator(ToList()); }
    std::default_sentinel_t end() const { return {}; }

private:
    /// A reference, unless the source was a temporary.
    Sequence _source;
};

template <class Sequence>
Shuffled<Sequence> RandomOrder(Sequence&& enumerable) {
    return Shuffled<Sequence>(std::forward<Sequence>(enumerable));
}

/// The keys' natural order, with NaN below every number.
template <class Key>
bool KeyIsLess(const Key& a, const Key& b) {
    if constexpr (std::is_floating_point_v<Key>)
        return std::isnan(a) ? !std::isnan(b) : a < b;
    else
        return a < b;
}

/// The element left standing when each in turn challenges the best so far. Throws for an empty sequence.
template <class Sequence, class Test>
ElementOf<Sequence> BestOf(Sequence&& source, Test bestStays) {
    auto next = std::begin(source);
    if (next == std::end(source))
        throw std::logic_error("Sequence contains no elements");
    ElementOf<Sequence> best = *next;
    while (++next != std::end(source)) {
        ElementOf<Sequence> candidate = *next;
        if (!bestStays(best, candidate))
            best = std::move(candidate);
    }
    return best;
}

/// Of equal keys the later element wins.
template <class Sequence, class KeyOf>
ElementOf<Sequence> MaxBy(Sequence&& src, KeyOf f) {
    return BestOf(src,
                  [&f](auto& best, auto& other) { return KeyIsLess(std::invoke(f, other), std::invoke(f, best)); });
}

/// Of equal keys the later element wins.
template <class Sequence, class KeyOf>
ElementOf<Sequence> MinBy(Sequence&& src, KeyOf f) {
    return BestOf(src,
                  [&f](auto& best, auto& other) { return KeyIsLess(std::invoke(f, best), std::invoke(f, other)); });
}

} // namespace Halvik::Utils::IEnumerableExtensions
