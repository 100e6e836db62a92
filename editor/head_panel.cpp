// The head panel PnHead over the character panel: the selected figure's
// face changed step by step (eyes, eyeballs, brows, nose, mouth, tears,
// head turn, nod and tilt), every step starting from the head parts kept
// when the panel opened; the current figure turned into a group of
// shaking, nodding or speaking pages (with a synthesised speech, as many
// pages as the speech lasts); the expression files loaded onto the pages.
#include <algorithm>
#include <string_view>

#include "characters/motion_files.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/page_rebuild.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The part name of a kept head text: its key without "Head_".
std::string_view HeadPartName(int index) {
  return std::string_view(kHeadTextKeys[static_cast<size_t>(index)]).substr(5);
}

// The order the kept parts go back on the head (the face first, the hair
// last, so that the parts come back in their painting order).
constexpr std::string_view kRestoreOrder[] = {"Face", "Other", "Eye_L", "Eye_R", "Brow_L", "Brow_R",
                                              "Nose", "Mouth", "Ear_L", "Ear_R", "Hair"};

int HeadTextIndex(std::string_view name) {
  for (int i = 0; i < kHeadTextCount; ++i)
    if (HeadPartName(i) == name) return i;
  return -1;
}

// The mouth shapes of the speaking pages.
constexpr int kSpeakingMouths[] = {0, 1, 2, 3};

// A face step done: the page's pictures stale, the document changed, the
// page drawn when asked.
void FaceChanged(TForm1& form, bool redraw) {
  form.InvalidatePageCache();
  form.Doc.DocModified = true;
  if (redraw) form.RenderPage();
}

// The question before the pages of a document of two or more pages go.
bool MayReplacePages(const TDocument& doc) {
  return doc.PageCount < 2 ||
         platform::Ui().ShowMessage("生成新页面，并清除其他页面，生成吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) ==
             platform::kIdYes;
}

}  // namespace

void TForm1::SB_SmileClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  MouthPanelVisible = false;
  CharacterPagesBoxVisible = false;
  const bool modified = Doc.DocModified;
  PushLayerUndo();
  Doc.DocModified = modified;
  StoreHeadParts();
  HeadPanelVisible = true;
  View().SidePanelsChanged();
}

void TForm1::CloseHeadPanel(bool showPagesBox) {
  HeadPanelVisible = false;
  HandFunPanelVisible = false;
  MouthPanelVisible = false;
  if (showPagesBox) CharacterPagesBoxVisible = true;
  View().SidePanelsChanged();
}

void TForm1::StoreHeadParts() {
  if (Doc.EditMode == 3) return;
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  for (int i = 0; i < kHeadTextCount; ++i)
    Doc.HeadTexts[static_cast<size_t>(i)] = layer != nullptr ? layer->HeadPartText(HeadPartName(i)) : AnsiString{};
}

void TForm1::RestoreHeadParts(bool reapply) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  for (std::string_view name : kRestoreOrder) {
    const AnsiString& kept = Doc.HeadTexts[static_cast<size_t>(HeadTextIndex(name))];
    if (!Trim(kept).empty()) layer->SetFacePartByName(name, kept);
  }
  if (reapply) layer->ResetFigureHead();
}

void TForm1::HeadTurnStep(int horizontal, int vertical, bool redraw) {
  TL* layer = CharacterPanelLayer();
  if (layer == nullptr || layer->SelectedFigure(false) == nullptr) return;
  RestoreHeadParts(true);
  layer->TurnFigureHead(kHeadJoint, horizontal, vertical);
  FaceChanged(*this, redraw);
}

void TForm1::FaceStep(int eye, int mouth, int eyeball, int nose, int brow, int turn, int nod, bool tears,
                      bool redraw) {
  TL* layer = CharacterPanelLayer();
  TU* figure = layer != nullptr ? layer->SelectedFigure(false) : nullptr;
  if (figure == nullptr) return;
  RestoreHeadParts(false);
  figure->StepExpression(kHeadJoint, eye, mouth, eyeball, nose, brow, turn, nod, tears);
  FaceChanged(*this, redraw);
}

void TForm1::HeadStepMouseDown(THeadStep step, TMouseButton button) {
  MouthPanelVisible = false;
  View().SidePanelsChanged();
  if (CurrentPage() == nullptr) return;
  if (button != TMouseButton::kLeft && button != TMouseButton::kRight) return;
  const int s = button == TMouseButton::kLeft ? 1 : -1;
  switch (step) {
    case THeadStep::kEye: FaceStep(s, 0, 0, 0, 0, 0, 0, false, true); break;
    case THeadStep::kEyeball: FaceStep(0, 0, s, 0, 0, 0, 0, false, true); break;
    case THeadStep::kBrow: FaceStep(0, 0, 0, 0, s, 0, 0, false, true); break;
    case THeadStep::kNose: FaceStep(0, 0, 0, s, 0, 0, 0, false, true); break;
    case THeadStep::kTurn: FaceStep(0, 0, 0, 0, 0, s, 0, false, true); break;
    case THeadStep::kNod: FaceStep(0, 0, 0, 0, 0, 0, s, false, true); break;
    case THeadStep::kTilt: HeadTurnStep(100 * s, 0, true); break;
  }
}

void TForm1::SpeedButton20Click() {
  MouthPanelVisible = false;
  View().SidePanelsChanged();
  if (CurrentPage() == nullptr) return;
  FaceStep(0, 0, 0, 0, 0, 0, 0, true, true);
}

void TForm1::Z_SB_MouthClick() {
  MouthPanelVisible = !MouthPanelVisible;
  View().SidePanelsChanged();
}

