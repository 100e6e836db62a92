// What is under the pointer on the paper (TForm1::HoverCode, from
// TForm1::HoverCodeAt): a handle of the selection's frame (1 … 8 corners
// and sides, 1005 … 1008 splitters, as the page's hit test numbers them),
// one of the named places below, or a locate line with its index added to
// the first code of its direction.
#pragma once

namespace hlxk {

enum class THoverCode : int {
  kNothing = -1,
  kVertex = 20,              // a vertex of a shape in point editing
  kInPointEditing = 21,      // inside a shape in point editing, off its vertices
  kEditFrameHandle = 220,    // a handle or vertex of a group in its edit state
  kInEditState = 221,        // inside a group in its edit state
  kDirectionCaption = 3333,  // a figure's direction caption
  kLocateLineX = 10000,      // + the index of an upright locate line
  kLocateLineY = 20000,      // + the index of a level locate line
  kLocateLinesEnd = 30000,
};

constexpr int HoverValue(THoverCode code) { return static_cast<int>(code); }
constexpr bool IsHover(int code, THoverCode named) { return code == HoverValue(named); }
constexpr bool IsUprightLocateLine(int code) {
  return code >= HoverValue(THoverCode::kLocateLineX) &&
         code < HoverValue(THoverCode::kLocateLineY);
}
constexpr bool IsLevelLocateLine(int code) {
  return code >= HoverValue(THoverCode::kLocateLineY) &&
         code < HoverValue(THoverCode::kLocateLinesEnd);
}
constexpr bool IsLocateLine(int code) {
  return IsUprightLocateLine(code) || IsLevelLocateLine(code);
}
// A vertex or the inside of a shape in point editing.
constexpr bool IsPointEditingHover(int code) {
  return IsHover(code, THoverCode::kVertex) || IsHover(code, THoverCode::kInPointEditing);
}
// A handle or the inside of a group in its edit state.
constexpr bool IsEditStateHover(int code) {
  return IsHover(code, THoverCode::kEditFrameHandle) || IsHover(code, THoverCode::kInEditState);
}

}  // namespace hlxk
