#pragma once

#include "foundation/pool.h"

#include <stack>

namespace Halvik::Utils {

class Ball : public Component {};

/// Shows a pool at work: a click puts a ball on whatever it hits, and the space key takes the last one back.
class PoolExample : public Component {
public:
    PoolExample(Template<Ball> ballTemplate, int amount) : _template(std::move(ballTemplate)), _amount(amount) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void PlaceBall(Vector2 screenPoint);
    void TakeBackBall();

    Template<Ball> _template;
    int _amount;
    std::optional<Pool> _pool;
    std::stack<Ref<Ball>> _balls;
};

} // namespace Halvik::Utils
