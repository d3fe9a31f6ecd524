/*
 * Checks digests against published vectors, and file replacement against a write that fails. The
 * digest tests loop over tables of input and expected hex. The file test lowers the size limit of
 * its own process, so it has to put the limit and the signal handler back before it looks at the
 * result.
 */
#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <sys/resource.h>

#include <csignal>

namespace Halvik::Testing {
namespace {

TEST(Digest, HmacMd5MatchesRfc2202) {
    const struct {
        std::string Key, Message, Expected;
    } cases[] = {
        {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    for (const auto& [key, message, expected] : cases)
        EXPECT_EQ(Digest::ToHex(Digest::HmacMd5(key, message)), expected);
}

TEST(Digest, Sha256MatchesFips180) {
    // The 56-byte message leaves no room for the padding in its 64-byte block, so a second block
    // is hashed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(Digest::ToHex(Digest::Sha256(message)), expected);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/new/folder/file";
    Files::Replace(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because without privilege a lowered one could not be raised
    // again.
    const rlimit tiny{10, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which by default ends the process; once ignored, it
    // becomes an error from the write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Files::Replace(path, std::string(100, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

} // namespace
} // namespace Halvik::Testing
