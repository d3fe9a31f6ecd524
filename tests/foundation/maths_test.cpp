#include "foundation/maths/color_extensions.h"
#include "foundation/maths/math_extensions.h"
#include "foundation/maths/time_extensions.h"
#include "foundation/maths/vector_extensions.h"
#include "foundation/maths/vector_utils.h"
#include "foundation/sequences/cast_extensions.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Utils;
using testing::ElementsAre;

using MathsTest = EngineTest;

TEST_F(MathsTest, PairingIsUndoneUpToTheLargestInputs) {
    EXPECT_EQ(VectorUtils::ElegantPair(3, 5), 28);
    EXPECT_EQ(VectorUtils::ElegantPair(5, 3), 33);
    const std::uint32_t values[] = {0, 1, 5, 65536, 94906267, 0x80000000, 0xfffffffe, 0xffffffff};
    for (const std::uint32_t a : values) {
        for (const std::uint32_t b : values)
            EXPECT_THAT(VectorUtils::ElegantReverse(VectorUtils::ElegantPair(a, b)), ElementsAre(a, b));
    }
    EXPECT_EQ(VectorExtensions::ElegantReverse(~std::uint64_t{0}), (Vector2Int{-1, -1}));
    EXPECT_THROW(VectorExtensions::ElegantPair({-1, 0}), std::overflow_error);
}

TEST_F(MathsTest, VectorsAreChangedRoundedAndLaidOutInGrids) {
    using namespace VectorExtensions;
    const auto doubled = [](auto value) { return value * 2; };
    EXPECT_EQ(Z(Y(X(Vector3(1, 2, 3), 9), doubled), doubled), Vector3(9, 4, 6));
    EXPECT_EQ(Y(Vector2Int{1, 2}, doubled), (Vector2Int{1, 4}));
    EXPECT_EQ(X(IntPair(1, 2), doubled), IntPair(2, 2));
    EXPECT_EQ(RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), (Vector3Int{0, 2, -2}));
    EXPECT_EQ(Encapsulate({0, 0, 2, 2}, {-1, 5}), (Rect{-1, 0, 3, 5}));
    EXPECT_EQ(VectorUtils::Construct([next = 0.0f]() mutable { return ++next; }), Vector3(1, 2, 3));

    EXPECT_THAT(CastExtensions::ToIEnumerable(VectorUtils::OffsetGrid(2, 2)),
                ElementsAre(Vector2{-0.5f, -0.5f}, Vector2{-0.5f, 0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}));
    EXPECT_THAT(CastExtensions::ToIEnumerable(VectorUtils::OffsetNormalGrid(4, 1)),
                ElementsAre(Vector2{-1, 0}, Vector2{-1.0f / 3, 0}, Vector2{1.0f / 3, 0}, Vector2{1, 0}));
}

TEST_F(MathsTest, AnglesAreInterpolatedTheShorterWay) {
    const float cases[][4] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 180, 0.5f, -90},
                              {90, 270, 2, -90},    {720, 0, 1, 0},     {-10, 20, -1, 350}};
    for (const auto& [a, b, t, expected] : cases)
        EXPECT_EQ(RotationUtils::Lerp(a, b, t), expected) << a << " to " << b;
    EXPECT_EQ(MathExtensions::Map(15, 0, 10, 100, 200), 250);
    EXPECT_EQ(MathExtensions::PowKeepSign(-2, 2), -4);
}

TEST_F(MathsTest, ColoursSurviveTheWayThroughHsv) {
    for (int i = 0; i < 100; ++i) {
        const Vector3 rgb = VectorUtils::RandomVector(0, 1);
        const Color back = ColorExtensions::ToHSV({rgb.x, rgb.y, rgb.z});
        ASSERT_THAT(Vector3(back.r, back.g, back.b), IsNear(rgb, 1e-5f));
    }
    EXPECT_EQ(std::string(ColorExtensions::ToHSV({0, 1, 1, 0.25f})), "HSVA(0.5, 1, 1, 0.25)");
    EXPECT_EQ(Color(HSVColor(0, 1, 1, 1).V([](float v) { return 2 * v; })), (Color{2, 0, 0, 1}));
    EXPECT_EQ(ColorExtensions::G(Color32{}, 200), (Color32{0, 200, 0, 0}));
}

TEST_F(MathsTest, UnreadableColoursAreLoggedAndTransparent) {
    EXPECT_EQ(ColorUtils::ParseHTML("ff000080"), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(ColorUtils::ParseHTML("00FF00z"), (Color{0, 1, 0, 1}));
    for (const char* text : {"", "12345", "zz0000", "#ff0000", "ff0000zz"}) {
        EXPECT_EQ(ColorUtils::ParseHTML(text), Color::Clear) << text;
        EXPECT_EQ(TakeErrors().size(), 1);
    }
}

TEST_F(MathsTest, TimeIsCutTowardZero) {
    using namespace TimeExtensions;
    EXPECT_EQ(HoursToMinutes(1.999f), 119);
    EXPECT_EQ(SecondsToFullMinutes(-90), -1);
    EXPECT_EQ(HoursToSeconds(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(DifferenceInMinutesFrom(DateTime(30s), DateTime(120s)), -1.5f);
    EXPECT_FALSE(IsUtcDateInThePast(UtcDateTimeAfterHours(1)));
    EXPECT_LT(HoursUntilUtcDateFromNow(UtcDateTimeAfterHours(-2)), -1.9f);
}

} // namespace
} // namespace Halvik::Testing
