// The project's config files: which sections and settings each file takes, their ranges, and
// the input action mappings.
#include "LaunchFixture.h"
#include "Launch/ProjectSettings.h"

namespace
{
// One case of the config table. Unlike FReaderRow it carries a file name, because the same text is
// judged by the file it stands in: [/Script/Engine.Engine] is read from DefaultEngine.ini but is
// an unknown section in DefaultGame.ini.
struct FConfigRow
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits and underscores alone, as GoogleTest demands.
    const char* Name;
    // The bare file name; the expected error lines carry it with "Config/" in front.
    const char* File;
    const char* Text;
    // Either the summary or the whole error line. Both come back as the same kind of string, so a
    // row needs no flag to say whether it should load.
    const char* Expect;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside FConfigRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const FConfigRow& Row, std::ostream* Os) { *Os << Row.Name; }

// The settings that differ from a fresh project's, or the error line.
std::string LoadConfig(const FConfigRow& Row)
{
    // Made anew for each row, so its defaults are the baseline for the comparisons below and
    // nothing carries over from another row.
    FProjectSettings Settings;
    FString Error;
    if (!Settings.LoadText(FString::FromUTF8(Row.File), FString::FromUTF8(Row.Text), Error))
        return Utf8(Error);
    FString Out;
    // Puts a blank before a part only when something is already there, so a file that sets nothing
    // gives exactly "".
    auto Add = [&](const FString& Text) { Out += (Out.IsEmpty() ? TEXT("") : TEXT(" ")) + Text; };
    if (!Settings.ProjectName.IsEmpty())
        Add(TEXT("name=") + Settings.ProjectName);
    if (!Settings.GameDefaultMap.IsEmpty())
        Add(TEXT("map=") + Settings.GameDefaultMap);
    if (!Settings.GlobalDefaultGameMode.IsEmpty())
        Add(TEXT("mode=") + Settings.GlobalDefaultGameMode);
    // A file that writes 60 itself looks like one that leaves the rate out, so a row meant to show
    // a rate needs another number. Whole rates print with one decimal: 30 gives "rate=30.0".
    if (Settings.FixedFrameRate != 60.0)
        Add(TEXT("rate=") + FString::SanitizeFloat(Settings.FixedFrameRate));
    // The flag decides, not the value, since 0 is a valid seed and SeedZero must still print
    // "seed=0". SeedHighest expects 4294967295, beyond a signed 32-bit integer, so the number must
    // not be narrowed on its way to text.
    if (Settings.bHasRandomSeed)
        Add(TEXT("seed=") + FString::FromInt(Settings.RandomSeed));
    // Mappings print in stored order, and an action with two keys appears twice, as in "Menu:M
    // Menu:Tab".
    for (const FInputActionKeyMapping& M : Settings.ActionMappings)
        Add(M.ActionName.ToString() + TEXT(":") + M.Key);
    return Utf8(Out);
}

#define ENGINE "DefaultEngine.ini"
#define MAPS "[/Script/EngineSettings.GameMapsSettings]\n"
#define LOOP "[/Script/Engine.Engine]\n"
#define INPUT "[/Script/Engine.InputSettings]\n"

