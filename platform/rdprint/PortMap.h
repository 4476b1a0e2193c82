#pragma once
// The printer port as the application stores it (`LPT1`, a queue name, a path), mapped in one place to
// where the raw bytes go here: a CUPS queue, a device or a file.
//
// The map is the setting TALVO_PRINTER_PORTS: `PORT=TARGET` entries separated by `;`, the port name
// matched without case and without a trailing `:`; a target is `queue:NAME`, `device:PATH` or
// `file:PATH`. An absolute path the map does not name is used as it stands (a device or a file); any
// other unmapped name, a Windows port (LPTn, COMn, PRN) above all, is an error naming the setting: a
// name is never taken for a file in the working folder.
#include <QByteArray>
#include <QString>

namespace rdprint {

inline constexpr char PortMapSetting[] = "TALVO_PRINTER_PORTS";
// The raw-print command a queue target runs (without a shell, `-d QUEUE` and the file's path last).
inline constexpr char RawQueueCommandSetting[] = "TALVO_RAW_QUEUE_COMMAND";

struct PortTarget {
  enum Kind { Queue, Device, File };
  Kind kind;
  QString name;  // the queue's name, or the device's or file's path
  bool operator==(const PortTarget&) const = default;
};

// Where a port goes under a map (the setting's text); throws rtl::Exception when it goes nowhere.
PortTarget ResolvePort(const QString& port, const QString& map);
PortTarget ResolvePort(const QString& port);  // under the setting

// Sends the bytes, `copies` times, to the port's target. A queue takes them through the raw-print
// command by the rules of platform/rdprint/QueueCommand.h; a device or file is appended to, as a
// device would print each report sent to it, by the rules of platform/rtl/OutputFile.h.
void SendToPort(const QString& port, const QByteArray& bytes, int copies = 1);

}  // namespace rdprint
