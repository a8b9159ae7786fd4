// The shipped cast: every character and the tutorial hand load, have the
// animations the games ask for with durations that fit the game's timings, and
// actually move.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/render/skeleton/skeleton_library.h"
#include "engine/render/skeleton/skeleton_player.h"

using namespace engine;

namespace {

// Where a figure is while out of view: at the start of "Ugol_1" and at the end of "Ugol_2". The
// hand has no such place and uses None.
enum class Entrance { FromBelow, FromEdge, None };

struct CastMember {
    const char* name;  // the skeleton's name, as ECharacterType spells it
    const char* path;
    Entrance entrance;
};

const CastMember kCharacters[] = {
    {"Bear", "characters/bear/bear.json", Entrance::FromBelow},
    {"Cow2", "characters/cow2/cow2.json", Entrance::FromBelow},
    {"MomCow", "characters/mom_cow/mom_cow.json", Entrance::FromBelow},
    {"Dog", "characters/dog/dog.json", Entrance::FromBelow},
    {"Rabbit", "characters/rabbit/rabbit.json", Entrance::FromBelow},
    {"Cat", "characters/cat/cat.json", Entrance::FromEdge},
    {"Cow1", "characters/cow1/cow1.json", Entrance::FromEdge},
    {"DadBull", "characters/dad_bull/dad_bull.json", Entrance::FromEdge},
    {"Lisa", "characters/lisa/lisa.json", Entrance::FromEdge},
    {"Pig", "characters/pig/pig.json", Entrance::FromEdge},
};
const CastMember kHand = {"TutorHand", "characters/hand/hand.json", Entrance::None};

// An animation that must exist, with the shortest and longest duration allowed, both ends
// included.
struct Required {
    const char* name;
    float minSeconds, maxSeconds;
};

// The reaction timings of the games follow these durations.
const Required kCharacterAnimations[] = {
    {"Idle", 1.5f, 4.0f},      {"Happy", 1.0f, 1.5f},  {"No", 0.8f, 1.2f},  {"Ugol_1", 0.6f, 1.5f},
    {"Ugol_Idle", 1.5f, 4.0f}, {"Ugol_2", 0.5f, 1.2f}, {"Eat", 0.8f, 1.3f},
};
// The grab and the release must fit the pauses of the swipe hint (0.3334 s and 0.1678 s).
const Required kHandAnimations[] = {
    {"One Click2", 0.5f, 1.2f},
    {"Idle", 1.0f, 3.0f},
    {"Click_1", 0.2f, 0.3334f},
    {"Click_2", 0.1f, 0.1678f},
};

// Part names that each character's skeleton must have. The count, 11, is also the least number of
// parts CheckAnimations expects in a character's pose, so change the two together.
const char* kBodyParts[] = {"head",  "body",  "eyes",  "mouth", "ear_l", "ear_r",
                            "arm_l", "arm_r", "leg_l", "leg_r", "tail"};

class CastTest : public ::testing::Test {
  protected:
    // The capture lives only for this call, so just the messages logged by this load count. A
    // failed load is still returned to the caller, which asserts on the pointer before using it.
    std::shared_ptr<const SkeletonData> Load(const CastMember& m) {
        LogCapture log;
        auto data = SkeletonLibrary::Shared().Load(m.path);
        EXPECT_EQ(log.Lines().size(), 0u)
            << m.path << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
        return data;
    }
    // Samples one animation at time t. A new player for each call keeps earlier samples from
    // leaving any state behind, so poses can be taken in any order. The animation does not loop,
    // so t equal to the duration asks for its last pose, not for the start of the next round.
    static std::vector<PartPose> PoseAt(const std::shared_ptr<const SkeletonData>& data,
                                        const std::string& anim, float t) {
        SkeletonPlayer p;
        p.SetData(data);
        p.SetAnimation(0, anim, false);
        p.Advance(t);
        return p.Pose();
    }
    // Indexes a pose by part name. If a name occurred twice, emplace would keep the first.
    static std::map<std::string, PartPose> ByName(const std::vector<PartPose>& parts) {
        std::map<std::string, PartPose> out;
        for (const auto& p : parts) out.emplace(std::string(p.Part), p);
        return out;
    }
    // The largest change of any part between two poses, in units (degrees count as units/2).
    static float Difference(const std::vector<PartPose>& a, const std::vector<PartPose>& b) {
        auto mb = ByName(b);
        // Poses with different numbers of parts count as wholly different; 1e6 is far above any
        // threshold used here. Together with the lookup below this catches a part that appears in
        // only one of them. The order of the parts is not compared.
        float most = a.size() == b.size() ? 0.0f : 1e6f;
        for (const auto& pa : a) {
            auto it = mb.find(std::string(pa.Part));
            if (it == mb.end()) return 1e6f;
            const PartPose& pb = it->second;
            // A swapped picture is a visible jump even when nothing moved.
            if (pa.Picture != pb.Picture) return 1e6f;
            float d = (pa.Centre() - pb.Centre()).Length();
            // The remainder takes the short way round: 355 degrees apart is 5 degrees, which
            // counts as 2.5.
            float r = std::abs(std::remainder(pa.Rotation() - pb.Rotation(), 360.0f)) * 0.5f;
            // The factor 50 brings scale, and alpha below, to a size comparable with units: a
            // change of 0.01 counts as 0.5. The limit of 0.5 used by the tests therefore means
            // half a unit, one degree, or a hundredth of scale or alpha.
            float s = (pa.Scale() - pb.Scale()).Length() * 50;
            most = std::max({most, d, r, s, std::abs(pa.Alpha - pb.Alpha) * 50});
        }
        return most;
    }
    // Checks that a pose can be drawn at all: enough parts, finite centres within 400 units of the
    // origin on each axis, and an alpha from 0 to 1.
    static void ExpectSound(const std::vector<PartPose>& parts, const std::string& where, size_t minParts) {
        EXPECT_GE(parts.size(), minParts) << where;
        for (const auto& p : parts) {
            Vec2 c = p.Centre();
            EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << where << " " << p.Part;
            EXPECT_LT(std::abs(c.x), 400) << where << " " << p.Part;
            EXPECT_LT(std::abs(c.y), 400) << where << " " << p.Part;
            // The determinant is the factor by which the part's area is scaled, so 0.2 by 0.25 is
            // already too flat. Its sign is ignored because a mirrored part has a negative one.
            EXPECT_GT(std::abs(p.Transform.Determinant()), 0.05f) << where << " " << p.Part << " collapsed";
            EXPECT_GE(p.Alpha, 0);
            EXPECT_LE(p.Alpha, 1);
        }
    }
    // Checks that the whole figure is away, by the centre of each part: below y = 0, or left of x
    // = -40 for those that come from the edge. With None nothing is checked.
    static void ExpectEverywhere(const std::vector<PartPose>& parts, Entrance away,
                                 const std::string& where) {
        for (const auto& p : parts) {
            if (away == Entrance::FromBelow) {
                EXPECT_LT(p.Centre().y, 0) << where << " " << p.Part << " still in view";
            } else if (away == Entrance::FromEdge) {
                EXPECT_LT(p.Centre().x, -40) << where << " " << p.Part << " still in view";
            }
        }
    }
    // The picture a part shows in this pose. A part that is absent is no failure here; the search
    // just runs out.
    static std::string PictureOf(const std::vector<PartPose>& parts, const std::string& part) {
        for (const auto& p : parts)
            if (p.Part == part) return std::string(p.Picture);
        return "";
    }

