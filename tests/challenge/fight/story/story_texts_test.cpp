// The story levels' text table in the dialogue box: every line of both levels exists in each offered
// language and fits one page of the box (measured with the game's fonts), since a timed line cannot be
// paged by the player.

#include <string>

#include "challenge/fight/story/story_level_scene.h"
#include "data/state/data_manager.h"
#include "engine/ui/text.h"
#include "toolkit/story/text/dialog_box.h"
#include "toolkit/story/text/dialog_box_scene.h"
#include "toolkit/story/text/story_host.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

using namespace story_test;
using KestradToolbox::Text::Glob;

TEST_F(StoryHostTest, EveryStoryLineFitsOnePageOfTheBoxInEveryOfferedLanguage) {
    Load([](engine::Scene& scene) { DialogBoxScene::Add(scene); });
    DialogBox& box = *DialogBox::Instance();
    const auto asset =
        KestradToolbox::Text::TextAsset::Load(QUOR::Levels::RpgIsoFight::StoryLevelScene::TextTable);
    ASSERT_TRUE(asset);
    const Glob table = Glob::FromJson(asset->text);
    ASSERT_EQ(table.Keys().size(), 23u) << "15 lines in the first level, 8 in the second";
    for (const Glob::Language language : DataManager::SupportedLanguages) {
        Glob::DefaultLanguage = language;
        for (const std::string& key : table.Keys()) {
            const std::string line = table.Get(key, language);
            ASSERT_FALSE(line.empty()) << key << " in " << KestradToolbox::Text::LanguageName(language);
            box.ShowAuto(10, "Gloussard", line);
            Frames(1);
            EXPECT_EQ(box.smartText->PageCount(), 1)
                << key << " in " << KestradToolbox::Text::LanguageName(language) << ": " << line;
        }
    }
    EXPECT_EQ(Errors(), 0);
}