void TForm1::N_SB_SmileMouseDown(int tag, TMouseButton button) {
  if (CurrentPage() == nullptr) return;
  if (button == TMouseButton::kLeft)
    FaceStep(0, tag, 0, 0, 0, 0, 0, false, true);
  else if (button == TMouseButton::kRight)
    FaceStep(0, -tag, 0, 0, 0, 0, 0, false, true);
}

void TForm1::GenerateHeadPages(THeadPages kind) {
  MouthPanelVisible = false;
  View().SidePanelsChanged();
  TP* page = CurrentPage();
  if (page == nullptr || !MayReplacePages(Doc)) return;
  AnsiString sound;
  if (kind == THeadPages::kSpeech) {
    sound = MediaServices().SynthesizeSpeech();
    if (sound.empty()) return;
  }
  Doc.SaveUndoSnapshot();
  if (kind == THeadPages::kSpeech) SetDocumentSound(sound);
  page->ParseRawText();
  TL* layer = page->Current();
  AnsiString text;
  const auto keep = [&] { text += page->GetTextWithVoice(); };
  switch (kind) {
    case THeadPages::kShake:
    case THeadPages::kNod: {
      // One step to the side, back to the start and one step to the other
      // side: the head swings about the face it has.
      const bool shake = kind == THeadPages::kShake;
      for (int step : {-1, 1, 1}) {
        HeadTurnStep(shake ? step : 0, shake ? 0 : step, false);
        keep();
      }
      break;
    }
    case THeadPages::kSpeak:
    case THeadPages::kSpeech:
      for (int mouth : kSpeakingMouths) {
        RestoreHeadParts(false);
        if (TU* figure = layer != nullptr ? layer->SelectedFigure(true) : nullptr) {
          figure->KG_Smile_Mouth = mouth;
          figure->ReapplyExpression();
        }
        keep();
      }
      break;
  }
  RebuildFromText(*this, text, 0);
  Doc.DocModified = true;
  InvalidatePageCache();
  ShowRebuiltDocument(*this, false);
  if (kind == THeadPages::kSpeech) MatchPagesToSound(false);
}

bool TForm1::MatchPagesToSound(bool ask) {
  const int seconds = MediaServices().BackgroundSoundSeconds();
  if (Doc.PageCount / std::max(1, Doc.FrameRate) >= seconds) return false;
  if (ask && platform::Ui().ShowMessage("需要生成与语音时长匹配的页面数吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
                 platform::kIdYes)
    return false;
  return RepeatPagesToSeconds(Doc.PageCount, seconds) > 0;
}

int TForm1::WearSuit(const AnsiString& suit, int flag) {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  page->ParseRawText();
  const int worn = page->DressFigure(suit, flag);
  if (worn < 1) ShowFloatMessage("不是套装"_gbk);
  return worn;
}

void TForm1::SpeedButton93Click() {
  if (Doc.EditMode == 3) {
    platform::Ui().ShowMessage("正在进行表情编辑"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  NewExpressionFile();
}

void TForm1::SpeedButton49Click() {
  if (Doc.EditMode == 3) {
    platform::Ui().ShowMessage("正在进行表情编辑"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  platform::FileDialogRequest request;
  request.filter = "表情文件( *.hap )|*.hap"_gbk;
  request.defaultExt = "hap";
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (!path.empty()) LoadExpressionFile(path);
}

void TForm1::RemoveCurvesClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return;
  PushLayerUndo();
  if (layer->RemoveCurves() > 0) Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::SB_Exit_EditClick() {
  ExitEditShown = false;
  DropSelection();
  RenderPage();
  UpdateSelectionPanels();
  View().SidePanelsChanged();
}

bool TForm1::LoadExpressionFile(const AnsiString& path) {
  TP* start_page = CurrentPage();
  if (start_page == nullptr) return false;
  const AnsiString text = ReadMotionFile(path, false);
  if (text.empty()) return false;
  // A file from elsewhere makes no more pages than a track may have.
  TStringList faces, notes;
  const TStringList lines = CappedTrackLines(text, notes);
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    const size_t eq = line.find('=');
    if (eq != AnsiString::npos && EqualsNoCase(std::string_view(line).substr(0, eq), "face"))
      faces.Add(line.substr(eq + 1));
  }
  if (faces.Count() == 0) return false;
  start_page->ParseRawText();
  AnsiString name;
  if (TL* layer = start_page->Current())
    if (TG* g = layer->Group(layer->FirstSelectedGroup(false))) name = g->GName;
  const int start = Doc.CurPage;
  const int k = std::max(Doc.PageCount - start, lines.Count());
  // Pages past the end copy the last page as it was before any expression.
  if (const int more = start + k - Doc.PageCount; more > 0) {
    AnsiString all;
    for (int i = 0; i < Doc.PageCount; ++i) all += PageBlock(*this, i);
    const AnsiString last = PageBlock(*this, Doc.PageCount - 1);
    for (int i = 0; i < more; ++i) all += last;
    RebuildFromText(*this, all, start);
  }
  int next = 0;
  for (int i = 0; i < k; ++i) {
    TP* q = Doc.Page(start + i);
    if (q == nullptr) break;
    q->ParseRawText();
    Doc.CurPage = start + i;
    if (!name.empty() && q->SelectGroupsByName(name)) {
      q->ApplyExpressionToSelected(faces[next++ % faces.Count()]);
      q->PlaybackCached = q->ThumbCached = false;
    }
  }
  Doc.CurPage = start;
  Doc.DocModified = true;
  InvalidatePageCache();
  ShowRebuiltDocument(*this, true);
  return true;
}

}  // namespace hlxk
