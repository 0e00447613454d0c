// The paged and timed texts on the scripted host, measured with the game's own pixel font.

#include "toolkit/story/text/smart_text.h"

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/clock/rhythm_manager.h"
#include "story_host.h"
#include "toolkit/story/text/arckhania.h"
#include "toolkit/story/text/center_left_aligned_text.h"
#include "toolkit/story/text/narration_text.h"
#include "toolkit/story/text/timed_speech.h"

using namespace story_test;
using KestradToolbox::Text::SmartText;
using KestradToolbox::Text::TimedSpeech;

namespace {

// A narration text: one font pixel is 1/16 unit, so a line is 1 unit high and a half-width glyph 0.5 wide.
struct SmartTextTest : StoryHostTest {
    // Both pointers are set by the build callback that Load runs, so they are null until SetUp has
    // finished.
    SmartText* text = nullptr;
    engine::TextMesh* mesh = nullptr;

    void SetUp() override {
        StoryHostTest::SetUp();
        Load([this](engine::Scene& scene) {
            engine::Object& object = scene.CreateObject("Narration");
            mesh = &object.AddComponent<engine::TextMesh>();
            mesh->characterSize = 10.f / 16;
            text = &object.AddComponent<SmartText>();
        });
        Frames(1);
    }
    // Sets the text and limits, and lets one late update page them.
    void Page(const std::string& value, float width, float height) {
        text->text = value;
        text->maxWidth = width;
        text->maxHeight = height;
        Frames(1);
    }
    // Picks out the notes by level and prefix, so messages of other components do not count. The
    // base SetUp clears the log, so a test sees only notes logged since then.
    std::vector<std::string> Infos() const {
        std::vector<std::string> lines;
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Info && entry.message.starts_with("SmartText"))
                lines.push_back(entry.message);
        return lines;
    }
};

TEST_F(SmartTextTest, WrapsByMeasuredWidthAndPagesByMeasuredHeight) {
    // Two four-letter words fit a line 6 units wide (about 9.5 glyphs), two lines fit 2.5 units.
    Page("abcd efgh ijkl mnop qrst uvwx", 6, 2.5f);
    ASSERT_EQ(text->PagesCount(), 2);
    EXPECT_EQ(text->Pages()[0], "abcd efgh\nijkl mnop ") << "a finished page keeps its trailing space";
    EXPECT_EQ(text->Pages()[1], "qrst uvwx") << "the word that overflowed both ways opens the next page";
    EXPECT_EQ(mesh->text, text->Pages()[0]);
    EXPECT_TRUE(text->HasMorePages());
    // The extents are half sizes, so the limit of 6 units appears here as 3.
    EXPECT_LE(mesh->GetBounds().extents.x, 3.f);

    text->pageToDisplay = 2;
    Frames(1);
    EXPECT_EQ(mesh->text, "qrst uvwx");
    EXPECT_FALSE(text->HasMorePages());
    // Pages are numbered from 1, so with two pages 0 and 3 lie just outside at either end. The
    // text goes blank there rather than falling back to the nearest page.
    for (const int outside : {0, 3}) {
        text->pageToDisplay = outside;
        Frames(1);
        EXPECT_EQ(mesh->text, "") << "page " << outside;
        EXPECT_EQ(text->ActualPageText(), "") << "page " << outside;
    }
}

TEST_F(SmartTextTest, WithoutLimitsTheTextStaysOnePage) {
    // A width of 0 and a height of -1 both switch their limit off, so nothing is wrapped or
    // dropped. The double space and the line break inside the text must survive.
    Page("one  two\nthree   ", 0, -1);
    ASSERT_EQ(text->PagesCount(), 1);
    EXPECT_EQ(text->Pages()[0], "one  two\nthree") << "only the trailing white space goes";
    EXPECT_TRUE(Infos().empty());
}

