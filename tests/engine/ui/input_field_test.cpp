// Input fields: a tap focuses, typed text goes in at the caret, Return submits, a tap elsewhere ends the
// edit.

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Drives two input fields as a user would, through synthetic taps, text and key presses, and
// checks the text, focus and events that result. SetUp places one field above the other and
// records the upper one's events in three vectors, which the tests compare as whole lists, so an
// extra or a missing event fails them. Type and Press run the engine's frames themselves. A tap
// has to focus a field before typed text reaches it.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EnsureEventSystem();
        Canvas& canvas = MakeCanvas();
        // At 540 x 960 the canvas scale is 1, so from the top of the screen the fields cover rows
        // 360 to 400 and 560 to 600, both from x 120 to 420. A tap at (10, 10) therefore hits
        // neither.
        name = &MakeField(canvas, "Name", {0, 100});
        mail = &MakeField(canvas, "Mail", {0, -100});
        name->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        name->onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
        name->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Frame();
    }

    // A 300 x 40 field with its text and placeholder, its centre at `position` from the screen's centre.
    InputField& MakeField(Canvas& canvas, const char* fieldName, Vec2 position) {
        Object& object = canvas.GetObject().Child(fieldName);
        auto& rt = object.AddComponent<RectTransform>();
        rt.sizeDelta = {300, 40};
        rt.anchoredPosition = position;
        object.AddComponent<UiImage>();
        auto& field = object.AddComponent<InputField>();
        Object& text = object.Child("Text");
        text.AddComponent<RectTransform>().Stretch();
        field.textComponent = &text.AddComponent<Text>();
        Object& hint = object.Child("Placeholder");
        hint.AddComponent<RectTransform>().Stretch();
        auto& hintText = hint.AddComponent<Text>();
        hintText.text = "Type here";
        field.placeholder = &hintText;
        return field;
    }

    static Vec2 CentreOf(InputField& field) { return ScreenRectOf(field.GetObject())->Center(); }

    // The whole string goes in as one text event in one frame, which is why the tests expect one
    // change per call and not one per character.
    void Type(std::string_view utf8) {
        FrameWith([&](SyntheticInput& s) { s.Text(utf8); });
    }
    // The key goes down in one frame and up in the next, so pressing the same key again counts as
    // a new press.
    void Press(const char* key) {
        FrameWith([&](SyntheticInput& s) { s.Key(key, true); });
        FrameWith([&](SyntheticInput& s) { s.Key(key, false); });
    }

    InputField* name = nullptr;
    InputField* mail = nullptr;
    std::vector<std::string> changes, submitted, ended;
};

TEST_F(InputFieldTest, TypedTextGoesToTheFocusedFieldOnly) {
    Type("ignored");  // nothing focused yet
    EXPECT_EQ(name->Text(), "");
    Tap(CentreOf(*name));
    ASSERT_TRUE(name->IsFocused());
    // The event system holds the focused object, not its InputField component.
    EXPECT_EQ(EventSystem::Current()->Focused(), &name->GetObject());
    Type("Zoë ");
    Type("日本");
    EXPECT_EQ(name->Text(), "Zoë 日本");
    EXPECT_EQ(name->textComponent->text, "Zoë 日本");
    EXPECT_FALSE(name->placeholder->Enabled());
    EXPECT_EQ(mail->Text(), "");
    // Each entry is the full text after the edit, not the piece just typed, and the text typed
    // before the focus left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë ", "Zoë 日本"}));

    // Tapping the other field moves the focus and ends the first edit.
    Tap(CentreOf(*mail));
    EXPECT_FALSE(name->IsFocused());
    EXPECT_TRUE(mail->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoë 日本"}));
    Type("a@b.c");
    EXPECT_EQ(mail->Text(), "a@b.c");
    EXPECT_EQ(name->Text(), "Zoë 日本");

    // A tap on nothing clears the focus.
    Tap({10, 10});
    EXPECT_FALSE(mail->IsFocused());
    EXPECT_EQ(EventSystem::Current()->Focused(), nullptr);
}

TEST_F(InputFieldTest, EditingKeysWorkOnCharactersAtTheCaret) {
    Tap(CentreOf(*name));
    Type("héllo");
    Press("Backspace");
    EXPECT_EQ(name->Text(), "héll");
    Press("Home");
    Press("Right");
    Press("Delete");  // the é, one character of two bytes
    EXPECT_EQ(name->Text(), "hll");
    Type("e");
    EXPECT_EQ(name->Text(), "hell");
    // Delete removed the character after the caret and left it at 1, behind the h; the typed e
    // then moved it to 2.
    EXPECT_EQ(name->CaretPosition(), 2);
    Press("End");
    Type("o");
    EXPECT_EQ(name->Text(), "hello");
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetText) {
    name->characterLimit = 4;
    Tap(CentreOf(*name));
    // The limit counts characters, not bytes: of these five, four stay, which is 12 bytes of
    // UTF-8.
    Type("日本語です");
    EXPECT_EQ(name->Text(), "日本語で");
    Type("x");
    EXPECT_EQ(name->Text(), "日本語で");
    name->SetText("abcdef");
    EXPECT_EQ(name->Text(), "abcd");
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit) {
    Tap(CentreOf(*name));
    Type("song.txt");
    Press("Return");
    EXPECT_EQ(submitted, (std::vector<std::string>{"song.txt"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"song.txt"}));
    EXPECT_FALSE(name->IsFocused());
    Type("more");
    EXPECT_EQ(name->Text(), "song.txt");

    // Emptied again, the placeholder comes back.
    name->SetText("");
    Frame();
    EXPECT_TRUE(name->placeholder->Enabled());
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextWhileFocused) {
    Tap(CentreOf(*name));
    Frame();
    Object* caret = name->textComponent->GetObject().FindDescendant("Caret");
    ASSERT_NE(caret, nullptr);
    // The caret of the still empty field is the reference, so the checks below measure movement
    // and not where the text starts.
    const float startX = ScreenRectOf(*caret)->x;
    Type("abc");
    Frame();
    const float afterX = ScreenRectOf(*caret)->x;
    // Unifont's Latin letters are 8 font pixels wide, at one canvas unit (one screen pixel) each.
    EXPECT_FLOAT_EQ(afterX - startX, 24);
    Press("Left");
    Frame();
    // One character back from 24 leaves two letters before the caret: 2 x 8 = 16.
    EXPECT_FLOAT_EQ(ScreenRectOf(*caret)->x - startX, 16);
}

}  // namespace
}  // namespace ui_test
