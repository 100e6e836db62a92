// Whether a picture is to be rescaled for a box.
#include "shapes/png_image.h"

#include <gtest/gtest.h>

#include <QImage>

namespace hlxk {
namespace {

}  // namespace
}  // namespace hlxk
