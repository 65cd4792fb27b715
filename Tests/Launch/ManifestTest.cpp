// The asset manifest: one asset a line, its kind and virtual path, a material's parameters and
// other editable properties, references to assets further down, and each error with its line.
#include "LaunchFixture.h"
#include "Launch/AssetManifest.h"
#include <algorithm>
#include <vector>

namespace
{
// Every asset as "Kind path" with its parameters in name order and its materials.
std::string DescribeAssets()
{
    std::string Out;
    // The registry is shared by the whole program and not held by the fixture, so this lists
    // whatever is registered at the time. The rows expect the assets in manifest order.
    for (UObject* Asset : FAssetRegistry::GetAllAssets())
    {
        // Prints the class's own name and not the word in the manifest, which is how
        // KindIgnoresCase can show that "texture2d" made a Texture2D.
        Out += (Out.empty() ? "" : "; ") + Utf8(Asset->GetClass()->GetName() + TEXT(" ") + Asset->GetPathName());
        std::vector<std::string> Params;
        if (auto* Material = Cast<UMaterial>(Asset))
        {
            // A whole number gains a decimal, so Scalar.Emissive=2 is expected back as
            // "Scalar.Emissive=2.0".
            for (const auto& [Name, Value] : Material->ScalarParameters)
                Params.push_back("Scalar." + Utf8(Name.ToString()) + "=" + Utf8(FString::SanitizeFloat(Value)));
            for (const auto& [Name, Value] : Material->VectorParameters)
                Params.push_back("Vector." + Utf8(Name.ToString()) + "=" + Utf8(TPropertyTypeOf<FLinearColor>::Get().ExportText(&Value)));
            // A texture parameter may be set to None, which is stored as a null pointer under its
            // name. It is printed as "None", so a parameter set to nothing can be told from one
            // never given.
            for (const auto& [Name, Value] : Material->TextureParameters)
                Params.push_back("Texture." + Utf8(Name.ToString()) + "=" + (Value ? Utf8(Value->GetPathName()) : "None"));
        }
        if (auto* Mesh = Cast<UStaticMesh>(Asset))
            for (const UMaterialInterface* M : Mesh->StaticMaterials)
                Params.push_back("Material=" + (M ? Utf8(M->GetPathName()) : "None"));
        // Makes the result independent of the order in which the maps are walked and the line was
        // written: MaterialParameters writes Vector first but expects Scalar, Texture, Vector. A
        // mesh's materials are sorted by path too, so a row cannot check their slot order.
        std::sort(Params.begin(), Params.end());
        for (const std::string& P : Params)
            Out += " " + P;
    }
    return Out;
}

// The base class matters here for its destructor, which destroys all assets after each row.
// Without that, DescribeAssets would also list the assets of earlier rows, and the material path
// many rows share would be reported as already taken.
class ManifestReader : public FLaunchFixture, public testing::TestWithParam<FReaderRow>
{
protected:
    std::string Load(const char* Text)
    {
        FString Error;
        // A load that fails gives only its error line; what was registered before the bad line is
        // not looked at.
        return FAssetManifest::LoadText(FString::FromUTF8(Text), TEXT("Content/Assets.manifest"), Error) ? DescribeAssets() : Utf8(Error);
    }
};

#define POTION "/Game/Art/Materials/M_Potion.M_Potion"

const FReaderRow Rows[] = {
    {"Kinds", "Texture2D /Game/T/Moon.Moon\nStaticMesh /Game/M/Jar.Jar\nMaterial " POTION "\n",
     "Texture2D /Game/T/Moon.Moon; StaticMesh /Game/M/Jar.Jar; Material " POTION},
    {"CommentsAndBlanks", "; assets\n# more\n\n   \nTexture2D /Game/T/Moon.Moon   # the moon\n", "Texture2D /Game/T/Moon.Moon"},
    {"CarriageReturns", "Texture2D /Game/T/Moon.Moon\r\nTexture2D /Game/T/Sun.Sun\r\n", "Texture2D /Game/T/Moon.Moon; Texture2D /Game/T/Sun.Sun"},
    {"MaterialParameters",
     "Material " POTION " Vector.Color=(R=1,G=0.5,B=0,A=1) Scalar.Emissive=2 Texture.Label=/Game/T/Moon.Moon Texture.Mask=None\n"
     "Texture2D /Game/T/Moon.Moon\n",
     "Material " POTION " Scalar.Emissive=2.0 Texture.Label=/Game/T/Moon.Moon Texture.Mask=None Vector.Color=(R=1.0,G=0.5,B=0.0,A=1.0); "
     "Texture2D /Game/T/Moon.Moon"},
    {"MeshMaterialFurtherDown", "StaticMesh /Game/M/Jar.Jar StaticMaterials=(" POTION ")\nMaterial " POTION "\n",
     "StaticMesh /Game/M/Jar.Jar Material=" POTION "; Material " POTION},
    {"KindOnly", "Texture2D /Game/T/Moon.Moon\nTexture2D\n", "Content/Assets.manifest:2: expected <Kind> <path> [Key=Value ...]"},
    {"UnknownKind", "Sound /Game/S/Bell.Bell\n", "Content/Assets.manifest:1: unknown asset kind 'Sound' (StaticMesh, Texture2D or Material)"},
    {"KindIgnoresCase", "texture2d /Game/T/Moon.Moon\n", "Texture2D /Game/T/Moon.Moon"},
    {"PathWithoutObjectName", "Texture2D /Game/T/Moon\n", "Content/Assets.manifest:1: '/Game/T/Moon' is not an asset path of the form /Game/Folder/Name.Name"},
    {"PathOutsideGame", "Texture2D /Engine/T/Moon.Moon\n",
     "Content/Assets.manifest:1: '/Engine/T/Moon.Moon' is not an asset path of the form /Game/Folder/Name.Name"},
    {"PathTwice", "Texture2D /Game/T/Moon.Moon\nStaticMesh /Game/T/Moon.Moon\n", "Content/Assets.manifest:2: the path /Game/T/Moon.Moon is already taken"},
    {"BadWords", "Material " POTION " Vector.Color=(R=1\n", "Content/Assets.manifest:1: unbalanced parentheses"},
    {"NotKeyValue", "Material " POTION " Glossy\n", "Content/Assets.manifest:1: expected Key=Value, got 'Glossy'"},
    {"EmptyKey", "Material " POTION " =1\n", "Content/Assets.manifest:1: expected Key=Value, got '=1'"},
    {"ParameterWithoutName", "Material " POTION " Scalar.=1\n", "Content/Assets.manifest:1: missing parameter name in 'Scalar.'"},
    {"UnknownParameterKind", "Material " POTION " Colour.Tint=1\n",
     "Content/Assets.manifest:1: unknown parameter kind 'Colour' (Scalar, Vector or Texture)"},
    {"BadScalar", "Material " POTION " Scalar.Emissive=bright\n",
     "Content/Assets.manifest:1: bad scalar parameter Emissive: expected a number, got 'bright'"},
    {"BadVector", "Material " POTION " Vector.Color=red\n", "Content/Assets.manifest:1: bad vector parameter Color: expected 4 values"},
    {"MissingTexture", "Material " POTION " Texture.Label=/Game/T/Gone.Gone\n",
     "Content/Assets.manifest:1: bad texture parameter Label: no Texture named '/Game/T/Gone.Gone'"},
    {"ParameterOnAMesh", "StaticMesh /Game/M/Jar.Jar Scalar.Emissive=1\n", "Content/Assets.manifest:1: StaticMesh has no property 'Scalar.Emissive'"},
    {"UnknownProperty", "Texture2D /Game/T/Moon.Moon Width=64\n", "Content/Assets.manifest:1: Texture2D has no property 'Width'"},
    {"MissingMeshMaterial", "StaticMesh /Game/M/Jar.Jar StaticMaterials=(/Game/Gone.Gone)\n",
     "Content/Assets.manifest:1: bad value for StaticMaterials (TArray<MaterialInterface*>): no MaterialInterface named '/Game/Gone.Gone'"},
    {"ErrorOnALaterLine", "Texture2D /Game/T/Moon.Moon\n\nMaterial " POTION " Scalar.A=1 Scalar.B=x\n",
     "Content/Assets.manifest:3: bad scalar parameter B: expected a number, got 'x'"},
};

TEST_P(ManifestReader, RegistersOrNamesTheLine) { EXPECT_EQ(Load(GetParam().Text), GetParam().Expect); }

INSTANTIATE_TEST_SUITE_P(Rows, ManifestReader, testing::ValuesIn(Rows), RowName);
}
