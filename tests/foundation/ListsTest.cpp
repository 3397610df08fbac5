/*
 * Drives tab bars, form navigation, pagers, swiped pages, pooled lists and layout helpers with
 * simulated input, then checks what they show and report. Scenes are written as markup and handed
 * to ShowProbed; listeners in them call Note on the probe, so a note stands for an event that
 * fired. Reading Notes() also empties it, so an expectation covers just the steps since the
 * previous read. Waits and steps stand between an action and its check where layout, spawning or a
 * glide needs time to run.
 */
#include <ctime>

#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/ProbeTest.h"
#include "foundation/lists/LayoutHelpers.h"
#include "foundation/paging/CellSpawner.h"
#include "foundation/paging/PageViewer.h"
#include "foundation/paging/Paging.h"
#include "foundation/states/States.h"
#include "foundation/tabs/Input_TabSelection.h"

namespace {

using Tabs = ProbeTest;

TEST_F(Tabs, ClicksKeepOneSelectionUnlessNoneIsAllowed) {
    ShowProbed(R"(ThemePalette {}
        TabBar { id: bar; x: 100; y: 100; initial: first
            Tab { id: first; name: 'a'; title: 'Avatars' } Tab { name: 'b'; title: 'Emotes' }
            Listener { source: bar.selection; event: 'onSelected'; target: probe; method: 'Note'; argument: 'on' }
            Listener { source: bar.selection; event: 'onDeselected'; target: probe; method: 'Note'; argument: 'off' } })");
    const auto bar = The<Input_TabSelection>();
    bar->SetOnClickAction([](int index) { The<Probe>()->Note(QString::number(index)); });
    EXPECT_EQ(bar->GetSelectionArray(), (List<int>{1, 0}));
    Click("Emotes");
    Click("Emotes");
    // The first click selects ("on") and then runs the click action ("1"); the second finds the
    // tab already selected, so only the action runs.
    EXPECT_EQ(Notes(), "on 1 1");
    EXPECT_EQ(bar->GetSelectionString(), "b");
    EXPECT_TRUE(Named("b")->Child("Underline")->IsActive() && !Named("a")->Child("Underline")->IsActive());
    bar->allowZeroSelections = true;
    Click("Emotes");
    EXPECT_EQ(Notes(), "off 1");
    // The index reads 0 with no "on" noted, so 0 alone does not tell the first tab from no
    // selection.
    EXPECT_EQ(bar->GetSelectionIndex(), 0);
}

// The selection of tab 2 is made while the bar is inactive and still has no tabs. It must survive
// both Initialize calls, which report index 1 meanwhile, and take effect once the bar is shown.
TEST_F(Tabs, SpawnedTabsAreWiredOnceAndASelectionWaitsForTheBar) {
    ShowProbed("ThemePalette {} TabBar { name: 'bar'; x: 100; y: 100; active: false }");
    const auto bar = The<Input_TabSelection>();
    bar->SetOnClickAction([](int index) { The<Probe>()->Note(QString::number(index)); });
    bar->Select(2, true);
    Wait(0.1f);
    bar->Initialize({"Old"}, 0);
    bar->Initialize({"Stage 1 - The Fens_40/50", "Stage 2", "Three_a_b"}, 1);
    EXPECT_EQ(bar->GetSelectionIndex(), 1);
    Named("bar")->SetActive(true);
    Step();
    Click("Stage 1 - The Fens");
    Shot("tabs");
    // The 2 is the selection that waited and the 0 is the click. A tab wired twice by the two
    // Initialize calls would note 0 twice.
    EXPECT_EQ(Notes(), "2 0");
    // The text after an underscore is shown apart from the title, so "Stage 1 - The Fens_40/50"
    // gives two texts and no underscore reaches the screen.
    EXPECT_TRUE(driver.Shows("40/50") && driver.Shows("Three"));
    EXPECT_FALSE(driver.Shows("Old") || driver.Shows("_"));
}

TEST_F(Tabs, ReturnAndTabWalkThroughAFormButNotFromAWindowOverIt) {
    ShowProbed(R"(ColumnGroup {
        InputField { id: a } InputField { id: b; name: 'b' } InputField { id: c; name: 'c' }
        Button { id: go; text: 'Go'; @onClick } Button { name: 'other'; text: 'OK'; onActivated: active = false }
        InputFieldNavigation { fields: [a, b, c]; confirmButton: go } })");
    driver.Key("Tab");
    driver.Type("two");
    // Three presses give two clicks: the first moves from b to c, and the other two press the
    // confirm button.
    for (int i = 0; i < 3; ++i) driver.Key("Return");
    EXPECT_EQ(Notes(), "onClick onClick");
    Click("b");
    driver.Key("Tab");
    driver.Type("three");
    EXPECT_EQ(Named("b").As<InputField>()->Text() + Named("c").As<InputField>()->Text(), "twothree");

