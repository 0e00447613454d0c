// The fighters as drawn: every enemy kind and both heroes play each state the fights drive, the kinds can be
// told apart, the kings are larger, and a hit reaches the hero's shake through its animation.
//
// With QUOR_CONTACT_SHEETS naming a folder, the test also writes there the contact sheets of the enemies
// (every kind in each of its four states) and of the heroes (every state in every facing), to look at.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screenshot.h"

namespace actors_testing {
namespace {

// At this scale a cell of one unit is 200 pixels square, and the pixel thresholds of the tests
// count in it: a drawn height of 40 is a fifth of a cell. A change here shifts what those numbers
// demand.
constexpr int kPixelsPerUnit = 200;  // about three screen pixels an art pixel, as the fight camera shows them
// Draw turns the whole sheet into pixels, while Cell turns one cell into pixels and multiplies by
// the column. Both cut to whole numbers, so this times kPixelsPerUnit must stay whole or the cells
// drift off the picture.
constexpr float kCell = 1;           // units per cell of a sheet

class ArtTest : public ActorsTest {
protected:
    // One graphics context serves the whole suite: it is made before the first test and shared
    // through the static pointer, and SetUp fails each test if there is none.
    static void SetUpTestSuite() {
        if (!device) device = engine::GraphicsDevice::CreateHeadless();
    }
    // The context goes with the suite: the scripted hosts of later tests make their own.
    static void TearDownTestSuite() { device.reset(); }
    // A fatal failure here makes the test framework skip the test body, so nothing is drawn
    // without a context. The base set-up has to run before the last line, which needs the team it
    // provides.
    void SetUp() override {
        ASSERT_NE(device, nullptr) << "no headless OpenGL ES 3 context";
        ActorsTest::SetUp();
        team->GetObject().SetActive(false);  // the heroes are drawn where a test puts them
    }

