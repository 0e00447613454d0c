/*
 * Runs the save handler against real files in a test folder, and the manager's start-up on top of
 * it. A slot is a pair of files, the save and its summary, while the local preferences have one
 * file of their own. Tests write or damage files directly, call the handler and then compare the
 * folder's contents, since a file left over or lost matters as much as the returned value. Storage
 * calls give back tasks, whose result or error appears on Get() or Wait().
 */
#include <sys/stat.h>

#include "data/saves/save_fixture.h"

using namespace saves_test;

namespace {

struct FileHandlerTest : SaveTest {
    SystemFileGameSaveHandler handler{folder.Path()};
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const Bytes kSummary = AsBytes("sum"), kSave = AsBytes("save");

}  // namespace

TEST_F(FileHandlerTest, ASlotExistsOnlyWithBothItsFiles) {
    const struct {
        bool save, summary, exists;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        // Removing a file that is not there is no error, so each case starts from an empty slot
        // whatever the one before it left.
        fs::remove(folder / "auto.sav");
        fs::remove(folder / "auto.sum");
        if (c.save) WriteFile(folder / "auto.sav", "save");
        if (c.summary) WriteFile(folder / "auto.sum", "sum");
        EXPECT_EQ(handler.Exists(SlotId::Auto()).Get(), c.exists) << c.save << c.summary;
        EXPECT_EQ(manager.ExistsAuto().Get(), c.exists);
    }
    // The save is read without its summary.
    EXPECT_FALSE(handler.Exists(SlotId::Auto()).Get());
    // The last case left neither file. With the save alone the slot still does not count as
    // existing, yet loading it succeeds, because Load does not look at the summary.
    WriteFile(folder / "auto.sav", "save");
    EXPECT_EQ(handler.Load(SlotId::Auto()).Get(), kSave);
}

TEST_F(FileHandlerTest, SlotsAreNamedByNumberAndSavesReplaceWholeFiles) {
    // The longer save comes first on purpose. If the second one were written over it in place, the
    // end of the old text would remain behind "save".
    handler.Save(SlotId::Numbered(3), kSummary, AsBytes("a much longer save")).Wait();
    handler.Save(SlotId::Numbered(3), kSummary, kSave).Wait();
    handler.Save(SlotId::Auto(), kSummary, kSave).Wait();
    handler.SaveLocalPreferences(AsBytes("pref")).Wait();
    // The full list also shows that saving leaves no temporary files behind.
    EXPECT_EQ(Files(), (std::vector<std::string>{"3.sav", "3.sum", "auto.sav", "auto.sum", "local.pref"}));
    EXPECT_EQ(ReadFile(folder / "3.sav"), "save");
    EXPECT_EQ(handler.Load(SlotId::Numbered(3)).Get(), kSave);
    EXPECT_EQ(handler.LoadLocalPreferences().Get(), AsBytes("pref"));
    EXPECT_TRUE(handler.ExistsLocalPreferences().Get());

    // Neither "a" nor "b" exists yet: saving creates the whole path.
    SystemFileGameSaveHandler fresh(folder / "a" / "b");
    fresh.Save(SlotId::Auto(), kSummary, kSave).Wait();
    EXPECT_EQ(ReadFile(folder / "a" / "b" / "auto.sum"), "sum");
}

TEST_F(FileHandlerTest, StorageFailuresAreSaveErrorsWithTheirCause) {
    // A plain file takes the place of the parent folder, so creating "saves" below it must fail.
    WriteFile(folder / "blocked", "a file where a folder should be");
    SystemFileGameSaveHandler blocked(folder / "blocked" / "saves");
    // The call itself does not throw. The failure is kept in the task and comes out at Wait(),
    // which is why only that stands in the try block.
    const Task<> noFolder = blocked.Save(SlotId::Auto(), kSummary, kSave);
    try {
        noFolder.Wait();
        FAIL();
    } catch (const SaveErrorException& error) {
        EXPECT_STREQ(error.what(), "Can't create the save directories.");
        EXPECT_NE(DescribeError(error.Inner).find("blocked"), std::string::npos);
    }

    // The summary cannot replace a folder: the new save stays beside whatever the summary was.
    fs::create_directory(folder / "auto.sum");
    const Task<> noSummary = handler.Save(SlotId::Auto(), kSummary, kSave);
    EXPECT_EQ(MessageOf<SaveErrorException>([&] { noSummary.Wait(); }), "Error while writing to the files.");
    EXPECT_EQ(ReadFile(folder / "auto.sav"), "save");

    // A folder with the name of a save cannot be read as a file and gives a load error. An empty
    // path, in contrast, is a mistake of the caller and gives invalid_argument.
    fs::create_directory(folder / "unreadable.sav");
    EXPECT_THROW(SystemFileGameSaveHandler::LoadFromFile(folder / "unreadable.sav"), LoadErrorException);
    EXPECT_THROW(SystemFileGameSaveHandler::SaveToFiles({}, folder / "x.sav", kSummary, kSave),
                 std::invalid_argument);
}

TEST_F(FileHandlerTest, MovingAsideKeepsEveryEarlierCopy) {
    // With nothing to move the answer is false, and that is no error.
    EXPECT_FALSE(handler.MoveAside(SlotId::Auto()).Get());
    // The second turn meets the copies of the first and has to take the next free number, so -1
    // keeps "first" and -2 gets "second". The save is moved although it has no summary beside it.
    for (const char* content : {"first", "second"}) {
        WriteFile(folder / "auto.sav", content);
        WriteFile(folder / "local.pref", content);
        EXPECT_TRUE(handler.MoveAside(SlotId::Auto()).Get());
        EXPECT_TRUE(handler.MoveAsideLocalPreferences().Get());
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"auto.sav.unreadable-1", "auto.sav.unreadable-2",
                                                 "local.pref.unreadable-1", "local.pref.unreadable-2"}));
    EXPECT_EQ(ReadFile(folder / "auto.sav.unreadable-2"), "second");
}