    // With another button selected, Return belongs to that button, which hides itself, and the
    // form's confirm button must stay unpressed.
    Named("other").As<Control>()->Select();
    Step();
    driver.Key("Return");
    EXPECT_EQ(Notes(), "");
}

class Pages : public ProbeTest {
protected:
    // The names go into the markup as they are, so the caller quotes and separates them; an empty
    // string gives an empty list.
    void ShowPager(const QString& names, int startPage) {
        ShowProbed(QString(R"(Component.onCompleted: probe.names = [%1]
            Pager { id: pager; name: 'pager'; x: 200; y: 200; width: 1200; height: 500; pageWidth: 600; startPage: %2
                CellSpawner { intScript: probe; cell: Component { Panel { width: pager.pageWidth; height: pager.pageHeight
                    Heading { anchors.centerIn: parent; TextCell { stringSourceObject: 'Root'; allCaps: true } } } } }
                Listener { source: pager.paging; target: probe; method: 'Note' } })")
                       .arg(names)
                       .arg(startPage));
        Wait(0.1f);
    }
    /// The text in the middle of the pager once it has settled.
    QString Centred() {
        Wait(2);
        for (const ScreenItem& item : driver.Items()) {
            // The pager spans x 200 to 1400, so its middle is 800; the heading sits at y 424,
            // above the pager's own middle of 450. Items without text are passed over because a
            // panel can share the same centre.
            if (QLineF(item.rect.center(), {800, 424}).length() < 2 && !item.text.isEmpty()) return item.text;
        }
        return "nothing";
    }
};

TEST_F(Pages, ArrowsAndTheWheelTurnOnePageAndHideAtTheEnds) {
    ShowPager("'ash', 'birch', 'cedar'", 1);
    EXPECT_EQ(Centred(), "BIRCH");
    EXPECT_TRUE(driver.Shows("2 / 3"));
    Shot("pager");
    Click("Button_Next");
    EXPECT_EQ(Centred(), "CEDAR");
    EXPECT_FALSE(driver.CanClick("Button_Next"));
    Click("Button_Previous");
    driver.TurnWheel({800, 400}, 1);
    The<Paging>()->ChangePage(-1);
    EXPECT_EQ(Centred(), "ASH");
    EXPECT_FALSE(driver.CanClick("Button_Previous"));
    // Next notes 2 and Previous notes 1. The wheel and ChangePage(-1) together add a single 0, as
    // nothing goes below the first page, and the start page adds no note.
    EXPECT_EQ(Notes(), "2 1 0");
}

TEST_F(Pages, ADragSettlesOnTheNearestPageEvenIfItStopsDead) {
    ShowPager("'ash', 'birch', 'cedar', 'elm'", 0);
    // Pages are 600 wide, so 200 is short of the halfway mark of 300 and falls back, while 480 is
    // past it and turns the page. Both are multiples of 40, so the last move ends where the button
    // is released.
    for (const auto& [distance, page] : {std::pair{200, "ASH"}, {480, "BIRCH"}}) {
        driver.MoveTo({1000, 400});
        driver.Press({1000, 400});
        for (int moved = 40; moved <= distance; moved += 40) driver.MoveTo({1000. - moved, 400});
        // Holding still removes the speed of the drag, leaving the distance alone to decide.
        Wait(0.5f);
        driver.Release({1000. - distance, 400});
        EXPECT_EQ(Centred(), page);
    }
    driver.Drag(QPointF{1100, 400}, {700, 400});
    // This drag is released without a pause, so its speed may carry it one page further; both
    // results are accepted.
    EXPECT_THAT(Centred(), testing::AnyOf("CEDAR", "ELM"));
}

TEST_F(Pages, AnEmptyPagerWaitsAndIsRebuiltWhenNextShown) {
    ShowPager("", 2);
    The<Probe>()->names = QStringList{"only"};
    // Clearing the flag lets the spawner fill the pager again when it is next shown. The start
    // page of 2 lies beyond the single new page and must end up as "1 / 1".
    The<CellSpawner>()->bSpawned = false;
    Named("pager")->SetActive(false);
    Named("pager")->SetActive(true);
    EXPECT_EQ(Centred(), "ONLY");
    EXPECT_TRUE(driver.Shows("1 / 1"));
    EXPECT_FALSE(driver.CanClick("Button_Previous") || driver.CanClick("Button_Next"));
}

