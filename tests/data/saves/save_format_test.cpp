/*
 * Pins down the exact bytes that saves and device preferences are written as, and what reading
 * such bytes gives back. A blob is three little-endian 16-bit version numbers, a 32-bit length and
 * JSON text, so the text starts at byte 10. The writing tests let the manager produce files or a
 * byte vector and compare the result with expected text; the reading tests wrap hand-written JSON
 * with Blob and give it to the manager. Reading a save also sets the global DefaultLanguage, so
 * some tests set another language first to make that change, or its undoing, visible.
 */
#include "data/saves/save_fixture.h"

using namespace saves_test;

namespace {

// Members stand in the order they are written in, since the comparison is byte for byte. Enum keys
// are names but enum values are numbers: grade S is 0 under the key "Hard", and Normal difficulty
// is 1.
const std::string kExample =
    R"({"ArcadeStats":{"mountainstage":{"HighScores":{"Hard":0.97},"HighGrades":{"Hard":0},"NumberPlayed":3}},)"
    R"("StoryStats":{},"ChallengeStats":{"12":{"Easy":true,"Normal":true,"Hard":false}},"QuillosDancesSeen":[],)"
    R"("ArcadeModeUnlocked":false,"DorvHatesYou":false,"ArcadeSongsUnlocked":[],)"
    R"("Preferences":{"Difficulty":1,"Vibrations":1,"Chime":0,"Language":0,"DisableWebcam":false},)"
    R"("StoryOutroToPlay":null})";

// One arcade result on Hard (grade S, ratio 0.97, third play), challenge 12 cleared on Normal, English,
// Force1 vibrations, Normal difficulty.
QuorGameSave ExampleSave() {
    QuorGameSave save;
    // Best ratio, best grade and play count are kept separately: 0.5 then 0.97 leaves 0.97, C then
    // S then A leaves S, and all three calls count, giving NumberPlayed 3.
    save.RegisterScore("mountainstage", Difficulty::Hard, 0.5, Grade::C);
    save.RegisterScore("mountainstage", Difficulty::Hard, 0.97, Grade::S);
    save.RegisterScore("mountainstage", Difficulty::Hard, 0.97, Grade::A);
    // Easy counts as cleared along with Normal, so the sum is true, true, false in the expected
    // text.
    save.ChallengeStats[12] = save.GetChallengeValidation(12) + LevelValidation(Difficulty::Normal);
    save.Preferences.Difficulty = Difficulty::Normal;
    save.Preferences.Vibrations = VibrationType::Force1;
    save.Preferences.SetLanguage(Language::English);
    return save;
}

struct SaveFormatTest : SaveTest {
    std::unique_ptr<QuorGameSave> ReadSave(std::string_view json) {
        return manager.GetObjectFromBytes<QuorGameSave>(AsBytes(Blob(json)));
    }
};

}  // namespace

TEST_F(SaveFormatTest, TheExampleSaveAndItsSummaryComeOutByteForByte) {
    *manager.Current = ExampleSave();
    // 0.12f has no exact binary value; the text must be the short 0.12, not the longer digits of
    // the float widened to a double.
    manager.LocalPreferences->AudioOffset = 0.12f;
    manager.SaveAuto().Wait();
    manager.SaveLocalPreferences().Wait();

    EXPECT_EQ(ReadFile(folder / "auto.sav"), Blob(kExample));
    // The size is passed explicitly because a plain C string would end at its first zero byte.
    // After the version come the length 2 and the text {}, as the summary stores no members.
    EXPECT_EQ(ReadFile(folder / "auto.sum"),
              std::string("\x01\x00\x02\x00\x12\x00\x02\x00\x00\x00\x7B\x7D", 12));
    EXPECT_EQ(ReadFile(folder / "local.pref"),
              Blob(R"({"AudioOffset":0.12,"InputOffset":0.0,"SyncDone":false})"));
    // Exactly the three files read above: saving must leave no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 3);

    // Saving again with nothing changed gives the same bytes.
    const std::string first = ReadFile(folder / "auto.sav");
    manager.SaveAuto().Wait();
    EXPECT_EQ(ReadFile(folder / "auto.sav"), first);
}

