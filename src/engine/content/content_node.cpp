/*
 * Reads JSON content files and turns their values into checked C++ types. Load parses a file into
 * a shared document and returns its root node; Find, Items, Members and the subscript step down
 * from there, and methods such as Int or Float convert the value reached. A node carries the
 * document, a pointer to its value and the path of its field, which grows with each step, as in
 * waves[2].delay. A value of the wrong type or range throws a ContentError that names the file and
 * that path.
 */
#include "engine/content/content_node.h"

#include "engine/runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Halvik::Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view WholeFile = "(file)";
/// The JSON library copies values recursively, so a file without a limit could overflow the stack.
constexpr int DeepestNesting = 64;

// The pointer leads into the document's tree, so it is valid only while the document lives.
const Json& JsonAt(const void* value) {
    return *static_cast<const Json*>(value);
}

std::filesystem::path Locate(std::string_view path) {
    return std::filesystem::path(Runtime::Current().ContentFolder()) / path;
}

/// Text quoted from a file may hold line breaks of its own.
std::string OneLine(std::string text) {
    // Taken as unsigned char, since the bytes of non-ASCII UTF-8 text can be negative as plain
    // char and would count as control characters. A line feed, 10, becomes a space, while 0xC3,
    // 195, stays.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

} // namespace

// Shared by the nodes of one file, so a node may outlive the one it came from.
struct ContentNode::Document {
    std::string Path;
    Json Root;
};

// An empty field stands for the root and is printed as "(file)".
ContentError::ContentError(std::string_view file, std::string_view field, std::string_view problem)
    : std::runtime_error(OneLine(fmt::format("{}: {}: {}", file, field.empty() ? WholeFile : field, problem))) {}

ContentNode ContentNode::Load(std::string_view path) {
    std::ifstream file(Locate(path));
    // Opening a directory as a stream can succeed on some systems, so the test for a regular file
    // is needed too.
    if (!Exists(path) || !file)
        throw ContentError(path, "", "is missing or cannot be read");
    const auto limitNesting = [path](int depth, Json::parse_event_t, const Json&) {
        // A reported depth of 64 passes and 65 throws. ContentError is no Json::exception, so it
        // gets past the catch below unchanged.
        if (depth > DeepestNesting)
            throw ContentError(path, "", "is nested too deeply");
        return true;
    };
    try {
        const auto document =
            std::make_shared<const Document>(Document{std::string(path), Json::parse(file, limitNesting)});
        // The address of Root is taken once the document is in its final place. The document is
        // const, so pointers into the tree are not upset by later edits.
        return {document, &document->Root, ""};
    } catch (const Json::exception& error) {
        throw ContentError(path, "", fmt::format("is not valid JSON: {}", error.what()));
    }
}

bool ContentNode::Exists(std::string_view path) {
    std::error_code ignored;
    // The overload with an error code reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(Locate(path), ignored);
}

// Never returns; callers rely on this and go on as if their check had passed.
void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(_document->Path, _field, problem);
}

std::string ContentNode::FieldOf(std::string_view member) const {
    return _field.empty() ? std::string(member) : fmt::format("{}.{}", _field, member);
}

// Throws directly rather than through Fail, so that the error names the absent member and not its
// parent.
ContentNode ContentNode::operator[](std::string_view name) const {
    if (auto member = Find(name))
        return *member;
    throw ContentError(_document->Path, FieldOf(name), "is missing");
}

// Empty only when the member is absent. A JSON null counts as present and fails later, in the
// typed read.
std::optional<ContentNode> ContentNode::Find(std::string_view name) const {
    const Json& json = JsonAt(_value);
    if (!json.is_object())
        Fail("must be an object");
    const auto member = json.find(std::string(name));
    if (member == json.end())
        return std::nullopt;
    return ContentNode(_document, &*member, FieldOf(name));
}

