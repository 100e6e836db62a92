// The page's material replacements, copies, expressions and cartoon steps
// over every layer.
#include "document/page.h"
#include "document/page_scene_walk.h"

namespace hlxk {

// --- Every layer ------------------------------------------------------------------------------

bool TP::ReplaceNamedMaterial(QIODevice* side_file, std::string_view kind,
                              std::string_view material_text, std::string_view new_name,
                              std::string_view name) {
  // The arguments are captured by reference, which holds because the walk is over before this call
  // returns. The caller gets one bool for the whole page and does not learn which layer it came
  // from.
  return page_walk::AnyLayer(*this, [&](TL& l) {
    return l.ReplaceNamedMaterial(side_file, kind, material_text, new_name, name);
  });
}

bool TP::ReplaceSelectedMaterial(QIODevice* side_file, std::string_view kind,
                                 std::string_view material_text) {
  // No group name is passed: each layer visited works from its own selection, not just the current
  // layer.
  return page_walk::AnyLayer(
      *this, [&](TL& l) { return l.ReplaceSelectedMaterial(side_file, kind, material_text); });
}

AnsiString TP::NamedGroupCopyText(std::string_view name, bool ignore_ascii_case) {
  // The views and the flag are copied into the lambda, but the views still point at the caller's
  // characters.
  return page_walk::FirstText(*this, [=](TL& l) { return l.NamedGroupCopyText(name, ignore_ascii_case); });
}

bool TP::ApplyExpressionToSelected(std::string_view expression) {
  return page_walk::AnyLayer(
      *this, [expression](TL& l) { return l.ApplyExpressionToSelected(expression); });
}

bool TP::MakeCartoonHeads(std::string_view text) {
  // The same text goes to each layer visited, unchanged.
  return page_walk::AnyLayer(*this, [text](TL& l) { return l.MakeCartoonHeads(text); });
}

bool TP::MakeCartoonFaces(std::string_view text) {
  return page_walk::AnyLayer(*this, [text](TL& l) { return l.MakeCartoonFaces(text); });
}

}  // namespace hlxk
