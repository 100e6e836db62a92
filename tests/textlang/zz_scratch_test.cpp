/*
 * Runs each program found in /tmp/scratch.py through pytest::RunPy and prints its output, messages
 * and finished flag, asserting nothing about them.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "textlang/py_run_support.h"
namespace hlxk {
TEST(ZzScratch, Run) {
  std::ifstream in("/tmp/scratch.py");
  std::stringstream ss; ss << in.rdbuf();
  std::string src = ss.str();
  std::vector<std::string> progs;
  size_t from = 0;
  // The separator counts six characters with its two newlines, hence at + 6. An unreadable file
  // gives one empty program.
  while (true) { size_t at = src.find("\n----\n", from); progs.push_back(src.substr(from, at == std::string::npos ? std::string::npos : at - from)); if (at == std::string::npos) break; from = at + 6; }
  for (auto& p : progs) {
    const pytest::Run r = pytest::RunPy(platform::Utf8ToGbk(p));
    std::cout << "=== " << p.substr(0, 60) << "\n" << platform::GbkToUtf8(r.printed) ; for (auto& m : r.messages) std::cout << "MSG " << platform::GbkToUtf8(m) << "\n"; std::cout << "finished=" << r.finished << "\n";
  }
}
}
