#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/widgets/Image.h"
#include "story/ScriptText.h"
#include "story/StoryScene.h"
#include "support/SceneHarness.h"

namespace {

using story_testing::Script;
using story_testing::Spoken;
using story_testing::StoryScene;
using Col = yonkai::Define::CSVdata;

// A picture, a sound and a script planted beside a scene's assets folder
// (not in it), under a name no other test's folder shares, gone with it.
class PlantedBeside {
public:
    explicit PlantedBeside(const std::filesystem::path& assets)
        : stem(assets.filename().string() + "-secret"), base(assets.parent_path() / stem) {
        const auto fixtures = testing_support::FixtureAssets();
        std::filesystem::copy_file(fixtures / "Images/Test/Dot.png", Path(".png"));
        std::filesystem::copy_file(fixtures / "Sound/SE/Select.wav", Path(".wav"));
        std::ofstream(Path(".csv"), std::ios::binary) << kSecretScript;
    }
    ~PlantedBeside() {
        std::error_code error;
        for (const char* extension : {".png", ".wav", ".csv"}) {
            std::filesystem::remove(Path(extension), error);
        }
    }
    std::filesystem::path Path(const char* extension) const {
        return std::filesystem::path(base.string() + extension);
    }

    const std::string stem;
    const std::filesystem::path base;

private:
    static constexpr const char* kSecretScript =
        "TalkNum,ActorName\n1,,,,,,,,,,,植えられた台本の行,,,,,,,,,,,,,,,,,,,\n";
};

// A script line that names the planted files, in each way a name could
// leave the assets folder, as its cut-in picture, its sound effect, its
// music and the section it moves to: nothing of them is ever loaded. The
// first case names a picture inside the assets, to show the line loads
// what it may.
TEST(HostileResourceNames, NothingBesideTheAssetsFolderIsOpened) {
    StoryScene probe({Script({Spoken("1", "一")})});
    const PlantedBeside planted(probe.AssetsDir());
    ASSERT_TRUE(std::filesystem::exists(planted.Path(".png")));
    const std::string up = "../../../" + planted.stem;
    const struct {
        const char* what;
        std::string name;
        bool loads;
    } cases[] = {
        {"a picture of the assets", "inside", true},
        {"parent parts", up, false},
        {"parent parts past the folder and back",
         "../../../" + probe.AssetsDir().filename().string() + "/../" + planted.stem, false},
        {"an absolute path", planted.base.string(), false},
        {"backslashes", "..\\..\\..\\" + planted.stem, false},
        {"backslashes after a folder", "a\\..\\..\\..\\..\\" + planted.stem, false},
        {"a NUL before parent parts", std::string("x\0/", 3) + up, false},
        {"a NUL after the name", up + std::string("\0.png", 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoryScene scene(
            {Script({Spoken("1", "一", "画像カットイン",
                            {{Col::Cutin, c.name}, {Col::SE, c.name}, {Col::BGM, c.name}}),
                     Spoken("2", "二", "セクション遷移", {{Col::JumpNum, c.name}}),
                     Spoken("3", "三")}),
             {"Images/CutSprites/inside"}});
        EXPECT_EQ(scene.Story().spriteCutImage->Picture() != nullptr, c.loads);
        scene.Harness().Press("SpriteCut");
        scene.RunFrames(240);
        scene.Story().TapAction();
        scene.RunFrames(240);
        for (const engine::AudioEvent& event : scene.Harness().Audio().Events()) {
            EXPECT_EQ(event.clip.find("secret"), std::string::npos) << event;
        }
        // Whatever the section change made of the name, the story plays
        // the lines of its own script.
        const auto& lines = scene.Story().storyDataList;
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines.front().talkText, u"一");
    }
}

}  // namespace
