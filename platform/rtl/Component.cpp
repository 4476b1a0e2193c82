#include "platform/rtl/Component.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace rtl {

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        RemoveComponent(last);
        delete last;
    }
    if (m_owner)
        m_owner->RemoveComponent(this);
}

void TComponent::SetName(const QString& name)
{
    if (m_owner && !name.isEmpty()) {
        const TComponent* same = m_owner->FindComponent(name);
        if (same && same != this)
            throw Exception(QStringLiteral("A component named %1 already exists").arg(name));
    }
    m_name = name;
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_components[size_t(index)];
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : m_components)
        if (c->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->m_owner == this)
        return;
    if (component->m_owner)
        component->m_owner->RemoveComponent(component);
    if (!component->m_name.isEmpty() && FindComponent(component->m_name))
        throw Exception(QStringLiteral("A component named %1 already exists").arg(component->m_name));
    m_components.push_back(component);
    component->m_owner = this;
}

void TComponent::RemoveComponent(TComponent* component)
{
    const auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end())
        return;
    m_components.erase(it);
    component->m_owner = nullptr;
}

}  // namespace rtl
