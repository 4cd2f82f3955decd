/*
 * Pins down when behaviours get their callbacks and in what order, by comparing a shared text log
 * with the exact sequence expected. Behaviours append to the log, the test drives frames by hand,
 * and Take() returns the entries since the last call and empties the log, so each expectation
 * covers just the steps since the one before. Several tests call Take() without looking at the
 * result, to drop the entries of their set-up. The helper behaviours act from inside callbacks, to
 * create, switch or free objects while a frame is running.
 */
#include "platform/scene/RecordingBehaviour.h"
#include "platform/scene/SceneFixture.h"

#include <functional>
#include <gmock/gmock.h>

namespace Quillaby::Platform::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lifecycle = SceneFixture;

// Spawns a recorded object from its own Update, once.
class Spawner : public Behaviour
{
public:
    explicit Spawner(std::vector<std::string>& log) : log(log) {}

protected:
    void Update(float) override
    {
        if (spawned)
            return;
        spawned = true;
        GetScene().CreateObject("Spawned").AddComponent<RecordingBehaviour>(log, "spawned");
    }

private:
    std::vector<std::string>& log;
    bool spawned = false;
};

// Records in Awake whether the rest of its prefab is already there.
class SiblingProbe : public Behaviour
{
public:
    // False until Awake has run, so a probe that was never awakened fails the test too.
    bool SawSibling = false;
    bool SawChild = false;

protected:
    void Awake() override
    {
        SawSibling = GetComponent<RecordingBehaviour>() != nullptr;
        SawChild = GetGameObject().Find("Child") != nullptr;
    }
};

// Runs a test's action in every Update.
class EveryUpdate : public Behaviour
{
public:
    // Tests pass lambdas that capture their locals by reference. The scene belongs to the fixture
    // and outlives the test body, so no Update may run after the body has ended.
    explicit EveryUpdate(std::function<void()> action) : action(std::move(action)) {}

protected:
    void Update(float) override { action(); }

private:
    std::function<void()> action;
};

TEST_F(Lifecycle, RunsCallbacksInOrderAcrossFramesAndToggles)
{
    GameObject& object = scene.CreateObject("Object");
    auto& probe = object.AddComponent<RecordingBehaviour>(log, "a");
    // No frame has run yet: Awake and OnEnable come from within AddComponent, while Start waits
    // for a frame.
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));

    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:Update"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Update"));

    object.SetActive(false);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable"));
    object.SetActive(true);
    Frame();
    // Start is not repeated when the object is switched on again.
    EXPECT_THAT(Take(), ElementsAre("a:OnEnable", "a:Update"));

    probe.SetEnabled(false);
    Frame();
    probe.SetEnabled(true);
    // The frame in between adds no Update because the behaviour was disabled. Switching it on
    // calls OnEnable at once, without a frame.
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnEnable"));

    scene.Destroy(object);
    EXPECT_THAT(Take(), IsEmpty());
    Frame();
    // The object was already marked when this frame began, so there is no last Update before the
    // two closing callbacks.
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable", "a:OnDestroy"));
}

// An inactive parent holds back OnEnable, Start and Update of its child, but not Awake.
TEST_F(Lifecycle, StartWaitsForTheFirstActiveFrame)
{
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    parent.SetActive(false);
    child.AddComponent<RecordingBehaviour>(log, "c");
    Frame();
    EXPECT_THAT(Take(), ElementsAre("c:Awake"));

    parent.SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("c:OnEnable", "c:Start", "c:Update"));

    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c:OnDisable")) << "the child's own flag keeps it off";
}

// Awake and OnEnable run inside the spawner's Update, at the moment the component is added. Start
// and the first Update are left to the next frame, although the new object comes later in creation
// order.
TEST_F(Lifecycle, ObjectCreatedDuringAFrameStartsInTheNextFrame)
{
    scene.CreateObject("Spawner").AddComponent<Spawner>(log);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("spawned:Awake", "spawned:OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("spawned:Start", "spawned:Update"));
}

// A behaviour switched on by an Update runs in that frame only when it comes
// later in creation order, and runs once however often it was toggled.
// Records its callbacks but has no per-frame work of its own.
class StartOnly : public Behaviour
{
public:
    StartOnly(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}

protected:
    void OnEnable() override { log.push_back(tag + ":OnEnable"); }
    void Start() override { log.push_back(tag + ":Start"); }
    void OnDisable() override { log.push_back(tag + ":OnDisable"); }

private:
    std::vector<std::string>& log;
    std::string tag;
};

// Pools switch objects on between frames in any order; each frame still
// runs them in the order they were made.
TEST_F(Lifecycle, BehavioursSwitchedOnBetweenFramesRunInTheirOrder)
{
    std::vector<GameObject*> objects;
    for (const char* tag : {"a", "b", "c", "d"})
    {
        objects.push_back(&scene.CreateObject(tag));
        objects.back()->AddComponent<RecordingBehaviour>(log, tag);
    }
    Frame();
    objects[3]->SetActive(false);
    objects[0]->SetActive(false);
    objects[2]->SetActive(false);
    Frame();
    Take();
    // They were switched off as d, a, c and come back as c, d, a. OnEnable follows the order of
    // switching, but the Updates must still follow creation: a, b, c, d.
    objects[2]->SetActive(true);
    objects[3]->SetActive(true);
    objects[0]->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("c:OnEnable", "d:OnEnable", "a:OnEnable", "a:Update",
                                    "b:Update", "c:Update", "d:Update"));
}

