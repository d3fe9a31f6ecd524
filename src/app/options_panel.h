#pragma once

#include "engine/scene/component.h"

namespace Halvik {

/// One line of the developer options panel: a value to read, or an action to press.
struct Option {
    std::string Category{};
    /// As in the code. The panel puts blanks between its words.
    std::string Name{};
    std::function<std::string()> Read{};
    Callback Press{};

    /// Lower values come first; a category goes by its lowest.
    int Sort = 0;
    /// Shown in place of the name.
    std::optional<std::string> DisplayName{};
    /// The step and the limits of a number.
    std::optional<double> Increment{};
    std::optional<std::pair<double, double>> NumberRange{};
};

class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;

    virtual std::vector<Option> Options() = 0;
};

/// The developer options panel: lists the options of its containers in front of everything else, a column to a
/// category. F12, or three quick taps in the top left corner, open and close it.
class OptionsPanel : public Component {
public:
    /// Made at first use, and kept across scene loads.
    static OptionsPanel& Get();

    void AddOptionContainer(Ref<IOptionContainer> container) { _containers.push_back(std::move(container)); }

    bool IsOpen() const { return static_cast<bool>(_view); }

    void OnUpdate() override;

private:
    void Open();
    void Close();
    bool CompletesCornerTaps();

    std::vector<Ref<IOptionContainer>> _containers;
    Ref<SceneObject> _view;
    int _cornerTaps = 0;
    Seconds _lastCornerTap{};
};

} // namespace Halvik
