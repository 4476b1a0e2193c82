/*
 * Writes and reads CNAB400 files record by record, with each bank's Registro tables passed in
 * through Remessa400 and Retorno400. Gerar appends the header, one detail per title and the
 * trailer to the lines. Ler checks the return header against the bank and then walks the remaining
 * lines. Each detail becomes a title that starts as a copy of the previous one, and the trailer's
 * record count is checked. Titles and file data reach the caller's collection only after the whole
 * file has been read.
 */
#include "slipengine/cnab/Cnab400.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/model/Formatar.h"

namespace talvo::slip::cnab400 {

using namespace cnab;

// Ler does not read an incoming trailer through this table: it reads positions 395-400 by hand
// with NumeroNaLinha and uses only this table's name in its error.
const Registro Trailer{"trailer CNAB400",
                       400,
                       {
                           Fixo(1, 1, "9(01)", "9"),
                           Brancos(2, 394, "X(393)"),
                           N(395, 400, "9(06)", Sequencial()),
                       }};

// The number comes from the context's count, so a context that has counted 4 records gives the
// next one 5.
Ligacao Sequencial() {
  return Contagem([](const Contexto& c) { return qint64(c.registros) + 1; });
}

// Each amount is 13 digits with two implied decimals (picture 9(11)V99), so 0000000012345 stands
// for 123.45. The blank runs at 189-214 and 254-266 hold the later fields at fixed places.
Campos ValoresDoRetorno() {
  return {
      V(176, 188, "9(11)V99", Titulo<&TcbTituloDados::ValorDespesaCobranca>()),
      Brancos(189, 214, "X(26)"),
      V(215, 227, "9(11)V99", Titulo<&TcbTituloDados::ValorIOF>()),
      V(228, 240, "9(11)V99", Titulo<&TcbTituloDados::ValorAbatimento>()),
      V(241, 253, "9(11)V99", Titulo<&TcbTituloDados::ValorDesconto>()),
      Brancos(254, 266, "X(13)"),
      V(267, 279, "9(11)V99", Titulo<&TcbTituloDados::ValorMoraJuros>()),
      V(280, 292, "9(11)V99", Titulo<&TcbTituloDados::ValorOutrosCreditos>()),
  };
}

// tiOutro, and any value no case names, falls through to 03.
QString Inscricao(TTipoInscricao tipo) {
  switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    case tiOutro: break;
  }
  return QStringLiteral("03");
}

// Only the exact texts 01 and 02 match; 1, 03 or blanks all read as tiOutro.
TTipoInscricao InscricaoLida(const QString& codigo) {
  if (codigo == u"01") return tiPessoaFisica;
  if (codigo == u"02") return tiPessoaJuridica;
  return tiOutro;
}

