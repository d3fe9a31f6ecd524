/*
 * Builds the opening clip and poses it from the time alone. For the first half second a spark with
 * a trail flies to the place of the logo; then logo, rays, flash, ring and stars burst out from
 * there, while the camera climbs through the sky all along. BuildSplash creates the objects and
 * stores references to them in a SplashClip, which the video player takes along with the length. A
 * pose does not build on the one before, so any moment can be shown at any time.
 */
#include "scenes/scenery/splash.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "scenes/overlay/flourishes.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/scenery/backdrop.h"

#include <array>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds Length = 1.5s;
constexpr Seconds BurstTime = 0.5s;

constexpr Rect SkyBounds{-20, 0, 40, 20};
constexpr float CameraHalfHeight = 18;
constexpr float CameraStartY = 6;
constexpr float CameraEndY = 16;

constexpr Vector2 LogoPlace{0, 50};
/// From the logo.
constexpr Vector2 LaunchPlace{-900, -640};
constexpr float ArcHeight = 380;
constexpr int TrailLength = 14;
constexpr Seconds TrailSpacing = 0.012s;

constexpr int StarCount = 18;
constexpr Vector2 StarReach{900, 520};
constexpr std::array StarColors{Palette::Gold, Palette::Mana, Palette::Cream, Palette::Rose};

// Holds at the start before its span and at the end after it, so each part of the clip can be
// posed at any time. At 0.8 s, a span of 1 s from 0.5 s is 0.3 of the way, before easing.
float Progress(Seconds time, Seconds start, Seconds length, Ease ease = Ease::Linear) {
    return Evaluate(ease, Clamp01(static_cast<float>((time - start) / length)));
}

// A scale of zero switches the object off rather than leaving it in the scene at no size.
void Resize(SceneObject& object, float scale) {
    object.SetActive(scale > 0);
    object.SetLocalScale({scale, scale, 1});
}

Image& AddEffect(SceneObject& parent, const std::string& picture, float size, Color tint) {
    return CreateElement<Image>(parent, picture, Centered({}, {size, size}),
                                {.Picture = Sprite(picture), .Tint = tint});
}

/// The objects of the clip, and their pose at any moment of it.
struct SplashClip {
    Ref<SceneObject> Eye{};
    Ref<SceneObject> Rays{};
    Ref<SceneObject> Logo{};
    Ref<Image> Ring{};
    Ref<Image> Flash{};
    /// The spark, then its trail.
    std::vector<Ref<SceneObject>> Comet{};
    std::vector<Ref<SceneObject>> Stars{};

    void operator()(Seconds time) const {
        Eye->SetPosition({0, Lerp(CameraStartY, CameraEndY, Progress(time, 0s, Length, Ease::OutQuad)), 0});
        // The easing shoots past full size before it settles, which makes the logo bounce in.
        Resize(*Logo, Progress(time, BurstTime, 0.45s, Ease::OutBack));
        Resize(*Rays, Progress(time, BurstTime, Length - BurstTime, Ease::OutQuart));
        PoseWave(*Flash, Progress(time, BurstTime, 0.4s, Ease::OutQuad));
        PoseWave(*Ring, Progress(time, BurstTime, 0.7s, Ease::OutQuad));
        PoseComet(time);
        PoseStars(time);
    }

    // Grows while it fades. At the end the size drops to 0, so that the spent wave is switched off
    // instead of lingering at full size, unseen.
    static void PoseWave(Image& wave, float progress) {
        Resize(wave.Object(), progress < 1 ? progress : 0);
        wave.SetColor(wave.GetColor().WithAlpha(1 - progress));
    }

    void PoseComet(Seconds time) const {
        for (int i = 0; i < std::ssize(Comet); ++i) {
            const float flown = Progress(time, i * TrailSpacing, BurstTime);
            // Flies from the launch place to zero, the middle of the logo, with an arc on top.
            // Halfway, the straight line is at (-450, -320) and the arc adds its full 380, which
            // gives (-450, 60).
            Comet[i]->SetLocalPosition(LaunchPlace * (1 - flown) + Vector2{0, ArcHeight * 4 * flown * (1 - flown)});
            Comet[i]->SetLocalAngle(-360 * flown);
            // Each piece shows only in flight and is smaller the further back it is: the spark has
            // index 0 and full size, the last of the trail 1 - 14 / 15. The + 1 keeps that last
            // one above zero.
            Resize(*Comet[i], flown > 0 && flown < 1 ? 1 - static_cast<float>(i) / (TrailLength + 1) : 0);
        }
    }

    void PoseStars(Seconds time) const {
        // The eased value carries the stars out fast and lets them slow down, while the plain one
        // below drives spin and shrinking evenly through to the end.
        const float flown = Progress(time, BurstTime, Length - BurstTime, Ease::OutQuart);
        const float spent = Progress(time, BurstTime, Length - BurstTime);
        for (int i = 0; i < StarCount; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / StarCount;
            // Every other star goes three quarters of the way, so they form two rings.
            const float distance = flown * (i % 2 == 0 ? 1 : 0.75f);
            Stars[i]->SetLocalPosition(Scaled(StarReach, {std::cos(angle), std::sin(angle)}) * distance);
            Stars[i]->SetLocalAngle(angle * RadToDeg + 200 * spent);
            Resize(*Stars[i], spent > 0 ? 1 - spent * spent : 0);
        }
    }
};

SceneObject& AddLogo(SceneObject& parent) {
    SceneObject& logo = AddPicture(parent, "logo", {}).Object();
    logo.AddComponent<Sway>(Sway::Setup{.Period = 2.4s, .Bob = 10, .Rock = 1.2f});
    CreateElement(logo, "Sparkles", Stretched()).AddComponent<Twinkles>(8);
    return logo;
}

} // namespace

IVideoPlayer& BuildSplash(Scene& scene, const Sky& sky) {
    SplashClip clip;
    clip.Eye = scene.CreateObject("Camera");
    clip.Eye->AddComponent<Camera>(Camera::Setup{.HalfHeight = CameraHalfHeight});
    BuildBackdrop(scene.CreateObject("Sky"), sky, SkyBounds);

    SceneObject& splash = scene.CreateObject("Splash");
    splash.AddComponent<Canvas>(CanvasOrder::Main);
    // An element without size at the logo's place, so that zero is the centre of the burst for
    // everything under it.
    SceneObject& stage = CreateElement(splash, "Stage", Centered(LogoPlace, {}));
    clip.Rays = AddRays(stage, {}, 1300, Palette::Cream.WithAlpha(0.6f));
    clip.Ring = AddEffect(stage, "effects/ring", 1500, Palette::Cream);
    // PoseStars indexes up to StarCount, so there must be no fewer stars than that.
    for (std::size_t i = 0; i < StarCount; ++i)
        clip.Stars.emplace_back(AddEffect(stage, "effects/star", 84, StarColors[i % StarColors.size()]).Object());
    clip.Logo = AddLogo(stage);
    clip.Flash = AddEffect(stage, "effects/glow", 1600, Palette::Cream);

    for (int i = 0; i < TrailLength; ++i)
        clip.Comet.emplace_back(AddEffect(stage, "effects/twinkle", 110, Palette::Gold).Object());
    // Created after the trail but put at the front of the list, because PoseComet treats index 0
    // as the leader.
    clip.Comet.emplace(clip.Comet.begin(), AddEffect(stage, "projectiles/starburst", 150, Color::White).Object());
    return splash.AddComponent<AnimatedVideoPlayer>(Length, std::move(clip));
}

} // namespace Halvik::Vexlings
