// Writes a resolved catalogue as the C++ source of its compiled tables (TabelasDoCatalogo.h): every
// descriptor a row, every pointer the index of the row it points to, every text a place in one pool.
#include "services/transport/Catalogo.h"

#include <QTextStream>

#include <algorithm>
#include <map>

namespace talvo::services::transport {

namespace {

class TEscritor {
public:
    explicit TEscritor(QTextStream& saida) : FSaida(saida) {}

    // The pool place of a text, each distinct text once.
    QString Texto(const QString& texto)
    {
        if (texto.isNull())
            return QStringLiteral("{-1, 0}");
        auto it = FLugares.find(texto);
        if (it == FLugares.end()) {
            it = FLugares.emplace(texto, FTamanho).first;
            FPool.push_back(texto);
            FTamanho += int(texto.size()) + 1;
        }
        return QStringLiteral("{%1, %2}").arg(it->second).arg(texto.size());
    }

    // A table: its rows, one a line.
    void Tabela(const char* tipo, const char* nome, const QStringList& linhas)
    {
        FSaida << "const " << tipo << ' ' << nome << "[] = {\n";
        for (const QString& l : linhas)
            FSaida << "    " << l << ",\n";
        if (linhas.isEmpty())
            FSaida << "    {},\n";
        FSaida << "};\n\n";
        FTamanhos.append(QStringLiteral("{%1, %2}").arg(QLatin1String(nome)).arg(linhas.size()));
    }

    void Fecha()
    {
        FSaida << "const char16_t Textos[] =\n";
        for (const QString& t : FPool)
            FSaida << "    u\"" << Literal(t) << "\\0\"\n";
        FSaida << "    u\"\";\n\n";
        FSaida << "}  // namespace\n\nconst TTabelas Tabelas{\n    Textos,\n";
        for (const QString& t : FTamanhos)
            FSaida << "    " << t << ",\n";
        FSaida << "};\n\n}  // namespace talvo::services::transport::tabelas\n";
    }

private:
    // A C++ string literal's body; characters outside printable ASCII as universal character names.
    static QString Literal(const QString& texto)
    {
        QString l;
        for (const QChar c : texto) {
            if (c == u'"' || c == u'\\')
                l += u'\\' + QString(c);
            else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                l += c;
            else if (c.unicode() < 0xa0 || c.isSurrogate())
                l += QStringLiteral("\" u\"\\x%1\" u\"").arg(uint(c.unicode()), 2, 16, QChar(u'0'));
            else
                l += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        }
        return l;
    }

