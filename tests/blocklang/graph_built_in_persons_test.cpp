// The persons of the built-in library in a block program: 调出素材 loads
// one by its name as a skeleton figure, 人物动作 makes its bones move over
// the frames, 人物表情 moves its mouth.
#include <gtest/gtest.h>

#include <set>

#include "blocklang/graph_test_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_fixture.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class GraphBuiltInPersons : public fakes::RuntimeFixture {
 protected:
  GraphBuiltInPersons() {
    UserResourceFolder.clear();
    ProgramWorkFolder.clear();
    xk_->PaperWidth = 800;
    xk_->PaperHeight = 600;
    graph.Program = &program;
    graph.Runtime = xk_.get();
  }
  void Run(std::initializer_list<const char*> lines) {
    testing_graph::FillProgram(program, lines);
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
  }
  // The joints and the mouth of the named figure over n frames.
  struct TFrames {
    std::set<AnsiString> joints, mouths;
  };
  TFrames Play(std::string_view name, int n) {
    TFrames out;
    xk_->PrepareSegment();
    for (int i = 0; i < n; ++i) {
      xk_->PlayOneFrame(i);
      TG* g = Named(name);
      if (g == nullptr) continue;
      const TU* f = g->Unit(g->LastLiveUnit());
      if (f == nullptr || f->Shape != kSkeletonFigureKind || f->bones.size() != 16) continue;
      out.joints.insert(f->IntPoText());
      const TKG& head = *f->bones[static_cast<size_t>(f->FindBoneByEndJoint(20))];
      for (const auto& p : head.parts)
        if (p->UName == "Mouth") out.mouths.insert(p->PoText());
    }
    return out;
  }
  TStringList program;
  TPro_Graph graph;
};

TEST_F(GraphBuiltInPersons, APersonLoadedByNameWalksAndTalks) {
  for (const char* name : {"小明", "小红", "爸爸", "妈妈", "爷爷", "奶奶", "小猫咪"}) {
    SCOPED_TRACE(name);
    const std::string load = std::string("调出素材=名称:") + name +
                             ",大小:300,坐标X:400,坐标Y:300,|存活:,前后位置:,进入模式:,同名替换:是";
    Run({load.c_str()});
    TG* g = Named(platform::Utf8ToGbk(name));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FirstUnitShape(), kSkeletonFigureKind);
    // Fitted to the size asked for, on the place asked for.
    const TRectD box = g->GetBounds();
    EXPECT_NEAR(std::max(box.right - box.left, box.bottom - box.top), 300, 3);
    EXPECT_NEAR((box.left + box.right) / 2, 400, 3);

    Run({load.c_str(), "人物动作=动作:走路,方式:连续,方向:,顺序:,|速度:,添加:,肥瘦:100,缩放:100,偏移X:,Y:"});
    const TFrames walk = Play(platform::Utf8ToGbk(name), 8);
    EXPECT_GE(walk.joints.size(), 3u);

    Run({load.c_str(), "人物表情=表情:说话,方式:连续,速度:,添加:替换,|结束嘴型:"});
    const TFrames talk = Play(platform::Utf8ToGbk(name), 6);
    EXPECT_GE(talk.mouths.size(), 3u);
  }
}

}  // namespace
}  // namespace hlxk
