/*
 * Exercises the save manager's rules rather than its byte format: what fails when something is not
 * set, which serializer is used, when the current records are replaced, and how older blobs are
 * brought up to date. ScoreV1, ScoreV2Form and ScoreV2 are small stand-alone types that give the
 * manager a migration path and a separate stored form. A 1.x blob goes from ScoreV1 through Up to
 * ScoreV2, and a 2.0 blob from ScoreV2Form through ToBaseObject to ScoreV2; the recording fields
 * show which hooks ran and in what order.
 */
#include "data/saves/json_codec.h"
#include "data/saves/save_fixture.h"

using namespace saves_test;

namespace {

using SaveManagerTest = SaveTest;

// A save type of two versions, with fixes and a stored form, to run the version hooks.
struct ScoreV2;

// The older type. Only Points is listed in JsonMembers, so fixedWith starts empty after a read and
// holds just what Fixes adds.
struct ScoreV1 {
    std::int32_t Points = 0;
    std::vector<std::string> fixedWith;  // not stored
    void Fixes(const Kestrad::SoftVersion& saved) {
        fixedWith.push_back(std::to_string(VersionMajor(saved)) + "." + std::to_string(VersionMinor(saved)));
    }
    // Only declared here because ScoreV2 is still incomplete; the body needs its full definition
    // and follows it.
    std::unique_ptr<ScoreV2> Up() const;
    static const JsonRecord<ScoreV1>& JsonMembers() {
        // Built once, on the first call; later calls return the same record, so the returned
        // reference stays valid.
        static const auto record =
            MakeJsonRecord<ScoreV1>([](auto& r) { r.Field("Points", &ScoreV1::Points); });
        return record;
    }
};

struct ScoreV2Form {
    double Ratio = 0;
    std::unique_ptr<ScoreV2> ToBaseObject() const;
    static const JsonRecord<ScoreV2Form>& JsonMembers() {
        static const auto record =
            MakeJsonRecord<ScoreV2Form>([](auto& r) { r.Field("Ratio", &ScoreV2Form::Ratio); });
        return record;
    }
};

// The two aliases are how the manager finds its way: PreviousVersion names the type to read for
// blobs below the minimal version, and Dto the type that is stored in place of this one.
struct ScoreV2 {
    using PreviousVersion = ScoreV1;
    using Dto = ScoreV2Form;  // its minimal version 2.0.0 is declared in the test

    double Ratio = 0;
    std::vector<std::string> fromV1Fixes;
    int fixes = 0;
    bool giveNoDto = false;
    void Fixes(const Kestrad::SoftVersion&) { ++fixes; }
    // A null result stands for a type that cannot produce its stored form, which the manager must
    // report as an error.
    std::unique_ptr<ScoreV2Form> ToDto() const {
        return giveNoDto ? nullptr : std::make_unique<ScoreV2Form>(ScoreV2Form{Ratio});
    }
};

std::unique_ptr<ScoreV2> ScoreV1::Up() const {
    auto v2 = std::make_unique<ScoreV2>();
    // Dividing by 100.0 keeps the fraction: 42 gives 0.42, where whole-number division would give
    // 0.
    v2->Ratio = Points / 100.0;
    // Carries the list over because the ScoreV1 object is not part of the result; an entry here
    // proves that Fixes ran before Up.
    v2->fromV1Fixes = fixedWith;
    return v2;
}

std::unique_ptr<ScoreV2> ScoreV2Form::ToBaseObject() const {
    auto v2 = std::make_unique<ScoreV2>();
    v2->Ratio = Ratio;
    return v2;
}

// Six bytes each, with the size given because the zero bytes would end a plain C string: 1.5.0 and
// 2.0.0.
const std::string_view kVersion1_5("\x01\x00\x05\x00\x00\x00", 6);
const std::string_view kVersion2_0("\x02\x00\x00\x00\x00\x00", 6);

// Counts its writes, to tell which of two serializers is in use.
struct CountingSerializer : JsonGameSaveSerializer<QuorLocalPreferences> {
    // Not owned: the counter must outlive the serializer, so the test declares its counters before
    // the manager.
    int* writes;
    explicit CountingSerializer(int* w) : writes(w) {}
    void ToBytes(BinaryWriter& writer, const QuorLocalPreferences& value) const override {
        ++*writes;
        // The qualified name calls the base class directly; an unqualified call would come back to
        // this override without end.
        JsonGameSaveSerializer::ToBytes(writer, value);
    }
};

}  // namespace

