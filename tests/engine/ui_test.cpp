#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_joystick.h"
#include "support/engine_test.h"

#include <set>

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;

constexpr Vector2 Middle{960, 540};

TEST(RichTextTest, UnderstandsEveryFormOfColourTag) {
    const Color green = Color::FromRgb(0x00ff00);
    const std::pair<std::string, std::vector<TextSpan>> cases[] = {
        {"<color=#00FF00FF>Ann</color=#00FF00FF>, go!\n <color=red>3s</color>",
         {{"Ann", green}, {", go!\n ", {}}, {"3s", Color::Red}}},
        {"<#00FF00FF>Ann</color> wins!", {{"Ann", green}, {" wins!", {}}}},
        {"<color=#00ff00>a<color=red>b</color>c", {{"a", green}, {"b", Color::Red}, {"c", green}}},
        {"</color>1 < 2 <b> <color=#12> <", {{"1 < 2 <b> <color=#12> <", {}}}},
    };
    for (const auto& [text, spans] : cases)
        EXPECT_EQ(ParseRichText(text), spans) << text;
}

class UiTest : public EngineTest {
protected:
    Button& AddButton(SceneObject& parent, int& clicks, const RectTransform::Setup& rect = Centered({}, {200, 100})) {
        auto& button = CreateElement(parent, "Button", rect).AddComponent<Button>();
        button.Clicked.Subscribe(button, [&clicks] { ++clicks; });
        return button;
    }

    TouchJoystick& AddJoystick() {
        SceneObject& base = CreateElement(screen, "Stick", Anchored(Anchor::BottomLeft, {300, 300}, {300, 300}));
        auto& knob = CreateElement<Image>(base, "Knob", Centered({}, {100, 100}), {});
        auto& stick = base.AddComponent<TouchJoystick>(TouchJoystick::Setup{.Knob = knob, .Travel = 100});
        stick.Moved.Subscribe(listener, [this](Vector2 vector) { reports.push_back(vector); });
        return stick;
    }

    /// What is drawn at a screen point.
    static Color Seen(Vector2 point) {
        constexpr int Shrink = 10;
        const Bitmap shot = TakeScreenshot({1920 / Shrink, 1080 / Shrink});
        return shot.At(static_cast<int>(point.x) / Shrink, static_cast<int>(1080 - point.y) / Shrink);
    }

    SceneObject& screen = SceneObject::Create("Screen").AddComponent<Canvas>().Object();
    std::vector<Vector2> reports;
    Owner listener;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsHoweverTheyAreMoved) {
    SceneObject& page = screen.CreateChild("Page");
    auto& panel =
        page.CreateChild("Panel").AddComponent<RectTransform>(Anchored(Anchor::TopRight, {-200, -100}, {400, 200}));
    auto& fill = AddRect(panel.Object().CreateChild("Fill"), Stretched({10, 20}));
    auto& badge = AddRect(fill.Object().CreateChild("Badge"), Anchored(Anchor::Left, {5, 0}, {10, 10}));
    EXPECT_EQ(panel.Position(), Vector3(1720, 980));
    EXPECT_EQ(fill.Size(), (Vector2{380, 160}));

    Tweens::Move(badge.Object(), badge.Position() + Vector3(0, 30), 0.1s);
    Tweens::AnchoredMove(panel, {-300, -100}, 0.1s).SetDelay(0.2s);
    RunFor(0.5s);
    EXPECT_THAT(badge.AnchoredPosition(), IsNear(Vector2{5, 30}, 1e-3f));

    panel.SetSize({600, 200});
    EXPECT_THAT(badge.Position(), IsNear(Vector3(1620 - 290 + 5, 1010), 1e-3f));

    badge.Object().SetParent(&screen);
    EXPECT_THAT(badge.AnchoredPosition(), IsNear(Vector2{1335, 470}, 1e-3f));
}

