#include "foundation/easing/custom_observable.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Utils;
using testing::ElementsAre;

TEST(LerpCurvesTest, CurvesPassThroughTheirPoints) {
    using namespace LerpCurves;
    const Curve line = EaseIn(0, 1, 1);
    const struct {
        Curve Function;
        float Input;
        float Output;
    } cases[] = {
        {Bounce(2), 0.25f, 0.25f},
        {Bounce(1, 4, 2), 0.25f, 4},
        {EaseInOut(2), 0.25f, 0.125f},
        {EaseInOut(2), 0.75f, 0.875f},
        {EaseOut(1, 4, 2), 0.5f, 4},
        {DelayedEaseOut(0.5f, 1, 1), 0.4f, 1},
        {DelayedEaseOut(0.5f, 1, 1), 0.5f, 0.25f},
        {Scale(0.5f, line), 0.25f, 0.5f},
        {Scale(0.5f, line), 0.75f, 1},
        {Scale(0.5f, line, 3), 0.75f, 3},
        {Feed(PingPong(), EaseIn(1, 1, 2)), 0.75f, 1.25f},
        {Add(line, Multiply(line, line)), 3, 12},
        {InputRange(line, 0.2f, 0.4f), 2, 0.4f},
    };
    for (const auto& point : cases)
        EXPECT_FLOAT_EQ(point.Function(point.Input), point.Output) << "case " << &point - cases;
}

class FrameTweenTest : public EngineTest {
protected:
    static constexpr float Done = -1;

    Subscription Listen(const Observable<float>& stream) {
        heard.clear();
        return stream.Subscribe(
            owner, [this](float value) { heard.push_back(value); }, [this] { heard.push_back(Done); });
    }

    void RunQuarterSeconds(int frames) {
        for (int i = 0; i < frames; ++i)
            Step(0.25s);
    }

    Owner owner;
    std::vector<float> heard;
};

TEST_F(FrameTweenTest, ATweenRunsFromEndToEndOncePerSubscription) {
    const std::pair<Observable<float>, std::vector<float>> cases[] = {
        {CustomObservable::Tween(0, 10, 0s), {10, Done}},
        {CustomObservable::Tween(0, 10, 1s), {0, 2.5f, 5, 7.5f, 10, Done}},
        {CustomObservable::Tween(0, 10, 1s, LerpCurves::EaseIn(0, 2, 1)), {0, 0.5f, 1, 1.5f, 10, Done}},
        {CustomObservable::PingPong01(), {0, 0.5f, 1, 1, 0.5f, 0, Done}},
    };
    for (const auto& [stream, expected] : cases) {
        const Subscription subscription = Listen(stream);
        EXPECT_TRUE(heard.empty());
        RunQuarterSeconds(8);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(subscription.IsActive());
    }
}

TEST_F(FrameTweenTest, ALoopGoesOnUntilItIsCancelled) {
    Subscription subscription = Listen(CustomObservable::Tween01({}, true));
    RunQuarterSeconds(7);
    subscription.Cancel();
    RunQuarterSeconds(7);
    EXPECT_THAT(heard, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 0, 0.25f));
}

TEST_F(FrameTweenTest, ACurveThatThrowsEndsItsTweenWithoutCompleting) {
    Listen(CustomObservable::Tween01([](float) -> float { throw std::runtime_error("bad curve"); }));
    RunQuarterSeconds(8);
    EXPECT_THAT(heard, ElementsAre(0));
    EXPECT_EQ(TakeErrors().size(), 1);
}

} // namespace
} // namespace Halvik::Testing
