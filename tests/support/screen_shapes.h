#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

// A screen a child may hold: its shape's name and its size in pixels.
struct ScreenShape {
    const char* name;
    int width, height;
};

inline void PrintTo(const ScreenShape& shape, std::ostream* os) {
    *os << shape.name << " " << shape.width << "x" << shape.height;
}

// The four shapes the layouts are checked at, narrowest first.
inline constexpr ScreenShape kScreenShapes[] = {
    {"4:3", 1024, 768}, {"16:10", 1280, 800}, {"16:9", 1920, 1080}, {"19.5:9", 1950, 900}};

// A parameterised test's name for a shape: its size ("1024x768").
inline std::string ScreenShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace testsupport
