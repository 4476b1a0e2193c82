#pragma once

#include "platform/soap/MemberValue.h"
#include "platform/soap/Message.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "services/Servicos.h"
#include "services/transport/Catalogo.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Messages of the catalogue's types built for tests, through the classes the bindings register.
namespace mensagens {

inline const soap::TComplexType& Tipo(const char* nome, const char* clrNamespace) {
  const soap::TComplexType* t =
      talvo::services::transport::Catalogo().Tipo(QString::fromLatin1(nome), QString::fromLatin1(clrNamespace));
  if (!t) throw std::runtime_error(std::string("no type ") + nome);
  return *t;
}

inline const soap::TClassInfo& Classe(const soap::TComplexType& tipo) {
  talvo::services::RegistraServicos();
  return *soap::RemotableTypeRegistry().ClassFor(tipo.Namespace, tipo.Name);
}

// The member of a type; raises where the type lacks it.
inline const soap::TMember& Membro(const char* tipo, const char* ns, const char* nome) {
  const soap::TComplexType& t = Tipo(tipo, ns);
  const int i = t.IndexOf(QString::fromLatin1(nome));
  if (i < 0) throw std::runtime_error(std::string(tipo) + " has no " + nome);
  return t.Members[i];
}

// The message class and element alias class that a binding declares for a type.
struct TParDeClasses {
  const char* Modulo;
  const char* Mensagem;
  const char* Alias;
  const char* Tipo;
  const char* Ns;
};

inline void ConferePar(const TParDeClasses& k) {
  const auto& c = talvo::services::transport::Catalogo();
  const soap::TClassInfo* mensagem = c.Classe(k.Modulo, k.Mensagem);
  const soap::TClassInfo* alias = c.Classe(k.Modulo, k.Alias);
  ASSERT_NE(mensagem, nullptr) << k.Modulo << " " << k.Mensagem;
  ASSERT_NE(alias, nullptr) << k.Modulo << " " << k.Alias;
  EXPECT_EQ(mensagem->Type, &Tipo(k.Tipo, k.Ns)) << k.Modulo << " " << k.Mensagem;
  EXPECT_EQ(alias->AliasOf, mensagem) << k.Modulo << " " << k.Alias;
}

// A message of this type that notes its tag in the log as its destruction begins, so an owner
// stands in the log before what it owns.
inline std::unique_ptr<soap::TMessage> Anotada(std::vector<QString>& log, const char* tag, const char* tipo,
                                               const char* ns) {
  struct TAnotada : soap::TMessage {
    TAnotada(std::vector<QString>& l, QString t, const soap::TClassInfo& c) : TMessage(c), Log(l), Tag(std::move(t)) {}
    ~TAnotada() override { Log.push_back(Tag); }
    std::vector<QString>& Log;
    QString Tag;
  };
  return std::make_unique<TAnotada>(log, QString::fromLatin1(tag), Classe(Tipo(tipo, ns)));
}

// Nil: every member that can hold no value holds none; Vazio: empty texts, lists and records, zeros;
// Cheio: a value in every member, records nested down to the given depth.
enum class Forma { Nil, Vazio, Cheio };

inline std::unique_ptr<soap::TMessage> Monta(const soap::TComplexType& tipo, Forma forma, int profundidade = 2) {
  using soap::TKind;
  auto m = std::make_unique<soap::TMessage>(Classe(tipo));
  const bool cheio = forma == Forma::Cheio;
  for (const soap::TMember& membro : tipo.Members) {
    const QString& nome = membro.Name;
    if (forma == Forma::Nil) {
      if (!soap::HoldsPlainValue(membro)) m->Set(nome, std::monostate{});
      continue;
    }
    switch (membro.Kind) {
      case TKind::Text: m->Set(nome, cheio ? QStringLiteral("%1 ç").arg(nome) : QString("")); break;
      case TKind::Int32: m->Set(nome, qint32(cheio ? -7 : 0)); break;
      case TKind::Int64: m->Set(nome, qint64(cheio ? 1LL << 40 : 0)); break;
      case TKind::Int16: m->Set(nome, qint16(cheio ? -3 : 0)); break;
      case TKind::UInt8: m->Set(nome, quint8(cheio ? 200 : 0)); break;
      case TKind::Double: m->Set(nome, cheio ? 0.1 : 0.0); break;
      case TKind::Boolean: m->Set(nome, cheio); break;
      case TKind::Enumeration:
        m->Set(nome, soap::TEnumValue{quint8(cheio ? membro.Enum->Values.size() - 1 : 0)});
        break;
      case TKind::DateTime:
        if (cheio)
          m->Set(nome,
                 std::make_unique<soap::TXSDateTime>(QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15, 160), Qt::UTC)));
        break;
      case TKind::Decimal:
        if (cheio) m->Set(nome, std::make_unique<soap::TXSDecimal>(QStringLiteral("-1234567890123.4567")));
        break;
      case TKind::Object:
        if (!cheio)
          m->Set(nome, std::make_unique<soap::TMessage>(Classe(*membro.Type)));
        else if (profundidade > 0)
          m->Set(nome, Monta(*membro.Type, forma, profundidade - 1));
        break;
      case TKind::Any: m->Set(nome, QVariant(cheio ? QStringLiteral("a") : QString(""))); break;
      case TKind::XmlDocument: break;  // the transport-management types hold no documents
      case TKind::List:
        switch (membro.List->ItemKind) {
          case TKind::Object: {
            soap::TObjectList itens;
            if (cheio && profundidade > 0) {
              itens.push_back(Monta(*membro.List->ItemType, forma, profundidade - 1));
              itens.push_back(Monta(*membro.List->ItemType, forma, profundidade - 1));
            }
            m->Set(nome, std::move(itens));
            break;
          }
          case TKind::Text: m->Set(nome, cheio ? QStringList{"a", ""} : QStringList()); break;
          case TKind::Int32: m->Set(nome, cheio ? QList<qint32>{1, -2} : QList<qint32>()); break;
          case TKind::Enumeration:
            m->Set(nome, cheio ? QList<soap::TEnumValue>{{0}, {1}} : QList<soap::TEnumValue>());
            break;
          default: m->Set(nome, cheio ? QVariantList{1, "b"} : QVariantList()); break;
        }
        break;
    }
  }
  return m;
}

}  // namespace mensagens
