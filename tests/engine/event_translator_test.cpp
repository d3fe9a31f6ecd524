/*
 * Feeds mouse and touch events to the translator and checks the finger numbers and positions it
 * gives them.
 */
#include "engine/platform/event_translator.h"
#include "support/engine_test.h"

#include <SDL2/SDL_events.h>

namespace Halvik::Testing {
namespace {

TEST(EventTranslatorTest, NumbersFingersAroundTheMouseAndLooksPastTheBars) {
    EventTranslator translator;
    const auto translate = [&translator](const SDL_Event& event) {
        const EventTranslator::Layout barsAtTheSides{{2560, 720}, {0.25f, 0, 0.5f, 1}, {1920, 1080}};
        return std::get<PointerEvent>(translator.Translate(event, barsAtTheSides).value());
    };
    const auto click = [&](Uint32 type) {
        return translate({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 960, .y = 180}});
    };
    const auto touch = [&](Uint32 type, SDL_FingerID id) {
        return translate({.tfinger = {.type = type, .fingerId = id, .x = 0.75f, .y = 1}});
    };

    // 960 of 2560 is 0.375, a quarter of the way into a picture that starts at 0.25 and is 0.5
    // wide, so x is 480 of 1920. The height is turned over: 180 of 720 from the top becomes 0.75
    // of 1080.
    EXPECT_THAT(click(SDL_MOUSEBUTTONDOWN).Position, IsNear(Vector2{480, 810}, 0.01f));
    EXPECT_EQ(touch(SDL_FINGERDOWN, 701).Finger, 1);
    EXPECT_EQ(click(SDL_MOUSEBUTTONUP).Finger, 0);
    // The mouse has let go of 0, so the next touch takes the lowest free number.
    EXPECT_EQ(touch(SDL_FINGERDOWN, 702).Finger, 0);
    EXPECT_EQ(touch(SDL_FINGERUP, 701).Finger, 1);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 703).Finger, 1);
    EXPECT_THAT(touch(SDL_FINGERMOTION, 702).Position, IsNear(Vector2{1920, 0}, 0.01f));
}

} // namespace
} // namespace Halvik::Testing
