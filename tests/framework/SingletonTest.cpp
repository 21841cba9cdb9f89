/*
 * Exercises three singleton bases that settle duplicates differently: for the plain one the newest
 * component answers Instance and the older lives on, the persistent one keeps the first and
 * removes later copies, and the humble one removes copies older than a newcomer. Each test builds
 * its own TestEngine before creating objects or loading scenes. Removal happens at the end of a
 * frame, so the tests run one before checking who is left, and hold a Ref where the object may be
 * gone by then.
 */
#include <gtest/gtest.h>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/KeepAcrossScenes.h"
#include "platform/engine/SceneManager.h"
#include "support/TestContent.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

class SceneOne : public Tesk_Singleton<SceneOne> {
 public:
  int id = 0;
  static void Describe(Fields<SceneOne>& f) { f("id", &SceneOne::id); }
};

class Keeper : public Tesk_PersistentSingleton<Keeper> {
 public:
  void OnCreated() override {
    // The base decides here whether this copy stays, but only marks a surplus one for removal and
    // returns, so derived code after this call must cope with running on a copy about to go.
    Tesk_PersistentSingleton::OnCreated();
    ++afterBase;  // runs on the doomed copy too
  }
  static inline int afterBase = 0;
};

class Humble : public Tesk_PersistentHumbleSingleton<Humble> {};

}  // namespace

// Registration ties the class to the name used as "type" in the scene files below.
ENGINE_REGISTER_COMPONENT(SceneOne)
ENGINE_REGISTER_COMPONENT(Keeper)
ENGINE_REGISTER_COMPONENT(Humble)

TEST(SingletonTest, NewestSceneSingletonWinsAndTheOlderKeepsRunning) {
  TestEngine eng;
  auto& a = GameObject::Create("a").AddComponent<SceneOne>();
  auto& b = GameObject::Create("b").AddComponent<SceneOne>();
  EXPECT_EQ(SceneOne::Instance(), &b);
  // Gives a deferred removal the chance to happen, so the checks on the older object mean
  // something.
  eng.Frames(1);
  EXPECT_TRUE(a.gameObject().activeInHierarchy());
  EXPECT_FALSE(a.IsDestroyPending());
}

TEST(SingletonTest, InstanceWithNoObjectMakesABareOneOnce) {
  TestEngine eng;
  SceneOne* made = SceneOne::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SceneOne::Instance(), made);
  EXPECT_EQ(FindObjectsOfType<SceneOne>().size(), 1u);
  EXPECT_EQ(made->gameObject().name(), "SceneOne");
}

TEST(SingletonTest, InstanceAfterItsSceneWasUnloadedSearchesAgain) {
  TestEngine eng;
  eng.content.Write("scenes/S.json", R"({"objects": [ {"name": "one", "components": [ {"type": "SceneOne", "id": 1} ]} ]})");
  eng.content.Write("scenes/T.json", R"({"objects": [ {"name": "two", "components": [ {"type": "SceneOne", "id": 2} ]} ]})");
  ASSERT_TRUE(SceneManager::LoadScene("S"));
  EXPECT_EQ(SceneOne::Instance()->id, 1);
  ASSERT_TRUE(SceneManager::LoadScene("T"));
  // The remembered instance went with scene S; the id shows that the component of T was found and
  // not a stale one.
  EXPECT_EQ(SceneOne::Instance()->id, 2);
}

TEST(SingletonTest, PersistentCopyInALaterSceneRemovesItself) {
  TestEngine eng;
  // The counter is static and outlives a test, so it starts from zero here.
  Keeper::afterBase = 0;
  eng.content.Write("scenes/Boot.json",
                    R"({"objects": [ {"name": "k1", "components": [ {"type": "Keeper"}, {"type": "KeepAcrossScenes"} ]} ]})");
  eng.content.Write("scenes/Next.json", R"({"objects": [ {"name": "k2", "components": [ {"type": "Keeper"} ]} ]})");
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  Keeper* first = Keeper::Instance();
  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  Ref<GameObject> second(GameObject::Find("k2"));
  ASSERT_TRUE(second);  // gone only at the end of the frame
  EXPECT_EQ(Keeper::afterBase, 2);
  eng.Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
}

TEST(SingletonTest, HumbleCopiesOfOneInstantBothStayALaterOneReplacesThem) {
  TestEngine eng;
  eng.Frames(1);
  auto& a = GameObject::Create("a").AddComponent<Humble>();
  auto& b = GameObject::Create("b").AddComponent<Humble>();
  Ref<Humble> ha(a), hb(b);
  eng.Frames(1);
  EXPECT_TRUE(ha && hb);  // same game time: both stay
  EXPECT_TRUE(a.gameObject().IsKeptAcrossScenes());
  // Unlike SceneOne, a second copy does not take over: the first stays the answer while both
  // stand.
  EXPECT_TRUE(Humble::Instance() == ha.Get());
  // A frame has passed since the other two were made, so this copy has a later game time and
  // outranks both.
  auto& c = GameObject::Create("c").AddComponent<Humble>();
  eng.Frames(1);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
  // The stored instance was one of the destroyed: the next read finds the newest.
  EXPECT_EQ(Humble::Instance(), &c);
}

TEST(SingletonTest, InstanceIsNoneOnceTheEngineIsGone) {
  {
    TestEngine eng;
    GameObject::Create("a").AddComponent<SceneOne>();
    EXPECT_TRUE(SceneOne::HasInstance());
  }
  // HasInstance only asks; Instance would try to make an object when there is none.
  EXPECT_FALSE(SceneOne::HasInstance());
}