    // Runs the list of required animations against one skeleton: present, within its duration
    // limits, sound at seven moments and visibly moving. A missing animation ends the check for
    // this figure only, since the assertion returns from this function and the caller's loop goes
    // on.
    static void CheckAnimations(const std::shared_ptr<const SkeletonData>& data, const CastMember& m,
                                const Required* req, size_t count, size_t minParts) {
        for (size_t i = 0; i < count; ++i) {
            const Required& r = req[i];
            std::string where = std::string(m.name) + " " + r.name;
            const AnimationData* a = data->FindAnimation(r.name);
            ASSERT_NE(a, nullptr) << where << " is missing";
            EXPECT_GE(a->Duration, r.minSeconds) << where;
            EXPECT_LE(a->Duration, r.maxSeconds) << where;
            std::vector<std::vector<PartPose>> poses;
            // The moments between the ends matter: a loop finishes in the pose it began with, so
            // comparing just the first and last would show no movement.
            for (float f : {0.0f, 0.15f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f}) {
                poses.push_back(PoseAt(data, r.name, f * a->Duration));
                ExpectSound(poses.back(), where + " at " + std::to_string(f), minParts);
            }
            float most = 0;
            for (size_t k = 1; k < poses.size(); ++k) most = std::max(most, Difference(poses[0], poses[k]));
            // More than 2 takes, for example, a move of over 2 units or a turn of over 4 degrees.
            // A changed picture also passes, as Difference gives it 1e6.
            EXPECT_GT(most, 2.0f) << where << " hardly moves";
        }
    }

