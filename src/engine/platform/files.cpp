/*
 * Handles whole files through C streams and POSIX calls, with Fail turning errno into an
 * exception. Replace writes and syncs a temporary file beside the target, then renames it over the
 * target, so the path never shows half-written content.
 */
#include "engine/platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Halvik::Engine::Files {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    // Copied first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot " + std::string(action) + " " + path);
}

void WriteAndSync(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    // Content passes from the stream's buffer to the system, then to the disk. The chain stops at
    // the first failure, leaving its errno for Fail.
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written)
        Fail("write", path);
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    // The error code keeps this from throwing; a path that cannot be examined counts as missing.
    return std::filesystem::exists(path, ignored);
}

std::string Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        Fail("read", path);
    std::string content;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        content.append(block.data(), count);
    // A count of zero means either the end or an error, and only this tells them apart.
    if (std::ferror(file.get()))
        Fail("read", path);
    return content;
}

void Replace(const std::string& path, std::string_view content) {
    std::error_code ignored;
    // A failure here can be ignored, since opening the temporary file then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, content);
        Move(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

void Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("replace", to);
}

} // namespace Halvik::Engine::Files
