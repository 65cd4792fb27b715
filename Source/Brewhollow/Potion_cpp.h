#pragma once
// The potion a successful brew spawns: a static-mesh actor that remembers the recipe it was
// named after. The two asset lists are there for the content's script graphs only.
#include "Framework/Actor.h"
#include "Framework/Assets.h"

// A recipe's colour and a bottle's shape, as the script graphs choose them.
enum class RColor : uint8
{
    RC_UNDEF,
    RC_RED,
    RC_GREEN,
    RC_BLUE,
    RC_MAX,
};
DECLARE_ENUM(RColor)

enum class RBottleShape : uint8
{
    RB_UNDEF,
    RB_Shape1,
    RB_Shape2,
    RB_Shape3,
    RB_Shape4,
    RB_MAX,
};
DECLARE_ENUM(RBottleShape)

class APotion_cpp : public AStaticMeshActor
{
    DECLARE_CLASS(APotion_cpp, AStaticMeshActor)
public:
    APotion_cpp();

    TArray<UStaticMesh*> MeshArray;
    TArray<UTexture*> TextureArray;

    // The recipe name the potion was last given; hides UObject::GetName on purpose, as the
    // script graphs know the potion by its recipe.
    FString GetName() const;
    // Takes a non-const reference so that scripts see the name as an output of the call.
    void SetName(FString& Name);

    FString PotionName;
};