// Without an Update, a behaviour still starts once in its first active frame
// and sees every switch, however often it is switched.
TEST_F(Lifecycle, ABehaviourWithoutUpdateStartsOnceAndStillSeesSwitches)
{
    GameObject& object = scene.CreateObject("Quiet");
    object.SetActive(false);
    auto& quiet = object.AddComponent<StartOnly>(log, "q");
    Frame();
    // The log is empty because this behaviour does not record Awake, and an inactive object gets
    // neither OnEnable nor Start.
    EXPECT_THAT(Take(), IsEmpty());
    object.SetActive(true);
    Frame();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("q:OnEnable", "q:Start"));
    object.SetActive(false);
    Frame();
    // OnEnable needs both the object active and the behaviour enabled. With the behaviour disabled
    // first, activating the object records nothing, and the one OnEnable comes from enabling the
    // behaviour.
    quiet.SetEnabled(false);
    object.SetActive(true);
    quiet.SetEnabled(true);
    Frame();
    // A behaviour with an Update joins an object whose first behaviour has none; it must get its
    // frames all the same.
    object.AddComponent<RecordingBehaviour>(log, "r");
    Frame();
    EXPECT_THAT(Take(), ElementsAre("q:OnDisable", "q:OnEnable", "r:Awake", "r:OnEnable", "r:Start",
                                    "r:Update"));
}

// The switcher sits between Early and Late in creation order. When it turns Early on, Early's turn
// in this frame has passed, so its Start and Update wait for the next one. Late's turn is still to
// come, so it starts and updates in the same frame, once, despite being toggled repeatedly.
TEST_F(Lifecycle, BehavioursSwitchedOnDuringAFrameKeepTheirTurn)
{
    GameObject& early = scene.CreateObject("Early");
    GameObject& switcher = scene.CreateObject("Switcher");
    GameObject& late = scene.CreateObject("Late");
    early.SetActive(false);
    late.SetActive(false);
    early.AddComponent<RecordingBehaviour>(log, "e");
    switcher.AddComponent<EveryUpdate>(
        [&]
        {
            early.SetActive(true);
            late.SetActive(false);
            late.SetActive(true);
            late.SetActive(false);
            late.SetActive(true);
        });
    late.AddComponent<RecordingBehaviour>(log, "l");
    scene.CreateObject("Other").AddComponent<RecordingBehaviour>(log, "o");
    Take();

    scene.UpdateBehaviours(0.1f);
    EXPECT_THAT(Take(), ElementsAre("e:OnEnable", "l:OnEnable", "l:OnDisable", "l:OnEnable",
                                    "l:Start", "l:Update", "o:Start", "o:Update"));
    Frame();
    // In the second frame Late is active when the switcher runs, so off, on, off, on gives four
    // entries. Early is already on, and setting it active again records nothing.
    EXPECT_THAT(Take(), ElementsAre("e:Start", "e:Update", "l:OnDisable", "l:OnEnable",
                                    "l:OnDisable", "l:OnEnable", "l:Update", "o:Update"));
}

