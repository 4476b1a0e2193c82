// The printer-port map: the setting's forms, an unmapped port as an error naming the setting (and never
// a file in the working folder), a file target and a queue receiving the raw bytes.
#include "ReportFixture.h"

#include "platform/rdprint/Escp.h"
#include "platform/rdprint/PortMap.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rdprint {
namespace {

// Sets an environment variable for its scope and unsets it afterwards, whatever value it had
// before.
class Setting {
 public:
  Setting(const char* name, const QString& value) : name_(name) { qputenv(name_, value.toUtf8()); }
  ~Setting() { qunsetenv(name_); }

 private:
  const char* name_;
};

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PortMap, TheSettingsForms) {
  // Spaces around names and entries, a port written with its colon ("COM2:") and an empty entry
  // (";;") are all part of the accepted syntax.
  const QString map =
      " lpt1 = queue:matricial ; COM2:=device:/dev/ttyS1;PRN=file:/var/spool/talvo/prn.out;;"
      "\\\\servidor\\epson=queue:epson";
  struct Case {
    QString port;
    PortTarget target;
  };
  // The cases expect a case-insensitive lookup in which a trailing colon on the port does not
  // count. An unmapped path under /dev resolves to a device, and any other unmapped absolute path
  // resolves to a file.
  const Case cases[] = {
      {"LPT1", {PortTarget::Queue, "matricial"}},
      {"lpt1:", {PortTarget::Queue, "matricial"}},
      {"COM2", {PortTarget::Device, "/dev/ttyS1"}},
      {"PRN", {PortTarget::File, "/var/spool/talvo/prn.out"}},
      {"\\\\SERVIDOR\\EPSON", {PortTarget::Queue, "epson"}},
      {"/dev/usb/lp0", {PortTarget::Device, "/dev/usb/lp0"}},  // a path the map does not name
      {"/tmp/saida.prn", {PortTarget::File, "/tmp/saida.prn"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePort(c.port, map), c.target) << c.port.toStdString();
}

TEST(PortMap, AnUnmappedOrBadlyMappedPortIsAnErrorNamingTheSetting) {
  struct Case {
    QString port, map;
  };
  // An empty map, a port the map leaves out, and a relative name such as "saida.prn" are all
  // errors. So are an entry without '=', a target without a kind, an empty queue name and an
  // unknown kind.
  const Case cases[] = {
      {"LPT1", ""},         {"LPT2", "LPT1=queue:a"}, {"COM1", ""},
      {"PRN", ""},          {"saida.prn", ""},        {"LPT1", "LPT1"},
      {"LPT1", "LPT1=lp0"}, {"LPT1", "LPT1=queue:"},  {"LPT1", "LPT1=printer:a"},
  };
  for (const Case& c : cases) {
    try {
      ResolvePort(c.port, c.map);
      ADD_FAILURE() << c.port.toStdString() << " under " << c.map.toStdString();
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().contains(PortMapSetting)) << e.Message().toStdString();
    }
  }
  // A blank port also throws; only its type is checked.
  EXPECT_THROW(ResolvePort("  ", ""), rtl::Exception);
}

// Drops the fixture's redirect and turns off the print manager, so closing a report sends its
// bytes to the resolved port.
class DirectPort : public ReportFixture {
 protected:
  DirectPort() {
    redirect.reset();
    rd.UsaGerenciadorImpr = false;
    rd.PortaComunicacao = "LPT1";
  }
  void PrintOnePage() {
    rd.Abrir();
    rd.Imp(2, 5, "Ação");
    rd.Fechar();
  }
  // The ESC/P bytes of a single page holding the same cell, at normal pitch and 10 cpi.
  static QByteArray Expected() {
    Document document;
    document.pages.push_back({Placement{2, 5, "Ação", Normal, S10cpp}});
    return EscpBytes(document);
  }
  QTemporaryDir dir;
};

TEST_F(DirectPort, AMappedFileReceivesEveryReportsBytes) {
  Setting map(PortMapSetting, "LPT1=file:" + dir.filePath("lpt1.prn"));
  PrintOnePage();
  PrintOnePage();
  // Two reports to one file target must leave both reports' bytes one after the other, so the file
  // is appended to, not replaced.
  EXPECT_EQ(Read(dir.filePath("lpt1.prn")), Expected() + Expected());
}

TEST_F(DirectPort, AnUnmappedWindowsPortCreatesNothingInTheWorkingFolder) {
  const QString before = QDir::currentPath();
  // The working folder is the empty temporary folder, so a stray "LPT1" file made there would show
  // in the isEmpty check.
  QDir::setCurrent(dir.path());
  Setting map(PortMapSetting, "");
  EXPECT_THROW(PrintOnePage(), rtl::Exception);
  EXPECT_FALSE(rd.RelatorioAberto());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  QDir::setCurrent(before);
}

TEST_F(DirectPort, AQueueTakesTheRawBytesThroughTheCommandWithoutAShell) {
  const QString script = dir.filePath("lp");
  {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes its arguments one per line to "args", then copies its last argument, the
    // job file, to "bytes".
    file.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + dir.filePath("args") +
                "'\n"
                "for last; do :; done\ncp \"$last\" '" +
                dir.filePath("bytes") + "'\n")
                   .toUtf8());
  }
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Setting command(RawQueueCommandSetting, script + " -o raw");
  Setting map(PortMapSetting, "LPT1=queue:matricial");
  PrintOnePage();
  const QList<QByteArray> args = Read(dir.filePath("args")).split('\n');
  ASSERT_GE(args.size(), 4);
  // The words of the command setting come first, then "-d" and the queue name.
  EXPECT_EQ(args.mid(0, 3), (QList<QByteArray>{"-o", "raw", "-d"}));
  EXPECT_EQ(args[3], "matricial");
  EXPECT_EQ(Read(dir.filePath("bytes")), Expected());

  // A command that exits with a failure status must surface as an exception from closing the
  // report.
  Setting failing(RawQueueCommandSetting, "/bin/false");
  EXPECT_THROW(PrintOnePage(), rtl::Exception);
}

}  // namespace
}  // namespace rdprint
