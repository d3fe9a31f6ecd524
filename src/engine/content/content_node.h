#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/time/seconds.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvik::Engine {

/// Something wrong with authored content, told in one line: "file: field: problem".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view field, std::string_view problem);
};

/// A value in a JSON content file that knows where it stands. Every read checks what it finds and throws a
/// ContentError that names the file and the field.
class ContentNode {
public:
    /// Numbers beyond this are typing mistakes, and would overflow the arithmetic done on them.
    static constexpr int Largest = 1'000'000'000;

    /// The path is relative to the runtime's content folder.
    static ContentNode Load(std::string_view path);
    static bool Exists(std::string_view path);

    /// A member that must be there.
    ContentNode operator[](std::string_view name) const;
    std::optional<ContentNode> Find(std::string_view name) const;
    std::vector<ContentNode> Items(std::size_t atLeast = 0) const;
    /// In the file's order.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    bool Bool() const;
    int Int(int min = -Largest, int max = Largest) const;
    /// For bit fields, which need the whole range.
    std::uint32_t Bits() const;
    float Float(float min = -Largest, float max = Largest) const;
    /// A number of seconds, 0 or more.
    Seconds Duration() const;
    std::string String() const;
    /// From [x, y].
    Vector2 Point() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color Tint() const;

    // Members that may be left out.

    bool BoolOr(std::string_view name, bool fallback) const;
    int IntOr(std::string_view name, int fallback, int min = -Largest, int max = Largest) const;
    float FloatOr(std::string_view name, float fallback, float min = -Largest, float max = Largest) const;

    /// The value that goes with the text found here.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string text = String();
        std::string known;
        for (const auto& [name, value] : choices) {
            if (name == text)
                return value;
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        Fail("must be one of " + known);
    }

    bool IsArray() const;
    bool IsString() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    ContentNode(std::shared_ptr<const Document> document, const void* value, std::string field)
        : _document(std::move(document)), _value(value), _field(std::move(field)) {}

    std::string FieldOf(std::string_view member) const;

    std::shared_ptr<const Document> _document;
    /// Into the document; untyped to keep the JSON library out of this header.
    const void* _value;
    std::string _field;
};

} // namespace Halvik::Engine