std::vector<ContentNode> ContentNode::Items(std::size_t atLeast) const {
    if (!IsArray())
        Fail("must be a list");
    std::vector<ContentNode> items;
    // The size before the push is the index of the entry, so the first is named [0].
    for (const Json& item : JsonAt(_value))
        items.push_back({_document, &item, fmt::format("{}[{}]", _field, items.size())});
    if (items.size() < atLeast)
        Fail(fmt::format("must have at least {} {}", atLeast, atLeast == 1 ? "entry" : "entries"));
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!JsonAt(_value).is_object())
        Fail("must be an object");
    std::vector<std::pair<std::string, ContentNode>> members;
    // The ordered JSON type keeps the members in the order of the file, and so does this list.
    for (const auto& member : JsonAt(_value).items())
        members.emplace_back(member.key(), ContentNode(_document, &member.value(), FieldOf(member.key())));
    return members;
}

bool ContentNode::IsArray() const {
    return JsonAt(_value).is_array();
}

bool ContentNode::IsString() const {
    return JsonAt(_value).is_string();
}

bool ContentNode::Bool() const {
    if (!JsonAt(_value).is_boolean())
        Fail("must be true or false");
    return JsonAt(_value).get<bool>();
}

int ContentNode::Int(int min, int max) const {
    const Json& json = JsonAt(_value);
    // Compared as double, which holds every int exactly, so 4294967296 is refused instead of
    // wrapping to 0. A number written as 3.0 is not an integer here and fails.
    if (!json.is_number_integer() || json.get<double>() < min || json.get<double>() > max)
        Fail(fmt::format("must be a whole number from {} to {}", min, max));
    return json.get<int>();
}

std::uint32_t ContentNode::Bits() const {
    const Json& json = JsonAt(_value);
    // A negative number is stored as signed and fails the first test. The limit is checked in 64
    // bits, before the value is narrowed.
    if (!json.is_number_unsigned() || json.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        Fail("must be a whole number that fits into 32 bits");
    return json.get<std::uint32_t>();
}

float ContentNode::Float(float min, float max) const {
    const Json& json = JsonAt(_value);
    // The size is tested as double first, because converting a number beyond float's range is
    // undefined. The limits are then compared as float, so 0.1 in a file meets a minimum of 0.1f,
    // which as a double is slightly larger than 0.1.
    if (!json.is_number() || std::abs(json.get<double>()) > Largest || json.get<float>() < min ||
        json.get<float>() > max)
        Fail(fmt::format("must be a number from {} to {}", min, max));
    return json.get<float>();
}

Seconds ContentNode::Duration() const {
    // Called only for its checks, which refuse a negative time. The value is then read again as
    // double to keep its precision.
    Float(0);
    return Seconds(JsonAt(_value).get<double>());
}

std::string ContentNode::String() const {
    if (!IsString())
        Fail("must be a text");
    return JsonAt(_value).get<std::string>();
}

Vector2 ContentNode::Point() const {
    if (!IsArray() || JsonAt(_value).size() != 2)
        Fail("must be a list of two numbers");
    const auto items = Items();
    return {items[0].Float(), items[1].Float()};
}

Color ContentNode::Tint() const {
    const auto color = Color::Parse(String());
    if (!color)
        Fail("must be a colour written as #RRGGBB or #RRGGBBAA");
    return *color;
}

// The fallback covers an absent member only; one of the wrong type still throws.
bool ContentNode::BoolOr(std::string_view name, bool fallback) const {
    const auto member = Find(name);
    return member ? member->Bool() : fallback;
}

// The range applies to the file's value; the fallback is returned unchecked.
int ContentNode::IntOr(std::string_view name, int fallback, int min, int max) const {
    const auto member = Find(name);
    return member ? member->Int(min, max) : fallback;
}

float ContentNode::FloatOr(std::string_view name, float fallback, float min, float max) const {
    const auto member = Find(name);
    return member ? member->Float(min, max) : fallback;
}

} // namespace Halvik::Engine
