/*
 * Drives 400-column CNAB remittance and return files through the shared Registro machinery. Gerar
 * writes a header, one detail per title and a trailer; Ler checks a return's header, reads it into
 * a template title, then copies that template for each detail line and fills the copy. Bank
 * layouts supply the header and detail records, while the trailer and the return amount fields
 * here are shared.
 */
#include "billing/slipengine/banks/Cnab400.h"

#include "billing/slipengine/Formatar.h"
#include "platform/rtl/Exceptions.h"

namespace talvo::slip::cnab400 {

using namespace cnab;

// A 9 in column 1, blanks up to 394, and the line's own number in 395-400.
const Registro Trailer{"trailer CNAB400", 400, {
    Fixo(1, 1, "9(01)", "9"),
    Brancos(2, 394, "X(393)"),
    N(395, 400, "9(06)", Sequencial()),
}};

Ligacao Sequencial()
{
    // registros counts the lines already written, so a trailer after a header and three details
    // writes 5.
    return Texto([](const Contexto& c) { return QString::number(c.registros + 1); });
}

// The amounts of a return detail, each with two implied decimals, at fixed columns from 176 to 292
// with blank gaps between them.
Campos ValoresDoRetorno()
{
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

QString Inscricao(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    case tiOutro: break;
    }
    // tiOutro, and any value outside the enum, is written as 03.
    return QStringLiteral("03");
}

TTipoInscricao InscricaoLida(const QString& codigo)
{
    if (codigo == u"01")
        return tiPessoaFisica;
    if (codigo == u"02")
        return tiPessoaJuridica;
    return tiOutro;
}

void ConfereBanco(const TcbBancoRegras& banco, const TcbTitulo& titulo)
{
    // Only the format is normalized here, without CodigoDoBanco's 229 mapping, so a title must
    // carry the rules' own code.
    if (Formatar(titulo.Cedente.ContaBancaria.Banco.Codigo(), 3) != banco.Codigo())
        throw rtl::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

bool Gerar(const TcbBancoRegras& banco, const Remessa400& layout, TcbCobranca& cobranca, rtl::TStringList& linhas)
{
    linhas.Clear();
    TcbTituloList& titulos = cobranca.Titulos();
    // The header and the trailer are written with the first title in context, so the list must not
    // be empty.
    Contexto c{cobranca, titulos[0]};
    Acrescentar(linhas, layout.header, c);
    for (int i = 0; i < titulos.Count(); ++i) {
        // Each detail gets its index; a title of another bank throws midway, leaving linhas partly
        // filled.
        Contexto d{cobranca, titulos[i], i};
        ConfereBanco(banco, d.titulo);
        Acrescentar(linhas, layout.detalhe, d);
    }
    Acrescentar(linhas, layout.trailer, c);
    return true;
}

bool Ler(const TcbBancoRegras& banco, const Retorno400& layout, TcbCobranca& cobranca, const rtl::TStringList& linhas)
{
    TcbTituloList& titulos = cobranca.Titulos();
    // Titles are cleared before any check, so a refused file still leaves the list empty.
    titulos.Clear();
    if (linhas.Count() == 0)
        RecusarVazio();
    const QString& header = linhas.Strings(0);
    if (layout.confereLargura) {
        // LayoutArquivo records the width even when the file is then refused.
        cobranca.LayoutArquivo = header.size() == 400 ? laCNAB400 : laOutro;
        if (header.size() != 400)
            RecusarLargura(400, header);
    }
    if (!header.startsWith(u"02RETORNO01COBRANCA"))
        throw rtl::Exception(cobranca.NomeArquivo + QString::fromUtf8(layout.naoERetorno));
    // Index 76, that is columns 77 to 79, must hold the rules' own code.
    if (header.mid(76, 3) != banco.Codigo())
        throw rtl::Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                                 .arg(banco.Codigo(), banco.GetNomeBanco()));

    // The header is read into a standalone title whose data then seeds every detail.
    TcbTitulo modelo;
    if (layout.modelo)
        layout.modelo(modelo);
    Contexto h{cobranca, modelo};
    layout.header.Ler(header, h);

    // Every detail record counts, the last line included: the trailer starts with "9", and blank or
    // short lines at the end are not records.
    Leitor detalhe(layout.detalhe);
    for (int i = 1; i < linhas.Count(); ++i) {
        const QString& linha = linhas.Strings(i);
        if (!linha.startsWith(u'1'))
            continue;
        // A detail line that is not 400 wide is refused even when confereLargura is off.
        if (linha.size() != 400)
            RecusarLargura(400, linha);
        // Copies only the TcbTituloDados part of the template into the new title.
        auto titulo = std::make_unique<TcbTitulo>(static_cast<const TcbTituloDados&>(modelo));
        Contexto d{cobranca, *titulo};
        detalhe.Ler(linha, d);
        // Titles are appended in file order.
        titulos.Insert(titulos.Count(), std::move(titulo));
    }
    return true;
}

}  // namespace talvo::slip::cnab400