// The preferences and the automatic save are loaded independently, so damage to one does not stop
// the other. What cannot be used is renamed and not deleted. Unreadable content is logged as an
// error, but a save that merely lacks its summary gives a warning, and is set aside even though
// its content is good.
TEST_F(FileHandlerTest, StartUpLoadsWhatItCanAndKeepsTheRestAside) {
    const std::string goodSave = Blob(R"({"ArcadeModeUnlocked":true,"Preferences":{"Language":1}})");
    const std::string goodPrefs = Blob(R"({"AudioOffset":0.3})");
    const std::string summary = Blob("{}");
    const struct {
        const char* what;
        // An empty optional means that the file is not written at all, which differs from a file
        // with broken content.
        std::optional<std::string> save, sum, prefs;
        bool prefsLoaded, autoLoaded;
        std::vector<std::string> files;
        int errors, warnings;
    } cases[] = {
        {"both good", goodSave, summary, goodPrefs, true, true, {"auto.sav", "auto.sum", "local.pref"}, 0, 0},
        {"nothing stored", {}, {}, {}, false, false, {}, 0, 0},
        {"broken preferences",
         goodSave,
         summary,
         std::string("\x01\x00"),
         false,
         true,
         {"auto.sav", "auto.sum", "local.pref.unreadable-1"},
         1,
         0},
        {"broken save",
         Blob("{\"ArcadeModeUnlocked\":"),
         summary,
         goodPrefs,
         true,
         false,
         {"auto.sav.unreadable-1", "auto.sum.unreadable-1", "local.pref"},
         1,
         0},
        {"save without summary",
         goodSave,
         {},
         goodPrefs,
         true,
         false,
         {"auto.sav.unreadable-1", "local.pref"},
         0,
         1},
    };
    for (const auto& c : cases) {
        for (const auto& file : Files()) fs::remove(folder / file);
        if (c.save) WriteFile(folder / "auto.sav", *c.save);
        if (c.sum) WriteFile(folder / "auto.sum", *c.sum);
        if (c.prefs) WriteFile(folder / "local.pref", *c.prefs);
        // The text language is global and outlives each case. Korean is neither the language in
        // the good save nor one set elsewhere in this test, so French afterwards proves that the
        // save was applied, and Korean that it was not.
        KestradToolbox::Text::Glob::DefaultLanguage = Language::Korean;
        engine::Log::Clear();
        // A new manager for each case, so that values loaded earlier cannot pass for loaded ones.
        Manager local;
        SetUpManager(local, folder.Path());

        const StoredFilesLoad loaded = local.LoadStoredFiles();
        EXPECT_EQ(loaded.localPreferencesLoaded, c.prefsLoaded) << c.what;
        EXPECT_EQ(loaded.autoLoaded, c.autoLoaded) << c.what;
        EXPECT_EQ(local.Current->ArcadeModeUnlocked, c.autoLoaded) << c.what;
        // 0.3 comes from the good preferences file; 0 is the value the preferences keep when
        // nothing was loaded.
        EXPECT_EQ(local.LocalPreferences->AudioOffset, c.prefsLoaded ? 0.3f : 0.0f) << c.what;
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage,
                  c.autoLoaded ? Language::French : Language::Korean)
            << c.what;
        EXPECT_EQ(Files(), c.files) << c.what;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.errors) << c.what;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), c.warnings) << c.what;
    }
}
