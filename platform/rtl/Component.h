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

    const QString& Name() const { return m_name; }
    // Exception when the owner already holds another component of that name (compared without case).
    void SetName(const QString& name);
    TComponent* Owner() const { return m_owner; }

    int ComponentCount() const { return int(m_components.size()); }
    TComponent* Components(int index) const;
    // The owned component of that name (without case), or nullptr.
    TComponent* FindComponent(const QString& name) const;

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

private:
    QString m_name;
    TComponent* m_owner = nullptr;
    std::vector<TComponent*> m_components;
};

}  // namespace rtl