    // The assets path has to be in the options before the runtime is constructed, hence the lambda
    // called on the spot. Each test gets its own runtime.
    Runtime runtime{[] {
        RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }()};
};

}  // namespace

TEST_F(CastTest, EveryCharacterHasEveryAnimationWithAFittingDurationAndMoves) {
    for (const CastMember& m : kCharacters) {
        auto data = Load(m);
        ASSERT_TRUE(data) << m.path;
        EXPECT_EQ(data->Name, m.name);
        // FindPart gives an index, so 0 is a valid answer and a negative one means the part is
        // absent.
        for (const char* part : kBodyParts)
            EXPECT_GE(data->FindPart(part), 0) << m.name << " has no " << part;
        CheckAnimations(data, m, kCharacterAnimations, std::size(kCharacterAnimations), 11);
    }
}

TEST_F(CastTest, TheHandHasItsAnimationsAndMoves) {
    auto data = Load(kHand);
    ASSERT_TRUE(data);
    // The hand needs only three parts in a pose, as some of its parts come and go.
    CheckAnimations(data, kHand, kHandAnimations, std::size(kHandAnimations), 3);
}

TEST_F(CastTest, AnimationsStartAndEndInTheRestingPoseSoSwitchingNeverJumps) {
    // The games follow every reaction with "Idle" (or "Ugol_Idle"), and follow
    // "Ugol_1" with either of them, so those seams must match.
    for (const CastMember& m : kCharacters) {
        auto data = Load(m);
        ASSERT_TRUE(data);
        // The first frame of "Idle" is the reference that the other seams are measured against.
        auto rest = PoseAt(data, "Idle", 0);
        EXPECT_LT(Difference(rest, PoseAt(data, "Ugol_Idle", 0)), 0.5f) << m.name;
        // "Ugol_2" is left out because it ends out of view, and "Ugol_1" is left out of the list
        // of starts below because it begins there.
        for (const char* anim : {"Happy", "No", "Eat", "Ugol_1"}) {
            float end = data->FindAnimation(anim)->Duration;
            EXPECT_LT(Difference(rest, PoseAt(data, anim, end)), 0.5f) << m.name << " " << anim << " end";
        }
        for (const char* anim : {"Happy", "No", "Eat", "Ugol_2"})
            EXPECT_LT(Difference(rest, PoseAt(data, anim, 0)), 0.5f) << m.name << " " << anim << " start";
        // A loop must also meet itself, or it would jump each time round.
        for (const char* loop : {"Idle", "Ugol_Idle"}) {
            float end = data->FindAnimation(loop)->Duration;
            EXPECT_LT(Difference(PoseAt(data, loop, 0), PoseAt(data, loop, end)), 0.5f)
                << m.name << " " << loop;
        }
    }
}

TEST_F(CastTest, EntrancesComeFromBelowOrFromTheEdgeAndExitsGoBack) {
    for (const CastMember& m : kCharacters) {
        auto data = Load(m);
        ASSERT_TRUE(data);
        ExpectEverywhere(PoseAt(data, "Ugol_1", 0), m.entrance, std::string(m.name) + " Ugol_1 start");
        // The exit is judged at its very end; on the way there parts may still be in view.
        ExpectEverywhere(PoseAt(data, "Ugol_2", data->FindAnimation("Ugol_2")->Duration), m.entrance,
                         std::string(m.name) + " Ugol_2 end");
    }
}