TEST_F(SaveFormatTest, TheHeaderIsTheCurrentGameVersionAndAnyVersionReadsAlike) {
    // 258 is 0x0102 and is written low byte first as 02 01; 65535 is the largest value a 16-bit
    // field holds.
    SetGameVersion(258, 0, 65535);
    const Bytes blob = manager.GetBytesFromObject<QuorGameSave>(manager.Current.get());
    EXPECT_EQ(AsText(blob).substr(0, 6), std::string("\x02\x01\x00\x00\xFF\xFF", 6));

    // Starting from Korean proves that English comes from the blob's "Language":0. The reset at
    // the end of the loop lets the second pass prove it again.
    KestradToolbox::Text::Glob::DefaultLanguage = Language::Korean;
    for (std::string_view version :
         {std::string_view("\x01\x00\x00\x00\x00\x00", 6), std::string_view("\x01\x00\x02\x00\x12\x00", 6)}) {
        const auto save = manager.GetObjectFromBytes<QuorGameSave>(AsBytes(Blob(kExample, version)));
        EXPECT_EQ(save->GetHighScore("mountainstage", Difficulty::Hard), 0.97);
        EXPECT_EQ(save->GetHighGrade("mountainstage", Difficulty::Hard), Grade::S);
        EXPECT_EQ(save->ArcadeStats.at("mountainstage").NumberPlayed, 3);
        EXPECT_EQ(save->GetChallengeValidation(12), LevelValidation(true, true, false));
        EXPECT_EQ(save->Preferences.Difficulty, Difficulty::Normal);
        EXPECT_EQ(save->Preferences.Vibrations, VibrationType::Force1);
        EXPECT_FALSE(save->StoryOutroToPlay);
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::English);  // reading switched it
        KestradToolbox::Text::Glob::DefaultLanguage = Language::Korean;
    }
}

