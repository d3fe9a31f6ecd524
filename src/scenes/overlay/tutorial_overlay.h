#pragma once

#include "scenes/content/lesson_content.h"

#include <array>

namespace Halvik::Vexlings {

/// How far down from the top of the screen a hint of two lines reaches.
inline constexpr float HintMargin = 306;

/// The canvas with a level's lessons, for a builder that runs in the gameplay scene. The parent must come to life when
/// the level has set up its match, so that the first steps start just after the first turn does. Texts are on objects
/// named "Hint", pointers on ones named "Finger".
void BuildLessons(SceneObject& parent, const std::vector<Lesson>& lessons);

/// A rope button, bound in the scene, and the lesson on it with its two texts. For a builder that runs in the gameplay
/// scene before the room starts.
void BuildRopeLesson(SceneObject& parent, const std::array<std::string, 2>& texts);

} // namespace Halvik::Vexlings
