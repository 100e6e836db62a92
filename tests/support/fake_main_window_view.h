// A scripted stand-in for the main window as the model sees it
// (TMainWindowView): everything the model tells the window is counted or
// recorded, and the questions are answered from the fields below.
//
//   hlxk::fakes::FakeMainWindowView view;
//   form.SetView(&view);                  // detach with form.SetView(nullptr)
//   view.startChoices.push_back(hlxk::kStartVideo);
//   ... code under test ...
//   EXPECT_EQ(view.paperPaints, 1);
//
// A test that needs an answer worked out from the question derives from
// the fake and overrides that one method.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/main_window_view.h"

namespace hlxk::fakes {

class FakeMainWindowView : public TMainWindowView {
 public:
  // --- What the model told the window ----------------------------------------------------
  int paperPaints = 0, paperResizes = 0, pageListPaints = 0, layerListPaints = 0;
  int schemeColourChanges = 0, colourPanelChanges = 0, handPanelMoves = 0;
  int pinnedStripHides = 0, selectionPanelUpdates = 0, pasteButtonChanges = 0, sidePanelChanges = 0;
  int selectionRectShows = 0, cursorChanges = 0, historyMenuChanges = 0, historyPopups = 0;
  int paperMenus = 0, decorationMenus = 0, edit1Focuses = 0, documentsMerged = 0;
  std::vector<std::array<int, 4>> coordinates;  // x, y, w, h
  std::vector<AnsiString> captions, footMessages, floatMessages, openedFolders;
  std::vector<AnsiString> groupNamePastes;
  std::vector<int> pinnedStripScrolls;

  // --- Answers ------------------------------------------------------------------------------
  // The pinned strip is at its end (ScrollPinnedStrip answers false).
  bool pinnedStripAtEnd = false;
  // The footer edit box with the focus: none, or the group-name box or
  // another one; the group-name box's selected text (cut takes it out).
  bool editBoxFocused = false, groupNameBoxFocused = false;
  AnsiString groupNameSelection;
  // The text panel PnTxt is shown / its box has the focus (it takes the
  // paste then); pastes it took.
  bool textPanelVisible = false, textPanelFocused = false;
  int textPanelPastes = 0;
  // The start dialog: the choices from the front (kStartClosed when none
  // is left), the remember box and the file picked; the recent lists shown.
  std::deque<int> startChoices;
  bool rememberStartChoice = false;
  AnsiString startChosenFile;
  std::vector<TStringList> startDialogs;
  // The page dialog: what it was shown; the values it answers (the request
  // as shown when unset) and whether it is confirmed.
  std::vector<TPageSetupRequest> pageSetups;
  std::optional<TPageSetupRequest> pageSetupAnswer;
  bool pageSetupConfirmed = false;
  // The number dialog: numbers from the front (Cancel when none is left);
  // the captions asked.
  std::vector<int> numberPresets;  // the value each prompt was preset with
  std::deque<int> numbers;
  std::vector<AnsiString> numberCaptions;
  // The keep-layers dialog's checked positions (Cancel when unset).
  std::optional<std::vector<int>> layersToKeep;
  // The list dialog: what it was shown; the indexes from the front (-1 when
  // none is left).
  struct ListQuestion {
    AnsiString caption;
    std::vector<AnsiString> items;
    int selected = 0;
  };
  std::vector<ListQuestion> lists;
  std::deque<int> listChoices;
  // The picture open dialog: files from the front (empty when none is left).
  std::deque<AnsiString> pictureFiles;
  AnsiString dotDrawingText;
  AnsiString textToolText = platform::Utf8ToGbk("字");
  // The part of the paper shown (empty: the whole paper).
  TRect visiblePaperArea{};
  // The text tool's elements offered for typing: their boxes and texts.
  std::vector<TRect> placedTextBoxes;
  std::vector<AnsiString> placedTexts;
  // The merge dialogs: options from the front (Cancel when none is left);
  // the file list dialog's modes shown, and its answers from the front.
  std::deque<int> mergeOptions;
  std::deque<TAddToOptions> addToOptions;
  std::vector<int> mergeFilesModes;
  std::deque<TMergeFilesRequest> mergeFiles;
  // The length of every sound file.
  double soundSeconds = 0;
  // Panel menus popped up ("menu tag"); message panel changes; the cursor.
  std::vector<AnsiString> panelMenus;
  int messagePanelChanges = 0;
  TPoint cursor{};
  // The small boxes at the mouse: texts typed from the front (Cancel when
  // none is left), the prompts and what the boxes started with; the
  // questions' answers (Cancel, 2, when none is left).
  std::deque<AnsiString> smallInputs;
  std::vector<AnsiString> smallInputPrompts, smallInputDefaults;
  std::deque<int> smallAnswers;

