#pragma once

#include "foundation/sequences/enumerable.h"

#include <memory>
#include <vector>

namespace Halvik::Utils {

/// A sequence followed by items appended one at a time. Copies are handles to the same sequence, so every holder
/// sees an item that any of them adds.
template <class T>
class SingleConcattableIEnumerable : public Enumerable<T> {
public:
    SingleConcattableIEnumerable(Enumerable<T> source, T item)
        : SingleConcattableIEnumerable(std::make_shared<std::vector<T>>(), std::move(source)) {
        AddItem(std::move(item));
    }

    const SingleConcattableIEnumerable& AddItem(T item) const {
        _concattedItems->push_back(std::move(item));
        return *this;
    }

private:
    SingleConcattableIEnumerable(std::shared_ptr<std::vector<T>> items, Enumerable<T> source)
        : Enumerable<T>([items, source]() -> Coroutine<T> {
              for (const T& element : source)
                  co_yield element;
              // By index, because the list may grow while it is being read.
              for (std::size_t i = 0; i < items->size(); ++i)
                  co_yield (*items)[i];
          }),
          _concattedItems(items) {}

    std::shared_ptr<std::vector<T>> _concattedItems;
};

} // namespace Halvik::Utils
