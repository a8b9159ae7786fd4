#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// An interface beside Component, as drawables are: reaching it is a cross-cast.
class IMarked {
  public:
    virtual ~IMarked() = default;
    virtual int Mark() const = 0;
};
class Plain : public Component {};
class Marked : public Component, public IMarked {
  public:
    explicit Marked(int mark) : _mark(mark) {}
    int Mark() const override { return _mark; }

  private:
    int _mark;
};

std::vector<int> MarksOf(const GameObject& o) {
    std::vector<int> marks;
    o.ForEachComponentOf<IMarked>([&](Component& c, IMarked& m) {
        EXPECT_EQ(dynamic_cast<IMarked*>(&c), &m) << "the component and its interface go together";
        marks.push_back(m.Mark());
    });
    return marks;
}

TEST(KeptComponents, AKindIsFoundInOrderAndFollowsComponentsAddedLater) {
    Runtime runtime;
    GameObject* o = GameObject::Create("o");
    EXPECT_TRUE(MarksOf(*o).empty());
    EXPECT_EQ(o->KeptComponent<Plain>(), nullptr);
    o->AddComponent<Marked>(1);
    o->AddComponent<Plain>();
    o->AddComponent<Marked>(2);
    EXPECT_EQ(MarksOf(*o), (std::vector<int>{1, 2}));
    // Asked once, kept; a component added afterwards is still seen.
    o->AddComponent<Marked>(3);
    EXPECT_EQ(MarksOf(*o), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(o->KeptComponent<Plain>(), o->GetComponent<Plain>());
    EXPECT_EQ(o->KeptComponent<Marked>(), o->GetComponent<Marked>());
    EXPECT_EQ(o->KeptComponent<Marked>()->Mark(), 1);
}

TEST(KeptComponents, CopiesFindTheirOwnComponents) {
    Runtime runtime;
    GameObject* original = GameObject::Create("original");
    original->AddComponent<Marked>(7);
    ASSERT_EQ(MarksOf(*original), (std::vector<int>{7}));
    GameObject* copy = GameObject::Instantiate(*original, {}, {});
    // Marked cannot be copied: the copy has none, and the original's are not lent to it.
    EXPECT_TRUE(MarksOf(*copy).empty());
    EXPECT_EQ(copy->KeptComponent<Marked>(), nullptr);
}

}  // namespace