TEST_F(SmartTextTest, AWordTooLongForTheBoxIsDroppedWithANote) {
    // The sixteen-letter word is wider than a whole line, so no break could make it fit. Its
    // neighbours are then joined by one space, not two.
    Page("left abcdefghijklmnop right", 6, 2.5f);
    ASSERT_EQ(text->PagesCount(), 1);
    EXPECT_EQ(text->Pages()[0], "left right");
    ASSERT_EQ(Infos().size(), 1u);
    EXPECT_EQ(Infos()[0],
              "SmartText : Le mot abcdefghijklmnop est trop long pour la taille spécifiée (6/2.5). Il sera "
              "supprimé du texte final.");
    // Writing equal values again must not count as a change. Otherwise the note would be logged
    // once more for the same word.
    Page("left abcdefghijklmnop right", 6, 2.5f);
    EXPECT_EQ(Infos().size(), 1u) << "paged again only when the text or a limit changes";
}

TEST_F(SmartTextTest, RevealsLetterByLetterAndRestartsOnEachPage) {
    text->delayBetweenCharacters = 0.05f;  // three frames a letter at 60 frames a second
    Page("abc defg", 0, 0);
    EXPECT_EQ(mesh->text, "") << "the first letter waits a frame on a new text";
    Frames(1);
    EXPECT_EQ(mesh->text, "a");
    Frames(3);
    EXPECT_EQ(mesh->text, "ab");
    // A long frame: its time shows six letters at once in the next frame, though the page holds only six
    // more.
    Engine().Frame(0.3f);
    Frames(1);
    EXPECT_EQ(mesh->text, "abc defg");
    // Two letters were showing and 0.3 / 0.05 adds six, which makes exactly the eight characters
    // of the page, its space included.
    EXPECT_EQ(text->CharsToShowCount(), 8);

    text->text = "xyz";
    Frames(1);
    EXPECT_EQ(mesh->text, "") << "a new text starts over";
    text->ShowAllText();
    Frames(1);
    EXPECT_EQ(mesh->text, "xyz");

    text->delayBetweenCharacters = 0;
    text->text = "at once";
    Frames(1);
    EXPECT_EQ(mesh->text, "at once") << "no delay: the whole page in the first late update";
}

TEST(TimedSpeech, FadesInAndOutWithinItsOpenSpan) {
    // The arguments are the start, the length and the fade time, so the speech runs from 4 to 4 +
    // 7 = 11. At 4.5 half of the 1 s fade in is done, and at 10.25 there is 0.75 s left of the
    // fade out. Both ends of the span already give 0.
    const TimedSpeech speech("line", 4, 7, 1);
    const struct {
        float t, opacity;
    } cases[] = {{3, 0}, {4, 0}, {4.5f, 0.5f}, {5, 1}, {8, 1}, {10.25f, 0.75f}, {11, 0}, {12, 0}};
    for (const auto& [t, opacity] : cases) EXPECT_FLOAT_EQ(speech.GetOpacity(t), opacity) << "at " << t;
    // The last argument is the gap after the end of this speech: 11 + 1 = 12, and a length of 2
    // gives the end at 14.
    const TimedSpeech next = speech.GetAfter("next", 2, 0.5f, 1);
    EXPECT_EQ(next.StartAt, 12);
    EXPECT_EQ(next.EndAt(), 14);
    EXPECT_EQ(speech.ToString(), "[TimedSpeech from 4 to 11] line");
}

// A narration timed by a clock the test holds.
class HeldClockScene : public KestradToolbox::Text::TimedSpeechScene {
public:
    // Frames do not advance this clock, so a test can place it anywhere and step a frame without
    // shifting the expected fade.
    float now = 0;

protected:
    float CurrentTime() const override { return now; }
    // Each speech is placed from the end of the one added before it. The last has an offset of -2,
    // so it starts at 7 - 2 = 5 and ends at 6, wholly inside "second".
    void OnStart() override {
        AddSpeech("first", 3, 1, 1);   // 1..4
        AddSpeech("second", 3, 1, 0);  // 4..7
        AddSpeech("overlap", 1, 0.5f, -2);
    }
};

TEST_F(SmartTextTest, ATimedSceneShowsTheFirstLineWhoseSpanHoldsTheClock) {
    auto& scene = text->GetObject().AddComponent<HeldClockScene>();
    // The speeches are added in OnStart, so a frame must pass before the list can be read.
    Frames(1);
    ASSERT_EQ(scene.Speeches().size(), 3u);
    EXPECT_EQ(scene.Speeches()[2].StartAt, 5) << "2 s before the end of the last one";
    const struct {
        float t;
        const char* text;
        float alpha;
    } cases[] = {
        {0.5f, "", 0}, {1.5f, "first", 0.5f}, {5.25f, "second", 1}, {6.5f, "second", 0.5f}, {8, "second", 0}};
    // At 5.25 both "second" and "overlap" hold the clock, and the one added first wins. At 8 no
    // span holds it: the last text stays on the mesh and only its alpha drops to 0.
    for (const auto& [t, expected, alpha] : cases) {
        scene.now = t;
        Frames(1);
        EXPECT_EQ(mesh->text, expected) << "at " << t;
        EXPECT_FLOAT_EQ(mesh->color.a, alpha) << "at " << t;
    }
}

