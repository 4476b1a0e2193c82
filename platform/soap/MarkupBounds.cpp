/*
 * Pre-scans raw XML to enforce attribute limits before the real parser runs. Scanner walks from
 * one '<' to the next, skipping comments, CDATA, processing instructions, declarations and end
 * tags. It counts each start tag's attributes and measures each value, and it stops quietly at the
 * first start tag it cannot follow.
 */
#include "platform/soap/MarkupBounds.h"

#include "platform/soap/SoapError.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace soap {

namespace {

class Scanner {
 public:
  Scanner(const QByteArray& xml, const TReadLimits& limits) : X(xml), Limits(limits) {}

  void Run() {
    while ((I = X.indexOf('<', I)) >= 0) {
      ++I;
      if (At("!--"))
        SkipPast("-->");
      else if (At("![CDATA["))
        SkipPast("]]>");
      else if (At("?"))
        SkipPast("?>");
      else if (At("!") || At("/"))
        SkipPast(">");
      else if (!StartTag())
        return;
    }
  }

 private:
  bool At(const char* s) const { return QByteArrayView(X).sliced(I).startsWith(QByteArrayView(s)); }

  void SkipPast(const char* end) {
    const qsizetype k = X.indexOf(end, I);
    I = k < 0 ? X.size() : k + qstrlen(end);
  }

  static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  bool NameChar() const { return I < X.size() && !Space(X[I]) && X[I] != '=' && X[I] != '>' && X[I] != '/'; }
  void SkipSpaces() {
    while (I < X.size() && Space(X[I])) ++I;
  }

  // Past the start tag's '>'; false where it is not well formed.
  bool StartTag() {
    while (NameChar()) ++I;
    int count = 0;
    for (;;) {
      SkipSpaces();
      if (I >= X.size()) return false;
      if (X[I] == '>' || X[I] == '/') {
        // A '/' is stepped over, so the "/>" of an empty element also ends the tag.
        if (X[I++] == '>') return true;
        continue;
      }
      while (NameChar()) ++I;
      SkipSpaces();
      if (I >= X.size() || X[I] != '=') return false;
      ++I;
      SkipSpaces();
      if (I >= X.size() || (X[I] != '"' && X[I] != '\'')) return false;
      const qsizetype start = ++I;
      // The value runs to the next quote of the same kind, so a '>' or the other quote inside it
      // does not end it.
      const qsizetype end = X.indexOf(X[start - 1], start);
      if (end < 0) return false;
      if (end - start > Limits.MaxAttributeLength)
        Fail(QStringLiteral("An attribute value exceeds %1 bytes").arg(Limits.MaxAttributeLength));
      if (++count > Limits.MaxAttributes)
        Fail(QStringLiteral("A start tag has more than %1 attributes").arg(Limits.MaxAttributes));
      I = end + 1;
    }
  }

  [[noreturn]] void Fail(const QString& why) const {
    // The line is counted from the newlines before I, which at this point is the start of the
    // offending value.
    throw ESOAPError(QStringLiteral("XML line %1: %2").arg(QByteArrayView(X).first(I).count('\n') + 1).arg(why));
  }

  const QByteArray& X;
  const TReadLimits& Limits;
  qsizetype I = 0;
};

}  // namespace

void CheckMarkupBounds(const QByteArray& xml, const TReadLimits& limits) {
  // The scan reads ASCII markup: a text in UTF-16 or UTF-32 is scanned as UTF-8.
  const auto encoding = QStringConverter::encodingForData(xml);
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decode(*encoding);
    const QString text = decode(xml);
    // The temporary UTF-8 bytes live until the end of this statement, long enough for Run, since
    // Scanner keeps only a reference.
    Scanner(text.toUtf8(), limits).Run();
    return;
  }
  Scanner(xml, limits).Run();
}

}  // namespace soap
