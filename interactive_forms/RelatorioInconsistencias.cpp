// The printed list of accounting inconsistencies: A4 portrait, a header and a footer on every page, one
// detail band per inconsistency with its whole description.
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"

#include "platform/db/Query.h"
#include "platform/report/Band.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"

namespace talvo::forms {

namespace {

using report::TAlignment;

constexpr double kLargura = 745;  // inside the margins, in form units
const report::TFontInfo kTitulo{QStringLiteral("Arial"), 12, true};
const report::TFontInfo kRotulo{QStringLiteral("Arial"), 9, true};
const report::TFontInfo kTexto{QStringLiteral("Arial"), 8};

// The columns, in the header's titles and in the detail band; the description is a memo that grows with
// its whole text.
enum class Tipo { Texto, Data, Memo };
struct Coluna {
  const char* campo;
  const char* titulo;
  double x, largura;
  TAlignment alinhamento;
  Tipo tipo;
};
// x and width are in the same units as kLargura; the description ends at 382 + 363 = 745, the full
// printable width. The header titles and the detail cells share these positions, so moving a
// column moves both.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa", 0, 60, TAlignment::Right, Tipo::Texto},
    {"DATA", "Data", 68, 64, TAlignment::Left, Tipo::Data},
    {"CHAVE", "Chave", 136, 64, TAlignment::Right, Tipo::Texto},
    {"ESPECIE", "Espécie", 210, 70, TAlignment::Left, Tipo::Texto},
    {"DOCUMENTO", "Documento", 286, 90, TAlignment::Left, Tipo::Texto},
    {"DESCRICAO_ERRO", "Descrição", 382, 363, TAlignment::Left, Tipo::Memo},
};

// Every label is 16 units high, placed at x, y on the band.
report::TLabel* Rotulo(report::TBand* banda, const QString& nome, double x, double y, double largura,
                       const QString& texto, const report::TFontInfo& fonte,
                       TAlignment alinhamento = TAlignment::Left) {
  return new report::TLabel(banda, nome, QRectF(x, y, largura, 16), texto, fonte, alinhamento);
}

// Empty for null; a Data column is formatted with DateToStr, any other column with AsString.
QString Texto(db::TQuery& q, const Coluna& c) {
  const db::TField& f = q.FieldByName(QString::fromLatin1(c.campo));
  if (f.IsNull()) return QString();
  return c.tipo == Tipo::Data ? rtl::DateToStr(f.AsDateTime()) : f.AsString();
}

}  // namespace

report::TReport* MontaRelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia& lista,
                                               report::TLabel*& empresa, report::TLabel*& periodo) {
  auto* relatorio = new report::TReport(&lista);
  relatorio->SetName(QStringLiteral("Relatorio"));
  // Left, top, right and bottom margins in millimetres; the bottom one is three times the others.
  relatorio->MarginsMm = QMarginsF(6.35, 6.35, 6.35, 19.05);

  // The page header band is 86 units high: the title, the company and period lines, the column
  // titles at 66 and a rule at 84.
  auto* cabecalho = new report::TBand(relatorio, QStringLiteral("Cabecalho"), 86);
  cabecalho->Kind = report::TBandKind::PageHeader;
  Rotulo(cabecalho, QStringLiteral("Titulo"), 0, 0, kLargura, QStringLiteral("Relação Inconsistências Contabilização"),
         kTitulo, TAlignment::Center);
  Rotulo(cabecalho, QStringLiteral("RotuloEmpresa"), 0, 28, 60, QStringLiteral("Empresa:"), kRotulo);
  // Returned to the form, which sets its Caption before each print from the strings filled in
  // FormCreate.
  empresa = Rotulo(cabecalho, QStringLiteral("pplbEmpresa"), 62, 28, 500, QString(), kTexto);
  Rotulo(cabecalho, QStringLiteral("RotuloPeriodo"), 0, 46, 60, QStringLiteral("Período:"), kRotulo);
  periodo = Rotulo(cabecalho, QStringLiteral("pplbPeriodo"), 62, 46, 300, QString(), kTexto);
  for (const Coluna& c : kColunas)
    Rotulo(cabecalho, QStringLiteral("Titulo%1").arg(c.campo), c.x, 66, c.largura, QString::fromUtf8(c.titulo), kRotulo,
           c.alinhamento);
  new report::TRule(cabecalho, QStringLiteral("Linha"), QRectF(0, 84, kLargura, 1));

  auto* detalhe = new report::TBand(relatorio, QStringLiteral("Detalhe"), 18);
  detalhe->Kind = report::TBandKind::Detail;
  db::TQuery& q = *lista.Q_Inconsistencia;
  // The first step moves the form's query to its first row and reports whether there is one; the
  // second advances and reports whether a row is left. The detail band so prints once per row,
  // reading the query's current row, and an empty query prints no detail.
  detalhe->Pipeline = {[&q] {
                         q.First();
                         return !q.Eof();
                       },
                       [&q] {
                         q.Next();
                         return !q.Eof();
                       }};
  std::vector<std::pair<const Coluna*, report::TLabel*>> campos;
  // Set in the loop from the single Memo entry of kColunas.
  std::pair<const Coluna*, report::TMemo*> descricao;
  for (const Coluna& c : kColunas) {
    const QString nome = QStringLiteral("Campo%1").arg(c.campo);
    if (c.tipo == Tipo::Memo) {
      // Starts 14 units high and stretches with its text, so the band grows to show the whole
      // description.
      descricao = {&c, new report::TMemo(detalhe, nome, QRectF(c.x, 2, c.largura, 14), kTexto)};
      descricao.second->Stretch = true;
    } else {
      campos.emplace_back(&c, Rotulo(detalhe, nome, c.x, 2, c.largura, QString(), kTexto, c.alinhamento));
    }
  }
  // Runs before each detail band and fills every cell from the current row; q is captured by
  // reference, the label pointers by value.
  detalhe->BeforePrint = [&q, campos, descricao](report::TBand&, bool&) {
    for (const auto& [coluna, rotulo] : campos) rotulo->Caption = Texto(q, *coluna);
    // The full DESCRICAO_ERRO text, one memo line per line of the text.
    descricao.second->Lines = Texto(q, *descricao.first).split(u'\n');
  };

  auto* rodape = new report::TBand(relatorio, QStringLiteral("Rodape"), 24);
  rodape->Kind = report::TBandKind::PageFooter;
  new report::TRule(rodape, QStringLiteral("Linha"), QRectF(0, 2, kLargura, 1));
  Rotulo(rodape, QStringLiteral("Produto"), 0, 6, 250, QStringLiteral("TALVO"), kTexto);
  Rotulo(rodape, QStringLiteral("RotuloEmissao"), 420, 6, 50, QStringLiteral("Emissão:"), kTexto, TAlignment::Right);
  auto* emissao = Rotulo(rodape, QStringLiteral("Emissao"), 474, 6, 90, QString(), kTexto);
  Rotulo(rodape, QStringLiteral("RotuloPagina"), 640, 6, 40, QStringLiteral("Pag.:"), kTexto, TAlignment::Right);
  auto* pagina = Rotulo(rodape, QStringLiteral("Pagina"), 684, 6, 61, QString(), kTexto);
  // Set each time a footer prints, so every page gets its own number; the emission date is the
  // local date from rtl::Date, not the server's.
  rodape->BeforePrint = [relatorio, emissao, pagina](report::TBand&, bool&) {
    emissao->Caption = rtl::DateToStr(rtl::Date());
    pagina->Caption = QString::number(relatorio->PageNo());
  };
  return relatorio;
}

}  // namespace talvo::forms