TEST_F(CastTest, FacesBlinkSmileShakeAndChew) {
    for (const CastMember& m : kCharacters) {
        auto data = Load(m);
        ASSERT_TRUE(data);
        // Samples one part at 201 evenly spaced moments and returns the set of distinct pictures
        // with the number of runs of the same picture. A picture shown for less than one step,
        // 1/200 of the duration, can be missed.
        auto picturesOver = [&](const char* anim, const char* part) {
            std::set<std::string> seen;
            std::vector<std::string> changes;
            float d = data->FindAnimation(anim)->Duration;
            for (int i = 0; i <= 200; ++i) {
                std::string pic = PictureOf(PoseAt(data, anim, d * i / 200), part);
                // The first picture counts as a run too, so eyes that go open, closed, open give 3
                // runs from 2 pictures.
                if (changes.empty() || changes.back() != pic) changes.push_back(pic);
                seen.insert(pic);
            }
            return std::make_pair(seen, changes.size());
        };
        auto [idleEyes, idleEyeChanges] = picturesOver("Idle", "eyes");
        EXPECT_GE(idleEyeChanges, 3u) << m.name << " does not blink";
        auto [happyMouths, happyChanges] = picturesOver("Happy", "mouth");
        EXPECT_GE(happyMouths.size(), 2u) << m.name << " Happy keeps its mouth shut";
        auto [eatMouths, eatChanges] = picturesOver("Eat", "mouth");
        // Six runs are the first picture and at least five switches after it.
        EXPECT_GE(eatChanges, 6u) << m.name << " does not chew";
        // The head turns both ways in "No".
        float left = 0, right = 0;
        float d = data->FindAnimation("No")->Duration;
        // The turn is measured from the head's angle at rest, which need not be zero.
        auto setup = ByName(PoseAt(data, "Idle", 0)).at("head").Rotation();
        for (int i = 0; i <= 50; ++i) {
            float r = ByName(PoseAt(data, "No", d * i / 50)).at("head").Rotation() - setup;
            // Both extremes start at 0, so a head that turns one way only leaves the other at 0
            // and fails its check.
            left = std::max(left, r);
            right = std::min(right, r);
        }
        EXPECT_GT(left, 5) << m.name;
        EXPECT_LT(right, -5) << m.name;
    }
}

// Follows the hand through a swipe: "Click_1" closes it, "Click_2" opens it again, and the seams
// on both sides of the release must match.
TEST_F(CastTest, HandGrabsAndReleases) {
    auto data = Load(kHand);
    ASSERT_TRUE(data);
    auto grabbed = PoseAt(data, "Click_1", data->FindAnimation("Click_1")->Duration);
    EXPECT_EQ(PictureOf(grabbed, "finger"), "") << "the finger folds away when the hand closes";
    EXPECT_NE(PictureOf(grabbed, "palm"), PictureOf(PoseAt(data, "Idle", 0), "palm"));
    auto released = PoseAt(data, "Click_2", data->FindAnimation("Click_2")->Duration);
    EXPECT_LT(Difference(PoseAt(data, "Idle", 0), released), 0.5f);
    EXPECT_LT(Difference(grabbed, PoseAt(data, "Click_2", 0)), 0.5f) << "the release starts from the grab";
    // The tap shows a ripple at the fingertip.
    float ring = 0;
    // Looks at 41 moments, 0.02 s apart, over the first 0.8 s. If the ring never shows, the
    // maximum stays 0 and the check fails.
    for (int i = 0; i <= 40; ++i)
        for (const auto& p : PoseAt(data, "One Click2", 0.8f * i / 40))
            if (p.Part == "ring") ring = std::max(ring, p.Alpha);
    EXPECT_GT(ring, 0.5f);
}

// Reads the picture files as plain text and searches them, without drawing anything.
TEST_F(CastTest, EveryPictureExistsAndKeepsToTheSvgTheGameCanRead) {
    std::vector<CastMember> all(std::begin(kCharacters), std::end(kCharacters));
    all.push_back(kHand);
    const char* forbidden[] = {"<filter", "<clipPath", "<mask",  "<use",
                               "<text",   "<style",    "<image", "<script"};
    for (const CastMember& m : all) {
        auto data = Load(m);
        ASSERT_TRUE(data);
        for (const PartData& part : data->Parts) {
            // A part's attachments are the pictures it can switch to while animated, so they are
            // checked along with the one it starts with.
            std::vector<std::string> pictures{part.Picture};
            for (const auto& [name, pic] : part.Attachments) pictures.push_back(pic);
            for (const std::string& pic : pictures) {
                auto text = Resources::ReadFile(Resources::PathOf(pic));
                ASSERT_TRUE(text) << pic << " is missing";
                EXPECT_NE(text->find("viewBox=\""), std::string::npos) << pic;
                // The leading space keeps "stroke-width" from passing for the width of the
                // picture.
                EXPECT_NE(text->find(" width=\""), std::string::npos) << pic;
                EXPECT_NE(text->find(" height=\""), std::string::npos) << pic;
                // The tags are searched without their closing bracket, so they are found with
                // attributes as well.
                for (const char* tag : forbidden)
                    EXPECT_EQ(text->find(tag), std::string::npos) << pic << " uses " << tag;
            }
        }
    }
}