void ConfereBanco(const TcbBancoRegras& banco, const TcbTitulo& titulo) {
  if (Formatar(titulo.Cedente->ContaBancaria->Banco.Codigo(), 3) != banco.Codigo())
    throw rtl::Exception(
        QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

// The header and the trailer share one context built on the first title, so titulos must not be
// empty. ConfereBanco runs before each detail is appended, so a title of another bank throws after
// the header and the earlier details are already in linhas.
bool Gerar(const TcbBancoRegras& banco, const Remessa400& layout, TcbCobranca& cobranca, LinhasDaRemessa& linhas) {
  linhas.Clear();
  TcbTituloList& titulos = cobranca.Titulos();
  Contexto c{cobranca, titulos[0]};
  Acrescentar(linhas, layout.header, c);
  Escritor detalhe(layout.detalhe);
  for (int i = 0; i < titulos.Count(); ++i) {
    Contexto d{cobranca, titulos[i], i};
    ConfereBanco(banco, d.titulo);
    detalhe.Acrescentar(linhas, d);
  }
  Acrescentar(linhas, layout.trailer, c);
  return true;
}

bool Ler(const TcbBancoRegras& banco, const Retorno400& layout, TcbCobranca& cobranca, LinhasDoRetorno linhas) {
  TcbTituloList& titulos = cobranca.Titulos();
  titulos.Clear();
  QStringView primeira;
  // An empty input is refused before any width or header check.
  if (!linhas.Proxima(primeira)) RecusarVazio();
  const QString header = primeira.toString();
  if (layout.confereLargura) {
    // The layout is recorded before the width refusal, so a refused file still leaves laOutro in
    // cobranca.
    cobranca.LayoutArquivo = header.size() == 400 ? laCNAB400 : laOutro;
    if (header.size() != 400) RecusarLargura(400, header);
  }
  if (!header.startsWith(u"02RETORNO01COBRANCA"))
    throw rtl::Exception(cobranca.NomeArquivo + QString::fromUtf8(layout.naoERetorno));
  // Index 76 with length 3 covers positions 77-79, where the header tables put the bank code.
  if (header.mid(76, 3) != banco.Codigo())
    throw rtl::Exception(
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));

  // Read into a collection of its own: a file refused on any line leaves nothing of it behind.
  TcbCobranca lida;
  TcbTitulo modelo;
  // The optional hook seeds modelo before the header read fills it. The first detail starts from
  // modelo, so both reach it.
  if (layout.modelo) layout.modelo(modelo);
  Contexto h{lida, modelo};
  layout.header.Ler(header, h, 1);

  // Details start with "1", the trailer with "9"; a record of another digit is one the layout passes
  // over. Blank lines, and short ones after the trailer, are not records. The trailer's sequence number
  // counts the records.
  Leitor detalhe(layout.detalhe);
  std::vector<std::unique_ptr<TcbTitulo>> novos;
  novos.reserve(size_t(linhas.Restantes(400)));
  int registros = 1;
  int trailer = 0;  // its line number, once read
  for (QStringView linha; linhas.Proxima(linha);) {
    const int numero = linhas.Numero();
    if (EmBranco(linha) || (trailer && linha.size() < 400))
      continue;  // not a record: a blank line, or what some systems leave after the trailer
    if (trailer) RecusarLinha(numero, QStringLiteral("há um registro depois do trailer da linha %1").arg(trailer));
    if (linha.size() != 400) RecusarLargura(400, linha, numero);
    // Every non-blank record is counted, with the header as 1 and the trailer itself included. A
    // header, three details and a trailer give 5, which the trailer must carry.
    ++registros;
    const QChar tipo = linha[0];
    if (tipo == u'1') {
      // Each later detail starts as a copy of the previous title, so any field a record does not
      // read carries over from that title.
      auto titulo = novos.empty() ? NovoTitulo(modelo, nullptr) : CopiaDoTitulo(*novos.back());
      Contexto d{lida, *titulo};
      detalhe.LerSobreOAnterior(linha, d, numero);
      novos.push_back(std::move(titulo));
    } else if (tipo == u'9') {
      const qint64 contados = NumeroNaLinha(linha, 395, 400, numero, Trailer.nome);
      if (contados != registros)
        RecusarLinha(
            numero,
            QStringLiteral("o trailer conta %1 registros e o arquivo tem %2 até ele").arg(contados).arg(registros));
      trailer = numero;
    } else if (tipo < u'0' || tipo > u'9') {
      RecusarLinha(numero, QStringLiteral("o tipo de registro \"%1\" não existe no layout CNAB400").arg(tipo));
    }
  }
  if (!trailer) RecusarLinha(linhas.Numero(), QStringLiteral("o arquivo termina sem o trailer"));

  cobranca.DataArquivo = lida.DataArquivo;
  cobranca.NumeroArquivo = lida.NumeroArquivo;
  // cobranca receives titles only here. titulos was cleared at the start, so a refusal leaves it
  // empty.
  titulos.Acrescentar(std::move(novos));
  return true;
}

}  // namespace talvo::slip::cnab400