TEST_F(UiTest, ARowClosesItsGapsAndOtherwiseLeavesItsChildrenAlone) {
    SceneObject& row = CreateElement<RowLayout>(screen, "Row", Centered({}, {800, 100}), {.Spacing = 20}).Object();
    for (int i = 0; i < 3; ++i)
        CreateElement(row, "Card", {.Pivot = Anchor::Bottom, .Size = {100, 100}});
    Step();
    EXPECT_EQ(row.Child(0).Position(), Vector3(840, 490));

    row.Child(1).SetActive(false);
    Step();
    EXPECT_EQ(row.Child(2).Position(), Vector3(1020, 490));

    row.Child(2).SetPosition({1, 2});
    Step();
    EXPECT_EQ(row.Child(2).Position(), Vector3(1, 2));

    row.Child(0).Destroy();
    RunFrames(2);
    EXPECT_EQ(row.Child(1).Position(), Vector3(960, 490));
}

TEST_F(UiTest, AGridFillsRowsFromTheTop) {
    const GridLayout::Setup setup{.CellSize = {100, 50}, .Spacing = {10, 10}, .Columns = 2, .Alignment = Anchor::Top};
    SceneObject& grid = CreateElement<GridLayout>(screen, "Grid", Stretched(), setup).Object();
    for (int i = 0; i < 3; ++i)
        CreateElement(grid, "Cell", Centered({}, {20, 20}));
    Step();
    EXPECT_EQ(grid.Child(0).Position(), Vector3(905, 1055));
    EXPECT_EQ(grid.Child(1).Position(), Vector3(1015, 1055));
    EXPECT_EQ(grid.Child(2).Position(), Vector3(960, 995));
}

TEST_F(UiTest, AButtonClicksOnlyOnAReleaseInside) {
    int clicks = 0;
    Button& button = AddButton(screen, clicks);
    const auto clicksAfter = [&](const Callback& whileHeld) {
        clicks = 0;
        Press(Middle);
        Step();
        whileHeld();
        Release();
        RunFrames(3);
        return clicks;
    };

    EXPECT_EQ(clicksAfter([] {}), 1);
    EXPECT_EQ(clicksAfter([&] { DragTo({0, 0}); }), 0);
    EXPECT_EQ(clicksAfter([&] { Send(PointerEvent{PointerEvent::Kind::Cancel, 0, Middle}); }), 0);
    EXPECT_EQ(clicksAfter([&] {
                  button.Object().SetActive(false);
                  button.Object().SetActive(true);
              }),
              0);
    EXPECT_EQ(clicksAfter([&] { button.SetInteractable(false); }), 0);
    button.SetInteractable(true);
    EXPECT_EQ(clicksAfter([&] {
                  button.Object().Destroy();
                  Step();
              }),
              0);
}

TEST_F(UiTest, TheTopmostCatcherTakesThePress) {
    int below = 0;
    int above = 0;
    SceneObject& dialogue = SceneObject::Create("Dialogue").AddComponent<Canvas>(1).Object();
    CreateElement<Image>(dialogue, "Shade", Stretched(), {.BlocksPointer = true});
    AddButton(dialogue, above, Centered({100, 0}, {100, 100}));
    AddButton(SceneObject::Create("Later").AddComponent<Canvas>(0).Object(), below);
    CreateElement<Image>(dialogue, "Decoration", Stretched(), {});

    Tap(Middle);
    Tap(Middle + Vector2{80, 0});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    EXPECT_TRUE(IsOverOverlay({5, 5}));

    dialogue.SetActive(false);
    Tap(Middle + Vector2{80, 0});
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(IsPointerOverOverlay());
    EXPECT_FALSE(IsOverOverlay({5, 5}));
}

TEST_F(UiTest, AButtonsLooksReachItsChildrenButNotItsScale) {
    int clicks = 0;
    Button& button = AddButton(screen, clicks, Centered({}, {1000, 500}));
    CreateElement<Image>(button.Object(), "Face", Stretched(), {});
    const Vector2 nearEdge = Middle + Vector2{485, 0};
    EXPECT_EQ(Seen(nearEdge), Color::White);

    Press(Middle);
    RunFor(0.5s);
    EXPECT_NE(Seen(nearEdge), Seen(Middle));
    EXPECT_LT(Seen(Middle).g, 0.9f);
    EXPECT_EQ(button.Object().LocalScale(), Vector3::One);

    Release();
    RunFor(1s);
    EXPECT_EQ(Seen(nearEdge), Color::White);
    button.SetInteractable(false);
    EXPECT_LT(Seen(Middle).g, 0.6f);
}

