/*
 * Draws the developer options and handles the gestures that show them. OnUpdate watches for F12 or
 * the corner taps and switches between Open and Close. Open collects the options of all living
 * containers, groups them into categories and builds a new view, so options added since the last
 * opening appear; Close destroys that view. While it is open, only the values on its rows are read
 * again.
 */
#include "app/options_panel.h"

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/overlay/overlay_kit.h"

#include <algorithm>
#include <cctype>

namespace Halvik {
namespace {

using namespace Vexlings;

constexpr float CornerSide = 140;
constexpr int TapsToToggle = 3;
constexpr Seconds LongestPauseBetweenTaps = 0.5s;

constexpr float ShadeOpacity = 0.7f;
constexpr Vector2 RowSize{600, 96};
constexpr float RowSpacing = 12;
constexpr float ColumnSpacing = 40;
constexpr Vector2 CloseSize{280, 100};
/// Between the panel's edge and the columns. The title and the closing button lie in it.
constexpr Vector2 Padding{60, 150};
constexpr Vector2 TextInset{28, 16};
constexpr float TitleSize = 60;
constexpr float HeadingSize = 42;
constexpr float TextSize = 36;

using Category = std::vector<Option>;

// A type of its own gives the panel its own slot in RuntimeLocal.
struct Instance {
    Ref<OptionsPanel> Panel;
};

// Sorts first and then opens a category at the first option that names it, so categories stand in
// the order of their lowest priority. Options of priority A 0, B 1, A 2 give A with two rows, then
// B with one. The stable sort keeps equal priorities in the order they were added.
std::vector<Category> GroupByCategory(std::vector<Option> options) {
    std::ranges::stable_sort(options, {}, &Option::Sort);
    std::vector<Category> categories;
    for (Option& option : options) {
        // Reading the first element is sound because a new category receives its option in the
        // same statement that adds it.
        const auto own =
            std::ranges::find(categories, option.Category, [](const Category& c) { return c[0].Category; });
        (own != categories.end() ? *own : categories.emplace_back()).push_back(std::move(option));
    }
    return categories;
}

// Puts a blank before each capital but the first, so "SendGameStartEvent" becomes "Send Game Start
// Event". Runs of capitals are split as well: "PlayerID" gives "Player I D". A display name
// replaces the result.
std::string CaptionOf(const Option& option) {
    std::string words;
    // std::isupper is undefined for negative values, which a plain char can hold for letters
    // outside ASCII.
    for (const unsigned char letter : option.Name) {
        if (std::isupper(letter) && !words.empty())
            words += ' ';
        words += static_cast<char>(letter);
    }
    return option.DisplayName.value_or(words);
}

Label& AddRowText(SceneObject& row, std::string name, std::string text, Vector2 alignment, Color color) {
    return AddLabel(row, std::move(name), Stretched(TextInset),
                    {.Text = std::move(text), .FontSize = TextSize, .Tint = color, .Alignment = alignment});
}

void AddRow(SceneObject& column, const Option& option) {
    // An option that can be pressed becomes a button, and its Read is ignored. Any other must have
    // a Read, as an empty one would throw when called below.
    if (option.Press) {
        const ButtonLook look{.Caption = CaptionOf(option), .Color = ButtonColor::Violet};
        Button& button = AddButton(column, option.Name, Centered({}, RowSize), look);
        button.Clicked.Subscribe(button, option.Press);
        return;
    }
    SceneObject& row = AddPanel(column, option.Name, Centered({}, RowSize), PanelStyle::Well).Object();
    AddRowText(row, "Caption", CaptionOf(option), Anchor::Left, Palette::Lilac);
    Label& value = AddRowText(row, "Value", option.Read(), Anchor::Right, Palette::Cream);
    // Copies the reader, since the option belongs to a list that is gone once the view is built.
    value.EveryFrame([&value, read = option.Read] { value.SetText(read()); });
}

void AddColumn(SceneObject& parent, const Category& category, float height) {
    const std::string& name = category.front().Category;
    const GridLayout::Setup rows{.CellSize = RowSize, .Spacing = {0, RowSpacing}, .Alignment = Anchor::Top};
    SceneObject& column = CreateElement<GridLayout>(parent, name, Centered({}, {RowSize.x, height}), rows).Object();
    AddLabel(column, "Heading", Centered({}, RowSize), Outlined(name, HeadingSize, Palette::Gold));
    for (const Option& option : category)
        AddRow(column, option);
}

/// Returns the button that closes it.
Button& BuildView(SceneObject& view, const std::vector<Category>& categories) {
    // Starts one gap below zero because each column adds a gap, though n columns have only n - 1
    // between them: two give -40 + 640 + 640 = 1240.
    Vector2 content{-ColumnSpacing, 0};
    for (const Category& category : categories) {
        content.x += RowSize.x + ColumnSpacing;
        // The tallest column sets the height, its heading counted as one row: four options need 96
        // + 4 * 108 = 528.
        content.y = std::max(content.y, RowSize.y + static_cast<float>(category.size()) * (RowSize.y + RowSpacing));
    }
    const Vector2 size = content + Padding * 2;
    const Vector2 screen = Runtime::Current().ScreenSize();

    view.AddComponent<Canvas>(CanvasOrder::DeveloperOptions);
    AddShade(view, "Shade", ShadeOpacity);
    SceneObject& panel = AddPanel(view, "Panel", Centered({}, size), PanelStyle::Night).Object();
    // Shrinks a panel too large for the screen but never enlarges a small one. At 1360 wide on a
    // screen of 1080, the scale is at most 0.79.
    panel.SetLocalScale(Vector3::One * std::min({1.0f, screen.x / size.x, screen.y / size.y}));
    AddLabel(panel, "Title", Anchored(Anchor::Top, {0, -RowSize.y}, RowSize), Outlined("Developer options", TitleSize));

    SceneObject& columns =
        CreateElement<RowLayout>(panel, "Categories", Stretched(Padding), {.Spacing = ColumnSpacing}).Object();
    for (const Category& category : categories)
        AddColumn(columns, category, content.y);
    return AddButton(panel, "Close", Anchored(Anchor::Bottom, {0, Padding.y / 2}, CloseSize), {.Caption = "Close"});
}

} // namespace

OptionsPanel& OptionsPanel::Get() {
    Ref<OptionsPanel>& panel = RuntimeLocal<Instance>().Panel;
    // Also makes a new panel if the earlier one has been destroyed.
    if (!panel) {
        panel = SceneObject::Create("Developer options").AddComponent<OptionsPanel>();
        panel->Object().KeepAcrossLoads();
    }
    return *panel;
}

void OptionsPanel::OnUpdate() {
    // The taps are checked first so that touches are counted even in a frame where F12 is pressed.
    if (!CompletesCornerTaps() && !Input::Get().KeyPressed(Key::F12))
        return;
    if (IsOpen())
        Close();
    else
        Open();
}

void OptionsPanel::Open() {
    std::vector<Option> options;
    for (const auto& container : _containers) {
        // A container may have been destroyed since it was added.
        if (container)
            std::ranges::move(container->Options(), std::back_inserter(options));
    }
    _view = SceneObject::Assemble("View", &Object(), [&](SceneObject& view) {
        BuildView(view, GroupByCategory(std::move(options))).Clicked.Subscribe(*this, [this] { Close(); });
    });
}

void OptionsPanel::Close() {
    _view->Destroy();
}

// Counts touches that begin in the corner, each at most half a second after the one before. Taps
// at 0, 0.4 and 0.8 seconds make three; at 0, 0.4 and 1.0 the last starts again at one. A touch
// elsewhere sets the count to zero.
bool OptionsPanel::CompletesCornerTaps() {
    constexpr Rect Corner{0, Runtime::ScreenHeight - CornerSide, CornerSide, CornerSide};
    for (const Touch& touch : Input::Get().Touches()) {
        if (touch.Phase != TouchPhase::Began)
            continue;
        // Real time keeps the gesture independent of the game's time scale.
        const bool followsQuickly = Time::RealNow() - _lastCornerTap <= LongestPauseBetweenTaps;
        _cornerTaps = !Corner.Contains(touch.Position) ? 0 : followsQuickly ? _cornerTaps + 1 : 1;
        _lastCornerTap = Time::RealNow();
    }
    if (_cornerTaps < TapsToToggle)
        return false;
    // Without this the next frame would toggle the panel again.
    _cornerTaps = 0;
    return true;
}

} // namespace Halvik
