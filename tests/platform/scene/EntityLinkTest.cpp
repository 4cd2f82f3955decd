/*
 * Checks how a game object and its entity in the ECS world are kept together. While the object is
 * active, EntityLink holds an entity that carries the value of each proxy on the object and a
 * pointer back to it. Deactivating destroys that entity and activating builds a new one from the
 * proxies, so what was changed on the old entity is lost.
 */
#include "platform/scene/EntityLink.h"

#include "platform/ecs/World.h"
#include "platform/scene/ComponentProxy.h"
#include "platform/scene/LinkedObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Testing
{
namespace
{

struct TileData
{
    int Type = 0;
};

struct TilePosition
{
    int X = 0;
    int Y = 0;
};

class TileDataProxy : public ComponentProxy<TileData>
{
};

class TilePositionProxy : public ComponentProxy<TilePosition>
{
};

class EntityLinkTest : public ::testing::Test
{
protected:
    // The world must be provided before any object is made, since a link on an active object
    // creates its entity there. World and services are also declared before the scene, so they are
    // still alive when the scene's objects go.
    EntityLinkTest() { services.Provide(world); }

    // A tile template of colour 3, as a pool would make it.
    GameObject& MakeTile()
    {
        const Prefab tile{"Tile", [](GameObject& root)
                          {
                              root.AddComponent<TileDataProxy>().Value.Type = 3;
                              // The link stands between the two proxies on purpose of order:
                              // values from before and after it must both reach the entity.
                              root.AddComponent<EntityLink>();
                              root.AddComponent<TilePositionProxy>();
                          }};
        return scene.Instantiate(tile);
    }

    Ecs::World world;
    Services services;
    Scene scene{services};
};

TEST_F(EntityLinkTest, ActiveObjectHasAnEntityWithEveryProxysValue)
{
    GameObject& tile = MakeTile();
    const Ecs::Entity entity = tile.GetComponent<EntityLink>()->GetEntity();
    ASSERT_TRUE(world.Exists(entity));
    EXPECT_EQ(world.GetComponent<TileData>(entity).Type, 3);
    EXPECT_TRUE(world.HasComponent<TilePosition>(entity));
    EXPECT_EQ(world.GetComponent<LinkedObject>(entity).Object, &tile);
    EXPECT_EQ(world.EntityCount(), 1);
}

TEST_F(EntityLinkTest, DeactivatingDestroysTheEntityAndReactivatingMakesANewOne)
{
    GameObject& tile = MakeTile();
    const EntityLink& link = *tile.GetComponent<EntityLink>();
    const Ecs::Entity first = link.GetEntity();
    // Changes the entity alone; the proxy still holds X = 0, which is what the next entity gets.
    world.SetComponent(first, TilePosition{4, 5});

    tile.SetActive(false);
    // The link reference stays valid while the object is inactive, but it holds a null entity.
    EXPECT_TRUE(link.GetEntity().IsNull());
    EXPECT_FALSE(world.Exists(first));
    EXPECT_EQ(world.EntityCount(), 0);

    tile.SetActive(true);
    const Ecs::Entity second = link.GetEntity();
    EXPECT_NE(second, first);
    ASSERT_TRUE(world.Exists(second));
    EXPECT_EQ(world.GetComponent<TileData>(second).Type, 3);
    EXPECT_EQ(world.GetComponent<TilePosition>(second).X, 0) << "values come from the template";
}

TEST_F(EntityLinkTest, DestroyingTheObjectDestroysItsEntityAtTheEndOfTheFrame)
{
    GameObject& tile = MakeTile();
    const Ecs::Entity entity = tile.GetComponent<EntityLink>()->GetEntity();
    scene.Destroy(tile);
    // Destroy just marks the object, so systems can still use its entity until the pending ones
    // are destroyed.
    EXPECT_TRUE(world.Exists(entity));
    scene.DestroyPending();
    EXPECT_FALSE(world.Exists(entity));
}

TEST_F(EntityLinkTest, ProxyAddedToALiveLinkReachesItsEntity)
{
    GameObject& object = scene.CreateObject("Late");
    const EntityLink& link = object.AddComponent<EntityLink>();
    // The link already has its entity, so the new component must be added to it at once, without
    // another activation.
    object.AddComponent<TileDataProxy>();
    EXPECT_TRUE(world.HasComponent<TileData>(link.GetEntity()));
}

TEST_F(EntityLinkTest, AProxyAddedAfterAnEnablingIsInTheNextEnablingsEntity)
{
    GameObject& object = scene.CreateObject("Late");
    const EntityLink& link = object.AddComponent<EntityLink>();
    object.SetActive(false);
    // There is no entity to write to while the object is inactive. The proxy must be picked up by
    // the next activation, with the 7 set here, even though it was absent at the first one.
    object.AddComponent<TileDataProxy>().Value.Type = 7;
    object.SetActive(true);
    ASSERT_TRUE(world.HasComponent<TileData>(link.GetEntity()));
    EXPECT_EQ(world.GetComponent<TileData>(link.GetEntity()).Type, 7);
}

} // namespace
} // namespace Quillaby::Platform::Testing