TEST_F(SaveManagerTest, MissingRecordsHandlersAndSerializersFailWithFixedMessages) {
    const struct {
        const char* what;
        std::function<void(Manager&)> arrange;
        std::function<Task<>(Manager&)> act;
        const char* message;
    } cases[] = {
        {"no save", [](Manager& m) { m.Current.reset(); }, [](Manager& m) { return m.SaveAuto(); },
         "No save file set in the save manager."},
        {"no preferences", [](Manager& m) { m.LocalPreferences.reset(); },
         [](Manager& m) { return m.SaveLocalPreferences(); }, "No preferences set in the save manager."},
        {"no handler", [](Manager& m) { m.Handler.reset(); }, [](Manager& m) { return m.SaveAuto(); },
         "No save handler set in the save manager."},
        {"no summary serializer",
         [](Manager& m) {
             // Drops every registered serializer. The summary's serializer is asked for before the
             // save's, so with neither registered the message names QuorGameSaveSummary; the next
             // case registers that one to get to QuorGameSave. Neither case sets a handler again,
             // yet the serializer's message is expected, so serializing comes before the handler
             // is needed.
             m = Manager();
             m.Current = std::make_shared<QuorGameSave>();
         },
         [](Manager& m) { return m.SaveAuto(); },
         "There is no serializer configured for the type QuorGameSaveSummary. Please register it in your "
         "game save "
         "manager."},
        {"no save serializer",
         [](Manager& m) {
             m = Manager();
             m.Current = std::make_shared<QuorGameSave>();
             m.RegisterSerializer<QuorGameSaveSummary>(
                 std::make_unique<JsonGameSaveSerializer<QuorGameSaveSummary>>());
         },
         [](Manager& m) { return m.SaveAuto(); },
         "There is no serializer configured for the type QuorGameSave. Please register it in your game save "
         "manager."},
    };
    for (const auto& c : cases) {
        // A new manager for each case keeps one arrangement from leaking into the next. The folder
        // is shared, so the emptiness check also relies on earlier cases having written nothing.
        Manager local;
        SetUpManager(local, folder.Path());
        c.arrange(local);
        const Task<> task = c.act(local);
        ASSERT_TRUE(task.Failed()) << c.what;
        EXPECT_EQ(MessageOf<std::exception>([&] { task.Wait(); }), c.message) << c.what;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << c.what;  // nothing was written
    }
}

TEST_F(SaveManagerTest, ASecondSerializerForATypeIsRefusedAndTheFirstStays) {
    int firstWrites = 0, secondWrites = 0;
    Manager local;
    local.Handler = std::make_unique<SystemFileGameSaveHandler>(folder.Path());
    local.LocalPreferences = std::make_shared<QuorLocalPreferences>();
    local.RegisterSerializer<QuorLocalPreferences>(std::make_unique<CountingSerializer>(&firstWrites));
    EXPECT_THROW(
        local.RegisterSerializer<QuorLocalPreferences>(std::make_unique<CountingSerializer>(&secondWrites)),
        std::logic_error);
    // Counts alone tell the two serializers apart, since both write the same bytes.
    local.SaveLocalPreferences().Wait();
    EXPECT_EQ(firstWrites, 1);
    EXPECT_EQ(secondWrites, 0);
}