  // --- TMainWindowView ------------------------------------------------------------------
  void PaperPaint() override { ++paperPaints; }
  void PaperResized() override { ++paperResizes; }
  // The tutorial's full screen as last shown: on, the notice column, its size.
  void ShowTutorialFullScreen(bool on, const AnsiString& column, int fontSize) override {
    fullScreen = on;
    noticeColumn = column;
    noticeFontSize = fontSize;
    ++fullScreenChanges;
  }
  bool fullScreen = false;
  AnsiString noticeColumn;
  int noticeFontSize = 0, fullScreenChanges = 0;
  void PageListPaint() override { ++pageListPaints; }
  void LayerListPaint() override { ++layerListPaints; }
  void SchemeColourChanged() override { ++schemeColourChanges; }
  void ColourPanelChanged() override { ++colourPanelChanges; }
  void HandPanelMoved() override { ++handPanelMoves; }
  bool ScrollPinnedStrip(int pixels) override {
    pinnedStripScrolls.push_back(pixels);
    return !pinnedStripAtEnd;
  }
  void HidePinnedStrip() override { ++pinnedStripHides; }
  void SelectionPanelsChanged() override { ++selectionPanelUpdates; }
  void SidePanelsChanged() override { ++sidePanelChanges; }
  void PasteButtonsChanged() override { ++pasteButtonChanges; }
  void ShowSelectionRect() override { ++selectionRectShows; }
  void ShowCoordinates(int x, int y, int w, int h) override { coordinates.push_back({x, y, w, h}); }
  void CaptionChanged(const AnsiString& caption) override { captions.push_back(caption); }
  void FootMessage(const AnsiString& text) override { footMessages.push_back(text); }
  void FloatMessage(const AnsiString& text) override { floatMessages.push_back(text); }
  void CursorChanged() override { ++cursorChanges; }
  void HistoryMenusChanged() override { ++historyMenuChanges; }
  void ShowHistoryPopup() override { ++historyPopups; }
  void PaperMenu() override { ++paperMenus; }
  void DecorationMenu() override { ++decorationMenus; }
  void FocusEdit1() override { ++edit1Focuses; }
  bool EditBoxFocused(bool& group_name_box) override {
    if (!editBoxFocused) return false;
    group_name_box = groupNameBoxFocused;
    return true;
  }
  AnsiString TakeGroupNameSelection(bool cut) override {
    const AnsiString text = groupNameSelection;
    if (cut) groupNameSelection.clear();
    return text;
  }
  void PasteIntoGroupNameBox(const AnsiString& text) override { groupNamePastes.push_back(text); }
  bool PasteIntoTextPanel(bool& visible) override {
    visible = textPanelVisible;
    if (!textPanelVisible || !textPanelFocused) return false;
    ++textPanelPastes;
    return true;
  }
  int ShowStartDialog(const TStringList& recent, bool& remember,
                      AnsiString& chosen_file) override {
    startDialogs.push_back(recent);
    remember = rememberStartChoice;
    chosen_file = startChosenFile;
    return Next(startChoices, static_cast<int>(kStartClosed));
  }
  bool PageSetupDialog(TPageSetupRequest& request) override {
    pageSetups.push_back(request);
    // The dialog hands the note and the GIF loops back as it was given them.
    if (pageSetupAnswer) {
      const TPageSetupRequest given = request;
      request = *pageSetupAnswer;
      request.note = given.note;
      request.gifLoops = given.gifLoops;
    }
    return pageSetupConfirmed;
  }
  bool AskNumber(const AnsiString& caption, int& value) override {
    numberCaptions.push_back(caption);
    numberPresets.push_back(value);
    if (numbers.empty()) return false;
    value = Next(numbers, 0);
    return true;
  }
  bool ChooseLayersToKeep(std::vector<int>& checked) override {
    if (!layersToKeep) return false;
    checked = *layersToKeep;
    return true;
  }
  int ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                     int selected) override {
    lists.push_back({caption, items, selected});
    return Next(listChoices, -1);
  }
  AnsiString OpenPictureFile() override { return Next(pictureFiles, AnsiString()); }
  AnsiString DotDrawingText() override { return dotDrawingText; }
  // The table dialog's answer (left as it is while tableRows is empty).
  void AskTableSize(AnsiString& rows, AnsiString& cols) override {
    if (tableRows.empty()) return;
    rows = tableRows;
    cols = tableCols;
  }
  AnsiString tableRows, tableCols;
  // The uniform shift and zoom dialogs: what they were shown, and the
  // answer (none: cancelled).
  bool AskUniformShift(TUniformChangeRequest& request) override { return AnswerUniform(request); }
  bool AskUniformZoom(TUniformChangeRequest& request) override { return AnswerUniform(request); }
  bool AnswerUniform(TUniformChangeRequest& request) {
    uniformAsked.push_back(request);
    if (!uniformAnswer) return false;
    request.x = uniformAnswer->x;
    request.y = uniformAnswer->y;
    request.factor = uniformAnswer->factor;
    request.face = uniformAnswer->face;
    request.fat = uniformAnswer->fat;
    return true;
  }
  std::vector<TUniformChangeRequest> uniformAsked;
  std::optional<TUniformChangeRequest> uniformAnswer;
  AnsiString TextToolText() override { return textToolText; }
  TRect VisiblePaperArea() override { return visiblePaperArea; }
  void EditPlacedText(const TRect& box, const AnsiString& text) override {
    placedTextBoxes.push_back(box);
    placedTexts.push_back(text);
  }
  int MergeOptionsDialog() override { return Next(mergeOptions, -1); }
  bool AddToOptionsDialog(TAddToOptions& options) override {
    if (addToOptions.empty()) return false;
    options = Next(addToOptions, TAddToOptions());
    return true;
  }
  bool MergeFilesDialog(TMergeFilesRequest& request) override {
    mergeFilesModes.push_back(request.mode);
    if (mergeFiles.empty()) return false;
    const int mode = request.mode;
    request = Next(mergeFiles, TMergeFilesRequest());
    request.mode = mode;
    return true;
  }
  void DocumentMerged() override { ++documentsMerged; }
  void PanelMenu(const AnsiString& menu, int tag) override {
    panelMenus.push_back(menu + " " + std::to_string(tag));
  }
  void MessagePanelsChanged() override { ++messagePanelChanges; }
  TPoint CursorInClient() override { return cursor; }
  bool SmallInputBox(const AnsiString& prompt, AnsiString& text, int) override {
    smallInputPrompts.push_back(prompt);
    smallInputDefaults.push_back(text);
    if (smallInputs.empty()) return false;
    text = smallInputs.front();
    smallInputs.pop_front();
    return true;
  }
  int SmallQuestionBox(const AnsiString&) override { return Next(smallAnswers, 2); }
  void OpenFolder(const AnsiString& folder) override { openedFolders.push_back(folder); }
  double MeasureSoundSeconds(const AnsiString&) override { return soundSeconds; }
  void OpenFileOnDesktop(const AnsiString& path) override { openedWithDesktop.push_back(path); }
  bool ShowNoticePicture(const AnsiString& path, const AnsiString& link, int position) override {
    noticePictures.push_back({path, link, position});
    return true;
  }
  bool AskBackgroundFade(int& kind, int& amount) override {
    fadeAsked.push_back({kind, amount});
    if (!fadeAnswer) return false;
    kind = fadeAnswer->first;
    amount = fadeAnswer->second;
    return true;
  }
  // Files opened on the desktop; notice pictures shown (path, link,
  // position); the fade dialog as shown, and its answer (Cancel when unset).
  std::vector<AnsiString> openedWithDesktop;
  struct NoticePicture {
    AnsiString path, link;
    int position;
  };
  std::vector<NoticePicture> noticePictures;
  std::vector<std::pair<int, int>> fadeAsked;
  std::optional<std::pair<int, int>> fadeAnswer;

