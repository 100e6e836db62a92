// The lock beside an open document against a second writer.
#include <QFileInfo>

#include "document/document_file.h"
#include "foundation/lock_files.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

QString TDocument::DocumentLockFsPath(const AnsiString& doc_path) {
  // Named from the document's own spelling on disk: every copy of the
  // program meets the same lock whatever letter case it was given, and the
  // lock's name is looked up as it stands, without a search of the folder.
  const QFileInfo doc(platform::ModelToQPath(doc_path));
  return doc.path() + QStringLiteral("/.") + doc.fileName() + QStringLiteral(".lock");
}

bool TDocument::LockDocument() {
  if (doc_lock_ && EqualsNoCase(doc_lock_for_, DocFileName)) return true;
  UnlockDocument();
  if (DocFileName.empty()) return true;
  std::unique_ptr<THeldLock> lock;
  switch (THeldLock::Take(DocumentLockFsPath(DocFileName), lock)) {
    case LockTake::Taken:
      doc_lock_ = std::move(lock);
      doc_lock_for_ = DocFileName;
      return true;
    case LockTake::Unchecked:
      // No lock can be made beside it (a read-only folder): nothing of
      // ours can be written there either.
      return true;
    case LockTake::HeldByOther:
      break;
  }
  DocumentReadOnly = true;
  platform::Ui().ShowMessage(
      "文件正在被另一个程序编辑，只读打开：\r\n"_gbk + platform::DisplayPath(DocFileName), "提示"_gbk,
      platform::kMsgOk);
  return false;
}

void TDocument::UnlockDocument() {
  doc_lock_.reset();
  doc_lock_for_.clear();
  DocumentReadOnly = false;
}

bool TDocument::HeldByOtherProgram(const AnsiString& path) {
  if (path.empty()) return false;
  const QString lock_path = DocumentLockFsPath(path);
  if (!QFileInfo::exists(QFileInfo(lock_path).absolutePath())) return false;
  std::unique_ptr<THeldLock> probe;
  return THeldLock::Take(lock_path, probe) == LockTake::HeldByOther;  // a lock taken goes again at once
}

bool TDocument::MayWriteDocument(const AnsiString& path) const {
  if (doc_lock_ && EqualsNoCase(doc_lock_for_, path)) return true;
  if (!HeldByOtherProgram(path)) return true;
  platform::Ui().ShowMessage("文件正在被另一个程序编辑，不能保存，请另存为其他文件：\r\n"_gbk + platform::DisplayPath(path),
                             "提示"_gbk, platform::kMsgOk);
  return false;
}

}  // namespace hlxk
