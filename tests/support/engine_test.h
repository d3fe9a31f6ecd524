#pragma once

#include "support/harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace Halvik::Engine {

inline void PrintTo(Vector2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace Halvik::Engine

namespace Halvik::Testing {

/// A test on a harness. It fails if an error was logged that it did not take.
template <class Driver>
class HarnessTest : public testing::Test, public Driver {
protected:
    using Driver::Driver;

    void TearDown() override { EXPECT_THAT(this->TakeErrors(), testing::IsEmpty()); }
};

/// A fresh runtime with an empty scene.
using EngineTest = HarnessTest<Harness>;

MATCHER_P2(IsNear, expected, tolerance, "") {
    return (arg - expected).Length() <= tolerance;
}

} // namespace Halvik::Testing
