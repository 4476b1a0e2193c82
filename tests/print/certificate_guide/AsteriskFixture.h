#pragma once
// A certificate form filled in for the prints with footers of their own, and the pages they print as a
// test writes them: the item rows, the strips and the rows of asterisks down to the end of the body
// area, the footer at its places.
#include "CertificateFixture.h"

#include <array>
#include <functional>
#include <optional>

constexpr int E = rdprint::Comp17;
constexpr int D = rdprint::Normal;

extern const QString Consignatario;
extern const QString Matriz;

// Invoice 1 (number 500) of company 1, which prints its own data; invoice 2 (number 700) of company 2,
// which does not. The edits hold a means of transport, a plate, a seal and a seal time.
class Asteriscos : public CertificateFixture {
 public:
  Asteriscos();
  RelogioFixo relogio{CincoDeMarco};
};

// What a footer shows, in the order of its places below.
struct TValoresRodape {
  TValoresRodape();
  QString notas, serie, temperatura, ponto, remetente, marca, consignatario, sif, embarcador, transporte, destino, hora,
      numero, vias, cidade, dia, mes, ano;
  std::optional<std::pair<QString, QString>> totais;  // set: weight and quantity as printed, whatever the page
  static TValoresRodape SemLinha();                   // of an item query without rows
};

// Places of: notas, series, weight, quantity, temperature, shipping point, sender, brand, consignee,
// S.I.F., shipper, transport, destination, seal time, seal number, copies, city, day, month, year.
// Line 0: not printed.
using TLugaresTeste = std::array<std::pair<int, int>, 20>;

QString QuantidadeDoCertificado(double v);  // ",0.000" in 9
QString QuantidadeDaGuia(double v);         // ",0.00" in 10

struct TFormaTeste {
  int F, C;
  std::vector<int> colunas;  // of the item row
  int deslocamento;
  int W, colunaFaixa;
  TLugaresTeste rodape;
  QString (*quantidade)(double);
  QString natureza = QStringLiteral("CAIXAS");
};

// A strip: the text padded with asterisks to W.
QString Faixa(const QString& texto, int W);

// A page: items de..ate from F (none when de > ate), then the strips, then asterisks to the end of the
// area, the footer with the totals of those items, and further cells.
using TPagina =
    std::function<TPaginaImpressa(int de, int ate, std::vector<QString> faixas, std::vector<TCelulaImpressa> outras)>;
TPagina Pagina(const TFormaTeste& forma, const TValoresRodape& valores = {});

// A print of `itens` items of a product on an invoice, with a memo and the host's layout selector,
// against its pages.
struct TCasoPaginas {
  const char* nome;
  TRotina rotina;
  int itens;
  QString memo;
  std::vector<TPaginaImpressa> paginas;
  int seletor = 0;
  int produto = 10;
  int chave = 1;
};
// Each case on a fixture of its own, first given to `prepara`.
void ConfereCasos(const std::vector<TCasoPaginas>& casos, const std::function<void(Asteriscos&)>& prepara = {});
