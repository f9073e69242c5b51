// The message boxes: their icons and buttons, the question results, and the owner window.
#include "WindowLayerSupport.h"

#include "compat/win32/MessageBox.h"
#include "gui/platform/kelMessageBox.h"

using namespace winlayer;
namespace hl = compat::headless;

using MessageBoxes = WindowLayer;

// The table fixes both codes. Set 5 shows Yes and No, 6 adds Cancel, 7 shows OK and Cancel, and
// the unknown 42 falls back to Yes and No. The results are 1 for Yes, 2 for No, 3 for OK and 4 for
// Cancel.
TEST_F(MessageBoxes, QuestionResultsFollowTheButtonSet) {
    struct Case {
        int32_t buttonSet;
        int answer;
        std::vector<int> buttons;
        int32_t result;
    };
    const Case cases[] = {
        {5, IDYES, {IDYES, IDNO}, 1},
        {5, IDNO, {IDYES, IDNO}, 2},
        {6, IDCANCEL, {IDYES, IDNO, IDCANCEL}, 4},
        {6, IDNO, {IDYES, IDNO, IDCANCEL}, 2},
        {7, IDOK, {IDOK, IDCANCEL}, 3},
        {7, IDCANCEL, {IDOK, IDCANCEL}, 4},
        {42, IDYES, {IDYES, IDNO}, 1},
    };
    for (const auto& c : cases) {
        // One number names the case: set 5 answered with IDYES, which is 6, is traced as 506.
        SCOPED_TRACE(c.buttonSet * 100 + c.answer);
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(c.answer);
        EXPECT_EQ(showQuestionMessage(nullptr, u"Delete the row?", u"Confirm Deletion", c.buttonSet), c.result);
        ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
        const auto& box = hl::MessageBoxRecords().front();
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONQUESTION));
        EXPECT_EQ(box.title, u"Confirm Deletion");
        EXPECT_EQ(box.text, u"Delete the row?");
    }
}

TEST_F(MessageBoxes, BoxClosedWithoutAChoiceCountsAsOther) {
    // The script destroys the box and names no button, so the result 4 here stands for a closed
    // box as well as for Cancel.
    hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
        DestroyWindow(box.box);
        return hl::kAnswerByInput;
    });
    EXPECT_EQ(showQuestionMessage(nullptr, u"Save?", u"Question", 6), 4);
}

TEST_F(MessageBoxes, ReportsCarryTheirIconAndTheRootWindowOwnsTheBox) {
    kelComponent field; // outlives the frame whose pane points at it
    RecordingFrame frame;
    frame.getContentContainer()->add(&field);
    // The parent link lets the search for an owner climb from the field to the frame.
    field.setParent(frame.getContentContainer());

    struct Case {
        void (*show)(kelComponent*, const kelString&, const kelString&);
        UINT icon;
    };
    const Case cases[] = {{&showInformationMessage, MB_ICONINFORMATION},
                          {&showWarningMessage, MB_ICONWARNING},
                          {&showErrorMessage, MB_ICONERROR}};
    for (const auto& c : cases) {
        hl::ClearMessageBoxRecords();
        // Each function is called with a component and then without one, so record 0 must be owned
        // by the frame and record 1 by nobody.
        c.show(&field, u"Nothing was selected.", u"Nothing selected");
        c.show(nullptr, u"Nothing was selected.", u"Nothing selected");
        ASSERT_EQ(hl::MessageBoxRecords().size(), 2u);
        EXPECT_EQ(hl::MessageBoxRecords()[0].icon, c.icon);
        EXPECT_EQ(hl::MessageBoxRecords()[0].buttons, std::vector<int>{IDOK});
        EXPECT_EQ(hl::MessageBoxRecords()[0].owner, frame.getHandle());
        EXPECT_EQ(hl::MessageBoxRecords()[1].owner, nullptr);
    }
    hl::ClearMessageBoxRecords();
    // The application's own error box has no owner even though a frame is open.
    getApplication().showError(u"Disk full", u"Database Error");
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(hl::MessageBoxRecords()[0].owner, nullptr);
    EXPECT_EQ(hl::MessageBoxRecords()[0].icon, static_cast<UINT>(MB_ICONERROR));
}
