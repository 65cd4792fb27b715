// Loading assets by path: registry names only, never the file system.
#include "Core/Paths.h"
#include "Framework/Assets.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// Registers one mesh and one texture before each test, so a lookup can be checked against the very
// object it should return.
class AssetLoad : public testing::Test
{
protected:
    void SetUp() override
    {
        Mesh = FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Red.Red"));
        Texture = FAssetRegistry::CreateAsset(UTexture2D::StaticClass(), TEXT("/Game/Art/Book/Leaf.Leaf"));
        ASSERT_NE(Mesh, nullptr);
        ASSERT_NE(Texture, nullptr);
    }
    // The registry and the project folder outlive a test. Left in place, the two assets would make
    // the next SetUp fail, since a path already registered yields null.
    void TearDown() override
    {
        FAssetRegistry::DestroyAllAssets();
        FPaths::SetProjectDir(FString());
    }

    UObject* Mesh = nullptr;
    UObject* Texture = nullptr;
};

// A lookup succeeds when the asset's class is the requested one or derives from it, whether the
// path is bare or wrapped as Class'path'.
TEST_F(AssetLoad, FindsRegisteredAssetsOfTheClassInBothPathForms)
{
    struct FCase
    {
        UClass* Class;
        const TCHAR* Path;
        int32 Expected;  // 0 none, 1 the mesh, 2 the texture
    };
    // Asking for UTexture finds the UTexture2D leaf, and UObject finds the mesh. Red.Blue has the
    // right folder and package but the wrong object name, so it misses.
    const FCase Cases[] = {
        {UStaticMesh::StaticClass(), TEXT("StaticMesh'/Game/Art/Meshes/Potions/Red.Red'"), 1},
        {UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Red.Red"), 1},
        {UTexture::StaticClass(), TEXT("Texture2D'/Game/Art/Book/Leaf.Leaf'"), 2},
        {UTexture::StaticClass(), TEXT("/Game/Art/Book/Leaf.Leaf"), 2},
        {UTexture2D::StaticClass(), TEXT("/Game/Art/Book/Leaf.Leaf"), 2},
        {UObject::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Red.Red"), 1},
        // Missing.
        {UStaticMesh::StaticClass(), TEXT("StaticMesh'/Game/Art/Meshes/Potions/Blue.Blue'"), 0},
        {UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Blue.Blue"), 0},
        {UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Red.Red"), 0},
        {UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Red.Blue"), 0},
        // Present, but of another class.
        {UTexture::StaticClass(), TEXT("StaticMesh'/Game/Art/Meshes/Potions/Red.Red'"), 0},
        {UStaticMesh::StaticClass(), TEXT("/Game/Art/Book/Leaf.Leaf"), 0},
        {UMaterial::StaticClass(), TEXT("/Game/Art/Book/Leaf.Leaf"), 0},
    };
    for (const FCase& Case : Cases)
    {
        UObject* Found = StaticLoadObject(Case.Class, nullptr, Case.Path);
        // Compares pointers, so returning some other object of the right class would fail too.
        UObject* Expected = Case.Expected == 1 ? Mesh : Case.Expected == 2 ? Texture : nullptr;
        EXPECT_EQ(Found, Expected) << FString(Case.Path).ToUTF8();
    }
    // The typed form must give the same object as the untyped one, and a null path must give null.
    EXPECT_EQ(LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Art/Meshes/Potions/Red.Red")), Mesh);
    EXPECT_EQ(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, nullptr), nullptr);
}

TEST_F(AssetLoad, MalformedAndEscapingPathsFindNothing)
{
    // A real file where a path that reached the disk would find it.
    const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("BrewhollowAssets-" + std::to_string(getpid()));
    // Mirrors the registered folders under Content, with and without an extension, so that a
    // loader trying either file name would hit something.
    std::filesystem::create_directories(Folder / "Content/Art/Meshes/Potions");
    std::ofstream(Folder / "Content/Art/Meshes/Potions/Green.uasset") << "mesh";
    std::ofstream(Folder / "Content/Art/Meshes/Potions/Green") << "mesh";
    // From here a lookup that fell back to the project folder would have a Green file to find, and
    // the Green rows below would fail.
    FPaths::SetProjectDir(FString::FromUTF8(Folder.string()));

    // The Green paths are well formed but unregistered. Many others are slight distortions of
    // Red's path: dot segments, doubled or missing slashes, backslashes, unbalanced quotes, a
    // missing object name, a trailing newline. Red is registered, so a loader that tidied its
    // input would find it; null shows that paths are matched strictly.
    const TCHAR* Paths[] = {
        TEXT("/Game/Art/Meshes/Potions/Green.Green"),
        TEXT("StaticMesh'/Game/Art/Meshes/Potions/Green.Green'"),
        TEXT("/Game/../../etc/passwd"),
        TEXT("/Game/../../etc/passwd.passwd"),
        TEXT("StaticMesh'/Game/../../etc/passwd'"),
        TEXT("/etc/passwd"),
        TEXT("/Game/Art/Meshes/../Meshes/Potions/Red.Red"),
        TEXT("/Game/Art/Meshes/Potions/./Red.Red"),
        TEXT("/Game/Art/Meshes/Potions/..Red.Red"),
        TEXT("/Game//Art/Meshes/Potions/Red.Red"),
        TEXT("/Game/Art/Meshes/Potions//Red.Red"),
        TEXT("//Game/Art/Meshes/Potions/Red.Red"),
        TEXT("/Game/Art/Meshes/Potions/Red.Red/"),
        TEXT("Game/Art/Meshes/Potions/Red.Red"),
        TEXT("\\Game\\Art\\Meshes\\Potions\\Red.Red"),
        TEXT("/Game/Art\\Meshes/Potions/Red.Red"),
        TEXT("\"/Game/Art/Meshes/Potions/Red.Red\""),
        TEXT("StaticMesh\"/Game/Art/Meshes/Potions/Red.Red\""),
        TEXT("StaticMesh'/Game/Art/Meshes/Potions/Red.Red"),
        TEXT("/Game/Art/Meshes/Potions/Red.Red'"),
        TEXT("StaticMesh'/Game/Art/Meshes/Potions/Red.Red''"),
        TEXT("StaticMesh'/Game/Art/Meshes/Potions/Red.Red'x"),
        TEXT("Static Mesh'/Game/Art/Meshes/Potions/Red.Red'"),
        TEXT("/Game/Art/Meshes/Potions/Red.Red.Red"),
        TEXT("/Game/Art/Meshes/Potions/Red."),
        TEXT("/Game/Art/Meshes/Potions/Red"),
        TEXT("/Game/"),
        TEXT(""),
        TEXT("'"),
        TEXT("StaticMesh''"),
        TEXT("/Game/Art/Meshes/Potions/Red.Red\n"),
    };
    for (const TCHAR* Path : Paths)
    {
        EXPECT_EQ(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, Path), nullptr) << FString(Path).ToUTF8();
        // Leaving out the class must not open another way in.
        EXPECT_EQ(StaticLoadObject(nullptr, nullptr, Path), nullptr) << FString(Path).ToUTF8();
    }
    // Nor can such a path be registered.
    EXPECT_EQ(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/../../etc/passwd.passwd")), nullptr);
    EXPECT_EQ(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/Art//X.X")), nullptr);
    // This path is well formed but already taken by the fixture's mesh; a duplicate is refused
    // rather than replaced or returned.
    EXPECT_EQ(FAssetRegistry::CreateAsset(UStaticMesh::StaticClass(), TEXT("/Game/Art/Meshes/Potions/Red.Red")), nullptr);
    // Still just the fixture's mesh and texture: neither the failed lookups nor the refused
    // registrations left an entry behind.
    EXPECT_EQ(FAssetRegistry::GetAllAssets().Num(), 2);

    // With an error code remove_all reports failure instead of throwing, so a clean-up problem
    // does not fail the test.
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
}
}