TEST_F(UiTest, AWorldCanvasIsSeenThroughTheCameraAndTakesNoPresses) {
    SceneObject::Create("Camera").AddComponent<Camera>(Camera::Setup{.HalfHeight = 10});
    SceneObject& plate = SceneObject::Create("Plate").AddComponent<Canvas>(0, DrawSpace::World).Object();
    plate.SetPosition({0, 5});
    auto& bar = CreateElement<Image>(plate, "Bar", Centered({}, {8, 2}), {.Tint = Color::Red, .BlocksPointer = true});
    Tweens::Fill(bar, 0.5f, 0.1s);
    RunFor(0.2s);

    EXPECT_EQ(Seen({860, 810}), Color::Red);
    EXPECT_EQ(Seen({1060, 810}), Color::Black);
    EXPECT_FALSE(IsOverOverlay({0, 5}));
}

TEST_F(UiTest, TheStickReportsEveryFrameAndZeroWhenLiftedOrHidden) {
    TouchJoystick& stick = AddJoystick();
    Press({350, 300});
    RunFrames(2);
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_EQ(stick.Knob().Center(), (Vector2{350, 300}));
    stick.Moved.SubscribeOnce(stick, [&stick](Vector2) { EXPECT_FALSE(stick.IsHeld()); });
    Release();
    RunFor(0.5s);
    EXPECT_THAT(reports, ElementsAre(Vector2{0.5f, 0}, Vector2{0.5f, 0}, Vector2::Zero));
    EXPECT_EQ(stick.Knob().Center(), stick.Center());

    reports.clear();
    Press({300, 520});
    Step();
    stick.Object().SetActive(false);
    Step();
    stick.Object().SetActive(true);
    Release();
    RunFrames(2);
    EXPECT_THAT(reports, ElementsAre(Vector2::Up, Vector2::Zero));
}

TEST_F(UiTest, TheStickIsNeverLongerThanOne) {
    TouchJoystick& stick = AddJoystick();
    Press(stick.Center());
    for (int i = 0; i < 5000; ++i) {
        DragTo(stick.Center() + Random().InsideUnitCircle() * 900);
        Step();
        ASSERT_LE(reports.back().SqrLength(), 1);
    }
}

TEST_F(UiTest, EachHandlerFollowsItsOwnFinger) {
    int clicks = 0;
    AddButton(screen, clicks);
    TouchJoystick& stick = AddJoystick();
    Press({400, 300}, 0);
    Press(Middle, 1);
    Press({200, 300}, 2);
    Step();
    Release(1);
    Release(2);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_THAT(reports, testing::Each(Vector2::Right));
}

TEST_F(UiTest, ALabelWrapsAlignsAndShrinks) {
    auto& label = CreateElement<Label>(screen, "Label", Centered({}, {300, 200}),
                                       {.Text = "caf\u00e9\n one two three", .FontSize = 60, .Wrap = true});
    const auto lineCount = [&label] {
        std::set<float> baselines;
        for (const auto& letter : label.Typeset().Letters)
            baselines.insert(letter.Position.y);
        return baselines.size();
    };
    EXPECT_EQ(label.Typeset().Letters.at(3).Character, U'\u00e9');
    EXPECT_EQ(label.Typeset().FontSize, 60);
    EXPECT_EQ(lineCount(), 3);
    EXPECT_THAT(label.Typeset().Bounds.Center(), IsNear(Vector2::Zero, 0.01f));

    label.SetText("Incomprehensibilities");
    EXPECT_EQ(lineCount(), 1);
    EXPECT_THAT(label.Typeset().Bounds.width, testing::FloatNear(290, 10));

    label.GetComponent<RectTransform>()->SetSize({900, 200});
    EXPECT_EQ(label.Typeset().FontSize, 60);
}

} // namespace
} // namespace Halvik::Testing
