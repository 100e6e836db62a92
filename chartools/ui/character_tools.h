// The character tools behind the main window's seam
// (editor/character_tool_services.h): the face editor, the motion chooser
// and the automatic animation, and the block editor's motion entries
// (blockeditor/block_editor_dialogs.h): made once with the main window's
// narrow interfaces and installed for the run.
#pragma once

#include <QPointer>
#include <memory>

#include "blockeditor/block_editor_dialogs.h"
#include "editor/character_tool_services.h"
#include "platform/gbk.h"

class QWidget;

namespace hlxk {

class TBlockEditorDocuments;
class TFaceEditorHost;
class TMainDisplay;
class TOpenDocument;
class TPagePictures;
class TSuitPreviewHost;
class Tdlg_suit_view;
class TWorkFolders;
class Tdlg_motion;
class Tdlg_motion_smile;
class TMotionBrowser;

// What the tools reach of the main window.
struct TCharacterToolHosts {
  TOpenDocument& document;
  TMainDisplay& display;
  TBlockEditorDocuments& documents;
  const TPagePictures& pictures;
  const TWorkFolders& folders;
  TFaceEditorHost& face;
  TSuitPreviewHost& suits;
};

class TCharacterTools : public TCharacterToolServices, public TMotionChooserOpener {
 public:
  TCharacterTools(const TCharacterToolHosts& hosts, QWidget* window);
  ~TCharacterTools() override;

  // --- The face and body-part editor (Tdlg_face) -------------------------------
  // name "Face" opens it for a face with the default caption; any other
  // name is the caption and the part name.  On OK text becomes the edited
  // figure.
  bool FaceEditor(const AnsiString& name, AnsiString& text, int flag) override;
  bool EditDetail(AnsiString& text, double& scale) override;
  // 描字: the text drawn large in the font, the outlines fitted; on OK
  // group is the one merged shape.
  bool TraceText(const AnsiString& text, const AnsiString& font, AnsiString& group) override;

  // --- The part chooser (character_tools_parts.cpp) ------------------------------
  // Tdlg_skeleton_unit preset with the joint's bone tag and the part name,
  // in the colour: on 确定 the chosen tag, add or replace and face part.
  bool ChooseFigurePart(TFigurePartChoice& choice) override;

  // --- Motions and automatic animation (character_tools_motion.cpp) ---------------
  void RunAutoAnimation() override;
  void ChooseMotionForSelection() override;
  bool ChooseStandardMotion(const AnsiString& person, bool expressions) override;
  bool ChooseMotionFromFile(const AnsiString& person, const AnsiString& file) override;
  bool ChooseMotionFromText(const AnsiString& person, const AnsiString& text, bool isTrack) override;
  bool AskTrackScale(AnsiString& scale) override;
  // The chooser's frames on the pages of the (new) document from page 0.
  void MotionToNewPages(Tdlg_motion& chooser);
  // --- end of motions and automatic animation ---------------------------------------

  // --- Motion and expression browser (character_tools_browser.cpp) ----------------
  // Tdlg_motion_smile, made on first use at the right edge of the screen,
  // shown modally.
  void OpenMotionBrowser() override;
  Tdlg_motion_smile* MotionBrowserDialog() const;
  // The facing caption of the page clicked: the direction chooser at the
  // pointer; the chosen facing becomes the page's (1000 stands for 0).
  void ChangeBodyDirection(int x, int y) override;
  // --- end of motion and expression browser -------------------------------------------

  // --- Person sides and suit pages (character_tools_person.cpp) ---------------------
  // The selected person turned one facing step (its material's body for
  // the new angle); a float message when the material has none.
  void TurnFigure(int direction) override;
  void NumberRepeatedSuits() override;
  // --- end of person sides and suit pages ---------------------------------------------

  // --- Figure sides (character_tools_sides.cpp) -------------------------------------
  // The material file's groups listed (a message box when the figure has no
  // file, the file is gone or holds one group); the one chosen replaces the
  // figure at its size and place.
  void ChooseFigureSide() override;
  // --- end of figure sides ------------------------------------------------------------

  // --- Skeleton part editor (character_tools_skeleton.cpp) ---------------------------
  // The skeleton part editor (Tdlg_skeleton_sc_edit) on the bone of the
  // selected figure's edited joint; on OK its variants become the bone's
  // parts and the page is drawn again.  False when nothing changed ("未选部位"
  // without a figure).
  void EditFigurePart() override;
  bool EditSelectedBonePart();
  // The material browser's choice on the selected figure's bone, face part
  // or as its suit.
  void ReplaceFigurePart(int joint, const AnsiString& key, const AnsiString& category) override;
  // --- end of skeleton part editor ------------------------------------------------------

  // --- Suits and the suit preview (character_tools_suits.cpp) ----------------------------
  // SB_SuitView: the preview closed when it shows; else set to the kind of
  // the document (suit, motion or head part) at the current page's facing,
  // showing what the document holds, and shown beside the window.
  void SuitPreviewClick() override;
  void CloseSuitPreview() override;
  void SetSuitPreviewBody(const AnsiString& body) override;
  // The person pages of a suit: after the save question a new document with
  // one page per facing the suit offers (0 always), the standard body of
  // that facing wearing the suit.  False when cancelled.
  bool GenerateSuitPages(const AnsiString& suit);
  // The pages of a motion document worn by the body: every frame `repeats`
  // times, one page each, in a new document.  False without frames or when
  // cancelled.
  bool GenerateMotionFilePages(const AnsiString& body, int repeats);
  Tdlg_suit_view& SuitView();
  // The face editor's figure of a drawn head's file (character_tools_hands.cpp).
  bool FaceFileFigureText(const AnsiString& file, AnsiString& text) override;
  // Tdlg_cut_act_jpgs at the pointer (character_tools_tracing.cpp).
  bool AskTracingFrameRange(int frames, int& begin, int& end) override;
  // --- end of suits and the suit preview ---------------------------------------------------

 private:
  // The generated pages shown from the first.
  void FinishGeneratedPages();
  std::unique_ptr<Tdlg_suit_view> suitView_;
  // The chooser on a person (material name or text), shown; on 确定 its
  // frames on a new document after the save question.
  bool ChooseForPerson(const AnsiString& person, int tab, const AnsiString& file, const AnsiString& text,
                       bool isTrack);
  TCharacterToolHosts hosts_;
  QWidget* window_;
  // The motion and expression browser, kept for the run once made.
  std::unique_ptr<TMotionBrowser> browser_;
  QPointer<Tdlg_motion_smile> browserDialog_;
};

// The tools made and installed (both seams); Uninstall puts the defaults
// back.
std::unique_ptr<TCharacterTools> InstallCharacterTools(const TCharacterToolHosts& hosts, QWidget* window);
void UninstallCharacterTools();

}  // namespace hlxk
