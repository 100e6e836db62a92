// A temporary program, resource, sound and target folder for the tests of
// collecting a text program's files into a package folder (both languages
// collect by the same rules).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "textlang/c_file_collection.h"

namespace hlxk::testing_support {

class CollectionFolders : public ::testing::Test {
 protected:
  CollectionFolders() {
    for (const char* d : {"prog", "res", "sound", "target"}) QDir(root_.path()).mkpath(d);
    Write("prog/pic.sc", "picture");
    Write("sound/ding.wav", "ding");
    Write("res/cat.sc", "cat material");
    where_.resourceFolder = Model("res");
    where_.soundFolder = Model("sound");
    where_.applicationFolder = Model("prog");
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(root_.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  AnsiString Model(const QString& name) const {
    return platform::QPathToModel(QDir(root_.path()).filePath(name));
  }
  bool Target(const char* name) const {
    return QFile::exists(QDir(root_.path()).filePath(QString("target/") + name));
  }

  QTemporaryDir root_;
  CFileCollection where_;
};

}  // namespace hlxk::testing_support
