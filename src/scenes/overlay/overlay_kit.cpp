/*
 * Turns a style, a name and a size into ready elements, so that screens share one look. The lower
 * functions only fill in Setup values from the tables and constants here; the Add functions pass
 * those to CreateElement and return the component a caller is likely to need. Compound pieces such
 * as banners and buttons are built from the simpler ones. No state is kept between calls.
 */
#include "scenes/overlay/overlay_kit.h"

#include <array>

namespace Halvik::Vexlings {
namespace {

/// A stretching picture and the width of its frame in pixels.
struct Frame {
    std::string_view Picture;
    float Border;
};

// In the order of PanelStyle and ButtonColor.
constexpr std::array PanelFrames{Frame{"panel", 64}, Frame{"panel_parchment", 64}, Frame{"message_plate", 48},
                                 Frame{"card_tray", 56}, Frame{"well", 32}};
constexpr std::array ButtonPictures{"button_gold", "button_violet", "button_green", "button_coral", "button_blue"};
// One border serves all five button pictures, unlike the panels, which each bring their own.
constexpr float ButtonBorder = 48;
/// The face of a button lies this far above its middle, because of the lip and shadow below it.
constexpr float ButtonFaceLift = 9;

/// Bluer than the ink, which would turn a warm sky to mud.
constexpr Color ShadeColor = Color::FromRgb(0x24126b);

/// Grows more slowly than the text, so that small letters keep an edge and large ones do not clog.
constexpr float OutlineWidthFor(float fontSize) {
    // A size of 46 gets about 4.5, a tenth of its height, and a size of 112 about 8.2, only 7%.
    return 2 + fontSize * 0.055f;
}

} // namespace

Sprite UiSprite(std::string_view name) {
    // The view is made a string first, because a literal and a string_view cannot be joined with
    // +.
    return Sprite("ui/" + std::string(name));
}

Label::Setup Outlined(std::string text, float size, Color color) {
    return {.Text = std::move(text),
            .FontSize = size,
            .Tint = color,
            .OutlineWidth = OutlineWidthFor(size),
            .OutlineColor = Palette::Ink};
}

Label::Setup Plain(std::string text, float size, Color color) {
    return {.Text = std::move(text), .FontSize = size, .Tint = color, .Wrap = true};
}

Image::Setup Panel(PanelStyle style) {
    // The enum value is the index, so a new style needs its entry at the same place in the table.
    // With at(), a value past the end throws instead of reading beyond the array.
    const Frame& frame = PanelFrames.at(static_cast<std::size_t>(style));
    return {.Picture = UiSprite(frame.Picture), .Border = frame.Border};
}

Image::Setup ButtonFace(ButtonColor color) {
    return {.Picture = UiSprite(ButtonPictures.at(static_cast<std::size_t>(color))), .Border = ButtonBorder};
}

Label& AddLabel(SceneObject& parent, std::string name, const RectTransform::Setup& rect, Label::Setup text) {
    return CreateElement<Label>(parent, std::move(name), rect, std::move(text));
}

Image& AddPanel(SceneObject& parent, std::string name, const RectTransform::Setup& rect, PanelStyle style) {
    return CreateElement<Image>(parent, std::move(name), rect, Panel(style));
}

Image& AddPicture(SceneObject& parent, std::string_view picture, Vector2 position, float scale, Color tint) {
    const Sprite sprite = UiSprite(picture);
    return CreateElement<Image>(parent, std::string(picture), Centered(position, sprite.Size() * scale),
                                {.Picture = sprite, .Tint = tint});
}

Image& AddShade(SceneObject& parent, std::string name, float opacity) {
    // Presses are blocked whatever the opacity, so a shade of 0 is an unseen barrier.
    return CreateElement<Image>(parent, std::move(name), Stretched(),
                                {.Tint = ShadeColor.WithAlpha(opacity), .BlocksPointer = true});
}

Label& AddBanner(SceneObject& parent, std::string text, Vector2 position, float scale) {
    SceneObject& ribbon = AddPicture(parent, "banner", position, scale).Object();
    // The scale sizes the ribbon's rect and is not passed on to children, so offset, area and font
    // are multiplied by hand. At 1.15 the font is 82.8.
    return AddLabel(ribbon, "Title", Centered(Vector2{0, 23} * scale, Vector2{640, 110} * scale),
                    Outlined(std::move(text), 72 * scale));
}

Button& AddButton(SceneObject& parent, std::string name, const RectTransform::Setup& rect, const ButtonLook& look) {
    constexpr float SideMargin = 28;
    SceneObject& button = CreateElement<Image>(parent, std::move(name), rect, ButtonFace(look.Color)).Object();
    // Icon and caption are measured from rect.Size, so the rect must give a real size and not rely
    // on stretching.
    const float height = rect.Size.y;
    const float iconSide = look.Icon.empty() ? 0 : height * 0.66f;
    if (!look.Icon.empty()) {
        CreateElement<Image>(
            button, "Icon",
            Anchored(Anchor::Left, {SideMargin + iconSide * 0.6f, ButtonFaceLift}, {iconSide, iconSide}),
            {.Picture = UiSprite(look.Icon)});
    }
    // The caption gives up the icon's width and moves right by half of it, which keeps its right
    // margin at 28. For 440 by 132 with an icon of 87.12, the caption is 296.88 wide and shifted
    // by 43.56.
    AddLabel(button, "Caption",
             Centered({iconSide / 2, ButtonFaceLift}, {rect.Size.x - iconSide - 2 * SideMargin, height}),
             Outlined(look.Caption, height * 0.44f));
    return button.AddComponent<Button>();
}

Button& AddPictureButton(SceneObject& parent, std::string name, const RectTransform::Setup& rect,
                         std::string_view picture) {
    return CreateElement<Image>(parent, std::move(name), rect, {.Picture = UiSprite(picture)})
        .Object()
        .AddComponent<Button>();
}

Label& AddCardCost(SceneObject& picture) {
    // This place and that of the name are fixed units on a card of CardSize; they do not follow if
    // the size changes.
    return AddLabel(picture, "Cost", Anchored(Anchor::TopLeft, {34, -34}, {56, 56}), Outlined("", 38));
}

Label& AddCardName(SceneObject& picture) {
    return AddLabel(picture, "Name", Anchored(Anchor::Top, {0, -190}, {124, 40}),
                    {.FontSize = 27, .Tint = Palette::Cream});
}

} // namespace Halvik::Vexlings
