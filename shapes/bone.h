// The bone of a skeleton figure.  A figure shape (kind 2222) owns an ordered
// array of bones (array order is paint order); each bone joins a start joint
// and an end joint of the figure and owns the parts drawn along that stretch
// of the body, in drawing order.
//
// A bone's parts are placed for its anchor: the start-joint position they
// were fitted to.  When the start joint moves, the parts are drawn shifted
// by (start joint - anchor) until the bone is anchored again.
//
// Bone text: "G", the part blocks, "p_idx1=", "p_idx2=", "orient=1" when
// set, "tagname=" when not empty, "Locate_Po=" when the two locate points
// differ, "GEnd"; every line ends with CR LF.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TKU;

class TKG {
 public:
  TKG();
  ~TKG();
  TKG(const TKG&) = delete;
  TKG& operator=(const TKG&) = delete;

  int held_layer = -1;   // layer of the held group in the block editor's page
  int held_group = -1;   // group of the held group in that layer
  AnsiString tagname;    // tag name handed to the group of parts taken off
  int tears_level = 0;   // head bone: the figure's tears level at the last drawing
  int join_part_start = -1;  // cached parts used when neighbouring outlines are joined
  int join_part_end = -1;
  int hit_part = 0;      // part found by the last part hit test
  int current_part = -1; // part being edited; -1 = the bone as a whole
  int p_idx1 = 0;        // start joint
  int p_idx2 = 0;        // end joint
  double anchor_x = 0;   // start-joint position the parts are placed for
  double anchor_y = 0;
  std::vector<std::unique_ptr<TKU>> parts;
  bool held_behind = false;    // held group drawn under the parts
  bool colours_found = false;  // the family colour look-up found a part
  bool box_found = false;      // the family box look-up used a box part
  bool orient = false;   // parts shown turned over across the limb (hands, feet)
  bool hidden = false;   // bone not shown; its bounds are empty
  TPointD locate1;       // two reference points for measuring face parts
  TPointD locate2;

  // --- Bone text ------------------------------------------------------------------
  // The bone's text, each part written with names and the options given.
  // Bare: without the "G" and "GEnd" lines; a bare text is empty when no
  // part writes anything.  A full bone text always carries the bone, also
  // when it has no parts, so such a bone is not lost on a save.
  AnsiString WriteText(bool bare, bool template_form, bool bounded, double dx, double dy) const;
  AnsiString BlockText() const { return WriteText(false, false, false, 0, 0); }
  // The parts placed at (dx, dy) as bounded blocks, then the bone keys,
  // without the G wrapper.
  AnsiString PlacedPartsText(double dx, double dy) const {
    return WriteText(true, false, true, dx, dy);
  }
  // Only the parts whose tag is the tag; no tagname line; empty when no
  // part writes anything.
  AnsiString WriteTaggedText(int tag, bool bare, bool template_form, bool bounded, double dx,
                             double dy) const;
  AnsiString TaggedBlockText(int tag) const { return WriteTaggedText(tag, false, false, false, 0, 0); }
  // Every part but the named face-part family (for Face / Hair also the
  // part that stands for it); no tagname line; empty when no part writes.
  AnsiString WriteTextExcept(std::string_view name, bool bare, bool template_form, bool bounded,
                             double dx, double dy) const;
  AnsiString BlockTextExcept(std::string_view name) const {
    return WriteTextExcept(name, false, false, false, 0, 0);
  }
  // The bone text as a save would write it after the parts' offsets are
  // committed and the anchor moved to (x, y); nothing is changed.
  AnsiString SettledText(TPointD start_joint, bool start_known) const;

  // Adds the parts of a part list (existing parts stay): new parts get the
  // default name and the group number; the bone keys of the list set the
  // orient flag, the tag name and the locate points.
  void ReadPartList(std::string_view default_name, std::string_view text, int group);
  // Clear, then the parts of the text; joints, anchor, flags, tag name and
  // locate points are kept.
  void ReplaceParts(std::string_view text);
  // Frees every part; the current part and the join parts become -1.
  void Clear();

  AnsiString LocatePoText() const;
  void SetLocatePoText(std::string_view text);
  bool HasLocatePo() const { return locate1.x != locate2.x || locate1.y != locate2.y; }
  // Live parts named so (ASCII case ignored); 0 for an empty name.
  int CountPartsNamed(std::string_view name) const;
  // The part is in the face-part family of the name: Mouth takes the lips
  // and Mouth_C, an eye its eyeball; every other name only itself.
  bool IsInFaceFamily(std::string_view name, int part) const;

  // --- Parts ------------------------------------------------------------------------
  // Moves every part by its pending offset and clears it.
  void CommitPartOffsets();
  // Bounds of all parts' outlines (offsets not added); the empty box when
  // the bone is hidden or no part has an extent.
  TRectD Bounds() const;
  void SetAnchor(double x, double y) {
    anchor_x = x;
    anchor_y = y;
  }
  // Every part moves by (x - anchor), then the anchor becomes (x, y).
  void MoveAnchorTo(double x, double y);
  // The joints become the parts' design frame.
  void PlaceBetween(TPointD a, TPointD b);
  // Every part moves by (dx, dy), committed into its points.
  void MoveAllParts(double dx, double dy);
  // Empties the parts' expanded polygons.
  void ClearPartPolygons();
  // Colours of the current part (a pen width of 0 becomes 1; the brush
  // switches the spot kinds 5/6/15) or of the first part.
  void SetSelectedPartPenColour(int colour);
  void SetSelectedPartBrushColour(int colour);
  void SetFirstPartPenColour(int colour);
  void SetFirstPartBrushColour(int colour);
  // Rubber on the current part: cursor and the start joint's page position
  // (the bone applies its own anchor); true when points were removed.
  bool ErasePointsNearOnCurrent(TPoint cursor, bool keep_nearest, TPointD start_joint);
  // Rounds every part's points, dropping repeats.
  void OptimizeParts();

 private:
  TKU* CurrentPart() const;
  // The bone keys after the parts: joints, orient, tag name (when asked),
  // locate points.
  void AppendBoneKeys(AnsiString& out, bool with_tagname) const;
};

}  // namespace hlxk
