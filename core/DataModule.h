#pragma once
// The library's data module: Database1 owns the database name "Data_Base" that every query of the
// library names; after DBSync it runs on the host's own connection.

#include "core/Localization.h"

#include "platform/rtl/Component.h"

namespace db {
class TDatabase;
}

namespace talvo {

class TDataModule_Library : public rtl::TComponent {
 public:
  explicit TDataModule_Library(rtl::TComponent* owner = nullptr);

  TLangDispatcher* siLangDispatcher_Main;
  db::TDatabase* Database1;
  TLocalizer* cxLocalizer;

  // Makes codigo_empresa the current company of the connection.
  void SetEmpresa(double codigo_empresa);

  // Role, NLS settings and company of a connection Database1 opened by itself (never the host's).
  void Database1AfterConnect(db::TDatabase& Sender);
  // Loads the controls' translations from "traducaodevexpress.ini" beside the host executable.
  void DataModuleCreate();
};

// From load to LibExit; nil before and after.
extern TDataModule_Library* DataModule_Library;

}  // namespace talvo
