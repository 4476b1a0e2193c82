#pragma once
// An environment variable set for a scope, and what it was before given back at its end.
#include <QByteArray>
#include <QtGlobal>

class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const QByteArray& value)
      : name_(name), before_(qgetenv(name)), was_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvironmentSetting() { was_ ? qputenv(name_, before_) : qunsetenv(name_); }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  QByteArray before_;
  bool was_;
};
