/*
 * Implements an owning list of titles and the two file operations of a collection. GerarRemessa
 * takes the rules of the first title's bank, has them fill the remittance lines, and saves the
 * lines only when the rules report success. LerRetorno empties the list and opens the file as a
 * stream of lines. It then picks the layout and the bank code from the first line, looks up the
 * rules registered for that bank, and hands them the stream.
 */
#include "slipengine/model/Cobranca.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/model/Registro.h"

#include <QFileInfo>
#include <iterator>
#include <utility>

namespace talvo::slip {

int TcbTituloList::Add(const TcbTitulo& ATitulo) {
  // Only the TcbTituloDados part is copied, so the new title is a plain TcbTitulo even when the
  // argument is of a derived type.
  titulos_.push_back(std::make_unique<TcbTitulo>(static_cast<const TcbTituloDados&>(ATitulo)));
  return Count() - 1;
}

void TcbTituloList::Insert(int Index, std::unique_ptr<TcbTitulo> ATitulo) {
  // Index == Count() is allowed and appends; ConfereIndice is called here only to raise the
  // exception.
  if (Index < 0 || Index > Count()) ConfereIndice(Index);
  titulos_.insert(titulos_.begin() + Index, std::move(ATitulo));
}

void TcbTituloList::Acrescentar(std::vector<std::unique_ptr<TcbTitulo>>&& ATitulos) {
  // An empty list adopts the vector itself instead of moving its pointers one by one.
  if (titulos_.empty()) {
    titulos_ = std::move(ATitulos);
    return;
  }
  titulos_.insert(titulos_.end(), std::make_move_iterator(ATitulos.begin()), std::make_move_iterator(ATitulos.end()));
}

TcbTitulo& TcbTituloList::GetItem(int Index) const {
  ConfereIndice(Index);
  return *titulos_[size_t(Index)];
}

void TcbTituloList::SetItem(int Index, std::unique_ptr<TcbTitulo> ATitulo) {
  ConfereIndice(Index);
  // Assigning over the old unique_ptr frees the title it held.
  titulos_[size_t(Index)] = std::move(ATitulo);
}

// Titles are matched by address, not by content.
int TcbTituloList::IndexOf(const TcbTitulo* ATitulo) const {
  for (int i = 0; i < Count(); ++i)
    if (titulos_[size_t(i)].get() == ATitulo) return i;
  return -1;
}

int TcbTituloList::Remove(const TcbTitulo* ATitulo) {
  const int i = IndexOf(ATitulo);
  if (i >= 0) titulos_.erase(titulos_.begin() + i);
  return i;
}

void TcbTituloList::ConfereIndice(int Index) const {
  if (Index < 0 || Index >= Count()) throw rtl::Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

bool TcbCobranca::GerarRemessa() {
  if (titulos_.Count() == 0)
    throw rtl::Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
  if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;

  const TcbBancoRegras& regras =
      RegrasDoBanco(titulos_[0].Cedente->ContaBancaria->Banco.Codigo(), Operacao::GerarRemessa);
  LinhasDaRemessa remessa;
  const bool gerou = regras.GerarRemessa(*this, remessa);
  if (gerou) remessa.SaveToFile(NomeArquivo);
  return gerou;
}

bool TcbCobranca::LerRetorno() {
  // The list is emptied before the file check, so a missing file also leaves no titles.
  titulos_.Clear();
  if (!QFileInfo(NomeArquivo).isFile())
    throw rtl::Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
  // The bank's reader takes the lines as it goes: the file is never held whole next to its titles.
  LinhasDoRetorno retorno = LinhasDoRetorno::DoArquivo(NomeArquivo);
  if (!retorno.Adiante(3)) return false;

  const QString primeira = *retorno.Adiante(1);
  QString banco;
  // The first line's length decides the layout: 240 needs '2' at column 143 and gives the bank
  // from columns 1-3; 400 needs the "02RETORNO01COBRANCA" prefix and gives the bank from columns
  // 77-79.
  switch (primeira.size()) {
    case 240:
      LayoutArquivo = laCNAB240;
      if (primeira.mid(142, 1) != u"2")
        throw rtl::Exception(NomeArquivo +
                             QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
      banco = primeira.mid(0, 3);
      break;
    case 400:
      LayoutArquivo = laCNAB400;
      if (!primeira.startsWith(u"02RETORNO01COBRANCA"))
        throw rtl::Exception(NomeArquivo +
                             QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
      banco = primeira.mid(76, 3);
      break;
    default:
      // The layout is recorded as laOutro before the exception is thrown.
      LayoutArquivo = laOutro;
      throw rtl::Exception(NomeArquivo +
                           QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
  }
  TipoMovimento = tmRetorno;

  // The class is named after the code exactly as the file carries it.
  const TcbBancoRegras* regras = FindClass(QStringLiteral("TcbBanco") + banco);
  if (!regras) TcbBancoRegras::RecusarBanco(Operacao::LerRetorno, banco);
  return regras->LerRetorno(*this, std::move(retorno));
}

}  // namespace talvo::slip
