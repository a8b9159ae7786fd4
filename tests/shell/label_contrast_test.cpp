/*
 * Measures the contrast between a button's label colour and the colours its picture is painted
 * with. Both turn into luminances, the label's from its Text and the face's from the SVG source,
 * and each pair must reach the wanted ratio. The pictures are read as text, not rendered, and the
 * buttons are looked up by path without opening their panels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "tests/shell/menu_fixture.h"

namespace {

// Undoes the sRGB curve for one channel in 0 to 1, since brightness adds up only in linear light.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}
double Contrast(double a, double b) {
    // The lighter one goes on top, so the order of the arguments does not matter; black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Every colour the button's face is painted with: its gradient's stops.
std::vector<double> FaceLuminances(const std::string& picture) {
    std::ifstream in(engine::Resources::PathOf(picture));
    std::stringstream text;
    text << in.rdbuf();
    // Kept in a named string because the regex iterators point into it.
    const std::string svg = text.str();
    std::vector<double> out;
    // Matches only six-digit hex in a double-quoted stop-color attribute; a picture without one
    // gives an empty list, which the test rejects.
    static const std::regex stop("stop-color=\"#([0-9A-Fa-f]{6})\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), stop), end; it != end; ++it) {
        const unsigned v = static_cast<unsigned>(std::stoul((*it)[1], nullptr, 16));
        // The value is 0xRRGGBB: #FF8000 splits into 255, 128 and 0, each scaled to 0 to 1.
        out.push_back(Luminance(((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0));
    }
    return out;
}

class LabelContrast : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        StartApp();
    }
};

// The words on the menu's and the timer's buttons read on every shade of the
// button under them: at least 4.5 : 1.
TEST_F(LabelContrast, EveryButtonsWordsStandOutFromItsFace) {
    const char* const buttons[] = {
        "Menu/Privacy/Block/Panel/Yes",
        "Menu/Privacy/Block/Panel/ReadPrivacy",
        "Menu/RatePrompt/Root/Window/Panel/RatingRow/RateGreen",
        "Menu/RatePrompt/Root/Window/Panel/ComplainButton",
        "Menu/InfoPanel/Panel/TermsButton",
        "BlockTimer/TimerCanvas/TimerWindow/SettingsPage/StartButton",
        "BlockTimer/TimerCanvas/TimerWindow/RunningPage/StopButton",
    };
    for (const char* path : buttons) {
        SCOPED_TRACE(path);
        engine::GameObject* button = Find(path);
        ASSERT_NE(button, nullptr);
        engine::GameObject* label = Find(std::string(path) + "/Label");
        ASSERT_NE(label, nullptr);
        const engine::Color ink = label->GetComponent<engine::Text>()->Color;
        const double words = Luminance(ink.r, ink.g, ink.b);
        const std::vector<double> face = FaceLuminances(button->GetComponent<engine::Image>()->Sprite);
        ASSERT_FALSE(face.empty());
        for (double shade : face) EXPECT_GE(Contrast(words, shade), 4.5);
    }
}

}  // namespace