    // Draws the scene through a camera over the cells (columns x rows, row 0 at the top).
    engine::Image Draw(int columns, int rows) {
        // With 7 columns and 5 rows the picture is 1400 by 1000 pixels.
        const int width = static_cast<int>(columns * kCell * kPixelsPerUnit);
        const int height = static_cast<int>(rows * kCell * kPixelsPerUnit);
        engine->screen.width = width;
        engine->screen.height = height;
        engine->screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        engine::Object& object = engine->CreateObject("Camera");
        // Rows grow downwards, so the centre of the sheet has a negative height: 7 by 5 cells put
        // the camera at (3.5, -2.5), ten units in front of the fighters, which stand at depth 0.
        object.GetTransform().SetPosition({columns * kCell / 2, -rows * kCell / 2, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographic = true;
        // The orthographic size is half the visible height: 5 rows give 2.5, so 5 units fill 1000
        // pixels and each cell lands on exactly 200.
        camera.orthographicSize = rows * kCell / 2;
        camera.backgroundColor = {0.16f, 0.17f, 0.22f, 1};
        Frame();
        pipeline.Render(width, height);
        engine::Image image = engine::Screenshot::Capture();
        // A test may draw several sheets in a row, one per pose, so each call takes its own camera
        // away again. The picture is captured before that.
        engine->Destroy(object);
        return image;
    }
    // The feet of a fighter standing in a cell.
    static engine::Vec3 CellFeet(int column, int row) {
        // The feet stand 85% of the way down the cell, which leaves most of it for the body and a
        // margin below. Column 2, row 1 gives (2.5, -1.85, 0).
        return {(column + 0.5f) * kCell, -(row + 0.85f) * kCell, 0};
    }
    // Cuts one cell out of a sheet made by Draw, with row 0 at the top of the image: column 2, row
    // 1 starts at pixel (400, 200). The cell has to lie inside the sheet that was drawn.
    static engine::Image Cell(const engine::Image& sheet, int column, int row) {
        const int size = static_cast<int>(kCell * kPixelsPerUnit);
        engine::Image cell(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                cell.SetPixel(x, y, sheet.GetPixel(column * size + x, row * size + y));
        return cell;
    }
    // Rows between the topmost and the bottommost pixel that is not the background.
    static int DrawnHeight(const engine::Image& cell) {
        // The top left pixel stands for the background, so a fighter must not reach that corner of
        // its cell. The comparison is exact: a pixel of any other colour counts as drawn.
        const engine::Color background = cell.GetPixel(0, 0);
        // These start crossed over, so a cell with nothing drawn leaves bottom above top and
        // yields 0, while a single drawn row yields 1.
        int top = cell.height, bottom = -1;
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x)
                if (cell.GetPixel(x, y) != background) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom < top ? 0 : bottom - top + 1;
    }
    // The share of the pixels drawn in either picture that differ between them.
    static float Difference(const engine::Image& a, const engine::Image& b) {
        // The background of the first picture serves for both, which holds as long as the two
        // cells come from the same sheet.
        const engine::Color background = a.GetPixel(0, 0);
        int drawn = 0, differing = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const engine::Color pa = a.GetPixel(x, y), pb = b.GetPixel(x, y);
                // Pixels empty in both pictures are left out, or the wide background would make
                // any two fighters look nearly equal. With 1000 pixels drawn in either picture and
                // 150 of them unequal, the result is 0.15.
                if (pa == background && pb == background) continue;
                ++drawn;
                differing += pa != pb;
            }
        // Two empty cells give 0 instead of a division by zero, and so fail the callers' checks
        // for a minimum difference.
        return drawn ? static_cast<float>(differing) / static_cast<float>(drawn) : 0;
    }
    static void Keep(const engine::Image& sheet, const char* name) {
        // Without the variable nothing is written and the test goes on as usual. With it, a sheet
        // that can't be saved fails the test but doesn't stop it.
        if (const char* folder = std::getenv("QUOR_CONTACT_SHEETS")) {
            EXPECT_TRUE(sheet.Save(std::filesystem::path(folder) / name));
        }
    }
    // Freezes an animator on one moment of a state: it jumps to the normalized time, then speed 0
    // keeps the frame that Draw runs from moving the pose on.
    static void Hold(engine::Animator& animator, const char* state, float normalizedTime) {
        animator.Play(state, normalizedTime);
        animator.speed = 0;
    }

    static inline std::unique_ptr<engine::GraphicsDevice> device;
    // Built anew with each test's fixture, which happens after SetUpTestSuite has made the shared
    // context.
    engine::RenderPipeline pipeline;
};

TEST_F(ArtTest, EveryEnemyKindPlaysTheStatesOfAFight) {
    SetFight({5, 5});
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const auto type = static_cast<EnemyType>(i);
        SCOPED_TRACE(ToString(type));
        // Five health points let the enemy survive the single blow below, so it plays the hit and
        // not its death.
        Enemy& enemy = factory->GenerateEnemy(type, 5);
        Frame();
        const engine::Animator& animator = AnimatorOf(enemy);
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
        enemy.Attack();
        // The actions only set a trigger on the animator; it takes a frame before the state
        // changes and can be checked.
        Frame();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Attack"));
        Run(1);
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle")) << "back to idle once the attack is played";
        enemy.TakeHit();
        Frame();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Hit"));
        Run(1);
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
        enemy.Die();
        Frame();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Dying"));
        // A dead enemy is removed 0.8 seconds after its death, so this second also takes it out of
        // the scene before the next kind comes.
        Run(1);
    }
    EXPECT_EQ(NewErrors(), 0) << LastLogEntry();
}

TEST_F(ArtTest, TheKindsCanBeToldApartAndTheKingsAreLarger) {
    // The 35 cells must hold every kind, since kind i goes to column i % 7 and row i / 7. Kind 9
    // stands in column 2, row 1; a kind past the last row would be outside the picture.
    constexpr int kColumns = 7, kRows = 5;
    struct Pose {
        const char* state;
        float at;  // normalized time of the frame shown
        const char* sheet;
    };
    const Pose poses[] = {{"Idle", 0, "enemies_idle.png"},
                          {"Attack", 0.45f, "enemies_attack.png"},
                          {"Hit", 0.3f, "enemies_hit.png"},
                          {"Dying", 0.45f, "enemies_dying.png"}};
    std::vector<Enemy*> enemies;
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        Enemy& enemy = factory->GenerateEnemy(static_cast<EnemyType>(i), 5);
        const engine::Vec3 feet = CellFeet(i % kColumns, i / kColumns);
        enemy.GetTransform().SetPosition(feet);  // the formation keeps the height it finds
        // Grid place (0, 0) adds no offset, so the enemy stays on the feet position of its cell.
        enemy.SetRelativeEnemyPosition(feet, 0, 0);
        enemies.push_back(&enemy);
    }
    for (const Pose& pose : poses) {
        for (Enemy* enemy : enemies) Hold(AnimatorOf(*enemy), pose.state, pose.at);
        const engine::Image sheet = Draw(kColumns, kRows);
        Keep(sheet, pose.sheet);
        // The std::string makes this compare the text and not two pointers. Only the idle sheet is
        // measured; the other poses are drawn and, if asked for, saved.
        if (pose.state != std::string("Idle")) continue;

        std::vector<int> hens;
        // Starts at the height of the whole sheet, which no cell can exceed, so the first king
        // replaces it.
        int smallestKing = sheet.height;
        for (int i = 0; i < kEnemyTypeCount; ++i) {
            const int height = DrawnHeight(Cell(sheet, i % kColumns, i / kColumns));
            EXPECT_GT(height, 40) << ToString(static_cast<EnemyType>(i)) << " is drawn";
            if (ToString(static_cast<EnemyType>(i)).starts_with("King"))
                smallestKing = std::min(smallestKing, height);
            else
                hens.push_back(height);
        }
        // Puts the median in the middle without sorting the rest, so one unusually tall or short
        // hen doesn't move the yardstick. Heights of 100, 110, 120 and 130 give 120, and the
        // smallest king must then exceed 168. The list is reordered, so its indices no longer tell
        // the kind.
        std::nth_element(hens.begin(), hens.begin() + hens.size() / 2, hens.end());
        EXPECT_GT(smallestKing, hens[hens.size() / 2] * 1.4f) << "kings are drawn larger than the hens";

        // Starting at i + 1 compares each pair once and never a kind with itself.
        for (int i = 0; i < kEnemyTypeCount; ++i)
            for (int j = i + 1; j < kEnemyTypeCount; ++j) {
                const float difference = Difference(Cell(sheet, i % kColumns, i / kColumns),
                                                    Cell(sheet, j % kColumns, j / kColumns));
                EXPECT_GT(difference, 0.1f) << ToString(static_cast<EnemyType>(i)) << " and "
                                            << ToString(static_cast<EnemyType>(j)) << " look alike";
            }
    }
}

TEST_F(ArtTest, TheHeroesPlayEveryStateTheTeamDrives) {
    // SetUp switched the team off for the picture tests; here the real heroes have to run, and a
    // frame passes before the first order.
    team->GetObject().SetActive(true);
    Frame();
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas can't capture and get the team as an argument.
        void (*act)(Team&);
        const char* state;  // right after, then once the move has played
        const char* after;
    } steps[] = {
        {"stand", [](Team& t) { t.Stand(); }, "Stand1", "Stand1"},
        {"run", [](Team& t) { t.Run(); }, "Run1", "Run1"},
        {"stand again", [](Team& t) { t.Stand(); }, "Stand1", "Stand1"},
        {"fight opening", [](Team& t) { t.StartFight(); }, "Start1", "Fight1"},
        {"victory", [](Team& t) { t.WinFight(); }, "Win1", "Cheer1"},
        {"fight stance", [](Team& t) { t.StandFight(); }, "Fight1", "Fight1"},
        {"super attack",
         [](Team& t) {
             t.Zadd()->SuperAttack();
             t.Pelk()->SuperAttack();
         },
         "Super1", "Fight1"},
        {"run after the fight", [](Team& t) { t.Run(); }, "Run1", "Run1"},
    };
    // The order of the steps matters, as each starts from the state the one before left: the
    // victory begins in the fight stance that the opening ends in, and the stance then ends the
    // cheering.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*team);
        Frame();
        EXPECT_TRUE(AnimatorOf(Zadd()).CurrentStateInfo().IsName(step.state))
            << AnimatorOf(Zadd()).CurrentStateInfo().name;
        EXPECT_TRUE(AnimatorOf(Pelk()).CurrentStateInfo().IsName(step.state));
        // Long enough for a single move such as the opening to finish and hand over to its
        // following state; lasting states like Run1 must simply still be there.
        Run(1.2f);
        EXPECT_TRUE(AnimatorOf(Zadd()).CurrentStateInfo().IsName(step.after))
            << AnimatorOf(Zadd()).CurrentStateInfo().name;
        EXPECT_TRUE(AnimatorOf(Pelk()).CurrentStateInfo().IsName(step.after));
    }

    Enemy& enemy = *SetFight({9, 9})[0];
    team->StartFight();
    Run(1);
    // The names follow the order in which the team gives out turns. Attacks and hits alternate
    // separately, both starting with Zadd, so in each round the same hero strikes and is then hit.
    for (const char* hero : {"Zadd", "Pelk"}) {
        team->Attack(enemy);
        Frame();
        const TeamMember& attacker = hero == std::string("Zadd") ? Zadd() : Pelk();
        EXPECT_TRUE(AnimatorOf(attacker).CurrentStateInfo().IsName("Attack1")) << hero;
        Run(1);
        EXPECT_TRUE(AnimatorOf(attacker).CurrentStateInfo().IsName("Fight1")) << hero;
        team->TakeHit();
        Frame();
        EXPECT_TRUE(AnimatorOf(attacker).CurrentStateInfo().IsName("Hit1")) << hero;
        Run(1);
        EXPECT_TRUE(AnimatorOf(attacker).CurrentStateInfo().IsName("Fight1")) << hero;
    }
    EXPECT_EQ(NewErrors(), 0) << LastLogEntry();
}

