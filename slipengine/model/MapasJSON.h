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
      : coluna_(std::move(ANomeColunaDataSet)), api_(std::move(ANomeColunaAPI)), tipo_(ATipoDoCampoJSon) {}

  const QString& NomeColunaDataSet() const { return coluna_; }
  void SetNomeColunaDataSet(const QString& v) { coluna_ = v; }
  const QString& NomeColunaAPI() const { return api_; }
  void SetNomeColunaAPI(const QString& v) { api_ = v; }
  TJSONTipoCampo TipoDoCampoJSON() const { return tipo_; }
  void SetTipoDoCampoJSON(TJSONTipoCampo v) { tipo_ = v; }

 private:
  QString coluna_, api_;
  TJSONTipoCampo tipo_;
};

// A list of items, each a text and its entry, in the service's order.
class TMapaJSON {
 public:
  struct Item {
    QString texto;
    TDeDadosParaJSON entrada;
  };

  explicit TMapaJSON(std::vector<Item> itens) : itens_(std::move(itens)) {}
  int Count() const { return int(itens_.size()); }
  const QString& Strings(int i) const { return itens_.at(size_t(i)).texto; }
  const TDeDadosParaJSON& Objects(int i) const { return itens_.at(size_t(i)).entrada; }
  // The first item of that text (with case, as the lists compare), or -1.
  int IndexOf(const QString& texto) const;

 private:
  std::vector<Item> itens_;
};

// Item text and column are the dataset column; an empty text names a field no column feeds.
const TMapaJSON& MapaTituloJSON();
const TMapaJSON& MapaImpressaoJSON();
// Item text is the JSON field itself; the entry's column and field are empty.
const TMapaJSON& MapaCedenteJSON();
const TMapaJSON& MapaContaJSON();
const TMapaJSON& MapaConvenioJSON();

}  // namespace talvo::slip