    QTextStream& FSaida;
    std::map<QString, int> FLugares;
    std::vector<QString> FPool;
    int FTamanho = 0;
    QStringList FTamanhos;
};

// Row indexes of the descriptors of a deque, by address.
template <class T>
std::map<const T*, int> Indices(const std::deque<T>& linhas)
{
    std::map<const T*, int> indices;
    for (const T& l : linhas)
        indices.emplace(&l, int(indices.size()));
    return indices;
}

template <class T>
int Indice(const std::map<const T*, int>& indices, const T* p)
{
    return p ? indices.at(p) : -1;
}

}  // namespace

void TCatalogo::EscreveTabelas(QTextStream& saida) const
{
    TEscritor e(saida);
    const auto enums = Indices(FEnumeracoes);
    const auto tipos = Indices(FTipos);
    const auto listas = Indices(FListas);
    const auto classes = Indices(FClasses);
    const auto infos = Indices(FTypeInfos);
    saida << "// Written by talvo_tabelas_catalogo from the data files: edit those, not this.\n"
             "#include \"services/transport/TabelasDoCatalogo.h\"\n\n"
             "namespace talvo::services::transport::tabelas {\n\nnamespace {\n\n";

    QStringList linhas, valores;
    for (const soap::TEnumType& t : FEnumeracoes) {
        linhas << QStringLiteral("{%1, %2, %3, %4}")
                      .arg(e.Texto(t.Name), e.Texto(t.Namespace))
                      .arg(valores.size())
                      .arg(t.Values.size());
        for (const QString& v : t.Values)
            valores << e.Texto(v);
    }
    e.Tabela("TEnumeracao", "Enumeracoes", linhas);
    e.Tabela("TTexto", "Valores", valores);

    QStringList membros;
    linhas.clear();
    for (const soap::TComplexType& t : FTipos) {
        linhas << QStringLiteral("{%1, %2, %3, %4}")
                      .arg(e.Texto(t.Name), e.Texto(t.Namespace))
                      .arg(membros.size())
                      .arg(t.Members.size());
        for (const soap::TMember& m : t.Members)
            membros << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                           .arg(e.Texto(m.Name))
                           .arg(int(m.Kind))
                           .arg(int(m.Flags))
                           .arg(Indice(tipos, m.Type))
                           .arg(Indice(enums, m.Enum))
                           .arg(Indice(listas, m.List));
    }
    e.Tabela("TTipo", "Tipos", linhas);
    e.Tabela("TMembro", "Membros", membros);

    linhas.clear();
    for (const soap::TListType& l : FListas)
        linhas << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                      .arg(e.Texto(l.Name), e.Texto(l.Namespace))
                      .arg(int(l.ItemKind))
                      .arg(Indice(tipos, l.ItemType))
                      .arg(Indice(enums, l.ItemEnum))
                      .arg(e.Texto(l.ItemName));
    e.Tabela("TLista", "Listas", linhas);

    linhas.clear();
    for (const soap::TClassInfo& c : FClasses)
        linhas << QStringLiteral("{%1, %2, %3, %4}")
                      .arg(e.Texto(c.Binding), e.Texto(c.Name))
                      .arg(Indice(tipos, c.Type))
                      .arg(Indice(classes, c.AliasOf));
    e.Tabela("TClasse", "Classes", linhas);

    linhas.clear();
    for (const soap::TTypeInfo& i : FTypeInfos)
        linhas << QStringLiteral("{%1, %2, %3, %4}")
                      .arg(e.Texto(i.Binding), e.Texto(i.Name))
                      .arg(Indice(enums, i.Enum))
                      .arg(Indice(listas, i.List));
    e.Tabela("TInfo", "Infos", linhas);

    // Bindings by module, so that the tables do not follow the order of a hash.
    QStringList modulos = FBindings.keys();
    std::sort(modulos.begin(), modulos.end());
    QStringList referencias, classesDosBindings;
    linhas.clear();
    for (const QString& modulo : modulos) {
        const TTiposDoBinding& b = *FBindings.constFind(modulo);
        QString linha = QStringLiteral("{%1").arg(e.Texto(modulo));
        for (const auto* lista : {&b.Enumeracoes, &b.Listas}) {
            linha += QStringLiteral(", %1, %2").arg(referencias.size()).arg(lista->size());
            for (const soap::TTypeInfo* i : *lista)
                referencias << QString::number(Indice(infos, i));
        }
        linhas << linha + QStringLiteral(", %1, %2}").arg(classesDosBindings.size()).arg(b.Classes.size());
        for (const TClasses& c : b.Classes)
            classesDosBindings << QStringLiteral("{%1, %2}")
                                      .arg(Indice(classes, c.Mensagem))
                                      .arg(Indice(classes, c.Alias));
    }
    e.Tabela("TBinding", "Bindings", linhas);
    e.Tabela("int", "Referencias", referencias);
    e.Tabela("TClassesDoBinding", "ClassesDosBindings", classesDosBindings);

    std::vector<std::pair<int, const std::vector<TNomeItem>*>> nomesPorTipo;
    for (auto it = FNomesDeItens.cbegin(); it != FNomesDeItens.cend(); ++it)
        nomesPorTipo.emplace_back(Indice(tipos, it.key()), &it.value());
    std::sort(nomesPorTipo.begin(), nomesPorTipo.end());
    QStringList nomes;
    linhas.clear();
    for (const auto& [tipo, lista] : nomesPorTipo) {
        linhas << QStringLiteral("{%1, %2, %3}").arg(tipo).arg(nomes.size()).arg(lista->size());
        for (const TNomeItem& n : *lista)
            nomes << QStringLiteral("{%1, %2}").arg(e.Texto(n.Membro), e.Texto(n.Item));
    }
    e.Tabela("TNomesDoTipo", "NomesDosTipos", linhas);
    e.Tabela("TNomeDeItem", "NomesDeItens", nomes);

    QStringList operacoes, parametros, registros;
    linhas.clear();
    for (const TEndpoint& p : FEndpoints) {
        const QUuid& g = p.Interface.Guid;
        QString guid = QStringLiteral("{%1u, %2, %3, {").arg(g.data1).arg(g.data2).arg(g.data3);
        for (int i = 0; i < 8; ++i)
            guid += QString::fromLatin1(i ? ", %1" : "%1").arg(g.data4[i]);
        linhas << QStringLiteral("{%1, %2, %3}}, %4, %5, %6, %7}")
                      .arg(e.Texto(p.Modulo), e.Texto(p.Interface.Name), guid)
                      .arg(operacoes.size())
                      .arg(p.Operacoes.size())
                      .arg(registros.size())
                      .arg(p.OrdemDosTipos.size());
        for (const TOperacao& o : p.Operacoes) {
            operacoes << QStringLiteral("{%1, %2, %3, %4}")
                             .arg(e.Texto(o.Nome))
                             .arg(parametros.size())
                             .arg(o.Parametros.size())
                             .arg(Indice(tipos, o.Resultado));
            for (const TParametro& a : o.Parametros)
                parametros << QStringLiteral("{%1, %2, %3, %4, %5}")
                                  .arg(e.Texto(a.Nome), a.Registrado ? QStringLiteral("true") : QStringLiteral("false"),
                                       e.Texto(a.Atributos))
                                  .arg(a.Flags)
                                  .arg(Indice(listas, a.Lista));
        }
        for (const TRegistroDeTipo& r : p.OrdemDosTipos)
            registros << QStringLiteral("{%1, %2}").arg(Indice(infos, r.Info)).arg(Indice(classes, r.Classe));
    }
    e.Tabela("TEndpoint", "Endpoints", linhas);
    e.Tabela("TOperacao", "Operacoes", operacoes);
    e.Tabela("TParametro", "Parametros", parametros);
    e.Tabela("TRegistro", "Registros", registros);
    e.Fecha();
}

}  // namespace talvo::services::transport