TEST_F(ArtTest, TheTwoHeroesLookDifferentInEveryStateAndFacing) {
    const char* states[] = {"Stand", "Run", "Fight", "Start", "Attack", "Super", "Hit", "Win", "Cheer"};
    // Runs parallel to the state names: entry i is the Status under which state i holds, so both
    // lists must keep the same order and length. The six single moves all share kStatusMove.
    const int statuses[] = {TeamMember::kStatusStand, TeamMember::kStatusRun,  TeamMember::kStatusFight,
                            TeamMember::kStatusMove,  TeamMember::kStatusMove, TeamMember::kStatusMove,
                            TeamMember::kStatusMove,  TeamMember::kStatusMove, TeamMember::kStatusMove};
    // Five facings are enough for eight directions, since the left ones are the right ones
    // mirrored.
    constexpr int kFacings = 5;
    constexpr int kStates = std::size(states);
    // Zadd's rows, then Pelk's: one row per facing, one column per state.
    std::vector<engine::Object*> heroes;
    for (int hero = 0; hero < 2; ++hero)
        for (int facing = 0; facing < kFacings; ++facing)
            for (int state = 0; state < kStates; ++state) {
                engine::Object& copy =
                    engine->Instantiate(hero == 0 ? Zadd().GetObject() : Pelk().GetObject());
                copy.SetActive(true);
                // Zadd fills rows 0 to 4 and Pelk 5 to 9, so Pelk in facing 2 stands in row 7.
                copy.GetTransform().SetPosition(CellFeet(state, hero * kFacings + facing));
                copy.GetComponent<TeamMember>()->FreeZMode = true;
                // The parameters the state stands for, else the animator leaves it at once.
                auto& animator = *copy.GetComponent<engine::Animator>();
                animator.SetInteger("Direction", facing);
                animator.SetInteger("Status", statuses[state]);
                // State names end in the facing, as in "Attack3". The temporary string lives until
                // the call returns.
                Hold(animator, (std::string(states[state]) + std::to_string(facing)).c_str(), 0.4f);
                heroes.push_back(&copy);
            }
    const engine::Image sheet = Draw(kStates, 2 * kFacings);
    Keep(sheet, "heroes.png");
    for (int facing = 0; facing < kFacings; ++facing)
        for (int state = 0; state < kStates; ++state) {
            // Compares the same state and facing of both heroes, whose cells lie five rows apart.
            const float difference =
                Difference(Cell(sheet, state, facing), Cell(sheet, state, kFacings + facing));
            EXPECT_GT(difference, 0.3f) << states[state] << facing;
            EXPECT_GT(DrawnHeight(Cell(sheet, state, facing)), 40) << states[state] << facing;
        }
    EXPECT_EQ(NewErrors(), 0) << LastLogEntry();
}

}  // namespace
}  // namespace actors_testing