  // The list commands' questions: the yes/no popup's questions and answers
  // from the front (2 when none is left); the page order dialog's answer
  // (Cancel when unset).
  std::vector<AnsiString> yesNoQuestions;
  std::deque<int> yesNoAnswers;
  std::vector<int> pageOrderCounts;
  std::optional<std::vector<AnsiString>> pageOrder;
  int AskYesNo(const AnsiString& question) override {
    yesNoQuestions.push_back(question);
    return Next(yesNoAnswers, 2);
  }
  bool AskPageOrder(int pageCount, std::vector<AnsiString>& lines) override {
    pageOrderCounts.push_back(pageCount);
    if (!pageOrder) return false;
    lines = *pageOrder;
    return true;
  }
  // The page motion and effect dialogs: what they were set up with, and the
  // answer's kind, direction, switches, strength and pages (Cancel when
  // unset); the set-up's length comes back unless the answer gives one.
  std::vector<TPageRunChoice> pageRunsAsked;
  std::optional<TPageRunChoice> pageRun;
  bool AskPageMotion(TPageRunChoice& choice) override { return AnswerPageRun(choice); }
  bool AskPageEffect(TPageRunChoice& choice) override { return AnswerPageRun(choice); }
  bool AnswerPageRun(TPageRunChoice& choice) {
    pageRunsAsked.push_back(choice);
    if (!pageRun) return false;
    choice = *pageRun;
    return true;
  }
  // The gradual page dialog: kinds and page counts asked, and its answer
  // (Cancel when unset).
  std::vector<std::pair<int, int>> pageZoomAsked;
  std::optional<TPageZoomChoice> pageZoom;
  bool AskPageZoom(int kind, int pageCount, TPageZoomChoice& choice) override {
    pageZoomAsked.emplace_back(kind, pageCount);
    if (!pageZoom) return false;
    choice = *pageZoom;
    return true;
  }
  // The gradual shift dialog answers like the gradual page dialog (kind 3).
  bool AskPageShift(int pageCount, TPageZoomChoice& choice) override { return AskPageZoom(3, pageCount, choice); }
  // The page deletion dialog: what it was set up with and its answer
  // (Cancel when unset).
  std::vector<std::pair<int, int>> pageDeletionAsked;
  std::optional<TPageDeletionChoice> pageDeletion;
  bool AskPagesToDelete(int frameRate, int pageCount, TPageDeletionChoice& choice) override {
    pageDeletionAsked.emplace_back(frameRate, pageCount);
    if (!pageDeletion) return false;
    choice = *pageDeletion;
    return true;
  }

