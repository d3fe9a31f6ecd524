#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

struct GameContent;

/// What the cards and the turn label cover.
inline constexpr ScreenMargins OverlayMargins{.Left = 60, .Right = 60, .Bottom = 260, .Top = 145};

/// Says which of the game's layers meet. For start-up.
void SetUpLayers();

/// The cameras, the overlay and the room; the room then asks for the level.
void BuildGameplayScene(Scene& scene, const GameContent& content);

/// Wider margins for the view of all the characters, whose group knows only where their feet are.
ScreenMargins GroupMargins(const ScreenMargins& overlay);

/// A character's own camera, which keeps what it frames clear of the overlay.
Template<VirtualCamera> CharacterCameraTemplate(const ScreenMargins& margins = OverlayMargins);

} // namespace Halvik::Vexlings
