#pragma once
// Ownership by name: an owner deletes what it owns, last inserted first, when it is destroyed.

#include <QString>
#include <vector>

namespace rtl {

class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const QString& Name() const { return name_; }
  // Exception when the owner already holds another component of that name (compared without case).
  void SetName(const QString& name);
  TComponent* Owner() const { return owner_; }

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const;
  // The owned component of that name (without case), or nullptr.
  TComponent* FindComponent(const QString& name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

 private:
  QString name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

}  // namespace rtl
