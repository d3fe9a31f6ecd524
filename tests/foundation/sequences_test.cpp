/*
 * Checks the lazy sequences, searches, value combinators, casts and stream helpers, mostly by
 * joining a result into text and comparing it. Because a sequence does its work only while it is
 * walked, many tests change the source, count calls or walk twice between making a sequence and
 * reading it. Two small helpers serve several tests: a predicate for equality and a tree given by
 * its child function.
 */
#include "foundation/sequences/lazy_sequences.h"
#include "foundation/sequences/pry_util.h"
#include "foundation/sequences/sequence_queries.h"
#include "foundation/sequences/stream_extensions.h"
#include "foundation/sequences/value_combinators.h"
#include "support/engine_test.h"

#include <map>

namespace Halvik::Testing {
namespace {

using namespace Utils;
using namespace Utils::IEnumerableExtensions;
using namespace Utils::LinqExtensions;
using std::views::iota;
using std::views::take;
using testing::ElementsAre;
using Ints = std::vector<int>;

using SequencesTest = EngineTest;

auto Is(int wanted) {
    // Captured by value, so the predicate can outlive the call that made it.
    return [wanted](int value) { return value == wanted; };
}

/// A binary tree of 1 to 7.
Ints ChildrenOf(int node) {
    // Nodes 1 to 3 have children, for example 6 and 7 under 3, and the rest are leaves.
    return node < 4 ? Ints{2 * node, 2 * node + 1} : Ints{};
}

TEST_F(SequencesTest, LazySequencesGiveTheSameElementsEveryTime) {
    // The count of Repeat is the number of extra rounds, so 0 gives the list once and 2 gives it
    // three times; without a count it never ends, except that an empty list stays empty. Between
    // puts f(a, b) between neighbours: 1, 1+2, 2, 2+4, 4. Nth ignores the sign of its step, and a
    // step of 0 gives just the first element. A list of lists is read column by column, and
    // Recurse visits a parent before its children, depth first.
    const std::pair<Enumerable<int>, std::string> cases[] = {
        {Repeat(Ints{1, 2}, 0), "1, 2"},
        {Repeat(Ints{1, 2}, 2), "1, 2, 1, 2, 1, 2"},
        {AsEnumerable(Repeat(Ints{1, 2}) | take(3)), "1, 2, 1"},
        {Repeat(Ints{}), ""},
        {Between(Ints{1, 2, 4}, std::plus{}), "1, 3, 2, 6, 4"},
        {Between(Ints{}, std::plus{}), ""},
        {Nth(iota(0, 8), 3), "0, 3, 6"},
        {Nth(iota(0, 8), -3), "0, 3, 6"},
        {Nth(iota(5), 0), "5"},
        {AsEnumerable(PadWith(Ints{1}, 9) | take(3)), "1, 9, 9"},
        {AsEnumerable(PadWithDefault(Ints{1}) | take(2)), "1, 0"},
        {ToIEnumerable(std::vector<Ints>{{0, 1, 2}, {10, 11, 12}}), "0, 10, 1, 11, 2, 12"},
        {Recurse(1, ChildrenOf), "1, 2, 4, 5, 3, 6, 7"},
        {AsEnumerable(ZipTuple(Ints{7, 8}, iota(0)) | std::views::values), "0, 1"},
    };
    for (const auto& [sequence, expected] : cases) {
        EXPECT_EQ(ToJoinedString(sequence), expected);
        // Walked a second time, because a sequence that kept its position would now come out empty
        // or cut short.
        EXPECT_EQ(ToJoinedString(sequence), expected);
    }
}

TEST_F(SequencesTest, NoWorkIsDoneBeforeAnElementIsAskedFor) {
    int calls = 0;
    const auto padded = PadWith(Ints{1}, [&calls] { return ++calls; });
    EXPECT_EQ(ToJoinedString(padded | take(5)), "1, 1, 2, 3, 4");
    // Five elements are taken and the first comes from the list, so the filler runs four times,
    // with no call made ahead.
    EXPECT_EQ(calls, 4);

    Ints source{1};
    Ints seen;
    const auto watched = Apply(source, [&seen](int value) { seen.push_back(value); });
    // The sequence refers to source and does not copy it, so the walk sees the new values.
    // EmptyToNull needs only the first element to decide, which is why 6 is never seen.
    source = {5, 6};
    EXPECT_TRUE(EmptyToNull(watched));
    EXPECT_THAT(seen, ElementsAre(5));
    EXPECT_FALSE(EmptyToNull(Ints{}));

    // Making the sequence with a bad count does not throw; walking it does.
    const auto negative = Repeat(source, -1);
    EXPECT_THAT([&] { ToJoinedString(negative); }, testing::ThrowsMessage<std::out_of_range>("times"));
}

TEST_F(SequencesTest, ConcatOneAndTheRestShareTheirState) {
    const auto first = ConcatOne(Ints{0}, 1);
    // The result is dropped on purpose: the append goes into the state that first shares, so first
    // grows too.
    ConcatOne(first, 2);
    EXPECT_EQ(ToJoinedString(first), "0, 1, 2");

    // The enumerator is const yet moves, since its position lives in state that rest will share.
    const Enumerator<int> position = first.GetEnumerator();
    position.MoveNext();
    std::optional<Enumerable<int>> rest;
    ASSERT_TRUE(TryGetRest(position, rest));
    EXPECT_EQ(ToJoinedString(*rest), "1, 2");
    // The first walk has moved the shared position to the end, so only the last element is left to
    // give. TryGetRest then finds nothing more and empties rest.
    EXPECT_EQ(ToJoinedString(*rest), "2");
    EXPECT_FALSE(TryGetRest(position, rest));
    EXPECT_FALSE(rest);
}

TEST_F(SequencesTest, DestroyedObjectsAreNotSelected) {
    const std::vector<Ref<SceneObject>> objects{SceneObject::Create("a"), nullptr, SceneObject::Create("b")};
    const auto live = SelectNotNullU(objects, std::identity{});
    // Destroyed after the selection was made but before it is walked, so the check for live
    // objects has to happen during the walk.
    objects.front()->Destroy();
    Step();
    EXPECT_THAT(CastExtensions::ToIEnumerable(live), ElementsAre(objects.back()));

    // Only what can be empty is dropped.
    const std::optional<int> unset;
    EXPECT_EQ(ToJoinedString(SelectNotNull(Ints{0, 1}, [](int value) { return value; })), "0, 1");
    EXPECT_EQ(ToJoinedString(SelectNotNull(Ints{0, 1}, [](int value) { return value == 1; })), "false, true");
    // Element 0 maps to an unset optional and is dropped, while element 1 maps to an optional
    // holding 0, which is kept.
    EXPECT_EQ(ToJoinedString(SelectNotNull(Ints{0, 1}, [&](int value) { return value ? std::optional(0) : unset; })),
              "0");
}

TEST_F(SequencesTest, SearchesFindTheirElementOrSayWhyNot) {
    const Ints numbers{1, 2, 3};
    EXPECT_EQ(NextFrom(numbers, Is(1)), 2);
    EXPECT_EQ(PreviousFrom(numbers, Is(3)), 2);
    EXPECT_FALSE(NextFrom(numbers, Is(3)));
    EXPECT_FALSE(PreviousFrom(numbers, Is(1)));
    EXPECT_FALSE(NextFrom(numbers, Is(9)));
    EXPECT_FALSE(PreviousFrom(numbers, Is(9)));
    // One message for each of the four failed searches, in the order of the calls: a match at the
    // edge is told apart from no match.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Match was last item! Returning default", "Match was first item! Returning default",
                            "No match! Returning default", "No match! Returning default"));
    EXPECT_THROW(PreviousFrom(Ints{}, Is(1)), std::logic_error);

