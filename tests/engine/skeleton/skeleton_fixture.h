#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/skeleton/skeleton_json_reader.h"

namespace engine::skeleton_test {

// A small skeleton whose every value is known: a root, an arm on it (length 10
// along +x) and a hand at the arm's end; "Wave" turns the arm, "Fade" fades the
// hand and swaps its picture, "Curves" moves the root with each curve kind.
inline const char* kFixtureJson = R"({
  "skeleton": "Fixture",
  "height": 20,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 0, "y": 5, "length": 10},
    {"name": "hand", "parent": "arm", "x": 10}
  ],
  "parts": [
    {"name": "hand", "bone": "hand", "picture": "fixture/hand.svg", "size": [4, 2], "pivot": [0.5, 0.5],
     "order": 2, "attachments": {"fist": "fixture/fist.svg"}},
    {"name": "arm", "bone": "arm", "picture": "fixture/arm.svg", "size": [10, 2], "pivot": [0, 0.5], "order": 1},
    {"name": "badge", "bone": "root", "picture": "fixture/badge.svg", "size": [2, 2], "order": 1, "alpha": 0.5}
  ],
  "animations": {
    "Wave": {"duration": 1.0, "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}},
    "Fade": {"duration": 0.5, "parts": {
      "hand": {"alpha": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}],
               "attachment": [{"time": 0.2, "name": "fist"}, {"time": 0.4, "name": "none"}]}}},
    "Curves": {"duration": 4.0, "bones": {"root": {"translate": [
      {"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 10, "y": 0, "curve": "eased"},
      {"time": 2, "x": 20, "y": 0, "curve": "easeIn"}, {"time": 3, "x": 30, "y": 0, "curve": "easeOut"},
      {"time": 4, "x": 40, "y": 0}]}}}
  }
})";

inline std::shared_ptr<const SkeletonData> FixtureData() {
    auto result = SkeletonJsonReader::Read(kFixtureJson, "fixture/fixture.json");
    EXPECT_TRUE(result.Data) << result.Error;
    return result.Data;
}

}  // namespace engine::skeleton_test
