#pragma once
// Fixtures of the file tests: lines built position by position, titles of a bank, files in a folder.

#include "platform/rtl/StringList.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Registro.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

namespace talvo::slip::teste {

// A line of blanks of the width with each text placed from its 1-based position.
inline QString Linha(int largura, std::initializer_list<std::pair<int, QString>> textos) {
  QString linha(largura, u' ');
  for (const auto& [inicio, texto] : textos) linha.replace(inicio - 1, texto.size(), texto);
  return linha;
}

// The text at the 1-based positions inicio to fim.
inline QString Em(const QString& linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// The lines as a file: each followed by the line break.
inline QByteArray Arquivo(const QStringList& linhas, const char* quebra = "\r\n") {
  return rtl::ToAnsi(linhas.join(QString::fromLatin1(quebra)) + QString::fromLatin1(quebra));
}

inline rtl::TStringList Lista(const QStringList& linhas) {
  rtl::TStringList lista;
  for (const QString& s : linhas) lista.Add(s);
  return lista;
}

inline const TcbBancoRegras& Regras(const char* banco) {
  RegistraBancos();
  return *FindClass(QStringLiteral("TcbBanco") + QString::fromLatin1(banco));
}

// The remittance of the collection in its layout, by the rules of its first title's bank.
inline rtl::TStringList Remessa(TcbCobranca& cobranca, TLayoutArquivo layout = laCNAB400) {
  cobranca.LayoutArquivo = layout;
  LinhasDaRemessa linhas;
  EXPECT_TRUE(slip::RegrasDoBanco(cobranca.Titulos()[0].Cedente->ContaBancaria->Banco.Codigo(), Operacao::GerarRemessa)
                  .GerarRemessa(cobranca, linhas));
  return linhas.Lista();
}

// Line `indice` of the remittance of that title alone.
inline QString LinhaDaRemessa(const TcbTitulo& titulo, int indice, TLayoutArquivo layout = laCNAB400) {
  TcbCobranca cobranca;
  cobranca.Titulos().Add(titulo);
  return Remessa(cobranca, layout).Strings(indice);
}

// A registered title of the bank, ready for a remittance.
struct TituloDoBanco : TcbTitulo {
  explicit TituloDoBanco(const char* banco) {
    RegistraBancos();
    TcbContaBancaria& conta = *Cedente->ContaBancaria;
    conta.Banco.SetCodigo(banco);
    conta.CodigoAgencia = "57";
    conta.NumeroConta = "123";
    conta.DigitoConta = "4";
    Cedente->Nome = "Frigorífico São João Ltda";
    Cedente->TipoInscricao = tiPessoaJuridica;
    Cedente->NumeroCPFCGC = "12345678000199";
    Sacado.Nome = "Açougue Central";
    Sacado.TipoInscricao = tiPessoaFisica;
    Sacado.NumeroCPFCGC = "12345678901";
    Sacado.Endereco->Rua = "Rua das Flores";
    Sacado.Endereco->Numero = "10";
    Sacado.Endereco->Complemento = "sala 2";
    Sacado.Endereco->Bairro = "Centro";
    Sacado.Endereco->Cidade = "Goiânia";
    Sacado.Endereco->Estado = "GO";
    Sacado.Endereco->CEP = "74000000";
    SeuNumero = "NF123/1";
    NossoNumero = "1234567";
    NumeroDocumento = "123/1";
    Carteira = "109";
    EspecieDocumento = edDuplicataMercantil;
    DataDocumento = QDate(2024, 3, 1);
    DataVencimento = QDate(2024, 4, 1);
    ValorDocumento = rtl::Currency::FromCents(150);
  }
};

// A collection whose file lives in a folder of its own.
struct ColecaoEmPasta {
  QTemporaryDir pasta;
  TcbCobranca cobranca;

  ColecaoEmPasta() { cobranca.NomeArquivo = pasta.filePath(QStringLiteral("arquivo.txt")); }

  // Writes the bytes as the file to read.
  void Grava(const QByteArray& bytes) const {
    QFile f(cobranca.NomeArquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
  }
  void GravaLinhas(const QStringList& linhas, const char* quebra = "\r\n") const { Grava(Arquivo(linhas, quebra)); }
  bool Existe() const { return QFile::exists(cobranca.NomeArquivo); }
  QByteArray Conteudo() const {
    QFile f(cobranca.NomeArquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
};

}  // namespace talvo::slip::teste
