// The overwrite prompt on the simulated machine: the rows it fills from the question records (the
// caption and the default of the question field, at position 10 for the product installation and 5
// for the AutoCAD menu installation), the three selection labels, the answers written back, the
// ways it can be closed, and its modal run.
#include "wizard/overwrite_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "platform/sim/ui_sim.h"
#include "shell/installer_state.h"
#include "tests/unit/window_fixture.h"
#include "wizard/install_data.h"

namespace {

// A product question record: directory entry (6 fields), comma, file entry with the question at 10.
std::string ProductRecord(const std::string& file, const std::string& question) {
  // Counting fields from 1, the question lands in field 10 and two empty fields follow it. For
  // example, ProductRecord("a.dat", "Q?|1") gives
  // "Programma,,%1\,Programma,,,a.dat,a.dat,2,Q?|1,,", and an answer such as "§1" is later
  // appended after the trailing commas.
  return "Programma,,%1\\,Programma,,," + file + "," + file + ",2," + question + ",,";
}
// An AutoCAD menu record: target folder, comma, file entry with the question at 5.
std::string AcadRecord(const std::string& file, const std::string& question) {
  // Counting from 1, the question is field 5. For example, AcadRecord("a.mnu", "Q?|1") gives
  // "C:\Acad\Support,a.mnu,a.mnu,2,Q?|1,,".
  return "C:\\Acad\\Support," + file + "," + file + ",2," + question + ",,";
}

class OverwritePrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    // Begins the simulated window environment; EndWindowTest in TearDown closes the same bracket.
    testing_sim::BeginWindowTest();
    state = InstallerState();
    state.MediumRoot = "D:\\";
    // The prompt looks for its background at ImgCD\Sfondo\sf_sm_y.bmp under MediumRoot; the last
    // test removes this file to show that the prompt then never opens.
    ui::sim::PutBitmapFile("D:\\ImgCD\\Sfondo\\sf_sm_y.bmp", ui::Bitmap(500, 400, ui::Rgb{250, 244, 230}));
  }
  void TearDown() override {
    // Clearing the global prompt first keeps a prompt that a failing test left behind from
    // reaching the next test's window environment.
    FinSovrascrivi.Clear();
    testing_sim::EndWindowTest();
  }

  // Runs the prompt on `records`; once it has faded in, `act` plays the user (nothing: the prompt
  // is left open, and the test's own steps close it). What the rows showed is kept.
  void Ask(std::vector<std::string>& records, int field, const std::function<void(TFinSovrascrivi&)>& act) {
    // The wait and the step below are queued before AskOverwriteQuestions, which blocks in the
    // prompt's modal run; they fire from inside that run once the prompt is visible and has
    // finished fading in.
    ui::sim::WaitUntil([] { return FinSovrascrivi && FinSovrascrivi->Visible() && !FinSovrascrivi->FadingIn(); },
                       "the prompt faded in");
    ui::sim::Then([this, act] {
      TFinSovrascrivi& p = *FinSovrascrivi;
      // Cleared on each call, so a test that calls Ask more than once (such as the loop over both
      // fields) sees only the latest prompt's rows.
      shown.clear();
      for (const ui::ListView::Item& item : p.Lv_Domande.Items()) shown.push_back({item.caption, item.checked});
      if (act) act(p);
    });
    AskOverwriteQuestions(state, records, field);
    // By the time the modal run returns, the global pointer must be empty again.
    EXPECT_FALSE(FinSovrascrivi) << "the opener frees the prompt";
  }
  // Img_Avanti is the image that acts as the forward button; clicking it is what answers and
  // closes the prompt.
  static void Forward(TFinSovrascrivi& p) { ui::sim::Click(p, "Img_Avanti"); }

  // One row as first shown: its caption and whether it was ticked. operator== lets EXPECT_EQ
  // compare whole vectors of rows.
  struct Row {
    std::string caption;
    bool ticked;
    bool operator==(const Row& o) const { return caption == o.caption && ticked == o.ticked; }
  };
  InstallerState state;
  std::vector<Row> shown;
};

// ---- Filling -------------------------------------------------------------------------------------------

