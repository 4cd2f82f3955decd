/*
 * Checks how objects are looked up in a scene: by bare name, by slash-separated path and by
 * component type or interface. One fixture builds the same small tree for each test and keeps
 * pointers into it, so results are compared by identity, not by name. The tests also cover
 * inactive objects, which name lookups find but some component lookups leave out, and changes made
 * after the tree was built.
 */
#include "platform/scene/SceneFixture.h"

#include <gmock/gmock.h>

namespace Quillaby::Platform::Testing
{
namespace
{

class IFallingTile
{
public:
    virtual ~IFallingTile() = default;
    virtual void OnTileFell() = 0;
};

class Collectible : public Behaviour, public IFallingTile
{
public:
    void OnTileFell() override {}
};

class Widget : public Behaviour
{
};

// GoalsCanvas/GoalsWidget/Label, GoalsCanvas/Hidden (inactive), Board/Tile.
class Find : public SceneFixture
{
protected:
    Find()
    {
        GameObject& canvas = scene.CreateObject("GoalsCanvas");
        goals = &scene.CreateObject("GoalsWidget", &canvas);
        goals->AddComponent<Widget>();
        label = &scene.CreateObject("Label", goals);
        hidden = &scene.CreateObject("Hidden", &canvas);
        hidden->AddComponent<Widget>();
        // The Widget is added first and the object switched off afterwards, so there are two
        // Widgets in the scene but only one on an active object.
        hidden->SetActive(false);
        GameObject& board = scene.CreateObject("Board");
        tile = &scene.CreateObject("Tile", &board);
        tile->AddComponent<Collectible>();
    }

    GameObject* goals;
    GameObject* label;
    GameObject* hidden;
    GameObject* tile;
};

// A bare name matches at any depth, as Label does two levels down. A path has to start at a root:
// GoalsWidget/Label gives null because GoalsWidget is itself a child of GoalsCanvas.
TEST_F(Find, ByNameAndPath)
{
    const struct
    {
        const char* Path;
        GameObject* Expected;
    } cases[] = {
        {"GoalsCanvas/GoalsWidget", goals},
        {"GoalsCanvas/GoalsWidget/Label", label},
        {"Label", label},
        {"Hidden", hidden},
        {"Board/Tile", tile},
        {"GoalsWidget/Label", nullptr},
        {"GoalsCanvas/Missing", nullptr},
        {"Missing", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scene.Find(c.Path), c.Expected) << c.Path;

    // Asked of an object, the path starts at its children instead of at the roots.
    EXPECT_EQ(scene.Find("GoalsCanvas")->Find("GoalsWidget/Label"), label);
    EXPECT_EQ(goals->Find(""), nullptr);
}

TEST_F(Find, ComponentsByTypeAndInterface)
{
    // The interface is the second base of Collectible, so its address may differ from the
    // object's. The comparison converts the Collectible pointer to the interface before comparing.
    EXPECT_EQ(scene.FindObjectOfType<IFallingTile>(), tile->GetComponent<Collectible>());
    EXPECT_EQ(tile->GetComponent<IFallingTile>(), tile->GetComponent<Collectible>());
    EXPECT_EQ(goals->GetComponent<Collectible>(), nullptr);

    std::vector<Widget*> all;
    scene.FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 2u) << "inactive objects are found by type";

    GameObject& canvas = *scene.Find("GoalsCanvas");
    EXPECT_THAT(canvas.GetComponentsInChildren<Widget>(),
                ::testing::ElementsAre(goals->GetComponent<Widget>()));
    EXPECT_EQ(canvas.GetComponentsInChildren<Widget>(true).size(), 2u);
    EXPECT_EQ(canvas.GetComponentInChildren<Widget>(), goals->GetComponent<Widget>());
    // The rule for inactive objects also covers the object that is asked, not just those below it.
    EXPECT_EQ(hidden->GetComponentInChildren<Widget>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Widget>(true), hidden->GetComponent<Widget>());
}

// Lookups are remembered per object; an added component must still be found.
TEST_F(Find, AComponentAddedAfterAMissIsFound)
{
    // Both misses have to come before the component is added, since a remembered miss is what
    // could hide it.
    EXPECT_EQ(label->GetComponent<Widget>(), nullptr);
    EXPECT_EQ(label->GetComponent<IFallingTile>(), nullptr);
    Collectible& added = label->AddComponent<Collectible>();
    EXPECT_EQ(label->GetComponent<IFallingTile>(), &added);
    EXPECT_EQ(label->GetComponent<Collectible>(), &added);
    EXPECT_EQ(label->GetComponent<Widget>(), nullptr);
    Widget& widget = label->AddComponent<Widget>();
    EXPECT_EQ(label->GetComponent<Widget>(), &widget);
}

TEST_F(Find, SiblingOrderAndReparenting)
{
    GameObject& canvas = *scene.Find("GoalsCanvas");
    hidden->SetSiblingIndex(0);
    EXPECT_EQ(&canvas.Child(0), hidden);
    EXPECT_EQ(goals->SiblingIndex(), 1);

    tile->SetParent(&canvas);
    EXPECT_EQ(scene.Find("GoalsCanvas/Tile"), tile);
    EXPECT_EQ(scene.Find("Board")->ChildCount(), 0);
    tile->SetParent(nullptr);
    // The bare name would find Tile at any depth, so it is the null parent that shows it became a
    // root.
    EXPECT_EQ(scene.Find("Tile"), tile);
    EXPECT_EQ(tile->Parent(), nullptr);
}

} // namespace
} // namespace Quillaby::Platform::Testing
