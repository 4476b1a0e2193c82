#include "platform/rdprint/RDprint.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/PageStore.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"

#include <QPrinter>
#include <QScopeGuard>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace rdprint {

namespace {

// Pages are counted over the report: those in `store` come first, then those held in `document`.
struct OpenReport {
  Document document;
  std::size_t page = 0;              // where texts go: always a page held
  std::shared_ptr<PageStore> store;  // made once more pages are done than are held
  std::size_t Stored() const { return store ? store->Count() : 0; }
  Page& Current() { return document.pages[page - Stored()]; }
};

// The process's one open report.
std::optional<OpenReport>& Open() {
  static std::optional<OpenReport> open;
  return open;
}

constexpr int kMaxLine = 999;
constexpr std::size_t kPlacementsPerPage = 256;
// Pages done held in memory before they go to the store: a report of thousands of documents keeps a few.
constexpr std::size_t kPagesHeld = 8;

}  // namespace

TRDprint::TRDprint(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

bool TRDprint::RelatorioAberto() const { return Open().has_value(); }

void TRDprint::Erro(const QString& mensagem, bool mostraSemEvento) {
  if (OnErro)
    OnErro(*this, mensagem);
  else if (mostraSemEvento)
    ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
}

void TRDprint::Abrir() {
  if (Open()) {
    Erro(QStringLiteral("Erro #01 - (ABRIR) Relatório já foi aberto..."), true);
    return;
  }
  Open().emplace();
  Open()->document.pages.emplace_back();
}

bool TRDprint::Setup() {
  ui::DialogRequest request;
  request.kind = ui::DialogKind::PrinterSetup;
  request.caption = QStringLiteral("Configurar impressão");
  request.preview = OpcoesPreview.Preview;
  const ui::DialogAnswer answer = ui::CurrentResponder().Respond(request);
  if (answer.result != ui::mrOk) {
    Descartar();
    return false;
  }
  OpcoesPreview.Preview = answer.preview;
  copias_ = std::max(answer.copies, 1);
  if (!answer.printer.isEmpty()) ui::Printer().setPrinterName(answer.printer);
  return true;
}

void TRDprint::Imp(int Linha, int Coluna, const QString& Texto) { ImpF(Linha, Coluna, Texto, 0); }

void TRDprint::ImpF(int Linha, int Coluna, const QString& Texto, int Estilos) {
  if (!Open()) {
    Erro(QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto..."), true);
    return;
  }
  if (Texto.isEmpty()) return;
  if (Linha < 1 || Linha > kMaxLine || Coluna < 1 || Coluna > TamanhoQteColunas) {
    Erro(QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(Linha).arg(Coluna), false);
    return;
  }
  Placement placement;
  placement.line = Linha;
  placement.column = Coluna;
  placement.text = Texto;
  placement.styles = (Estilos & AttributeBits) | PitchBit(PitchOf(Estilos, FonteTamanhoPadrao));
  placement.columnPitch = FonteTamanhoPadrao;
  placement.cell = celula_;
  Page& page = Open()->Current();
  // A printed form places a few hundred texts on a page: room for them at once, not by doubling.
  if (page.empty()) page.reserve(kPlacementsPerPage);
  page.push_back(std::move(placement));
}

void TRDprint::NovaPagina() {
  if (!Open()) {
    Erro(QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."), true);
    return;
  }
  OpenReport& open = *Open();
  // The room taken for the page's texts is given back once it is done.
  open.Current().shrink_to_fit();
  // The pages done before the last one go to the store; the last stays, for a document taken back to its
  // start. A failing store leaves every page where it was and no new page begun.
  std::vector<Page>& held = open.document.pages;
  if (held.size() > kPagesHeld) {
    if (!open.store) open.store = std::make_shared<PageStore>();
    std::size_t stored = 0;
    const auto dropStored = qScopeGuard([&] { held.erase(held.begin(), held.begin() + std::ptrdiff_t(stored)); });
    for (; stored + 1 < held.size(); ++stored) open.store->Add(held[stored]);
  }
  held.emplace_back();
  open.page = open.Stored() + held.size() - 1;
}

void TRDprint::Descartar() { Open().reset(); }

TRDprint::TMarca TRDprint::Marca() const {
  if (!Open()) return {};
  OpenReport& open = *Open();
  return {open.page, open.Current().size(), open.Stored() + open.document.pages.size()};
}

void TRDprint::VoltaA(const TMarca& marca) {
  if (!Open()) return;
  OpenReport& open = *Open();
  std::vector<Page>& held = open.document.pages;
  if (marca.Paginas == 0 || marca.Pagina >= marca.Paginas || marca.Paginas > open.Stored() + held.size()) return;
  // A mark on a stored page brings it and those after it back to be held.
  if (marca.Pagina < open.Stored()) {
    std::vector<Page> back = open.store->TakeFrom(marca.Pagina);
    std::move(held.begin(), held.end(), std::back_inserter(back));
    held = std::move(back);
  }
  held.resize(marca.Paginas - open.Stored());
  open.page = marca.Pagina;
  Page& pagina = open.Current();
  if (marca.Textos < pagina.size()) pagina.resize(marca.Textos);
}

bool TRDprint::Fechar() {
  if (!Open()) {
    Erro(QStringLiteral("Erro #02 - (FECHAR) Relatório não foi aberto..."), true);
    return false;
  }
  Document document = std::move(Open()->document);
  document.stored = std::move(Open()->store);
  Open().reset();  // closed before any output, so that a failing output leaves no report open
  document.lines = TamanhoQteLinhas;
  document.columns = TamanhoQteColunas;
  document.lpp = TamanhoQteLPP;
  document.defaultPitch = FonteTamanhoPadrao;

  if (Sink* redirect = OutputRedirect::Current()) {
    redirect->Take(std::move(document));
    return !OpcoesPreview.Preview;
  }
  if (OpcoesPreview.Preview) {
    ui::EnsureQApplication();
    PreviewWindow window(document, OpcoesPreview.BotaoImprimir);
    ui::DialogRequest request;
    request.kind = ui::DialogKind::Preview;
    request.caption = window.windowTitle();
    request.text = CellDump(document);
    request.printButton = OpcoesPreview.BotaoImprimir == Ativo;
    request.dialog = &window;
    const ui::DialogAnswer answer = ui::CurrentResponder().Respond(request);
    if (answer.result != ui::mrOk || !request.printButton) return false;
  }
  Imprime(document);
  return true;
}

void TRDprint::Imprime(const Document& document) {
  if (UsaGerenciadorImpr) {
    PrinterSink(ui::Printer().printerName(), copias_).Write(document);
  } else {
    EscpSink(PortaComunicacao, copias_).Write(document);
  }
}

}  // namespace rdprint