TEST_F(OverwritePrompt, RowCaptionAndDefaultComeFromTheQuestionField) {
  struct Case {
    const char* question;
    const char* caption;
    bool ticked;
  };
  // Rules the table pins down: the caption is the text before the first "|". The row starts ticked
  // only when the text between the first and second "|" is exactly "1". For example, "Un terzo
  // campo|1|altro" gives the caption "Un terzo campo" and a tick, while "Default 01|01" and
  // "Default con blank| 1" stay unticked.
  const Case cases[] = {
      {"Sostituire il driver Topcon?|1", "Sostituire il driver Topcon?", true},
      {"Sostituire le impostazioni?|0", "Sostituire le impostazioni?", false},
      {"Senza barra verticale", "Senza barra verticale", false},  // no "|": the whole field, unticked
      {"Default 01|01", "Default 01", false},                    // only exactly "1" ticks
      {"Default con blank| 1", "Default con blank", false},
      {"Default seguito da blank|1 ", "Default seguito da blank", false},
      {"Un terzo campo|1|altro", "Un terzo campo", true},         // up to the second "|"
      {"Default vuoto|", "Default vuoto", false},
      {"|1", "", true},
      {"", "", false},
  };
  // The same questions go through product records read at kQuestionField and AutoCAD menu records
  // read at field 5; each pass opens its own prompt and closes it with Forward.
  for (int field : {kQuestionField, 5}) {
    std::vector<std::string> records;
    for (const Case& c : cases)
      records.push_back(field == kQuestionField ? ProductRecord("a.dat", c.question) : AcadRecord("a.mnu", c.question));
    Ask(records, field, Forward);
    // Stops here on a count mismatch, so the index loop below never reads past the shown rows.
    ASSERT_EQ(shown.size(), std::size(cases)) << "field " << field;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(shown[i].caption, cases[i].caption) << "field " << field << ", question '" << cases[i].question << "'";
      EXPECT_EQ(shown[i].ticked, cases[i].ticked) << "field " << field << ", question '" << cases[i].question << "'";
    }
  }
}

// Three records, so the rows' order and defaults can be checked against the record order.
TEST_F(OverwritePrompt, OneRowPerRecordInListOrderWithTheWindowAsDesigned) {
  std::vector<std::string> records = {ProductRecord("Uno.dat", "Primo?|1"), ProductRecord("Due.dat", "Secondo?|0"),
                                      ProductRecord("Tre.dat", "Terzo?|1")};
  Ask(records, kQuestionField, [](TFinSovrascrivi& p) {
    EXPECT_EQ(p.Caption(), "Avviso");
    EXPECT_EQ(p.Lb_Titolo.Caption(), "Avviso");
    EXPECT_EQ(p.Lb_Alert2.Caption(),
              "L'aggiornamento richiede l'intervento dell'utente per continuare: selezionare dall'elenco sottostante "
              "le operazioni da eseguire.");
    EXPECT_EQ(p.Img_Avanti.PictureIndex(), 9);
    EXPECT_TRUE(p.Lv_Domande.GetOptions().checkBoxes);
    ASSERT_EQ(p.Lv_Domande.Columns().size(), 1u);
    EXPECT_EQ(p.Lv_Domande.Columns()[0].caption, "Messaggio");
    EXPECT_EQ(p.Lv_Domande.Columns()[0].width, 461);
    EXPECT_EQ(p.Lv_Domande.Cursor(), ui::CursorShape::Hand);
    // As the answers test shows, Label3 brings back the defaults, Label1 ticks every row and
    // Label2 unticks them; these are their tags.
    EXPECT_EQ(p.Label3.Tag(), 1);
    EXPECT_EQ(p.Label1.Tag(), 2);
    EXPECT_EQ(p.Label2.Tag(), 0);
    EXPECT_TRUE(p.Modal());
    Forward(p);
  });
  // Rows follow record order, each ticked by its own default: 1, 0, 1.
  EXPECT_EQ(shown, (std::vector<Row>{{"Primo?", true}, {"Secondo?", false}, {"Terzo?", true}}));
  // The prompt faded in and out in the frame's steps.
  const std::vector<int> alphas = ui::sim::AlphaValues("FinSovrascrivi");
  // AlphaValues lists the opacities the prompt went through. Starting and ending at 0 with 255 in
  // between means it faded fully in and fully out again.
  ASSERT_FALSE(alphas.empty());
  EXPECT_EQ(alphas.front(), 0);
  EXPECT_EQ(alphas.back(), 0);
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), 255), alphas.end());
}

// ---- Selection labels and the answers ----------------------------------------------------------------