    EXPECT_EQ(IndexOf(Ints{4, 5, 5}, 5), 1);
    EXPECT_EQ(IndexOf(numbers, 9), -1);
    // Breadth first meets 1, 2, 3 and stops at 3; depth first would have reached 4 before it.
    EXPECT_EQ(FindBFS(1, ChildrenOf, [](int node) { return node > 2; }), 3);
    EXPECT_THROW(FindBFS(1, ChildrenOf, Is(9)), std::logic_error);
}

TEST_F(SequencesTest, ValueCombinators) {
    using std::pair;
    // The first matching pair wins, so 'c' is never reached. A plain value ahead of the pairs is
    // the fallback, and a pair may hold a predicate in place of a key.
    EXPECT_EQ(Match(2, pair(1, 'a'), pair(2, 'b'), pair(2, 'c')), 'b');
    EXPECT_EQ(Match(3, std::map<int, char>{{1, 'a'}}), std::nullopt);
    EXPECT_EQ(Match(3, 'z', pair(1, 'a')), 'z');
    EXPECT_EQ(Match(3, 'z', pair(Is(1), 'a'), pair(Is(3), 'c')), 'c');

    EXPECT_TRUE(In(2, 1, 2));
    EXPECT_FALSE(In(2, Ints{1, 3}));
    // A pair stands for a range that includes its start and excludes its end: 0 is in (0, 5) and 5
    // is not.
    EXPECT_TRUE(In(0, pair(7, 9), pair(0, 5)));
    EXPECT_FALSE(In(5, pair(0, 5)));

    // The index wraps both ways over the length 3: -4 leaves remainder -1, which becomes 2, and 7
    // leaves 1. An empty list has no entry to wrap to and throws.
    for (const auto& [index, entry] : {pair(3, 0), {-1, 2}, {-3, 0}, {-4, 2}, {7, 1}})
        EXPECT_EQ(Wrapped(Ints{0, 1, 2}, index), entry);
    EXPECT_THROW(Wrapped(Ints{}, 0), std::out_of_range);

    // Also returns the list it has changed, while Let returns what its function gives, here the
    // size.
    EXPECT_EQ(Let(Also(Ints{1}, [](Ints& list) { list.push_back(2); }), std::ranges::size), 2);
    EXPECT_THAT(IEnumForEach(Ints{1, 2}, [](int& value) { value *= 2; }), ElementsAre(2, 4));
    // The function itself returns false, as 7 is not below 0; Pry ignores that and gives back the
    // output.
    EXPECT_EQ(PryUtil::Pry<int>([](int& output) { return (output = 7) < 0; }), 7);
}

