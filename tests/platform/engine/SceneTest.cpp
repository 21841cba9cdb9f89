/*
 * Checks loading scenes and templates from JSON, and what a change of scene does to objects and
 * handles. The tests write documents into the content of a TestEngine and load them by name; Probe
 * takes up the values, with a member for each kind of field tried. Between frames LoadScene swaps
 * scenes at once, while inside a frame it answers at once and swaps at the frame's end.
 * LoadSceneAsync spreads the work over frames. A document with an error leaves the old scene in
 * place and gives a message with the file and the path to the fault.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/Engine.h"
#include "platform/engine/KeepAcrossScenes.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "support/TestContent.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Documents hold the number, so 2 must read as Angry. The gap at 1 tells the value apart from the
// position in the list.
enum class Mood { Calm = 0, Angry = 2 };

struct Stats {
  int hp = 0;
  std::vector<float> rates;
  // Lets Stats be read as an object within its owner. An error inside it extends the path, as in
  // "(Probe).stats.mana".
  static void Describe(Fields<Stats>& f) { f("hp", &Stats::hp)("rates", &Stats::rates); }
};

class Probe : public Component {
 public:
  float speed = 1;
  std::string label;
  Mood mood = Mood::Calm;
  Color tint;
  Vec3 offset;
  Stats stats;
  Ref<GameObject> target;
  // A document names an object here as well, and the handle receives that object's Probe.
  Ref<Probe> peer;
  std::vector<Ref<GameObject>> list;
  int created = 0;
  void OnCreated() override { ++created; }
  static void Describe(Fields<Probe>& f) {
    // The texts are the names used in documents. A name not listed is an error, so "sped" is
    // refused and not ignored.
    f("speed", &Probe::speed)("label", &Probe::label)("mood", &Probe::mood)("tint", &Probe::tint);
    f("offset", &Probe::offset)("stats", &Probe::stats)("target", &Probe::target)("peer", &Probe::peer)("list", &Probe::list);
  }
};

// Root refers to Root/Child and to Other before either has appeared in the text, so references can
// be filled in only after those objects exist. The Probe on Other sets nothing and keeps its
// defaults.
const char* kScene = R"({
  "objects": [
    { "name": "Root", "position": [1, 2, 3], "components": [
        { "type": "Probe", "speed": 2.5, "label": "hi", "mood": 2, "tint": "#FF000080", "offset": [0, 1, 0],
          "stats": { "hp": 7, "rates": [0.5, 1] }, "target": { "ref": "Root/Child" }, "peer": { "ref": "Other" },
          "list": [ { "ref": "Other" }, null ] } ],
      "children": [ { "name": "Child", "active": false } ] },
    { "name": "Other", "components": [ { "type": "Probe" } ] },
    { "name": "Kept", "components": [ { "type": "KeepAcrossScenes" } ] }
  ]
})";

}  // namespace

// Documents choose a component class by its name; a name that is not known, such as "Nope" below,
// makes the load fail.
ENGINE_REGISTER_COMPONENT(Probe)

TEST(SceneTest, LoadsObjectsFieldsAndReferences) {
  TestEngine eng;
  eng.content.Write("scenes/A.json", kScene);
  ASSERT_TRUE(SceneManager::LoadScene("A"));
  GameObject* root = GameObject::Find("Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->transform().position(), Vec3(1, 2, 3));
  Probe* p = root->GetComponent<Probe>();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->stats.hp, 7);
  EXPECT_EQ(p->stats.rates, (std::vector<float>{0.5f, 1.0f}));
  // Child is inactive, and the reference must reach it all the same.
  ASSERT_TRUE(p->target);
  EXPECT_EQ(p->target->name(), "Child");
  EXPECT_FALSE(p->target->activeInHierarchy());
  ASSERT_TRUE(p->peer);
  EXPECT_EQ(p->peer->gameObject().name(), "Other");
  // A null entry keeps its place as an empty handle, so the size stays 2.
  ASSERT_EQ(p->list.size(), 2u);
  EXPECT_TRUE(p->list[0]);
  EXPECT_FALSE(p->list[1]);
  // No frame has run yet, so OnCreated was called within LoadScene.
  EXPECT_EQ(p->created, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST(SceneTest, ChangingSceneKeepsMarkedObjectsAndKillsHandlesOfTheRest) {
  TestEngine eng;
  eng.content.Write("scenes/A.json", kScene);
  eng.content.Write("scenes/B.json", R"({"objects": [ {"name": "InB"} ]})");
  ASSERT_TRUE(SceneManager::LoadScene("A"));
  Ref<GameObject> root(GameObject::Find("Root"));
  Ref<GameObject> kept(GameObject::Find("Kept"));
  // Without this, a handle that never held an object would pass the check that root is gone.
  ASSERT_TRUE(root && kept);
  // Outside a frame the change is complete on return, so the handles are checked with no frame
  // between.
  ASSERT_TRUE(SceneManager::LoadScene("B"));
  EXPECT_FALSE(root);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(kept->activeInHierarchy());
  EXPECT_NE(GameObject::Find("InB"), nullptr);
}

namespace {
// Asks for a scene from its Tick and reports what it saw to the test, which outlives it.
class SceneSwitcher : public Component {
 public:
  struct Report {
    bool loaded = false;
    std::string activeAfterAsking;
    bool lateTicked = false;
  };
  std::string scene;
  Report* report = nullptr;
  void Tick() override {
    if (report->loaded) return;
    report->loaded = SceneManager::LoadScene(scene);
    // Read straight after the request, when the new scene is accepted but not yet in place.
    report->activeAfterAsking = SceneManager::GetActiveScene().name();
  }
  // LateTick follows Tick within a frame, so this turns true only if the component outlives its
  // own request.
  void LateTick() override { report->lateTicked = report->loaded; }
};

// Fills in the report before a frame runs, since Tick writes through it. Only the address is kept,
// so the report must outlive the component.
SceneSwitcher::Report& Switch(GameObject& go, const std::string& scene, SceneSwitcher::Report& report) {
  auto& s = go.AddComponent<SceneSwitcher>();
  s.scene = scene;
  s.report = &report;
  return report;
}
}  // namespace

TEST(SceneTest, ALoadAskedForInsideAFrameReplacesTheSceneAtItsEnd) {
  TestEngine eng;
  eng.content.Write("scenes/A.json", R"({"objects": [ {"name": "InA"} ]})");
  eng.content.Write("scenes/B.json", R"({"objects": [ {"name": "InB"} ]})");
  ASSERT_TRUE(SceneManager::LoadScene("A"));
  Ref<GameObject> inA(GameObject::Find("InA"));
  ASSERT_TRUE(inA);
  SceneSwitcher::Report toB;
  Switch(*inA, "B", toB);
  eng.Frames(1);
  EXPECT_TRUE(toB.loaded);
  EXPECT_EQ(toB.activeAfterAsking, "A") << "the old scene stays active for the rest of the frame";
  EXPECT_TRUE(toB.lateTicked) << "its objects live to the frame's end";
  EXPECT_FALSE(inA);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
  ASSERT_NE(GameObject::Find("InB"), nullptr);

  // A scene that cannot be built is refused at once, inside a frame as well.
  SceneSwitcher::Report toMissing;
  Switch(*GameObject::Find("InB"), "Missing", toMissing);
  // Made before the frame so that it catches the message logged during it.
  LogCapture capture;
  eng.Frames(1);
  EXPECT_FALSE(toMissing.loaded);
  EXPECT_TRUE(capture.Contains("Missing"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST(SceneTest, AsyncLoadReportsProgressAndHoldsActivation) {
  TestEngine eng;
  std::string big = R"({"objects": [)";
  // Adds the objects "o0" to "o7", with a comma before each but the first.
  for (int i = 0; i < 8; ++i) big += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) + R"("})";
  big += "]}";
  eng.content.Write("scenes/Big.json", big);
  GameObject::Create("old");
  auto op = SceneManager::LoadSceneAsync("Big");
  // Set before a frame has run, so the load cannot finish on its own and halts at 0.9 until the
  // flag is true again.
  op->allowSceneActivation = false;
  float last = op->progress();
  int frames = 0;
  // The limit of 100 ends the loop if the load gets stuck, and the check for 0.9 below then fails.
  // Within the loop, progress may stand still but not fall.
  while (op->progress() < 0.9f && frames < 100) {
    eng.Frames(1);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    ++frames;
  }
  EXPECT_GT(frames, 2);  // spread over several frames
  // Ten more frames must change nothing: the old object is still found, and the new ones are not.
  eng.Frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(GameObject::Find("old"), nullptr);
  EXPECT_EQ(GameObject::Find("o0"), nullptr);
  bool completed = false;
  // Stores isDone as seen inside the callback, so completed is true only if the operation already
  // counts as done when the callback runs.
  op->OnCompleted([&](AsyncOperation& o) { completed = o.isDone(); });
  op->allowSceneActivation = true;
  eng.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(GameObject::Find("old"), nullptr);
  EXPECT_NE(GameObject::Find("o7"), nullptr);
}

struct BadDoc {
  // Null means that no file is written, which gives the case of a missing document.
  const char* doc;
  const char* expected;  // part of the message
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BadDoc& c, std::ostream* os) { *os << "expects \"" << c.expected << "\""; }

class LoadErrorTest : public ::testing::TestWithParam<BadDoc> {};

TEST_P(LoadErrorTest, NamesFileAndPathAndLeavesTheOldScene) {
  TestEngine eng;
  if (GetParam().doc) eng.content.Write("scenes/Bad.json", GetParam().doc);
  GameObject::Create("survivor");
  std::string err;
  LogCapture capture;
  EXPECT_FALSE(SceneManager::LoadScene("Bad", &err));
  EXPECT_NE(err.find("Bad.json"), std::string::npos) << err;
  EXPECT_NE(err.find(GetParam().expected), std::string::npos) << err;
  EXPECT_NE(GameObject::Find("survivor"), nullptr);
  // The argument true includes inactive objects, so a half-built Probe that was not yet activated
  // would be found too.
  EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr);
}

// A path gives the root's index, the names down to the object, then the component's index, its
// type and the field: objects[0]/A/B.components[0](Probe).target is a field of the first component
// of B, a child of A. Some rows expect only the end of the path.
INSTANTIATE_TEST_SUITE_P(
    Documents, LoadErrorTest,
    ::testing::Values(
        BadDoc{nullptr, "missing file"},
        BadDoc{"{ not json", "not valid JSON"},
        BadDoc{R"({"objects": [ {"name": "A", "components": [ {"type": "Nope"} ]} ]})",
               "objects[0]/A.components[0]: unknown component type 'Nope'"},
        BadDoc{R"({"objects": [ {"name": "A", "components": [ {"type": "Probe", "sped": 1} ]} ]})",
               "objects[0]/A.components[0](Probe).sped: unknown field 'sped'"},
        BadDoc{R"({"objects": [ {"name": "A", "components": [ {"type": "Probe", "speed": "fast"} ]} ]})",
               "(Probe).speed: expected a number"},
        BadDoc{R"({"objects": [ {"name": "A", "children": [ {"name": "B", "components": [ {"type": "Probe", "target": {"ref": "A/Nobody"}} ]} ]} ]})",
               "objects[0]/A/B.components[0](Probe).target: broken reference 'A/Nobody'"},
        BadDoc{R"({"objects": [ {"name": "A", "components": [ {"type": "Probe", "stats": {"hp": 1, "mana": 2}} ]} ]})",
               "(Probe).stats.mana: unknown field 'mana'"},
        BadDoc{R"({"objects": [ {"name": "A", "colour": 1} ]})", "objects[0]/A.colour: unknown member"}));

TEST(TemplateTest, InstantiateByNameUnderAParentAndCopyCurrentValues) {
  TestEngine eng;
  eng.content.Write("templates/Popups/Box.json", R"({"object": {"name": "Box", "components": [
      {"type": "Probe", "speed": 3, "target": {"ref": "Box/Lid"}} ], "children": [ {"name": "Lid"} ]}})");
  GameObject& popups = GameObject::Create("Popups");
  // The name is the path below templates, without the extension. This overload gives null on
  // failure, while the one that copies a live object returns a reference.
  GameObject* a = Instantiate("Popups/Box", &popups.transform());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->transform().parent(), &popups.transform());
  Probe* pa = a->GetComponent<Probe>();
  EXPECT_EQ(pa->created, 1);
  EXPECT_FLOAT_EQ(pa->speed, 3);
  ASSERT_TRUE(pa->target);
  EXPECT_EQ(pa->target.Get(), &a->transform().GetChild(0)->gameObject());  // the copy's own child

  // A copy of a live object takes its current values.
  pa->speed = 9;
  GameObject& b = Instantiate(*a);
  Probe* pb = b.GetComponent<Probe>();
  EXPECT_FLOAT_EQ(pb->speed, 9);
  // The handle must point to the copy's own Lid; copied as it stands, it would still lead to the
  // one under a.
  EXPECT_EQ(pb->target.Get(), &b.transform().GetChild(0)->gameObject());
  EXPECT_NE(pb, pa);

  std::string err;
  LogCapture capture;
  // A missing template gives null, and err names the file that was looked for.
  EXPECT_EQ(Instantiate("Popups/Missing", nullptr, &err), nullptr);
  EXPECT_NE(err.find("Missing.json"), std::string::npos);
}

TEST(TemplateTest, ContentPathsCannotLeaveTheContentFolder) {
  TestEngine eng;
  std::string text, err;
  // Tries both a path that climbs with .. and one that starts at the root; each is refused with
  // false.
  EXPECT_FALSE(Content::ReadText("../etc/passwd", text, &err));
  EXPECT_FALSE(Content::ReadText("/etc/passwd", text, &err));
}