TEST_F(OverwritePrompt, LabelsAndTicksDecideTheAnswersWrittenBack) {
  struct Case {
    const char* what;
    std::function<void(TFinSovrascrivi&)> act;  // before the forward click
    std::vector<std::string> answers;           // appended to the three records
  };
  // The defaults of the three records are 1, 0 and 1, so a plain forward click appends "§1", "§0",
  // "§1". Every other case changes the ticks first.
  const Case cases[] = {
      {"forward at once records the defaults", nullptr, {"§1", "§0", "§1"}},
      {"Deseleziona tutto", [](TFinSovrascrivi& p) { ui::sim::Click(p, "Label2"); }, {"§0", "§0", "§0"}},
      {"Seleziona tutto", [](TFinSovrascrivi& p) { ui::sim::Click(p, "Label1"); }, {"§1", "§1", "§1"}},
      {"Seleziona tutto, then the defaults again",
       [](TFinSovrascrivi& p) {
         ui::sim::Click(p, "Label1");
         // Label3 restores each row's own default, not the ticks as they stood before Label1.
         ui::sim::Click(p, "Label3");
       },
       {"§1", "§0", "§1"}},
      {"Deseleziona tutto, then the defaults again",
       [](TFinSovrascrivi& p) {
         ui::sim::Click(p, "Label2");
         ui::sim::Click(p, "Label3");
       },
       {"§1", "§0", "§1"}},
      {"one row unticked, one ticked by hand",
       [](TFinSovrascrivi& p) {
         // Unticks row 0 (default 1) and ticks row 1 (default 0); row 2 keeps its 1, so the
         // answers are §0, §1, §1.
         ui::sim::TickItem(p, "Lv_Domande", 0, false);
         ui::sim::TickItem(p, "Lv_Domande", 1, true);
       },
       {"§0", "§1", "§1"}},
      {"ticks undone by the defaults",
       [](TFinSovrascrivi& p) {
         ui::sim::TickItem(p, "Lv_Domande", 2, false);
         ui::sim::Click(p, "Label3");
       },
       {"§1", "§0", "§1"}},
  };
  // The records are rebuilt for every case, because Ask writes the answers into the very vector it
  // is given.
  for (const Case& c : cases) {
    const std::vector<std::string> before = {ProductRecord("Uno.dat", "Primo?|1"), ProductRecord("Due.dat", "Secondo?|0"),
                                             ProductRecord("Tre.dat", "Terzo?|1")};
    std::vector<std::string> records = before;
    Ask(records, kQuestionField, [&c](TFinSovrascrivi& p) {
      if (c.act) c.act(p);
      Forward(p);
      Forward(p);  // a second click while it fades out answers nothing more
    });
    // Answers are appended to the existing records; no record is added or removed.
    ASSERT_EQ(records.size(), before.size()) << c.what;
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(records[i], before[i] + c.answers[i]) << c.what << ", record " << i;
    }
  }
}

// Two menu records, both defaulting to 1; unticking the second gives §1 and §0.
// QuestionRecordAnswer reads the appended answer back as "1" or "0".
TEST_F(OverwritePrompt, AnswersFollowTheRowsForAcadRecordsToo) {
  std::vector<std::string> records = {AcadRecord("Velto.mnu", "Sostituire il menu?|1"),
                                      AcadRecord("Velto.mns", "Sostituire il menu compilato?|1")};
  const std::vector<std::string> before = records;
  Ask(records, 5, [](TFinSovrascrivi& p) {
    ui::sim::TickItem(p, "Lv_Domande", 1, false);
    Forward(p);
  });
  EXPECT_EQ(records, (std::vector<std::string>{before[0] + "§1", before[1] + "§0"}));
  EXPECT_EQ(QuestionRecordAnswer(records[0]), "1");
  EXPECT_EQ(QuestionRecordAnswer(records[1]), "0");
}

// ---- Closing ---------------------------------------------------------------------------------------------