TEST_F(SmartTextTest, TheFrescoFollowsItsSongLineByLine) {
    // The fresco's scene: its song on the clock's source, its narration on the text.
    engine::Object& song = Engine().CreateObject("Song");
    auto& source = song.AddComponent<engine::AudioSource>();
    // This is 240 s of silence in one channel at 8000 samples a second, long enough to outlast the
    // last speech, which ends at 227.
    source.SetClip(std::make_shared<engine::AudioClip>("fresco", 1, 8000, std::vector<int16_t>(8000 * 240)));
    auto& clock = song.AddComponent<RhythmManager>();
    auto& fresco = text->GetObject().AddComponent<Arckhania>();
    Frames(1);
    EXPECT_TRUE(clock.IsPlaying()) << "the fresco starts its song";
    ASSERT_EQ(fresco.Speeches().size(), 28u);
    EXPECT_EQ(fresco.Speeches()[0].StartAt, 4);
    EXPECT_EQ(fresco.Speeches()[1].StartAt, 12);
    EXPECT_EQ(fresco.Speeches()[27].EndAt(), 227);

    // The second line starts at 12, so one second later its fade in must be complete.
    clock.SetTime(13);
    Frames(2);
    EXPECT_EQ(text->text, fresco.Speeches()[1].Text);
    EXPECT_NEAR(mesh->color.a, 1, 1e-6);
    EXPECT_NE(text->text.find("Tirlo"), std::string::npos) << "in French, whatever the language";
    // The clock goes backwards here, to just before the second line starts, so what is shown must
    // follow from the time alone and not from the lines already passed.
    clock.SetTime(11.5f);
    Frames(1);
    EXPECT_EQ(mesh->color.a, 0) << "between two lines";
}

TEST_F(SmartTextTest, AOneLinePageIsCentredAndALongerOneLeftAligned) {
    engine::Object& canvas = Engine().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::Object& object = canvas.Child("Narration");
    object.AddComponent<engine::RectTransform>().sizeDelta = {120, 32};  // 15 glyphs, two lines a page
    auto& paged = object.AddComponent<engine::Text>();
    paged.overflow = engine::TextOverflow::Page;
    object.AddComponent<CenterLeftAlignedText>();
    auto& narration = object.AddComponent<QUOR::Cinematics::NarrationText>();
    // No frame has run yet, so the instance and its text must be available as soon as the
    // component is added.
    EXPECT_EQ(QUOR::Cinematics::NarrationText::Instance(), &narration);
    EXPECT_EQ(narration.Text(), &paged);

    // The rows with "abcdef" wrap into three lines of at most 13 glyphs, two to a page. Page 1 is
    // therefore full and left aligned, and page 2 holds only "yz" and is centred. Page 3 does not
    // exist and counts as left aligned; it follows a centred case, so a stale alignment would
    // show.
    const struct {
        const char* text;
        int page;
        engine::TextAlignment alignment;
    } cases[] = {
        {"A short line", 1, engine::TextAlignment::UpperCenter},
        {"A line long enough to wrap once", 1, engine::TextAlignment::UpperLeft},
        {"abcdef ghijkl mnopqr stuvwx yz", 1, engine::TextAlignment::UpperLeft},
        {"abcdef ghijkl mnopqr stuvwx yz", 2, engine::TextAlignment::UpperCenter},
        {"abcdef ghijkl mnopqr stuvwx yz", 3, engine::TextAlignment::UpperLeft},
    };
    for (const auto& [value, page, alignment] : cases) {
        paged.text = value;
        paged.pageToDisplay = page;
        Frames(1);
        EXPECT_EQ(paged.alignment, alignment) << value << ", page " << page;
    }
}

}  // namespace
