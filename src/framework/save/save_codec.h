#pragma once

#include "engine/platform/digest.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Halvik::Lite::Utils {

/// A stored text that is not a value of the type asked for.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns a value into the JSON text that a save holds, and back. Both operations are defined here for the plain types;
/// whoever saves a record of their own defines them for it.
template <class T>
struct SaveCodec {
    static std::string Encode(const T& value);
    /// Nothing for the JSON null. Throws a SaveFormatError for any other text that is no T.
    static std::optional<T> Decode(const std::string& text);
};

extern template struct SaveCodec<bool>;
extern template struct SaveCodec<int>;
extern template struct SaveCodec<float>;
extern template struct SaveCodec<std::string>;
extern template struct SaveCodec<Bytes>;

} // namespace Halvik::Lite::Utils