  // --- The layer dialogs: what they were shown and their answers (none:
  // cancelled); an answer gives only the fields the dialog fills in.
  std::vector<TLayerPageChoice> layerChoices;
  std::optional<TLayerPageChoice> layerChoiceAnswer;
  bool ChooseLayersAndPages(TLayerPageChoice& c) override {
    layerChoices.push_back(c);
    if (!layerChoiceAnswer) return false;
    const TLayerPageChoice& a = *layerChoiceAnswer;
    c.layers = a.layers;
    c.firstPage = a.firstPage;
    c.lastPage = a.lastPage;
    c.angle = a.angle;
    c.gradual = a.gradual;
    c.solid = a.solid;
    c.stretchX = a.stretchX;
    c.stretchY = a.stretchY;
    return true;
  }
  std::vector<TLayerTransformRequest> layerTransforms;
  std::optional<TLayerTransformRequest> layerTransformAnswer;
  bool AskLayerTransform(TLayerTransformRequest& r) override {
    layerTransforms.push_back(r);
    if (!layerTransformAnswer) return false;
    TLayerTransformRequest a = *layerTransformAnswer;
    a.dx = r.dx, a.dy = r.dy, a.currentLayer = r.currentLayer, a.layerCount = r.layerCount;
    a.pageCount = r.pageCount, a.currentPage = r.currentPage;
    r = a;
    return true;
  }
  std::vector<TLayerOrderRequest> layerOrders;
  std::optional<TLayerOrderRequest> layerOrderAnswer;
  bool AskLayerOrder(TLayerOrderRequest& r) override {
    layerOrders.push_back(r);
    if (!layerOrderAnswer) return false;
    r.lines = layerOrderAnswer->lines;
    r.rangeKind = layerOrderAnswer->rangeKind;
    r.firstPage = layerOrderAnswer->firstPage;
    r.lastPage = layerOrderAnswer->lastPage;
    return true;
  }
  std::optional<TLayerMotionRequest> layerMotionAnswer;
  bool AskLayerMotion(TLayerMotionRequest& r) override {
    if (!layerMotionAnswer) return false;
    r.motion = layerMotionAnswer->motion;
    r.strength = layerMotionAnswer->strength;
    r.firstPage = layerMotionAnswer->firstPage;
    r.lastPage = layerMotionAnswer->lastPage;
    return true;
  }
  std::optional<std::pair<int, int>> layerEffectAnswer;  // effect, strength
  bool AskLayerEffect(int& effect, int& strength) override {
    if (!layerEffectAnswer) return false;
    effect = layerEffectAnswer->first;
    strength = layerEffectAnswer->second;
    return true;
  }
  int figureLayerSplit = -1;
  int AskFigureLayerSplit() override { return figureLayerSplit; }
  // The page selection: the ticked pages and the choice (none: cancelled).
  std::optional<std::pair<std::vector<int>, int>> pagesForLayer;
  bool AskPagesForLayer(int, std::vector<int>& pages, int& choice) override {
    if (!pagesForLayer) return false;
    pages = pagesForLayer->first;
    choice = pagesForLayer->second;
    return true;
  }
  std::optional<int> shadowAngle;
  bool AskShadowAngle(int& angle) override {
    if (!shadowAngle) return false;
    angle = *shadowAngle;
    return true;
  }

 private:
  template <class T>
  static T Next(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace hlxk::fakes
