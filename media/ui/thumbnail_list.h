// The picture lists of the media windows: a list of file paths (model text),
// each row with its thumbnail (the picture fitted, centred, into a square),
// a path listed once (ASCII case ignored), rows moved up and down with
// their thumbnails.
#pragma once

#include <QListWidget>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

class TThumbnailList : public QListWidget {
 public:
  // `side`: the square thumbnail's side in pixels.
  TThumbnailList(int side, QWidget* parent);

  // Appends the path with the picture's thumbnail (an empty picture gives a
  // row without one) and, when given, a caption; false when it is listed.
  bool AddEntry(const AnsiString& path, const platform::TBitmap* picture,
                const QString& caption = {});
  std::vector<AnsiString> Paths() const;
  // The selected row is exchanged with its neighbour (-1 up, +1 down); the
  // selection stays at its index.
  void MoveSelected(int by);
  void RemoveSelected();

  // The picture fitted into a side × side white square.
  static QImage Thumbnail(const platform::TBitmap& picture, int side);

 private:
  int side_;
};

}  // namespace hlxk
