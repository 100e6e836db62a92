// Pure row-wise work split across the cores: the rows [0, count) are cut
// into bands of at least min_rows rows, the bands run on the global thread
// pool and on the calling thread, and the call returns when all are done.
//
// For work where every band reads only what no band writes and writes only
// its own rows, so the result is the same bytes as one thread gives. Small
// counts, and calls made from inside a band, run on the calling thread alone.
// When a band throws, the other bands still run and the caller gets the
// first exception thrown.
#pragma once

#include <functional>

namespace hlxk::platform {

void ParallelBands(int count, int min_rows, const std::function<void(int first, int last)>& band);

// The same split, and `done(first, last)` called on the calling thread for
// every band in the order of its rows as soon as it and all bands before
// it are done, while later bands still run: a band's result can go on
// (to a file) while the next ones are made. After a band has thrown, done
// is called no more; the caller gets the exception once all bands are
// done.
void ParallelBandsInOrder(int count, int min_rows,
                          const std::function<void(int first, int last)>& band,
                          const std::function<void(int first, int last)>& done);

}  // namespace hlxk::platform
