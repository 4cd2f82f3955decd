/*
 * Checks the two halves of Resources: files under the assets folder and objects built by
 * registered factories. For files, Resolve maps a game path to a file path or refuses it, and
 * loading and existence checks keep to the same rules. For factories, Load builds at once, while
 * LoadAsync queues a request that Poll completes later. A missing name gives an empty result in
 * either half.
 */
#include "platform/resources/Resources.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace Quillaby::Platform
{
namespace
{

struct PathCase
{
    const char* Path;
    const char* Expected; // relative to the root; nullptr when rejected
};

TEST(ResourcesTest, MapsPathsInsideTheAssetsFolderAndRejectsTheRest)
{
    // Resolving works on the text of the path, so this folder does not have to exist.
    const Resources resources("/assets");
    // Folder names are put in lower case but the file name keeps its case:
    // Popups/Sub-Dir/Alert_Popup becomes popups/sub-dir/Alert_Popup.json. Dots are refused
    // anywhere, which rules out both climbing to a parent and giving the extension in the path.
    // Empty parts, backslashes, spaces and letters beyond ASCII are refused too.
    const PathCase cases[] = {
        {"Levels/12", "levels/12.json"},
        {"Config/game", "config/game.json"},
        {"game", "game.json"},
        {"Popups/Sub-Dir/Alert_Popup", "popups/sub-dir/Alert_Popup.json"},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"Levels/../../etc/passwd", nullptr},
        {"..", nullptr},
        {"Levels/.", nullptr},
        {"Levels//1", nullptr},
        {"Levels/", nullptr},
        {"Levels\\1", nullptr},
        {"Levels/1.json", nullptr},
        {"Levels/1 2", nullptr},
        {"Levels/\xc3\xa9", nullptr},
    };
    for (const auto& [path, expected] : cases)
    {
        const auto resolved = resources.Resolve(path);
        if (expected)
        {
            ASSERT_TRUE(resolved.has_value()) << path;
            EXPECT_EQ(*resolved, std::filesystem::path("/assets") / expected) << path;
        }
        else
        {
            EXPECT_FALSE(resolved.has_value()) << path;
        }
    }
    // The extension is passed on its own and replaces the usual .json.
    EXPECT_EQ(*resources.Resolve("Art/tile", ".svg"),
              std::filesystem::path("/assets/art/tile.svg"));
}

TEST(ResourcesTest, LoadsTextOfExistingFilesOnly)
{
    const TempFolder assets;
    assets.Write("levels/3.json", "{\"Number\": 3}\n");
    assets.Write("levels/empty.json", "");
    const Resources resources(assets.Path());

    EXPECT_EQ(resources.LoadText("Levels/3"), "{\"Number\": 3}\n");
    EXPECT_TRUE(resources.Exists("Levels/3"));
    // An empty file is a successful load of an empty text, unlike a missing file, which gives no
    // value.
    EXPECT_EQ(resources.LoadText("Levels/empty"), "");
    EXPECT_FALSE(resources.LoadText("Levels/4").has_value());
    EXPECT_FALSE(resources.Exists("Levels/4"));
    // The path would lead to a file that exists, but it is refused for its form before the disk
    // matters.
    EXPECT_FALSE(resources.LoadText("Levels/../levels/3").has_value());
}

TEST(ResourcesTest, DirectoryIsNotAFile)
{
    const TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "levels");
    const Resources resources(assets.Path());
    // The empty extension makes the path name the folder itself; with .json it would fail merely
    // for being missing.
    EXPECT_FALSE(resources.Exists("levels", ""));
    EXPECT_FALSE(resources.LoadText("levels", "").has_value());
}

struct Template
{
    std::string Name;
    // Makes the type impossible to copy, so Load has to hand over the object the factory built.
    std::unique_ptr<int> Payload; // move-only, like a built object tree
};

TEST(ResourcesTest, RegistryLoadsByNameAndType)
{
    Resources resources("/assets");
    int built = 0;
    // The factory counts its runs. Payloads 1 and 2 below show that it runs for each load and that
    // no built object is shared.
    resources.Register<Template>("SelectionLine/SelectionLine",
                                 [&built] {
                                     return Template{"line", std::make_unique<int>(++built)};
                                 });
    // The same name under another type is a separate entry; it neither replaces the first nor
    // answers for it.
    resources.Register<int>("SelectionLine/SelectionLine", [] { return 7; });

    const auto first = resources.Load<Template>("SelectionLine/SelectionLine");
    const auto second = resources.Load<Template>("SelectionLine/SelectionLine");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Name, "line");
    EXPECT_EQ(*first->Payload, 1);
    EXPECT_EQ(*second->Payload, 2);
    EXPECT_EQ(resources.Load<int>("SelectionLine/SelectionLine"), 7);

    EXPECT_FALSE(resources.Load<Template>("Popups/Unknown").has_value());
    // The int factory is not used for a double: the type has to match exactly, without conversion.
    EXPECT_FALSE(resources.Load<double>("SelectionLine/SelectionLine").has_value());
    EXPECT_FALSE(resources.IsRegistered<Template>("Popups/Unknown"));
}

TEST(ResourcesTest, RegisteringAgainReplacesTheFactory)
{
    Resources resources("/assets");
    resources.Register<int>("Popups/AlertPopup", [] { return 1; });
    resources.Register<int>("Popups/AlertPopup", [] { return 2; });
    EXPECT_EQ(resources.Load<int>("Popups/AlertPopup"), 2);
}

TEST(ResourcesTest, AsyncLoadCompletesAtTheNextPoll)
{
    Resources resources("/assets");
    int runs = 0;
    resources.Register<std::string>("Popups/AlertPopup",
                                    [&runs]
                                    {
                                        ++runs;
                                        return std::string("alert");
                                    });

    const auto request = resources.LoadAsync<std::string>("Popups/AlertPopup");
    const auto unknown = resources.LoadAsync<std::string>("Popups/Missing");
    // Before the poll nothing has run; the handle just reports that it is waiting.
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(request.Result().has_value());
    EXPECT_EQ(runs, 0);

    resources.Poll();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result(), "alert");
    // An unknown name completes as well, with no result, so code that waits for IsDone does not
    // hang.
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_FALSE(unknown.Result().has_value());

    // A completed request has left the queue, so a further poll must not build it again.
    resources.Poll();
    EXPECT_EQ(runs, 1);
}

TEST(ResourcesTest, RequestMadeDuringAPollCompletesAtTheFollowingPoll)
{
    Resources resources("/assets");
    resources.Register<int>("Popups/Inner", [] { return 2; });
    // Filled in by the outer factory while Poll is running, hence the optional.
    std::optional<ResourceRequest<int>> inner;
    resources.Register<int>("Popups/Outer",
                            [&]
                            {
                                inner = resources.LoadAsync<int>("Popups/Inner");
                                return 1;
                            });

    const auto outer = resources.LoadAsync<int>("Popups/Outer");
    resources.Poll();
    ASSERT_TRUE(outer.IsDone());
    ASSERT_TRUE(inner.has_value());
    // A poll completes what was queued when it began. A request added by a factory waits for the
    // next one, so requests that start others cannot keep a single poll busy without end.
    EXPECT_FALSE(inner->IsDone());

    resources.Poll();
    EXPECT_TRUE(inner->IsDone());
    EXPECT_EQ(inner->Result(), 2);
}

} // namespace
} // namespace Quillaby::Platform
