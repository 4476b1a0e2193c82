#pragma once
// An output written to a path that a user or a deployment names (a PDF, a page dump, a printer's raw
// bytes), so that it never harms what stands at the path and counts as written only once all of it is:
// - the path is opened as given: the kernel follows its symbolic links by its own rules (a link that
//   another user planted in a shared sticky folder is refused as for any program), and the output goes
//   to what that open reached; a link itself is never replaced;
// - a device or a pipe is written as it stands, opened once and each piece sent as it comes; a pipe
//   that no program reads is waited for a few seconds, then refused;
// - a regular file, or a path where nothing stands yet, gets the output's first piece (or a whole
//   output written anew) in a temporary file in the folder of the file reached
//   ("NAME.incompleto.xxxxxx"), synced to the disk and then renamed over it: the file holds what it held
//   before or the new piece, never a part of it, and keeps its permissions. The pieces that follow are
//   added to that file and synced; one that fails is cut off again, so the file holds whole pieces only;
// - a file that an output continues (a printer port kept in a file) is never replaced: each piece is
//   appended to it (O_APPEND) in one write under an exclusive lock, so that processes printing to it at
//   once never lose or tear each other's pieces; a piece that fails is cut off, under the lock, while the
//   file still ends with it, and another writer's bytes never are;
// - an output built in parts (`Stage`) has them written into the temporary file as they come and becomes
//   the output only at `Commit`, synced and renamed as a whole output is; until then the path keeps what
//   it held, and an output never committed leaves no temporary file behind.
// Nothing at the path is ever removed. Every write, the sync, the close and the rename are checked: a
// short write, a full disk or an I/O error raise Exception("Não foi possível gravar o arquivo PATH:
// REASON"), the system's reason, and leave no partial file behind.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace rtl {

namespace detail {
struct OutputPlace;
}

class TOutputFile {
 public:
  // `continuesFile`: the output goes on from what a regular file at the path already holds, as a
  // printer port kept in a file prints each report after the last.
  explicit TOutputFile(QString path, bool continuesFile = false);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  // True when the path leads to a device or a pipe: it takes pieces and cannot be written anew.
  bool IsStream() const;
  // A piece made as it is written, so that a large one is never held whole: each call gives its next part,
  // and an empty part ends it.
  using Parts = std::function<QByteArray()>;
  // The output is now everything sent so far and `piece`.
  void Append(const QByteArray& piece);
  // The same for a piece in parts: it is written as they come, and a piece that fails is cut off whole.
  // To a file this output continues, the parts are joined first, so that the piece is one write.
  void Append(const Parts& piece);
  // The output is now `whole` alone (to a device or a pipe: `whole` is sent as the next piece).
  void Replace(const QByteArray& whole);
  // The next part of a whole output that `Commit` will make the output (to a device or a pipe: sent as
  // it comes). A failed part fails every later part and the commit, with the same reason.
  void Stage(const QByteArray& part);
  // The parts staged since the last commit are now the output: synced, then renamed over the path.
  void Commit();

 private:
  // Sends the piece when the output is a device or a pipe; false when it is a regular file.
  bool SentToStream(const Parts& piece);

  QString path_;
  bool continuesFile_;
  int file_ = -1;         // the file, device or pipe this output wrote, kept open for the pieces that follow
  bool stream_ = false;   // file_ is a device or a pipe
  bool appends_ = false;  // file_ is a file this output continues, appended to
  qint64 length_ = 0;     // what a regular file holds of whole pieces
  int staged_ = -1;       // the temporary file the staged parts go to, until the commit renames it
  QByteArray stagedName_;
  std::unique_ptr<detail::OutputPlace> stagedPlace_;  // where the commit renames it
  QString stageFailure_;  // why a part could not be staged: the parts that follow and the commit fail with it
};

// `bytes` as a piece of one part; `bytes` must outlive it.
TOutputFile::Parts OnePart(const QByteArray& bytes);

// The whole of `bytes` as the output at `path`.
void WriteOutputFile(const QString& path, const QByteArray& bytes);

}  // namespace rtl