TEST_F(SaveManagerTest, ALoadReplacesTheRecordsAndAFailedOneKeepsThem) {
    const auto before = manager.Current;
    const Task<> missing = manager.LoadAuto();
    ASSERT_TRUE(missing.Failed());
    try {
        missing.Wait();
        FAIL();
    } catch (const LoadErrorException& error) {
        EXPECT_EQ(error.ErrorReason, LoadErrorException::Reason::FileNotExist);
        EXPECT_EQ(std::string(error.what()), "File " + (folder / "auto.sav").string() + " doesn't exist.");
    }
    EXPECT_EQ(manager.Current, before);

    manager.Current->ArcadeModeUnlocked = true;
    manager.SaveAuto().Wait();
    // Keeping the old save alive makes the pointer comparison meaningful, as its address cannot be
    // reused for the new one.
    const auto old = manager.Current;
    manager.LoadAuto().Wait();
    EXPECT_NE(manager.Current, old);
    EXPECT_TRUE(manager.Current->ArcadeModeUnlocked);
    // Changing the loaded save must not reach the old one: a load makes a new object instead of
    // refilling the shared one.
    manager.Current->ArcadeModeUnlocked = false;
    EXPECT_TRUE(old->ArcadeModeUnlocked);

    // Storage that holds no bytes leaves the device preferences alone.
    manager.LocalPreferences->AudioOffset = 0.5f;
    WriteFile(folder / "local.pref", "");
    manager.LoadLocalPreferences().Wait();
    EXPECT_EQ(manager.LocalPreferences->AudioOffset, 0.5f);
}

TEST_F(SaveManagerTest, OlderBlobsAreReadAsTheOlderTypeFixedAndMigratedUp) {
    // Blobs below 2.0.0 now count as ScoreV1. No serializer is registered for ScoreV2 itself,
    // because its bytes are those of ScoreV2Form.
    Kestrad::GameVersionRequirementAttribute::Declare(typeid(ScoreV2), MakeVersion(2, 0, 0));
    manager.RegisterSerializer<ScoreV1>(std::make_unique<JsonGameSaveSerializer<ScoreV1>>());
    manager.RegisterSerializer<ScoreV2Form>(std::make_unique<JsonGameSaveSerializer<ScoreV2Form>>());

    // Points 42 is read into ScoreV1, Fixes records "1.5", Up gives the ratio 0.42, and then
    // ScoreV2's own Fixes runs once.
    const auto migrated = manager.GetObjectFromBytes<ScoreV2>(AsBytes(Blob(R"({"Points":42})", kVersion1_5)));
    EXPECT_DOUBLE_EQ(migrated->Ratio, 0.42);
    EXPECT_EQ(migrated->fromV1Fixes, std::vector<std::string>{"1.5"});
    EXPECT_EQ(migrated->fixes, 1);

    // Exactly the minimal version already counts as current: ScoreV1 is skipped, but Fixes still
    // runs once.
    const auto current = manager.GetObjectFromBytes<ScoreV2>(AsBytes(Blob(R"({"Ratio":0.5})", kVersion2_0)));
    EXPECT_DOUBLE_EQ(current->Ratio, 0.5);
    EXPECT_TRUE(current->fromV1Fixes.empty());
    EXPECT_EQ(current->fixes, 1);

    ScoreV2 score;
    score.Ratio = 0.25;
    // The six version bytes are cut from both sides, leaving the length and the text to compare.
    EXPECT_EQ(AsText(manager.GetBytesFromObject<ScoreV2>(&score)).substr(6),
              Blob(R"({"Ratio":0.25})").substr(6));
    score.giveNoDto = true;
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { (void)manager.GetBytesFromObject<ScoreV2>(&score); }),
              "Method ToDto doesn't exist (check the implementation).");
    EXPECT_THROW((void)manager.GetBytesFromObject<ScoreV2>(nullptr), std::invalid_argument);

    Manager bare;
    // The message names ScoreV2, the type asked for, not ScoreV2Form, whose serializer is the one
    // needed.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] {
                  (void)bare.GetObjectFromBytes<ScoreV2>(AsBytes(Blob(R"({"Ratio":0.5})", kVersion2_0)));
              }),
              "There is no serializer configured for the type ScoreV2. Please register it in your game save "
              "manager.");
}
