#pragma once
// How the title, payee, account and agreement data map onto the JSON fields of the outside bank-slip
// registration service. Data only: nothing in the library reads the maps.

#include <QString>
#include <cstdint>
#include <vector>

namespace talvo::slip {

enum TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One entry: a dataset column (empty when none feeds the field), the JSON field and its kind.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : m_coluna(std::move(ANomeColunaDataSet)), m_api(std::move(ANomeColunaAPI)), m_tipo(ATipoDoCampoJSon) {}

    const QString& NomeColunaDataSet() const { return m_coluna; }
    void SetNomeColunaDataSet(const QString& v) { m_coluna = v; }
    const QString& NomeColunaAPI() const { return m_api; }
    void SetNomeColunaAPI(const QString& v) { m_api = v; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { m_tipo = v; }

private:
    QString m_coluna, m_api;
    TJSONTipoCampo m_tipo;
};

// A list of items, each a text and its entry, in the service's order.
class TMapaJSON {
public:
    struct Item {
        QString texto;
        TDeDadosParaJSON entrada;
    };

    explicit TMapaJSON(std::vector<Item> itens) : m_itens(std::move(itens)) {}
    int Count() const { return int(m_itens.size()); }
    const QString& Strings(int i) const { return m_itens.at(size_t(i)).texto; }
    const TDeDadosParaJSON& Objects(int i) const { return m_itens.at(size_t(i)).entrada; }
    // The first item of that text (with case, as the lists compare), or -1.
    int IndexOf(const QString& texto) const;

private:
    std::vector<Item> m_itens;
};

// Item text and column are the dataset column; an empty text names a field no column feeds.
const TMapaJSON& MapaTituloJSON();
const TMapaJSON& MapaImpressaoJSON();
// Item text is the JSON field itself; the entry's column and field are empty.
const TMapaJSON& MapaCedenteJSON();
const TMapaJSON& MapaContaJSON();
const TMapaJSON& MapaConvenioJSON();

}  // namespace talvo::slip