// Both ends of a range are allowed and the next step out is refused: rates 1 and 1000 load while
// 0.5 and 1001 fail, and seed 4294967295 loads while 4294967296 fails. In a mapping the two fields
// may come in either order with blanks around them, and a comma inside quotes does not split:
// "A,B" stays one action name.
const FConfigRow Rows[] = {
    {"EngineSettings", ENGINE, MAPS "GameDefaultMap=Brewery\nGlobalDefaultGameMode=BP_Mode\n" LOOP "FixedFrameRate=30\nRandomSeed=1947\n",
     "map=Brewery mode=BP_Mode rate=30.0 seed=1947"},
    {"ProjectName", "DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=Brewhollow Demo\n",
     "name=Brewhollow Demo"},
    {"Empty", ENGINE, "; nothing set\n", ""},
    {"UnknownSection", ENGINE, "; engine\n[/Script/Engine.Renderer]\n", "Config/DefaultEngine.ini:2: unknown section [/Script/Engine.Renderer]"},
    {"SectionOfAnotherFile", "DefaultGame.ini", LOOP "FixedFrameRate=30\n", "Config/DefaultGame.ini:1: unknown section [/Script/Engine.Engine]"},
    {"UnknownSetting", ENGINE, LOOP "FixedFrameRate=30\nVSync=1\n", "Config/DefaultEngine.ini:3: unknown setting 'VSync' in [/Script/Engine.Engine]"},
    {"SettingOfAnotherSection", ENGINE, LOOP "GameDefaultMap=Brewery\n",
     "Config/DefaultEngine.ini:2: unknown setting 'GameDefaultMap' in [/Script/Engine.Engine]"},
    {"SingleValueAppended", ENGINE, MAPS "+GameDefaultMap=Brewery\n",
     "Config/DefaultEngine.ini:2: 'GameDefaultMap' is a single value; write it without '+'"},
    {"SettingTwice", ENGINE, MAPS "GameDefaultMap=A\nGameDefaultMap=B\n", "Config/DefaultEngine.ini:3: 'GameDefaultMap' is already set on line 2"},
    {"LowestAndHighestRate", ENGINE, LOOP "FixedFrameRate=1\n", "rate=1.0"},
    {"HighestRate", ENGINE, LOOP "FixedFrameRate=1000\n", "rate=1000.0"},
    {"FractionalRate", ENGINE, LOOP "FixedFrameRate=29.97\n", "rate=29.97"},
    {"RateBelowOne", ENGINE, LOOP "FixedFrameRate=0.5\n", "Config/DefaultEngine.ini:2: FixedFrameRate must be a number from 1 to 1000"},
    {"RateAboveLimit", ENGINE, LOOP "FixedFrameRate=1001\n", "Config/DefaultEngine.ini:2: FixedFrameRate must be a number from 1 to 1000"},
    {"RateNotANumber", ENGINE, LOOP "FixedFrameRate=fast\n", "Config/DefaultEngine.ini:2: FixedFrameRate must be a number from 1 to 1000"},
    {"RateWithUnit", ENGINE, LOOP "FixedFrameRate=60fps\n", "Config/DefaultEngine.ini:2: FixedFrameRate must be a number from 1 to 1000"},
    {"SeedZero", ENGINE, LOOP "RandomSeed=0\n", "seed=0"},
    {"SeedHighest", ENGINE, LOOP "RandomSeed=4294967295\n", "seed=4294967295"},
    {"SeedTooHigh", ENGINE, LOOP "RandomSeed=4294967296\n", "Config/DefaultEngine.ini:2: RandomSeed must be a whole number from 0 to 4294967295"},
    {"SeedNegative", ENGINE, LOOP "RandomSeed=-1\n", "Config/DefaultEngine.ini:2: RandomSeed must be a whole number from 0 to 4294967295"},
    {"SeedFraction", ENGINE, LOOP "RandomSeed=1.5\n", "Config/DefaultEngine.ini:2: RandomSeed must be a whole number from 0 to 4294967295"},
    {"Mappings", "DefaultInput.ini",
     INPUT "+ActionMappings=(ActionName=\"Menu\",Key=M)\n+ActionMappings=( ActionName = \"Menu\" , Key = Tab )\n"
           "+ActionMappings=(Key=B,ActionName=BeginDay)\n",
     "Menu:M Menu:Tab BeginDay:B"},
    {"MappingWithQuotedComma", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"A,B\",Key=\"K\")\n", "A,B:K"},
    {"MappingWithoutParentheses", "DefaultInput.ini", INPUT "+ActionMappings=ActionName=\"Menu\",Key=M\n",
     "Config/DefaultInput.ini:2: expected (ActionName=\"Name\",Key=Key), got 'ActionName=\"Menu\",Key=M'"},
    {"MappingWithoutKey", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"Menu\")\n",
     "Config/DefaultInput.ini:2: a mapping needs both ActionName and Key"},
    {"MappingWithoutAction", "DefaultInput.ini", INPUT "+ActionMappings=(Key=M)\n",
     "Config/DefaultInput.ini:2: a mapping needs both ActionName and Key"},
    {"MappingFieldWithoutValue", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"Menu\",KeyM)\n",
     "Config/DefaultInput.ini:2: expected Field=Value in the mapping, got 'KeyM'"},
    {"EmptyMapping", "DefaultInput.ini", INPUT "+ActionMappings=()\n", "Config/DefaultInput.ini:2: expected Field=Value in the mapping, got ''"},
    {"MappingEmptyValue", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"\",Key=M)\n",
     "Config/DefaultInput.ini:2: bad value for ActionName in the mapping"},
    {"MappingStrayQuote", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"Menu\" Key=M)\n",
     "Config/DefaultInput.ini:2: bad value for ActionName in the mapping"},
    {"MappingUnknownField", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"Menu\",Key=M,bShift=True)\n",
     "Config/DefaultInput.ini:2: unexpected field 'bShift' in the mapping (ActionName and Key only)"},
    {"MappingFieldTwice", "DefaultInput.ini", INPUT "+ActionMappings=(ActionName=\"Menu\",ActionName=\"Book\",Key=M)\n",
     "Config/DefaultInput.ini:2: unexpected field 'ActionName' in the mapping (ActionName and Key only)"},
};

class ConfigReader : public testing::TestWithParam<FConfigRow> {};

// LoadConfig returns a std::string, so this compares the text with Expect and not two pointers.
TEST_P(ConfigReader, ReadsOrNamesTheLine) { EXPECT_EQ(LoadConfig(GetParam()), GetParam().Expect); }

// RowName in the fixture header takes FReaderRow, so this table brings its own naming function. A
// case then shows up as Rows/ConfigReader.ReadsOrNamesTheLine/SeedZero.
INSTANTIATE_TEST_SUITE_P(Rows, ConfigReader, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<FConfigRow>& Info) { return std::string(Info.param.Name); });
}
