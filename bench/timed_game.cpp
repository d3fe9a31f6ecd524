/*
 * Runs the game under test frame by frame and records the processor time of each frame, drawing
 * included. Every frame passes through RunFrame, which adds one entry to a list that TakeTimes
 * hands over and empties, so callers take the times once before the part they want to measure and
 * once after it. The menu helpers press buttons by name and let frames run until the game has
 * responded. They follow the game's own order: battle page, match, result, menu.
 */
#include "timed_game.h"

#include "engine/render/backend/scene_drawing.h"
#include "engine/render/backend/software_device.h"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <utility>

namespace Halvik::Testing {
namespace {

constexpr Vector2Int WindowSize{1280, 720};
/// Long enough for a page to have popped up.
constexpr Seconds LookingTime = 1s;

class IdleDevice final : public RenderDevice {
public:
    int Width() const override { return WindowSize.x; }
    int Height() const override { return WindowSize.y; }
    std::unique_ptr<DeviceTexture> CreateTexture(int, int) override { return std::make_unique<Texture>(); }
    void Clear(Pixel) override {}
    void Draw(const DeviceTexture*, std::span<const DeviceVertex>) override {}

private:
    struct Texture final : DeviceTexture {
        void Write(int, int, const Bitmap&) override {}
    };
};

std::unique_ptr<RenderDevice> DeviceFor(TimedGame::Drawing drawing) {
    if (drawing == TimedGame::Drawing::Software)
        return std::make_unique<SoftwareDevice>(WindowSize.x, WindowSize.y);
    return std::make_unique<IdleDevice>();
}

// Counts this thread alone, so work done on other threads does not show in a frame's time.
std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

void FrameTimes::Add(const FrameTimes& others) {
    _times.insert(_times.end(), others._times.begin(), others._times.end());
}

double FrameTimes::Total() const {
    return std::reduce(_times.begin(), _times.end()).count();
}

double FrameTimes::Percentile(double share) const {
    // nth_element reorders what it works on, so it gets a copy. With 10 frames, a share of 0.5
    // gives 0.5 * 9 = 4.5, rounded to index 5, the sixth fastest; a share of 1 gives the slowest.
    auto times = _times;
    const auto nth = times.begin() + std::lround(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, nth);
    return nth->count();
}

TimedGame::TimedGame(Setup setup)
    : MatchHarness({.Seed = setup.Seed, .WindowSize = WindowSize}), _framesPerPicture(setup.FramesPerPicture),
      _device(DeviceFor(setup.Draws)), _context(*_device, Sharpening::InBackground) {}

FrameTimes TimedGame::TakeTimes() {
    return std::exchange(_times, {});
}

void TimedGame::OpenBattlePage() {
    PressButton("Battle");
}

void TimedGame::ChooseFullMatch() {
    if (!TapButton("Versus3") || !RunUntilScene(SceneIndex::Gameplay))
        throw std::runtime_error("The match did not load");
}

void TimedGame::ReturnToMenu() {
    // The result page needs time to appear. If WinnerContinue were looked up too early, a winner
    // would be left waiting for LoserContinue until PressButton throws.
    RunFor(LookingTime);
    PressButton(FindObject("WinnerContinue") ? "WinnerContinue" : "LoserContinue");
    if (FindObject("OpenChest")) {
        PressButton("OpenChest");
        PressButton("ClaimChest");
        PressButton("Back");
    }
}

void TimedGame::RunFrame() {
    const auto start = ThreadTime();
    MatchHarness::RunFrame();
    if (++_frame % _framesPerPicture == 0)
        DrawScreen(_context);
    _times.Add(ThreadTime() - start);
}

void TimedGame::PressButton(std::string_view name) {
    // The condition does the tapping itself, so the tap is tried again until it succeeds or 5
    // seconds have passed.
    if (!RunUntil([this, name] { return TapButton(name); }, 5s))
        throw std::runtime_error(fmt::format("There is no button {} to press", name));
    RunFor(LookingTime);
}

} // namespace Halvik::Testing
