// Materials by name: instances and copy families from the user's material
// files, the family counters, showing copies, renaming and deleting.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;
using fakes::SquareGroupText;

// Runs the material calls of the runtime on small .sc files in a temporary folder and reads back
// the answers, the elements on the layer and the name=copies=current entries in CopyCounters. The
// constructor points the global UserResourceFolder at that folder and writes star with three
// groups and rock with one. Loading a whole material makes a family with copies named family$0,
// family$1 and so on, and family$all addresses them together. Later calls work on such a name or
// on the selection a load leaves behind.
class MaterialsTest : public RuntimeFixture {
 protected:
  MaterialsTest() {
    folder_ = platform::QStringToGbk(dir_.path());
    UserResourceFolder = folder_;
    // A three-frame material: three squares of growing size.
    Write("star.sc", SquareGroupText({}, 0, 0, 10) + SquareGroupText({}, 0, 0, 14) +
                         SquareGroupText({}, 0, 0, 18));
    Write("rock.sc", SquareGroupText({}, 0, 0, 12));
  }
  void Write(const char* name, const AnsiString& text) {
    // ASSERT_TRUE returns from the function it stands in and needs a void one, so it cannot stand
    // in the constructor. After a failed write only Write ends and the constructor goes on.
    ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/" + name, text).ok);
  }
  // Gives the index of the shown copy, or -1 when none is shown. A copy that does not exist counts
  // like a hidden one.
  int Visible(std::string_view family, int count) {
    int shown = -1;
    for (int i = 0; i < count; ++i) {
      TG* g = Named(AnsiString(family) + "$" + IntToText(i));
      if (g != nullptr && !g->G_Hide) {
        EXPECT_EQ(shown, -1) << "only one copy is shown";
        shown = i;
      }
    }
    return shown;
  }

  QTemporaryDir dir_;
  AnsiString folder_;
};

TEST_F(MaterialsTest, AnInstanceIsOneElementCentredOnThePaper) {
  const TmyFun r = xk_->Call("xk_load", "star", {});
  EXPECT_EQ(r.ErrorText, "");
  EXPECT_EQ(r.Value, "\"star\"");
  TG* g = Named("star");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->G_select, 1);
  EXPECT_EQ(g->CenterPoint().x, kW / 2);
  EXPECT_TRUE(run_.NeedsRedraw);
  // Group n of the material under <material>_<n>; beyond the last group the
  // material counts as missing.
  EXPECT_EQ(xk_->Call("xk_load", "star,2", {}).Value, "\"star_2\"");
  EXPECT_NE(Named("star_2"), nullptr);
  // Groups count from 0, so 3 is one past the last of three. The failed call adds no element,
  // which leaves star and star_2 on the layer.
  EXPECT_EQ(xk_->Call("xk_load", "star,3", {}).ErrorText, "函数xk_load中素材star不存在"_gbk);
  EXPECT_EQ(Layer().GroupCount, 2);
}

TEST_F(MaterialsTest, AMaterialGoesToTheTargetPointOnceWhenAskedTo) {
  xk_->PlaceAtTarget = true;
  xk_->TargetX = 20;
  xk_->TargetY = 15;
  xk_->BlockOffsetX = 3;
  xk_->LoadMaterial("rock", {});
  // The block offset is added to the target, 20 + 3 = 23; no y offset is set, so y stays 15.
  EXPECT_EQ(Named("rock")->CenterPoint().x, 23);
  EXPECT_EQ(Named("rock")->CenterPoint().y, 15);
  EXPECT_FALSE(xk_->PlaceAtTarget);
  // TargetX still holds 20, but the first load cleared the flag, so this one is centred.
  xk_->xk_load_all("star", {});
  EXPECT_EQ(Named("star$0")->CenterPoint().x, kW / 2);  // only once
}

