/*
 * Checks the path rules of BrowserPaths as plain functions, then drives a file browser through the
 * BrowserTest fixture. A browser test puts files on disk under root, calls Open, and acts by taps,
 * typed text or direct calls. Results are read from the entry names on show, from the requests
 * gathered in opened and saved, and from the title of the message box. A new currentMode is shown
 * from the next Frame, so the tests that tap in save mode step one first.
 */
#include <string>
#include <vector>

#include "browser_fixture.h"
#include "frontend/browser/browser_list_view.h"
#include "frontend/browser/browser_paths.h"

namespace browser_test {
namespace {

using Names = std::vector<std::string>;

// Separators do not count as parts: "C:/" and "C:" both give one part, and so does "/tmp". "/" and
// "" give none, and "/tmp/sheets/" gives two in spite of its trailing slash, so these are not
// roots.
TEST(BrowserPaths, ARootSplitsIntoExactlyOnePart) {
    const struct {
        const char* path;
        bool root;
    } cases[] = {{"C:/", true}, {"C:", true},       {"/tmp", true},         {"/", false},
                 {"", false},   {"C:/data", false}, {"/tmp/sheets/", false}};
    // The quotes keep the empty path visible in a failure message.
    for (const auto& [path, root] : cases)
        EXPECT_EQ(BrowserPaths::IsRootPath(path), root) << '"' << path << '"';
}

TEST(BrowserPaths, ANewFileNameNamesAFileOfTheShownFolder) {
    // The name is a std::string because the last case holds a NUL. Built from a plain char pointer
    // it would stop at "a", which is a valid name; the explicit length of 3 keeps all three
    // characters.
    const struct {
        std::string name;
        bool valid;
    } cases[] = {{"song.txt", true},   {"my song", true},    {".hidden", true},
                 {"", false},          {".", false},         {"..", false},
                 {"../up.txt", false}, {"sub/a.txt", false}, {std::string("a\0b", 3), false}};
    for (const auto& [name, valid] : cases) EXPECT_EQ(BrowserPaths::IsValidNewFileName(name), valid) << name;
}

TEST_F(BrowserTest, ListsTheWayUpThenFoldersThenTheAuthorisedFiles) {
    // The folders are made out of alphabetical order, so "art" before "songs" in the listing has
    // to come from sorting.
    fs::create_directory(root / "songs");
    fs::create_directory(root / "art");
    for (const char* file : {"b.ogg", "a.txt", "C.TXT", "notes.sheet.txt"}) Touch(root / file);
    // The extension is compared with its case, so "C.TXT" is left out, while "notes.sheet.txt"
    // passes on its last extension.
    Open(root, {".txt"});
    EXPECT_EQ(Entries(), (Names{"..", "art", "songs", "a.txt", "notes.sheet.txt"}));
    EXPECT_EQ(browser->ValidatedDirectory(), root.string());

    // An empty extension list lets every file through. The order is by character code, which puts
    // "C.TXT" ahead of "a.txt".
    browser->authorizedExtensions.clear();
    browser->RefreshBrowser();
    EXPECT_EQ(Entries(), (Names{"..", "art", "songs", "C.TXT", "a.txt", "b.ogg", "notes.sheet.txt"}));
}

TEST_F(BrowserTest, AFolderThenTheWayUpComeBackWhereTheyStarted) {
    fs::create_directories(root / "songs" / "deep");
    Touch(root / "songs" / "one.txt");
    Open(root);
    TapEntry("songs");
    // The validated path carries no trailing slash, whether the folder was reached by going down
    // or by coming back up.
    EXPECT_EQ(browser->ValidatedDirectory(), Path("songs"));
    EXPECT_EQ(Entries(), (Names{"..", "deep", "one.txt"}));
    TapEntry("..");
    EXPECT_EQ(browser->ValidatedDirectory(), root.string());
    EXPECT_EQ(Entries(), (Names{"..", "songs"}));
}

TEST_F(BrowserTest, AtARootThereIsNoWayUp) {
    // "/tmp" is a single part, hence a root for the browser even though the file system has a
    // parent for it.
    Open("/tmp");
    ASSERT_EQ(browser->ValidatedDirectory(), "/tmp");
    // Stops the test before front() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(Entries().empty());
    EXPECT_NE(Entries().front(), "..");
    // With no ".." entry to tap, the way up is asked for directly; it has to leave the current
    // directory as it was.
    browser->OpenPreviousDirectory();
    EXPECT_EQ(browser->currentDirectory, "/tmp");
}

TEST_F(BrowserTest, AMissingFolderListsNothingUntilItExists) {
    Open(root / "later");
    EXPECT_EQ(browser->ValidatedDirectory(), "");
    EXPECT_TRUE(Entries().empty());
    // Nothing is chosen while no folder is shown, in either mode.
    browser->ChooseFile("a.txt");
    // The same choice is tried again in save mode, where a wrongly accepted name would land in
    // saved.
    browser->currentMode = FileBrowser::Mode::SaveFile;
    Frame();
    browser->ChooseFile("a.txt");
    EXPECT_TRUE(saved.empty());

    fs::create_directory(root / "later");
    Touch(root / "later" / "a.txt");
    // One frame is enough to pick up the new folder: the browser keeps the path it was given and
    // needs no second Open.
    Frame();
    EXPECT_EQ(Entries(), (Names{"..", "a.txt"}));
}

TEST_F(BrowserTest, EntriesThatCannotBeReadAreLeftOut) {
    Touch(root / "a.txt");
    // The first link points at nothing and the second at itself, so following either one fails.
    // Such an entry has to be skipped without ending the listing, which still shows "a.txt".
    fs::create_directory_symlink(root / "gone", root / "dangling");
    fs::create_directory_symlink(root / "loop", root / "loop");
    Open(root);
    EXPECT_EQ(Entries(), (Names{"..", "a.txt"}));
}

TEST_F(BrowserTest, ALongListGrowsThePoolAndScrollsByPages) {
    // Starting at 100 gives every name three digits, so alphabetical order is also numeric order:
    // 100.txt to 139.txt, plus "..", make 41 rows.
    for (int i = 0; i < 40; ++i) Touch(root / (std::to_string(100 + i) + ".txt"));
    Open(root);
    ASSERT_EQ(Entries().size(), 41u);
    EXPECT_EQ(Entries().back(), "139.txt");

    auto* view = engine.Find(FileBrowser::PanelName)->GetComponent<BrowserListView>();
    const int page = view->VisibleRows();
    // The list has to be longer than the window, otherwise the scrolling loop below would not run
    // at all.
    ASSERT_LT(page, 41);
    // Only the window's rows take taps: the last file is out of reach until the list scrolls down to it.
    EXPECT_EQ(engine.Find("Entry 139.txt")->GetComponent<CanvasGroup>()->blocksRaycasts, false);
    // The last row is in the window once the first row plus the page reaches 41; with a page of
    // 10, for example, that is from first row 31.
    while (view->FirstRow() + page < 41) {
        const int before = view->FirstRow();
        TapOn("Scroll Down");
        // Each tap has to move the list. The assertion ends the test where a stuck list would
        // otherwise loop forever.
        ASSERT_GT(view->FirstRow(), before);
    }
    TapEntry("139.txt");
    EXPECT_EQ(opened, (Names{Path("139.txt")}));
}

TEST_F(BrowserTest, OpeningTakesAnExistingFileOnly) {
    Touch(root / "a.txt");
    Open(root);
    TapEntry("a.txt");
    fs::remove(root / "a.txt");
    TapEntry("a.txt");  // gone since the list was made
    // The list is not cleared between the two taps, so a single name shows both that the first tap
    // raised a request and that the second raised none.
    EXPECT_EQ(opened, (Names{Path("a.txt")}));
    EXPECT_TRUE(saved.empty());
}

TEST_F(BrowserTest, TheModeShowsItsTitleAndTheNewFileButton) {
    Open(root);
    // FindDescendant returns the button although it is inactive, so both pointers can be taken
    // before the mode changes.
    Object* button = engine.Find("File Browser")->FindDescendant(FileBrowser::NewFileButtonName);
    Text* title = engine.Find("File Browser")->FindDescendant(FileBrowser::TitleName)->GetComponent<Text>();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(title->text, "Ouvrir un fichier");
    browser->currentMode = FileBrowser::Mode::SaveFile;
    EXPECT_EQ(title->text, "Ouvrir un fichier");  // shown from the next frame
    Frame();
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(title->text, "Sauvegarder la partition");
}

TEST_F(BrowserTest, SavingOverAFileAsksFirst) {
    Touch(root / "a.txt");
    Open(root);
    browser->currentMode = FileBrowser::Mode::SaveFile;
    Frame();
    TapEntry("a.txt");
    EXPECT_EQ(MessageTitle(), "Ecraser le fichier");
    EXPECT_TRUE(saved.empty());
    TapOn("Button 2");  // "Annuler"
    EXPECT_EQ(MessageTitle(), "");
    EXPECT_TRUE(saved.empty());

    // A refusal leaves the entry usable: tapping it again asks the same question again, and this
    // time the acceptance raises the request.
    TapEntry("a.txt");
    TapOn("Button 1");  // "Oui"
    EXPECT_EQ(saved, (Names{Path("a.txt")}));
    EXPECT_EQ(MessageTitle(), "");
}

TEST_F(BrowserTest, ANewFileNameIsCheckedBeforeItIsSaved) {
    Touch(root / "a.txt");
    // The folder exists, so "sub/in.txt" is refused for naming a place outside the shown folder
    // and not for lack of a target.
    fs::create_directory(root / "sub");
    const struct {
        const char* typed;
        const char* box;      // the message box's title afterwards ("" for none)
        const char* savedAs;  // the request raised ("" for none)
    } cases[] = {
        {"new.txt", "", "new.txt"},
        {"a.txt", "Ecraser le fichier", ""},
        {"../out.txt", "Nom de fichier invalide", ""},
        {"sub/in.txt", "Nom de fichier invalide", ""},
        {"..", "Nom de fichier invalide", ""},
        {".", "Nom de fichier invalide", ""},
    };
    Open(root);
    browser->currentMode = FileBrowser::Mode::SaveFile;
    Frame();
    for (const auto& [typed, box, savedAs] : cases) {
        // Emptied for each case, so that the comparison with savedAs sees this case's request
        // alone.
        saved.clear();
        TapOn(FileBrowser::NewFileButtonName);
        ASSERT_TRUE(InputBox::Instance()->IsShown());
        TypeAndReturn(typed);
        EXPECT_FALSE(InputBox::Instance()->IsShown()) << typed;
        EXPECT_EQ(MessageTitle(), box) << typed;
        EXPECT_EQ(saved, *savedAs ? Names{Path(savedAs)} : Names{}) << typed;
        // "Annuler" on the overwrite question, "Ok" on the invalid name: neither saves.
        if (MessageBox::Instance()->IsShown())
            TapOn(MessageTitle() == "Ecraser le fichier" ? "Button 2" : "Button 1");
        EXPECT_FALSE(MessageBox::Instance()->IsShown()) << typed;
        // Counted again after the message box is answered: closing it must not add a request, nor
        // remove the one raised for "new.txt".
        EXPECT_EQ(saved.size(), *savedAs ? 1u : 0u) << typed;
    }
}

TEST_F(BrowserTest, ANewFileIsSavedWhateverTheModeShows) {
    Touch(root / "a.txt");
    Open(root);  // opening files: the new-file button is hidden, but the request can still be made
    // "new.txt" is free and is requested at once; "a.txt" exists, so it ends on the overwrite
    // question, which is left unanswered. That is why saved holds one name.
    for (const char* typed : {"new.txt", "a.txt"}) {
        browser->NewFile();
        TypeAndReturn(typed);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(saved, (Names{Path("new.txt")}));
    EXPECT_EQ(MessageTitle(), "Ecraser le fichier");
}

TEST_F(BrowserTest, ReturnOnAnEmptyNameKeepsTheBoxOpenForTyping) {
    Open(root);
    browser->currentMode = FileBrowser::Mode::SaveFile;
    Frame();
    TapOn(FileBrowser::NewFileButtonName);
    TypeAndReturn("");
    ASSERT_TRUE(InputBox::Instance()->IsShown());
    // The field keeps the focus after the empty answer, so the next name can be typed without
    // tapping the field again.
    EXPECT_TRUE(InputBox::Instance()->Field()->IsFocused());
    TypeAndReturn("late.txt");
    EXPECT_EQ(saved, (Names{Path("late.txt")}));
}

TEST_F(BrowserTest, CloseAsksTheHost) {
    Open(root);
    int closes = 0;
    // The browser raises a request and leaves the closing to its listener; one tap has to give one
    // call.
    browser->CloseRequest.AddListener([&] { ++closes; });
    TapOn("Button Close");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace browser_test