TEST_F(SaveFormatTest, ReadingMatchesNamesLooselyAndKeepsConstructorValues) {
    // "hard" and "2" both mean Hard, and "9" means no difficulty. Null entries inside a list or
    // map are skipped, a null member keeps the constructor's value, and 2.0 is accepted as the
    // whole number 2.
    const auto save = ReadSave(
        R"({"arcadestats":{"song":{"HighScores":{"hard":0.5,"2":0.75,"EASY":1,"9":0.1},"HighGrades":{"Hard":"b"},)"
        R"("numberplayed":2.0}},"Unknown":{"deep":[1,2,3]},"QuillosDancesSeen":[4,null,5],)"
        R"("ChallengeStats":null,"StoryStats":{"intro":{"Normal":true},"outro":null},)"
        R"("Preferences":{"Difficulty":"Hard","Vibrations":7,"Chime":"drum","Language":42,"DisableWebcam":true},)"
        R"("StoryOutroToPlay":"Outro2","DorvHatesYou":null})");
    const auto& stats = save->ArcadeStats.at("song");
    // The later of two spellings of one key wins; a difficulty number out of range is dropped.
    EXPECT_EQ(stats.HighScores,
              (std::map<Difficulty, double>{{Difficulty::Easy, 1.0}, {Difficulty::Hard, 0.75}}));
    EXPECT_EQ(stats.HighGrades, (std::map<Difficulty, Grade>{{Difficulty::Hard, Grade::B}}));
    EXPECT_EQ(stats.NumberPlayed, 2);
    EXPECT_EQ(save->QuillosDancesSeen, (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(save->ChallengeStats.empty());
    EXPECT_EQ(save->StoryStats, (std::map<std::string, LevelValidation>{{"intro", {false, true, false}}}));
    EXPECT_EQ(save->Preferences.Difficulty, Difficulty::Hard);
    EXPECT_EQ(save->Preferences.Vibrations, VibrationType::Disabled);  // out of range: the constructor's
    EXPECT_EQ(save->Preferences.Chime, ChimeType::Drum);
    EXPECT_TRUE(save->Preferences.DisableWebcam);
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::English);  // 42 is no language
    EXPECT_EQ(save->StoryOutroToPlay, "Outro2");
    EXPECT_FALSE(save->DorvHatesYou);

    // A null object and a negative enum number both fall back to the constructor's values instead
    // of failing the read.
    for (const char* json : {R"({"Preferences":null})", R"({"Preferences":{"Difficulty":-3}})"})
        EXPECT_EQ(ReadSave(json)->Preferences, QuorGamePreferences()) << json;
}

TEST_F(SaveFormatTest, LocalPreferencesStartFromTheirConstructor) {
    const auto preferences =
        manager.GetObjectFromBytes<QuorLocalPreferences>(AsBytes(Blob(R"({"SyncDone":true})")));
    EXPECT_EQ(preferences->AudioOffset, 0.0f);
    EXPECT_TRUE(preferences->SyncDone);

    const auto offsets = manager.GetObjectFromBytes<QuorLocalPreferences>(
        AsBytes(Blob(R"({"AudioOffset":0.35,"InputOffset":-1})")));
    // Exact equality needs the text to be rounded to the nearest float. A whole number such as -1
    // is accepted for a float member.
    EXPECT_EQ(offsets->AudioOffset, 0.35f);
    EXPECT_EQ(offsets->InputOffset, -1.0f);
}

TEST_F(SaveFormatTest, TextsKeepTheirCharactersAndInvalidBytesBecomeReplacements) {
    QuorGameSave save;
    save.ArcadeSongsUnlocked = {"café \"quoted\"\n", "日本", std::string("bad\xFFtail")};
    const std::string json = AsText(manager.GetBytesFromObject<QuorGameSave>(&save)).substr(10);
    EXPECT_NE(json.find("\"ArcadeSongsUnlocked\":[\"café \\\"quoted\\\"\\n\",\"日本\",\"bad\uFFFDtail\"]"),
              std::string::npos)
        << json;

    // C3 opens a two-byte character that "(" cannot continue, so only C3 is replaced and "("
    // stays. E2 82 is a three-byte character cut short and becomes one replacement, not two.
    const auto read = ReadSave("{\"ArcadeSongsUnlocked\":[\"x\xC3(y\",\"\xE2\x82\"]}");
    EXPECT_EQ(read->ArcadeSongsUnlocked, (std::vector<std::string>{"x\uFFFD(y", "\uFFFD"}));
}

TEST_F(SaveFormatTest, BlobsThatDoNotFitAreFormatErrorsAndChangeNothing) {
    KestradToolbox::Text::Glob::DefaultLanguage = Language::German;
    // FF FF FF FF is -1 as a signed length. The blob cut at 20 bytes keeps ten characters of JSON
    // where its length promises 17. An unknown difficulty name such as "Expert" is an error,
    // unlike the out-of-range number 9, which is dropped. The 100000 nested brackets must be
    // refused without exhausting the stack.
    const struct {
        std::string blob;
        const char* message;
    } cases[] = {
        {std::string("\x01\x00\x02", 3), SaveFormatError::EndOfData},
        {std::string("\x01\x00\x02\x00\x12\x00\x05\x00", 8), SaveFormatError::EndOfData},
        {std::string("\x01\x00\x02\x00\x12\x00\xFF\xFF\xFF\xFF{}", 12), SaveFormatError::NegativeLength},
        {Blob("{\"StoryStats\":{}}").substr(0, 20),
         SaveFormatError::NotJson},  // the length runs past the end
        {Blob(""), SaveFormatError::NoObject},
        {Blob("null"), SaveFormatError::NoObject},
        {Blob("[]"), SaveFormatError::WrongKind},
        {Blob(std::string(100000, '[') + std::string(100000, ']')), SaveFormatError::WrongKind},
        {Blob(R"({"ArcadeModeUnlocked":1})"), SaveFormatError::WrongKind},
        {Blob(R"({"ChallengeStats":{"twelve":{}}})"), SaveFormatError::WrongKind},
        {Blob(R"({"ChallengeStats":{"99999999999":{}}})"), SaveFormatError::WrongKind},
        {Blob(R"({"QuillosDancesSeen":[1.5]})"), SaveFormatError::WrongKind},
        {Blob(R"({"ArcadeStats":{"s":{"HighScores":{"Expert":1}}}})"), SaveFormatError::WrongKind},
        // The language is read (and set) before the failure: the failed load puts it back.
        {Blob(R"({"Preferences":{"Language":6,"DisableWebcam":"yes"}})"), SaveFormatError::WrongKind},
        {Blob(R"({"Preferences":{"Language":"Klingon"}})"), SaveFormatError::WrongKind},
    };
    for (const auto& c : cases) {
        WriteFile(folder / "auto.sav", c.blob);
        const auto before = manager.Current;
        const Task<> load = manager.LoadAuto();
        // The failure is held in the task: LoadAuto itself does not throw, Wait does.
        ASSERT_TRUE(load.Failed());
        const std::string error = MessageOf<SaveFormatError>([&] { load.Wait(); });
        // Searching backwards from position 0 tests for a prefix, so details may follow the fixed
        // message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        // Compares pointers, so a load that put in a new, partly read save would be noticed.
        EXPECT_EQ(manager.Current, before);
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::German) << error;
    }
}