TEST_F(MaterialsTest, AFamilyShowsItsFirstCopyAndGetsACounter) {
  EXPECT_EQ(xk_->xk_load_all("star", {}).Value, "\"star$all\"");
  EXPECT_EQ(xk_->xk_load_all("star", {}).Value, "\"star_1$all\"");
  ASSERT_EQ(xk_->CopyCounters.Count(), 2);
  EXPECT_EQ(xk_->CopyCounters[0], "star=3=0");
  EXPECT_EQ(xk_->CopyCounters[1], "star_1=3=0");
  EXPECT_EQ(Visible("star", 3), 0);
  EXPECT_EQ(Visible("star_1", 3), 0);
  EXPECT_EQ(Named("star_1$0")->G_select, 1);
  EXPECT_EQ(Named("star$0")->G_select, 0);
}

TEST_F(MaterialsTest, UsedUpFamilyNamesStillGiveAFreeOne) {
  xk_->CopyCounters.Add("rock=1=0");
  // Only counter entries are added, no elements, so the search for a free name has to heed the
  // counters: rock and rock_1 to rock_1000 are taken.
  for (int n = 1; n <= 1000; ++n) xk_->CopyCounters.Add("rock_" + IntToText(n) + "=1=0");
  const AnsiString name = xk_->UniqueFamilyName("rock");
  EXPECT_EQ(name, "rock_1001");
  EXPECT_EQ(xk_->xk_load_all("rock", {}).Value, "\"rock_1001$all\"");
  // No two elements share a name.
  EXPECT_EQ(xk_->xk_load_all("rock", {}).Value, "\"rock_1002$all\"");
}

TEST_F(MaterialsTest, ShowingAFamilyCopyByCopy) {
  xk_->xk_load_all("star", {});
  // Hidden: every copy hidden and the current copy -1.
  EXPECT_EQ(xk_->xk_show("star,0").Value, "0");
  EXPECT_EQ(Visible("star", 3), -1);
  EXPECT_EQ(xk_->CopyCounters[0], "star=3=-1");
  // Shown again: the copy after copy 0.
  EXPECT_EQ(xk_->xk_show("star,1").Value, "1");
  EXPECT_EQ(Visible("star", 3), 1);
  EXPECT_EQ(xk_->ShowNextCopy("star$all", "1", false, false), "2");
  EXPECT_EQ(Visible("star", 3), 2);
  EXPECT_EQ(xk_->ShowNextCopy("star$all", "1", false, false), "0");  // round again
  EXPECT_EQ(xk_->CopyCounters[0], "star=3=0");
  EXPECT_EQ(xk_->xk_show("star").ErrorText, "函数xk_show参数不对"_gbk);
}

TEST_F(MaterialsTest, RenamingAFamilyKeepsItsCopiesAndCounter) {
  xk_->xk_load_all("star", {});
  // Moves the current copy from 0 to 1, so the counter after the rename shows that this index is
  // carried over.
  xk_->ShowNextCopy("star", "1", false, false);
  xk_->xk_select("star$all");
  EXPECT_EQ(xk_->xk_rename("sun").Value, "\"sun$all\"");
  EXPECT_EQ(xk_->CopyCounters[0], "sun=3=1");
  for (int i = 0; i < 3; ++i) EXPECT_NE(Named("sun$" + IntToText(i)), nullptr) << i;
  EXPECT_EQ(Named("star$0"), nullptr);
  // A plain element and a wrong count.
  xk_->LoadMaterial("rock", {});
  EXPECT_EQ(xk_->xk_rename("stone").Value, "\"stone\"");
  EXPECT_NE(Named("stone"), nullptr);
  EXPECT_EQ(xk_->xk_rename("").ErrorText, "");
  EXPECT_EQ(xk_->xk_rename("a,b").ErrorText, "函数xk_rename参数不对"_gbk);
}

TEST_F(MaterialsTest, DeletingTheSelectionOrItsWholeFamily) {
  xk_->xk_load_all("star", {});
  xk_->LoadMaterial("rock", {});
  // The load of rock moved the selection off the family, so a call without a name removes rock
  // alone.
  xk_->xk_del({});
  EXPECT_EQ(Named("rock"), nullptr);
  EXPECT_NE(Named("star$1"), nullptr);
  // Selecting a family marks just its visible copy, yet the deletion takes the hidden copies as
  // well.
  xk_->xk_select("star$all");
  xk_->xk_del({});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Named("star$" + IntToText(i)), nullptr) << i;
}

