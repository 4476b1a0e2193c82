/*
 * Keeps a tree of owned components. Constructing a component with an owner inserts it there, and
 * each insertion checks its name against its siblings. Destroying an owner deletes its children,
 * then takes the owner out of its own owner.
 */
#include "platform/rtl/Component.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace rtl {

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Removing the child first clears its owner, so its destructor does not try to remove it from
    // this list again.
    RemoveComponent(last);
    delete last;
  }
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const QString& name) {
  if (owner_ && !name.isEmpty()) {
    const TComponent* same = owner_->FindComponent(name);
    // Renaming a component to its own name, in any case, passes; a component without an owner
    // takes any name.
    if (same && same != this) throw Exception(QStringLiteral("A component named %1 already exists").arg(name));
  }
  name_ = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
  return components_[size_t(index)];
}

TComponent* TComponent::FindComponent(const QString& name) const {
  // An empty name matches nothing, so any number of unnamed siblings may coexist.
  if (name.isEmpty()) return nullptr;
  for (TComponent* c : components_)
    if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Inserting into the current owner again changes nothing; a component is detached from any other
  // owner first.
  if (!component || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  if (!component->name_.isEmpty() && FindComponent(component->name_))
    throw Exception(QStringLiteral("A component named %1 already exists").arg(component->name_));
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  const auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

}  // namespace rtl
