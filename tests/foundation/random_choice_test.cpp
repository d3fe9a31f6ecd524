/*
 * Checks the random helpers by their statistics and their edge cases. Uniformity is judged by
 * counting many draws, shuffles by comparing whole passes, and the key searches by ties and NaN.
 * The sequences are lazy, so several checks depend on when a walk starts and not on when the
 * sequence was made.
 */
#include "foundation/linq_extensions.h"
#include "foundation/random_utils.h"
#include "foundation/sequences/cast_extensions.h"
#include "support/engine_test.h"

#include <map>
#include <ranges>

namespace Halvik::Testing {
namespace {

using namespace Utils;
using RandomChoiceTest = EngineTest;

TEST_F(RandomChoiceTest, EveryWayOfChoosingIsUniform) {
    const std::vector list{1, 2, 3};
    // The last way draws a float from 1 up to 4 and truncates it, so 1, 2 and 3 each own an
    // interval of length one.
    const std::function<int()> ways[] = {
        [&] { return IEnumerableExtensions::GetRandomElement(list); },
        [&] { return IEnumerableExtensions::GetRandomElement(list | std::views::filter([](int) { return true; })); },
        [&] { return IEnumerableExtensions::RandomOrder(list).ToList().front(); },
        [&] { return LinqExtensions::PickOne(1, 2, 3); },
        [&] { return static_cast<int>(RandomExtensions::NextFloat(Random(), 1, 4)); },
    };
    for (const auto& choose : ways) {
        std::map<int, int> counts;
        for (int i = 0; i < 3000; ++i)
            ++counts[choose()];
        // Of 3000 draws each element expects 1000 with a standard deviation near 26, so a margin
        // of 100 rarely fails by chance. An element never drawn counts as 0.
        for (const int element : list)
            EXPECT_NEAR(counts[element], 1000, 100) << "way " << &choose - ways;
    }
}

TEST_F(RandomChoiceTest, AnEmptyFilterGivesNoneButAnEmptyListThrows) {
    const std::vector<const char*> none;
    EXPECT_EQ(IEnumerableExtensions::GetRandomElement(none | std::views::filter([](auto) { return true; })), nullptr);
    EXPECT_THROW(IEnumerableExtensions::GetRandomElement(none), std::out_of_range);
    EXPECT_THROW(LinqExtensions::GetRandomElement(none), std::out_of_range);
    EXPECT_THROW(IEnumerableExtensions::MaxBy(none, std::identity{}), std::logic_error);
}

TEST_F(RandomChoiceTest, ARandomOrderIsShuffledAnewOnEveryPass) {
    auto order = IEnumerableExtensions::RandomOrder(std::views::iota(0, 20));
    std::vector<int> passes[2];
    for (auto& pass : passes) {
        for (const int element : order)
            pass.push_back(element);
    }
    EXPECT_THAT(passes[0], testing::SizeIs(20));
    EXPECT_THAT(passes[0], testing::UnorderedElementsAreArray(passes[1]));
    // Two fair shuffles of 20 elements agree once in 20! passes, so equality means the order was
    // reused.
    EXPECT_NE(passes[0], passes[1]);

    // A walk begun inside another keeps to its own order, and leaves the outer one its own.
    auto names = IEnumerableExtensions::RandomOrder(std::vector<std::string>{"a", "b", "c", "d", "e"});
    std::vector<std::string> outer;
    for (const std::string& name : names) {
        outer.push_back(name);
        // Runs a full inner walk at each outer step; if both shared one shuffle, the outer walk
        // would repeat or lose names.
        EXPECT_THAT(CastExtensions::ToIEnumerable(names), testing::UnorderedElementsAre("a", "b", "c", "d", "e"));
    }
    EXPECT_THAT(outer, testing::UnorderedElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(RandomChoiceTest, TheLaterOfEqualKeysWinsAndNaNIsTheSmallest) {
    using Keyed = std::pair<char, float>;
    const std::vector<Keyed> keys{{'a', NAN}, {'b', 5}, {'c', 5}, {'d', NAN}, {'e', 3}};
    // b and c tie at 5 and the later, c, wins. For the minimum both NaN keys rank below 3, and d
    // comes after a.
    EXPECT_EQ(IEnumerableExtensions::MaxBy(keys, &Keyed::second).first, 'c');
    EXPECT_EQ(IEnumerableExtensions::MinBy(keys, &Keyed::second).first, 'd');
}

} // namespace
} // namespace Halvik::Testing