TEST_F(Pages, SwipesAndClicksTurnStatesRoundAndRound) {
    ShowProbed(R"(SwipePages { x: 100; y: 100; width: 600; height: 300
            Label { id: a; text: 'first'; active: false } Label { id: b; text: 'second'; active: false }
            Label { id: c; text: 'third'; active: false } }
        State { sName: 'a'; goState: [a] } State { sName: 'b'; goState: [b] } State { sName: 'c'; goState: [c] })");
    const auto found = root->findChildren<State*>();
    const List<Ref<State>> pages(found.begin(), found.end());
    The<PageViewer>()->Init(pages);
    // Each row continues from the page the last one left. More than 50 to the right goes back,
    // wrapping from first to third, and more than 50 to the left goes on. From 10 to 50 nothing
    // happens, and below 10 the press counts as a click, which goes on one page.
    const std::pair<int, QString> swipes[] = {
        {51, "third"}, {-51, "first"}, {-50, "first"}, {10, "first"}, {9, "second"}};
    for (const auto& [distance, page] : swipes) {
        driver.Drag(QPointF{400, 250}, {400. + distance, 250});
        EXPECT_TRUE(driver.Shows(page)) << distance;
    }
    Shot("dots");
    const auto& dots = The<PageCounter>()->dotList;
    EXPECT_TRUE(dots[1]->Child(1)->IsLive() && !dots[0]->Child(1)->IsLive());

    The<PageViewer>()->Init({pages[2]});
    EXPECT_TRUE(driver.Shows("third") && !driver.Shows("second"));
    // A single page needs no dots, so even the first is put away.
    EXPECT_FALSE(dots[0]->IsLive());
}

using Lists = ProbeTest;

TEST_F(Lists, ALongListHoldsOnlyTheContentInView) {
    ShowProbed(R"(PooledList { name: 'list'; x: 100; y: 100; width: 700; height: 420; emptyText: 'Nobody yet.'
        cell: Button { anchors.fill: parent; EchoCell {} } })");
    EXPECT_TRUE(driver.Shows("Nobody yet."));
    QStringList ids;
    for (int i = 0; i < 10000; ++i) ids.append(QString("Row %1.").arg(i));
    // Processor time, which other work on the machine does not stretch.
    const auto cpuMilliseconds = [] {
        timespec now{};
        // This clock counts the calling thread alone, so work handed to another thread would not
        // show in the figures.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    };
    double start = cpuMilliseconds();
    The<PooledCells>()->Show(ids);
    Step();
    EXPECT_LT(cpuMilliseconds() - start, 500) << "showing ten thousand rows";
    EXPECT_EQ(The<Pool>()->allObjects.size(), 5);

    driver.TurnWheel({400, 300}, -9);
    Step();
    Shot("list");
    EXPECT_TRUE(driver.CanClick("Row 12."));
    EXPECT_FALSE(driver.Shows("Row 0."));
    double slowestStep = 0;
    for (int turn = 0; turn < 30; ++turn) {
        start = cpuMilliseconds();
        driver.TurnWheel({400, 300}, -3);
        Step();
        // The worst step is kept instead of the sum, so one stall among thirty fails the test.
        slowestStep = std::max(slowestStep, cpuMilliseconds() - start);
    }
    EXPECT_LT(slowestStep, 100) << "a scroll step stalls";
    Named("list").As<ScrollView>()->SetFraction(1);
    Step();
    EXPECT_TRUE(driver.CanClick("Row 9999."));
    // The list shrinks from 10000 rows to one while scrolled to its end, so the view has to come
    // back to where the row is.
    The<PooledCells>()->Show({"Alone"});
    Wait(0.5f);
    EXPECT_TRUE(driver.CanClick("Alone"));
    EXPECT_LE(The<Pool>()->allObjects.size(), 12);
}

TEST_F(Lists, LayoutHelpersShapeTheirRowsAndGrids) {
    ShowProbed(R"(Item { id: window; width: 501 }
        Row { id: row; SceneObject { id: a; name: 'a'; width: 100; height: 9 } SceneObject { id: b; name: 'b' } }
        ViewAdjacentContent { windowRect: window; cellObject: a; layoutGroup: row } OrderChoices { choices: [a, b] }
        SceneObject { CellGrid { id: grid; name: 'grid'
            ScaleGridSpacing { rect: grid; grid: grid; lowestSpacing: 100; highestSpacing: 20 } } })");
    // "1" turns on the first choice and leaves the second off; "many" is not a number and must end
    // with the same result.
    for (const char* amount : {"1", "many"}) The<OrderChoices>()->SetChoices(amount);
    for (int i = 0; i < 20; ++i) SceneObject::Make("cell", Named("grid"));
    Step();
    // The window is 501 wide and the cell 100, and half the remainder, 200.5, comes out as the
    // whole number 200.
    EXPECT_EQ(Named("a")->x(), 200);
    EXPECT_TRUE(Named("a")->IsActive() && !Named("b")->IsActive());
    EXPECT_EQ(Named("cell")->height(), 60);
    EXPECT_EQ(Named("grid")->AnchoredPosition().y(), -85);
}

}  // namespace
