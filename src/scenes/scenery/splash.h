#pragma once

#include "engine/platform/video_player.h"

namespace Halvik::Vexlings {

struct Sky;

/// The opening clip: a spark flies up into the sky and bursts into the logo, which goes on swaying after the end.
IVideoPlayer& BuildSplash(Scene& scene, const Sky& sky);

} // namespace Halvik::Vexlings
