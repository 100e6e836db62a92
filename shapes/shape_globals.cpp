/*
 * Defines the two shared command texts once; both start empty.
 */
#include "shapes/shape_globals.h"

namespace hlxk {

AnsiString EditResultText;
AnsiString LastPointAction;

}  // namespace hlxk