TEST_F(SequencesTest, BoxedValuesUnboxOnlyAsWhatTheyHold) {
    using namespace CastExtensions;
    int whole = 0;
    // 4294967297 is 2^32 + 1, so narrowing to 32 bits leaves 1. A failed unboxing also writes its
    // output: -1 for numbers, false for a flag and an empty text for a string.
    EXPECT_TRUE(TryUnboxToInt(std::int64_t{4294967297}, whole) && whole == 1);
    EXPECT_TRUE(!TryUnboxToInt(1.0, whole) && whole == -1);
    float real = 0;
    EXPECT_TRUE(TryUnboxToFloat(0.5, real) && real == 0.5f);
    EXPECT_TRUE(!TryUnboxToFloat({}, real) && real == -1);
    bool flag = true;
    EXPECT_TRUE(!TryUnboxToBoolean(1, flag) && !flag);
    std::optional<std::string> text;
    EXPECT_TRUE(!TryCastToString(1, text) && text == "");
    EXPECT_TRUE(TryCastToString("x", text) && text == "x");
    EXPECT_TRUE(TryCastToString({}, text) && !text);
    // Set again, because the check above left text unset and the next one could otherwise pass
    // without any write.
    text = "x";
    EXPECT_TRUE(TryCastToString(static_cast<const char*>(nullptr), text) && !text);

    EXPECT_EQ(ToJoinedString(std::vector<std::any>{1, {}, "x"}), "1, null, x");
    // Entries keep the numeric order of the source; sorted as text, "10" would come before "9".
    EXPECT_THAT(ToStringDictionary(std::map<int, std::optional<int>>{{9, 1}, {10, {}}}),
                ElementsAre(testing::Pair("9", "1"), testing::Pair("10", "null")));
}

TEST_F(SequencesTest, ZippedStreamsPairValuesUntilOneRunsOut) {
    Subject<int> numbers;
    // Sends both letters and completes as soon as it is subscribed to, so the zip has to hold them
    // until numbers arrive.
    const Observable<char> letters([](Observer<char> observer) {
        observer.OnNext('a');
        observer.OnNext('b');
        observer.OnCompleted();
    });
    const Owner owner;
    std::string heard;
    ZipTuple(FilterEnum(Observable<int>::From(numbers), 7), letters)
        .Subscribe(
            owner, [&](const auto& pair) { heard += std::to_string(pair.first) + pair.second; }, [&] { heard += '.'; });

    for (const int number : {7, 1, 7, 7})
        numbers.Emit(number);
    // The filter drops the 1. The first two 7s use up a and b, the third finds no partner, and
    // completion is heard once.
    EXPECT_EQ(heard, "7a7b.");
}

} // namespace
} // namespace Halvik::Testing
