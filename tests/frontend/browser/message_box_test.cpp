/*
 * Tests the message box and the input box directly, without opening a file browser. The fixture
 * builds both on one canvas; each test then shows a box, answers it by a tap, typed text or a
 * direct call, and looks at the callbacks, labels and colours. The button colours come from the
 * mode table of ValidationButton, which is also tested by itself.
 */
#include <string>

#include "browser_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "frontend/browser/validation_button.h"

namespace browser_test {
namespace {

using Mode = ValidationButton::Mode;

class BoxesTest : public BrowserTest {
protected:
    // The base SetUp goes first because the canvas is made with what it prepares. The closing
    // Frame runs the new boxes once before a test looks at them.
    void SetUp() override {
        BrowserTest::SetUp();
        Canvas& canvas = MakeCanvas();
        inputBox = &BrowserLayout::BuildInputBox(canvas.GetObject());
        box = &BrowserLayout::BuildMessageBox(canvas.GetObject());
        Frame();
    }

    // The search starts at the message box and works while the box is hidden too, which lets tests
    // read a button after its reset. The result is dereferenced unchecked, so n has to be an
    // existing button; 1 to 3 are used here.
    Object& ButtonObject(int n) {
        return *engine.Find("Message Box")->FindDescendant("Button " + std::to_string(n));
    }
    Color Background(int n) { return ButtonObject(n).GetComponent<UiImage>()->color; }
    std::string Label(int n) { return ButtonObject(n).FindDescendant("Label")->GetComponent<Text>()->text; }
    // Looks at the direct children's own flags, since a hidden box is expected to have switched
    // them off.
    bool ChildrenActive(const Object& object) {
        for (Object* child : object.Children())
            if (child->ActiveSelf()) return true;
        return false;
    }

    MessageBox* box = nullptr;
    InputBox* inputBox = nullptr;
};

TEST_F(BoxesTest, BothBoxesStartHiddenThoughTheirChildrenWereActive) {
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(ChildrenActive(box->GetObject()));
    EXPECT_FALSE(inputBox->IsShown());
    EXPECT_FALSE(ChildrenActive(inputBox->GetObject()));
    EXPECT_EQ(MessageBox::Instance(), box);
    EXPECT_EQ(InputBox::Instance(), inputBox);
}

// The red marks the refusal by default and the acceptance when invert is set: false gives white
// then red, true gives red then white.
TEST_F(BoxesTest, YesNoColoursTheRefusalOrTheAcceptance) {
    const Color red = Color::Hex(0xe74c3c), white = Color::White();
    for (const bool invert : {false, true}) {
        box->ShowYesNo(
            "T", "M", "Oui", "Annuler", [] {}, invert);
        EXPECT_EQ(Label(1), "Oui");
        EXPECT_EQ(Label(2), "Annuler");
        EXPECT_EQ(Background(1), invert ? red : white) << invert;
        EXPECT_EQ(Background(2), invert ? white : red) << invert;
        EXPECT_FALSE(ButtonObject(3).ActiveSelf());
        // Answers the question so that the next round starts from a closed box.
        box->Button2Click();
    }
}

TEST_F(BoxesTest, EachButtonRunsItsOwnCallbackOnceThenTheBoxResets) {
    int yes = 0;
    box->ShowYesNo(
        "T", "M", "Oui", "Non", [&] { ++yes; }, false);
    TapOn("Button 2");
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(box->IsShown());
    // After an answer the box falls back to the label "X" and a white background, so nothing of
    // one question shows in the next.
    EXPECT_EQ(Label(1), "X");
    EXPECT_EQ(Background(2), Color::White());

    box->ShowYesNo(
        "T", "M", "Oui", "Non", [&] { ++yes; }, false);
    TapOn("Button 1");
    EXPECT_EQ(yes, 1);
    box->Button1Click();  // hidden: the callback is gone
    EXPECT_EQ(yes, 1);

    box->ShowOk("Titre", "Texte", "Ok");
    // ShowOk gives its single button the Primary colour and hides the second one.
    EXPECT_EQ(Background(1), Color::Hex(0x2980b9));
    EXPECT_FALSE(ButtonObject(2).ActiveSelf());
    TapOn("Button 1");
    EXPECT_FALSE(box->IsShown());
}

// The callback asks a new question from inside the click that answers the first. A reset that
// simply followed the callback would close "Second" straight away.
TEST_F(BoxesTest, ACallbackMayAskAgain) {
    box->ShowYesNo(
        "Premier", "M", "Oui", "Non", [this] { box->ShowOk("Second", "M", "Ok"); }, false);
    box->Button1Click();
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(MessageTitle(), "Second");
}

TEST_F(BoxesTest, TheInputBoxAnswersOnlyWithText) {
    std::vector<std::string> answers;
    inputBox->Show("Nom :", [&](const std::string& text) { answers.push_back(text); });
    // The field is still empty, so Ok gives no answer and leaves the box open.
    inputBox->Ok();
    EXPECT_TRUE(inputBox->IsShown());
    TypeAndReturn("partition");
    EXPECT_EQ(answers, (std::vector<std::string>{"partition"}));
    EXPECT_FALSE(inputBox->IsShown());

    inputBox->Show("Nom :", [&](const std::string& text) { answers.push_back(text); });
    EXPECT_EQ(inputBox->Field()->Text(), "");  // emptied between two questions
    // The text is typed without Return and then cancelled, so the count stays at the one answer
    // given before.
    FrameWith([](SyntheticInput& s) { s.Text("rien"); });
    inputBox->Cancel();
    EXPECT_EQ(answers.size(), 1u);
}

TEST(ValidationButton, EachModeHasItsColours) {
    const struct {
        Mode mode;
        unsigned background;
        bool whiteText;
    } cases[] = {{Mode::Normal, 0xffffff, false},
                 {Mode::Warning, 0xe67e22, true},
                 {Mode::Alert, 0xe74c3c, true},
                 {Mode::Valid, 0x27ae60, true},
                 {Mode::Primary, 0x2980b9, true}};
    for (const auto& [mode, background, whiteText] : cases) {
        ValidationButton::Colors colors;
        ASSERT_TRUE(ValidationButton::ColorsOf(mode, colors));
        EXPECT_EQ(colors.background, Color::Hex(background)) << static_cast<int>(mode);
        EXPECT_EQ(colors.text, whiteText ? Color::White() : Color::Black()) << static_cast<int>(mode);
    }
    ValidationButton::Colors colors;
    // 7 is none of the five modes above: ColorsOf reports it by returning false.
    EXPECT_FALSE(ValidationButton::ColorsOf(static_cast<Mode>(7), colors));
}

TEST_F(BoxesTest, AModeOutsideTheTableChangesNothing) {
    box->ShowOk("T", "M", "Ok");
    auto* button = ButtonObject(1).GetComponent<ValidationButton>();
    // ShowOk has already made the button Primary, so an unknown mode has to leave that colour in
    // place.
    button->SetCurrentMode(static_cast<Mode>(7));
    EXPECT_EQ(Background(1), Color::Hex(0x2980b9));
}

}  // namespace
}  // namespace browser_test