TEST_F(OverwritePrompt, ForwardDuringTheFadeInDoesNothingAndTheRowsStayOpen) {
  // Ask is not used here, because the first step must act while the prompt is still fading in; the
  // test queues its own steps instead.
  std::vector<std::string> records = {ProductRecord("Uno.dat", "Primo?|1")};
  const std::vector<std::string> before = records;
  // The wait ends as soon as the prompt is visible, not when the fade-in finishes, so the step
  // below runs mid-fade.
  ui::sim::WaitUntil([] { return FinSovrascrivi && FinSovrascrivi->Visible(); }, "the prompt shown");
  ui::sim::Then([] {
    // Without this check, a prompt that had already faded in would let the click answer it, and
    // the test would prove nothing about the fade-in.
    ASSERT_TRUE(FinSovrascrivi->FadingIn());
    Forward(*FinSovrascrivi);
    EXPECT_FALSE(FinSovrascrivi->Answered());
  });
  ui::sim::WaitUntil([] { return !FinSovrascrivi->FadingIn(); }, "the fade-in");
  ui::sim::Then([&records, &before] {
    EXPECT_EQ(records, before) << "nothing is answered during the fade-in";
    Forward(*FinSovrascrivi);
  });
  // Called after the steps are queued; the call blocks until the second forward click closes the
  // prompt.
  AskOverwriteQuestions(state, records, kQuestionField);
  // Two clicks, yet exactly one answer: the click made during the fade-in left no trace.
  EXPECT_EQ(records, (std::vector<std::string>{before[0] + "§1"}));
}

// A close by the system appends nothing, so QuestionRecordAnswer finds an empty answer in each
// record.
TEST_F(OverwritePrompt, ClosedBySystemLeavesEveryRecordUnanswered) {
  std::vector<std::string> records = {ProductRecord("Uno.dat", "Primo?|1"), ProductRecord("Due.dat", "Secondo?|1")};
  const std::vector<std::string> before = records;
  Ask(records, kQuestionField, [](TFinSovrascrivi& p) {
    ui::sim::CloseBySystem(p);
    Forward(p);  // too late: the prompt is on its way out
  });
  EXPECT_EQ(records, before);
  for (const std::string& r : records) EXPECT_EQ(QuestionRecordAnswer(r), "") << r;
}

TEST_F(OverwritePrompt, OtherWindowsTakeNoInputWhileItIsOpen) {
  // A second form built from a text description, whose one label counts its clicks.
  ui::Form other("form Altra class=TAltra width=200 height=100 dpi=96\n"
                 "label Bottone left=0 top=0 width=100 height=20 fixed caption=\"Bottone\"\n");
  int clicks = 0;
  other.Get<ui::Label>("Bottone").OnClick = [&clicks](ui::Component&) { ++clicks; };
  other.Show();
  std::vector<std::string> records = {ProductRecord("Uno.dat", "Primo?|1")};
  Ask(records, kQuestionField, [&other](TFinSovrascrivi& p) {
    // While the prompt runs modally, the other form is disabled, and the click sent to it must not
    // reach OnClick.
    EXPECT_FALSE(other.Enabled());
    ui::sim::Click(other, "Bottone");
    Forward(p);
  });
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(other.Enabled()) << "the modal run gives the other windows back";
  // Once the modal run returns, the same click goes through and is counted exactly once.
  ui::sim::Click(other, "Bottone");
  EXPECT_EQ(clicks, 1);
}

TEST_F(OverwritePrompt, WithoutItsBackgroundTheUserIsToldAndNothingIsReplaced) {
  ui::sim::RemoveFile("D:\\ImgCD\\Sfondo\\sf_sm_y.bmp");
  ::sim::ExpectMessageBox(plat::kIdOk);
  std::vector<std::string> records = {ProductRecord("Uno.dat", "Primo?|1")};
  const std::vector<std::string> before = records;
  // Without the bitmap, the call shows one box and returns without creating a prompt or touching
  // the records.
  AskOverwriteQuestions(state, records, kQuestionField);
  EXPECT_EQ(records, before);
  ASSERT_EQ(::sim::Dialogs().size(), 1u);
  // The message names the missing file and says that nothing is replaced; the dialog text is
  // streamed on failure to help diagnosis.
  EXPECT_NE(::sim::Dialogs()[0].text.find("sf_sm_y.bmp"), std::string::npos) << ::sim::Dialogs()[0].text;
  EXPECT_NE(::sim::Dialogs()[0].text.find("non vengono sostituiti"), std::string::npos) << ::sim::Dialogs()[0].text;
  EXPECT_EQ(::sim::Dialogs()[0].caption, "Installazione prodotti");
  EXPECT_FALSE(FinSovrascrivi);
}

}  // namespace
