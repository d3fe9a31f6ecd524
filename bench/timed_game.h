#pragma once

#include "engine/render/backend/paint_context.h"
#include "support/match_harness.h"

namespace Halvik::Testing {

/// The processor time of single frames. Waiting for a core is not in it, so a busy machine changes it little.
class FrameTimes {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    void Add(Milliseconds time) { _times.push_back(time); }
    void Add(const FrameTimes& others);

    // These are in milliseconds, and need at least one frame.

    double Total() const;
    /// The time that this share of the frames stays within.
    double Percentile(double share) const;
    double Slowest() const { return Percentile(1); }

private:
    std::vector<Milliseconds> _times;
};

/// The whole game, drawn as in a window of 1280x720 and timed frame by frame.
class TimedGame : public MatchHarness {
public:
    enum class Drawing {
        /// Makes the triangles and their pictures, and drops them where a graphics card would take over.
        TrianglesOnly,
        Software,
    };

    struct Setup {
        std::uint64_t Seed = 1;
        Drawing Draws = Drawing::TrianglesOnly;
        int FramesPerPicture = 1;
    };

    explicit TimedGame(Setup setup);

    /// The frames since this was last called.
    FrameTimes TakeTimes();

    /// From the menu's title page to the frame before the tap that starts a match.
    void OpenBattlePage();
    /// Taps for a match against three computer characters, and runs until its level has been drawn.
    void ChooseFullMatch();
    /// From a result screen, by way of the chest if there is one, to the menu's title page.
    void ReturnToMenu();

private:
    void RunFrame() override;
    /// Waits for the button, and throws if it does not come.
    void PressButton(std::string_view name);

    int _framesPerPicture;
    int _frame = 0;
    std::unique_ptr<RenderDevice> _device;
    PaintContext _context;
    FrameTimes _times;
};

} // namespace Halvik::Testing
