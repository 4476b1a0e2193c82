#pragma once
// The host's dot-matrix print component. The host owns the instances; the library only calls them.
//
// One report is open at a time for the whole process, whichever instance opened it: text addressed to
// any instance lands in it. Each call checks positions against the instance addressed as it stands at
// the call, and places text in the pitch that instance holds then. Closing hands the pages to the
// preview, the spooler or the raw port, or to the redirect in force (platform/rdprint/Output.h).
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/PreviewWindow.h"
#include "platform/rtl/Component.h"

#include <QString>
#include <functional>
#include <utility>

namespace rdprint {

class TRDprint : public rtl::TComponent {
 public:
  explicit TRDprint(rtl::TComponent* AOwner = nullptr);

  int TamanhoQteLinhas = 66;   // lines per page; texts below them are still placed
  int TamanhoQteColunas = 80;  // columns per line: the right bound of Imp and ImpF
  TTamanhoQteLPP TamanhoQteLPP = Seis;
  TFonteTamanhoPadrao FonteTamanhoPadrao = S10cpp;
  bool UsaGerenciadorImpr = true;  // true: through the spooler; false: raw bytes to PortaComunicacao
  QString PortaComunicacao;        // the port as the application stores it (platform/rdprint/PortMap.h)
  struct TOpcoesPreview {
    bool Preview = false;  // Fechar shows the preview instead of printing
    TBotaoImprimir BotaoImprimir = Ativo;
  } OpcoesPreview;
  // Receives the component's error texts. Without it, the errors of a closed or already open report
  // are shown in an error box and those of a position are not shown at all.
  std::function<void(TRDprint& Sender, const QString& Mensagem)> OnErro;

  void Abrir();
  // The printer dialog. True on OK, taking its choices; on cancel the open report is discarded.
  bool Setup();
  void Imp(int Linha, int Coluna, const QString& Texto);
  void ImpF(int Linha, int Coluna, const QString& Texto, int Estilos);
  void NovaPagina();
  // True once the pages have been accepted for printing (by the spooler, the port, the file or the
  // redirect in force); false after a preview that was not printed. A failed output throws.
  bool Fechar();
  // Ends the open report without any output; nothing happens when none is open.
  void Descartar();
  bool RelatorioAberto() const;

  // Names the texts placed while it lives after the form's cell that places them, for the cell dump; the
  // name in force before comes back when it ends, so a cell inside a block names its own texts.
  class TNomeDaCelula {
   public:
    TNomeDaCelula(TRDprint& RD, const QString& Nome) : rd_(RD), antes_(std::exchange(RD.celula_, Nome)) {}
    ~TNomeDaCelula() { rd_.celula_ = std::move(antes_); }
    TNomeDaCelula(const TNomeDaCelula&) = delete;
    TNomeDaCelula& operator=(const TNomeDaCelula&) = delete;

   private:
    TRDprint& rd_;
    QString antes_;
  };

  // A point of the open report, so that what was placed after it can be taken back.
  struct TMarca {
    std::size_t Pagina = 0;
    std::size_t Textos = 0;
    std::size_t Paginas = 1;
  };
  TMarca Marca() const;
  // Drops the text and pages placed after the mark; later text goes where the mark stood.
  void VoltaA(const TMarca& marca);

 private:
  void Erro(const QString& mensagem, bool mostraSemEvento);
  void Imprime(const Document& document);

  int copias_ = 1;
  QString celula_;
};

}  // namespace rdprint
