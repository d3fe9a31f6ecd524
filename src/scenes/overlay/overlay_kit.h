#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/palette.h"

// The house style of everything drawn on a canvas. Sizes are in units of the 1080-high screen, and a bare position is
// measured from the middle of the parent.
namespace Halvik::Vexlings {

/// Which screen canvas is in front of which; the higher, the nearer.
namespace CanvasOrder {
inline constexpr int Main = 0;
inline constexpr int Tutorial = 10;
inline constexpr int Dialogue = 20;
inline constexpr int Coins = 30;
inline constexpr int DeveloperOptions = 100;
} // namespace CanvasOrder

/// A picture in the overlay's art folder.
Sprite UiSprite(std::string_view name);

/// Text that reads on any sky or picture.
Label::Setup Outlined(std::string text, float size, Color color = Palette::Cream);
/// Text for a plain panel, wrapped to its area.
Label::Setup Plain(std::string text, float size, Color color = Palette::Ink);

enum class PanelStyle { Night, Parchment, Message, Tray, Well };
enum class ButtonColor { Gold, Violet, Green, Coral, Blue };

/// A picture that stretches to any size.
Image::Setup Panel(PanelStyle style);
Image::Setup ButtonFace(ButtonColor color);

Label& AddLabel(SceneObject& parent, std::string name, const RectTransform::Setup& rect, Label::Setup text);
Image& AddPanel(SceneObject& parent, std::string name, const RectTransform::Setup& rect, PanelStyle style);
/// Named after its picture, and as large as that times the scale.
Image& AddPicture(SceneObject& parent, std::string_view picture, Vector2 position, float scale = 1, Color tint = {});
/// Darkens the whole parent and keeps presses from what lies beneath.
Image& AddShade(SceneObject& parent, std::string name, float opacity);
/// A title on a ribbon.
Label& AddBanner(SceneObject& parent, std::string text, Vector2 position, float scale = 1);

struct ButtonLook {
    std::string Caption{};
    ButtonColor Color = ButtonColor::Gold;
    /// A picture to the left of the caption, if any.
    std::string_view Icon{};
};

/// The caption, a child named "Caption", is sized by the button's height.
Button& AddButton(SceneObject& parent, std::string name, const RectTransform::Setup& rect, const ButtonLook& look);
/// A button that is all picture.
Button& AddPictureButton(SceneObject& parent, std::string name, const RectTransform::Setup& rect,
                         std::string_view picture);

inline constexpr Vector2 CardSize{168, 220};

/// Fill the blank gem and the blank name plate of a spell card's picture.
Label& AddCardCost(SceneObject& picture);
Label& AddCardName(SceneObject& picture);

} // namespace Halvik::Vexlings
