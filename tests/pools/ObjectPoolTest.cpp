/*
 * Follows pooled copies between two states: active and handed out, or inactive and on the pool's
 * idle stack. Copies stay children of the pool's object in both, so the tests compare ChildCount
 * (copies made) with IdleCount (copies waiting) to tell reuse from creation.
 */
#include "pools/ObjectPool.h"

#include "pools/AutoKillPooled.h"
#include "pools/PoolTestEngine.h"
#include "pools/PooledObject.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::GameObject;

// Each test gets its own engine and scene, so no pool or copy carries over to the next.
class ObjectPoolTest : public ::testing::Test
{
protected:
    PoolTestEngine test;
};

TEST_F(ObjectPoolTest, InitializeMakesIdleChildrenThatKnowTheirPool)
{
    ObjectPool& pool = test.MakePool(PoolTestEngine::Plain("Gem"), 3);
    pool.Initialize();

    ASSERT_EQ(pool.GetGameObject().ChildCount(), 3);
    EXPECT_EQ(pool.IdleCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const GameObject& copy = pool.GetGameObject().Child(i);
        EXPECT_FALSE(copy.ActiveSelf());
        ASSERT_NE(copy.GetComponent<PooledObject>(), nullptr);
        EXPECT_EQ(copy.GetComponent<PooledObject>()->Pool, &pool);
    }
}

TEST_F(ObjectPoolTest, GetObjectOnEmptyStackMakesAnActiveCopyThatComesBackToTheStack)
{
    // The initial size is 0 and Initialize is not called, so the first GetObject has nothing to
    // reuse.
    ObjectPool& pool = test.MakePool(PoolTestEngine::Plain("Gem"));
    GameObject& copy = pool.GetObject();

    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(copy.Parent(), &pool.GetGameObject());
    EXPECT_EQ(pool.IdleCount(), 0);

    pool.ReturnObject(copy);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 1);
    // The same address shows that the returned copy was reused, not replaced by a new one.
    EXPECT_EQ(&pool.GetObject(), &copy);
}

TEST_F(ObjectPoolTest, ReturningTwiceKeepsOneEntry)
{
    ObjectPool& pool = test.MakePool(PoolTestEngine::Plain("Gem"));
    GameObject& copy = pool.GetObject();
    pool.ReturnObject(copy);
    pool.ReturnObject(copy);

    EXPECT_EQ(pool.IdleCount(), 1);
    // Had the second return pushed a duplicate, one entry would remain here and the same copy
    // could be handed out twice.
    pool.GetObject();
    EXPECT_EQ(pool.IdleCount(), 0);
    EXPECT_EQ(pool.GetGameObject().ChildCount(), 1);
}

TEST_F(ObjectPoolTest, ResetReturnsActiveCopiesAndLeavesIdleOnesAlone)
{
    ObjectPool& pool = test.MakePool(PoolTestEngine::Plain("Gem"), 1);
    pool.Initialize();
    // The first call takes the one premade copy and the next two make new ones, three in all.
    GameObject& first = pool.GetObject();
    GameObject& second = pool.GetObject();
    GameObject& idle = pool.GetObject();
    pool.ReturnObject(idle);
    // A child without PooledObject is not the pool's to return.
    GameObject& stranger = test.Scene().CreateObject("Stranger", &pool.GetGameObject());

    pool.Reset();

    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_TRUE(stranger.ActiveSelf());
    // One copy was idle already and two came back: 3. Pushing the idle one again would give 4.
    EXPECT_EQ(pool.IdleCount(), 3);
}

TEST_F(ObjectPoolTest, AutoKillPooledReturnsAfterItsDelayAndRestartsItsTimer)
{
    Platform::Prefab effect{"Spark", [](GameObject& root)
                            { root.AddComponent<AutoKillPooled>().Delay = 0.5f; }};
    ObjectPool& pool = test.MakePool(std::move(effect));
    GameObject& spark = pool.GetObject();

    // 0.4 s is under the 0.5 s delay; the next step brings it to 0.6 s, past it.
    test.Engine.StepSeconds(0.4f);
    EXPECT_TRUE(spark.ActiveSelf());
    test.Engine.StepSeconds(0.2f);
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 1);

    ASSERT_EQ(&pool.GetObject(), &spark);
    // A timer that kept its old 0.6 s would send the reused copy back at once, so it must start
    // from zero.
    EXPECT_EQ(spark.GetComponent<AutoKillPooled>()->ActiveTime(), 0.0f);
    test.Engine.StepSeconds(0.4f);
    EXPECT_TRUE(spark.ActiveSelf());
    test.Engine.StepSeconds(0.2f);
    EXPECT_FALSE(spark.ActiveSelf());
}

} // namespace
} // namespace Quillaby