TEST_F(MaterialsTest, BlockStatementsOnTheCurrentLayer) {
  TG& hill = AddSquare("hill", 0, 0, 10);
  TG& boat = AddSquare("boat", 0, 0, 10);
  hill.G_select = 1;
  xk_->MarkAsBackground("选中"_gbk);
  EXPECT_TRUE(hill.bl_as_bk);
  EXPECT_FALSE(boat.bl_as_bk);
  xk_->xk_select("boat");
  xk_->MarkAsLead("作为主角"_gbk);
  EXPECT_EQ(boat.RoleText, "作为主角"_gbk);
  xk_->SetSelectedProperty("a:heart,b:0,0;10,0;5,8;");
  EXPECT_EQ(boat.shape_mode, "heart");
  xk_->ClearCurrentLayer();
  // Deleted is read through references taken before the clearing, so the elements must be marked
  // and not freed there.
  EXPECT_FALSE(hill.Deleted);  // background elements stay
  EXPECT_TRUE(boat.Deleted);
  EXPECT_EQ(xk_->ExpireLayerElements("下一素材"_gbk), -1);
  // A page without a layer: both calls have to return without reaching for a current one.
  TP empty;
  TXK none(run_, &empty, kW, kH, &clock_, &random_);
  none.ClearCurrentLayer();
  EXPECT_EQ(none.ExpireLayerElements("下一个"_gbk), -1);
}

TEST_F(MaterialsTest, MaterialFilesFromTheFolderWithTheirDefaultExtension) {
  QTemporaryDir other;
  const AnsiString folder = platform::QStringToGbk(other.path());
  ASSERT_TRUE(platform::WriteWholeFile(folder + "/tree.sc", SquareGroupText({}, 0, 0, 8)).ok);
  EXPECT_EQ(xk_->LoadMaterialFile("tree", folder).Value, "\"tree\"");
  EXPECT_NE(Named("tree"), nullptr);
  // The file exists but has no group 4, and here that is no error, unlike xk_load with star,3.
  EXPECT_EQ(xk_->LoadMaterialFile("tree,4", folder).Value, "\"tree_4\"");  // nothing added
  EXPECT_EQ(Named("tree_4"), nullptr);
  EXPECT_EQ(xk_->xk_load_file_all("tree", folder).Value, "\"tree$all\"");

  const TmyFun missing = xk_->LoadMaterialFile("bush", folder);
  EXPECT_EQ(missing.ErrorText, "函数xk_load_file中文件"_gbk + platform::DisplayPath(folder + "\\bush.sc") + "不存在"_gbk);
  EXPECT_EQ(xk_->xk_load_file_all("bush", folder).ErrorText,
            "函数xk_load_file_all中文件"_gbk + platform::DisplayPath(folder + "\\bush.sc") + "不存在"_gbk);
  // A package play looks only in the package folder.
  run_.PackagedRun = true;
  EXPECT_NE(xk_->LoadMaterialFile("tree", folder).ErrorText, "");
  // The same call succeeds once _o_tree.sc lies in folder_, so a package play looks for the
  // prefixed name there and disregards the folder passed in.
  ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/_o_tree.sc", SquareGroupText({}, 0, 0, 8)).ok);
  EXPECT_EQ(xk_->LoadMaterialFile("tree", folder).ErrorText, "");
}

TEST_F(MaterialsTest, ANameThatWouldLeaveTheFolderIsNotJoinedOntoIt) {
  QTemporaryDir other;
  const AnsiString folder = platform::QStringToGbk(other.path());
  const TmyFun r = xk_->LoadMaterialFile("..\\..\\secret", folder);
  EXPECT_NE(r.ErrorText, "");
  EXPECT_EQ(r.ErrorText.find(folder), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
