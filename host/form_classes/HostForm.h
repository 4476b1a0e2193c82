#pragma once
// Base of the host's forms whose layout host and library share. A form owns its queries and components,
// each named after the member that holds it, so that they are reached by member and by FindComponent
// alike and freed with the form.
#include "platform/rtl/Component.h"

#include <QString>
#include <QStringList>

// The kinds of component the forms hold.
namespace db {
class TQuery;
}
namespace rdprint {
class TRDprint;
}
namespace ui {
class TPrintDialog;
}

namespace host {

class THostForm : public rtl::TComponent {
 public:
  explicit THostForm(rtl::TComponent* owner = nullptr);

 protected:
  // A query of the form on the shared connection "Data_Base", holding its statement (one line each).
  db::TQuery* Query(const QString& name, const QStringList& sql = {});

  // A component of the form under its member's name.
  template <class T>
  T* Member(const QString& name) {
    T* component = new T(this);
    component->SetName(name);
    return component;
  }
};

}  // namespace host