// Freeing objects in the middle of a frame (a scene load) leaves the rest running.
TEST_F(Lifecycle, ObjectsFreedDuringAFrameLeaveTheOthersRunning)
{
    GameObject& first = scene.CreateObject("First");
    first.AddComponent<RecordingBehaviour>(log, "a");
    GameObject& second = scene.CreateObject("Second");
    second.AddComponent<RecordingBehaviour>(log, "b");
    scene.CreateObject("Loader").AddComponent<EveryUpdate>(
        [&]
        {
            // There are four roots at first and two once the objects are freed, so the action
            // frees them only once. Without this check the next frame would use the references to
            // First and Second after their objects are gone.
            if (scene.RootCount() < 4)
                return;
            scene.Destroy(first);
            scene.Destroy(second);
            // Frees the objects while the scene is still going through its behaviours: two that
            // had their turn in this frame, with Last still waiting for its own.
            scene.DestroyPending();
        });
    scene.CreateObject("Last").AddComponent<RecordingBehaviour>(log, "z");
    Take();

    Frame();
    EXPECT_THAT(Take(),
                ElementsAre("a:Start", "a:Update", "b:Start", "b:Update", "a:OnDisable",
                            "a:OnDestroy", "b:OnDisable", "b:OnDestroy", "z:Start", "z:Update"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("z:Update"));
}

// One end of frame frees objects old and new, a child and then its parent;
// the others, older and newer, keep running in their order.
TEST_F(Lifecycle, ObjectsFreedTogetherLeaveExactlyTheOthers)
{
    GameObject& old = scene.CreateObject("Old");
    old.AddComponent<RecordingBehaviour>(log, "old");
    scene.CreateObject("Kept").AddComponent<RecordingBehaviour>(log, "kept");
    GameObject& parent = scene.CreateObject("Parent");
    parent.AddComponent<RecordingBehaviour>(log, "parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    child.AddComponent<RecordingBehaviour>(log, "child");
    scene.CreateObject("Later").AddComponent<RecordingBehaviour>(log, "later");
    GameObject& newest = scene.CreateObject("Newest");
    newest.AddComponent<RecordingBehaviour>(log, "newest");
    Frame();
    Take();

    // Callbacks follow the order of these calls, not creation order. The child is marked before
    // its parent, and destroying the parent must not give the child its callbacks a second time.
    scene.Destroy(newest);
    scene.Destroy(child);
    scene.Destroy(parent);
    scene.Destroy(old);
    scene.DestroyPending();
    EXPECT_THAT(Take(), ElementsAre("newest:OnDisable", "newest:OnDestroy", "child:OnDisable",
                                    "child:OnDestroy", "parent:OnDisable", "parent:OnDestroy",
                                    "old:OnDisable", "old:OnDestroy"));
    EXPECT_EQ(scene.Find("Parent"), nullptr);
    // Kept and Later are the two roots that remain.
    EXPECT_EQ(scene.RootCount(), 2);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("kept:Update", "later:Update"));
}

TEST_F(Lifecycle, InstantiateAwakensTheWholePrefabAfterItIsBuilt)
{
    const Prefab prefab{
        "Popup", [this](GameObject& root)
        {
            // The probe is added before its sibling and the child exist. Its Awake can see them
            // only if Instantiate holds Awake back until this function has returned.
            root.AddComponent<SiblingProbe>();
            root.AddComponent<RecordingBehaviour>(log, "root");
            scene.CreateObject("Child", &root).AddComponent<RecordingBehaviour>(log, "child");
        }};
    GameObject& made = scene.Instantiate(prefab);
    EXPECT_EQ(made.Name(), "Popup");
    EXPECT_TRUE(made.GetComponent<SiblingProbe>()->SawSibling);
    EXPECT_TRUE(made.GetComponent<SiblingProbe>()->SawChild);
    // Every Awake in the prefab comes before the first OnEnable, unlike AddComponent on a live
    // object, which runs the two back to back.
    EXPECT_THAT(Take(),
                ElementsAre("root:Awake", "child:Awake", "root:OnEnable", "child:OnEnable"));

    GameObject& second = scene.Instantiate(prefab, &made);
    EXPECT_EQ(second.Parent(), &made);
    EXPECT_NE(second.Find("Child"), made.Find("Child"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame)
{
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    auto& probe = child.AddComponent<RecordingBehaviour>(log, "c");
    parent.AddComponent<RecordingBehaviour>(log, "p");
    Frame();
    const ObjectRef ref = child.Ref();
    Take();

    scene.Destroy(parent);
    // Marking the parent marks the child as well, though only the parent was passed to Destroy.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(ref.Get(), &child) << "still allocated until the frame ends";
    EXPECT_EQ(scene.Find("Child"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<RecordingBehaviour>(), nullptr);

    // The two stages of Frame() are called separately here, to look at the marked objects between
    // them. The single Update counted is the one from the frame before Destroy.
    scene.UpdateBehaviours(0.1f);
    EXPECT_EQ(probe.Updates, 1) << "no Update once marked";
    scene.DestroyPending();
    // Within one destroyed tree all OnDisable callbacks run before the first OnDestroy, parent
    // first in both rounds.
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"));
    // The child and its probe are freed by now, so only the ref may still be asked about them.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0);
}

} // namespace
} // namespace Quillaby::Platform::Testing
