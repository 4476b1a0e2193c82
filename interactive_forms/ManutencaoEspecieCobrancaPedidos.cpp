/*
 * Lists a company's orders for a date range, filtered by sales region, collection type and payment
 * condition, with a second grid summing the orders in portfolio per collection type. The user
 * marks rows to change their collection type in a dialog, or marks exactly one to view its
 * history. The constructor builds the filters, both grids and four queries, fills the company list
 * and opens the user's permission row. That row later decides the region search and whether
 * Alterar and Histórico are enabled. AlteraEspecieCobranca writes the marked orders under clause
 * key 1, runs the change in one transaction and then reloads both lists.
 */
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"

#include "core/ExportTable.h"
#include "core/SharedDb.h"
#include "interactive_forms/CampoCodigo.h"
#include "interactive_forms/FormsUnit.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosAlterar.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosHistorico.h"
#include "interactive_forms/ManutencaoEspecieCobrancaSql.h"
#include "interactive_forms/PesquisaGlobal5.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace talvo::forms {

TF_ManutencaoEspecieCobrancaPedidos* F_ManutencaoEspecieCobrancaPedidos = nullptr;

namespace {

// Shown in a name label when the code is 0, which the edits start with.
const QString kTodas = QStringLiteral("< Todas >");
const QString kValor = QStringLiteral("#,###,###,##0.00");

// Marked noreturn. Each caller puts nothing after Recusa that should run once the user has been
// refused.
[[noreturn]] void Recusa(const QString& mensagem, ui::TMsgDlgType tipo = ui::mtWarning) {
  ui::MessageDlg(mensagem, tipo, ui::mbOK);
  rtl::Abort();
}

// Every query runs on the database alias Data_Base and is freed by its owner. With a null owner,
// as on the region check, the caller must delete it.
db::TQuery* Consulta(rtl::TComponent* dono, const QStringList& linhas) {
  auto* q = new db::TQuery(dono);
  q->SetDatabaseName(QStringLiteral("Data_Base"));
  q->SQL().SetText(linhas.join(u'\n'));
  return q;
}

QDateEdit* Data(QWidget* pai, const QString& nome) {
  auto* data = new QDateEdit(pai);
  data->setObjectName(nome);
  data->setCalendarPopup(true);
  data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return data;
}

// The button is added to the parent's layout, so the parent needs a layout before this call.
// autoDefault off keeps Enter in a filter from clicking it.
QPushButton* BotaoMarca(QWidget* pai, const QString& nome, const QString& dica) {
  auto* botao = new QPushButton(dica, pai);
  botao->setObjectName(nome);
  botao->setToolTip(dica);
  botao->setAutoDefault(false);
  pai->layout()->addWidget(botao);
  return botao;
}

// A second form open at once gets a name of its own ("..._1"), as its owner holds one name once.
QString NomeUnico(rtl::TComponent* dono, const QString& nome) {
  QString unico = nome;
  for (int n = 1; dono && dono->FindComponent(unico); ++n) unico = nome + QStringLiteral("_%1").arg(n);
  return unico;
}

// Each lookup goes through the shared search dialog, which must already exist, created by the
// forms unit's CriaPesquisas.
rtl::Variant PesquisaGlobal(const QString& sql, int operador) {
  return F_PesquisaGlobal5->Open(sql, 1, 2, operador, pgWordSearch, QString());
}

}  // namespace

// TDateTime counts days, so multiplying by 86,400,000 gives milliseconds. A gap of 0.125 day is
// exactly 10,800,000 ms, which is not more than the limit. Any larger gap, ahead or behind, counts
// as divergent.
bool RelogioDivergente(rtl::TDateTime servidor, rtl::TDateTime local) {
  // In whole milliseconds, so that exactly three hours is never taken for more by a rounding.
  const qint64 diferenca = std::llround((servidor - local) * 86400000.0);
  return std::llabs(diferenca) > 3LL * 3600 * 1000;
}

TF_ManutencaoEspecieCobrancaPedidos::TF_ManutencaoEspecieCobrancaPedidos(rtl::TComponent* owner)
    : TF_Single_Form5(owner, NomeUnico(owner, QStringLiteral("F_ManutencaoEspecieCobrancaPedidos"))) {
  setWindowTitle(QStringLiteral("Manutenção Espécie Cobrança Pedidos"));
  B_Localizar = AddToolButton(QStringLiteral("B_Localizar"), QStringLiteral("&Localizar"));
  B_Altera = AddToolButton(QStringLiteral("B_Altera"), QStringLiteral("&Alterar"),
                           QStringLiteral("Alterar Espécie de Cobrança"));
  B_Historico = AddToolButton(QStringLiteral("B_Historico"), QStringLiteral("&Histórico"),
                              QStringLiteral("Histórico de Alteração de Espécie de Cobrança"));
  // Both stay off until a listing with rows is shown to a user allowed to change orders.
  B_Altera->setEnabled(false);
  B_Historico->setEnabled(false);

  auto* corpo = new QVBoxLayout(Corpo);
  auto* filtros = new QWidget(Corpo);
  auto* grade = new QGridLayout(filtros);
  cmbEmpresa = new QComboBox(filtros);
  cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
  grade->addWidget(new QLabel(QStringLiteral("Empresa"), filtros), 0, 0);
  grade->addWidget(cmbEmpresa, 0, 1, 1, 3);
  edtDataInicial = Data(filtros, QStringLiteral("edtDataInicial"));
  edtDataFinal = Data(filtros, QStringLiteral("edtDataFinal"));
  auto* periodo = new QHBoxLayout;
  periodo->addWidget(edtDataInicial);
  periodo->addWidget(new QLabel(QStringLiteral("à"), filtros));
  periodo->addWidget(edtDataFinal);
  periodo->addStretch();
  grade->addWidget(new QLabel(QStringLiteral("Data de Emissão"), filtros), 1, 0);
  grade->addLayout(periodo, 1, 1, 1, 3);
  RegiaoVenda = new CampoCodigo(*this, grade, 2, QStringLiteral("Região de Venda"), QStringLiteral("edt_RegiaoVenda"),
                                QStringLiteral("Btn_RegiaoVenda"), QStringLiteral("Lb_RegiaoVenda"));
  EspecieCobranca =
      new CampoCodigo(*this, grade, 3, QStringLiteral("Espécie Cobrança"), QStringLiteral("edt_EspecieCobranca"),
                      QStringLiteral("Btn_EspecieCobranca"), QStringLiteral("Lb_EspecieCobranca"));
  CondicaoPagamento =
      new CampoCodigo(*this, grade, 4, QStringLiteral("Condição Pagamento"), QStringLiteral("edt_CondicaoPagamento"),
                      QStringLiteral("Btn_CondicaoPagamento"), QStringLiteral("Lbl_CondicaoPagamento"));
  grade->setColumnStretch(3, 1);
  // Aliases give the rest of the form the widgets under their own names.
  edt_RegiaoVenda = RegiaoVenda->Edicao;
  Btn_RegiaoVenda = RegiaoVenda->Botao;
  Lb_RegiaoVenda = RegiaoVenda->Nome;
  edt_EspecieCobranca = EspecieCobranca->Edicao;
  Btn_EspecieCobranca = EspecieCobranca->Botao;
  Lb_EspecieCobranca = EspecieCobranca->Nome;
  edt_CondicaoPagamento = CondicaoPagamento->Edicao;
  Btn_CondicaoPagamento = CondicaoPagamento->Botao;
  Lbl_CondicaoPagamento = CondicaoPagamento->Nome;
  // Each filter starts at 0 with the label "< Todas >". Numero reads 0 for these.
  for (CampoCodigo* campo : {RegiaoVenda, EspecieCobranca, CondicaoPagamento}) {
    campo->Edicao->setText(QStringLiteral("0"));
    campo->Nome->setText(kTodas);
  }
  corpo->addWidget(filtros);

  auto* marcas = new QWidget(Corpo);
  marcas->setLayout(new QHBoxLayout);
  btnMarcarTodos = BotaoMarca(marcas, QStringLiteral("btnMarcarTodos"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = BotaoMarca(marcas, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnInverterTodos = BotaoMarca(marcas, QStringLiteral("btnInverterTodos"), QStringLiteral("Inverter Seleção"));
  marcas->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
  corpo->addWidget(marcas);

  grdPedido = new QueryGrid(Corpo);
  grdPedido->setObjectName(QStringLiteral("grdPedido"));
  grdPedido->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grdPedido->DefineColunas({{"FLAG", ""},
                            {"CODIGO_EMPRESA", "Empresa"},
                            {"SITUACAO_PED", "Situação"},
                            {"SEQUENCIAL_PEDIDO", "Pedido"},
                            {"SEQUENCIAL_ROMANEIO", "Romaneio"},
                            {"DATA_EMISSAO", "Emissão"},
                            {"CODIGO_CONDICAO_PAGAMENTO", "Código"},
                            {"DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento"},
                            {"ID_ESPECIE_COBRANCA", "Código"},
                            {"DESCRICAO_ESPECIE_COBRANCA", "Espécie de Cobrança"},
                            {"CODIGO_BANCO", "Banco"},
                            {"NOME", "Nome"},
                            {"VALOR_TOTAL", "Valor"},
                            {"CODIGO_CLIENTE", "Cliente"},
                            {"RAZAO_SOCIAL_CLIENTE", "Razão Social"},
                            {"CODIGO_REPRESENTANTE", "Agente"},
                            {"RAZAO_SOCIAL_REPRESENTANTE", "Nome"}});
  grdPedido->Modelo()->DefineMascara(QStringLiteral("VALOR_TOTAL"), kValor);
  // The value column gets a footer with the sum of the shown rows.
  grdPedido->Modelo()->DefineRodape(QStringLiteral("VALOR_TOTAL"), {QueryModel::Rodape::Soma, QStringLiteral(",0.00")});
  corpo->addWidget(grdPedido, 2);

  grpCarteira = new QGroupBox(QStringLiteral("Pedidos em Carteira"), Corpo);
  grpCarteira->setObjectName(QStringLiteral("grpCarteira"));
  auto* carteira = new QVBoxLayout(grpCarteira);
  grdCarteira = new QueryGrid(grpCarteira);
  grdCarteira->setObjectName(QStringLiteral("grdCarteira"));
  grdCarteira->DefineColunas({{"DESCRICAO_ESPECIE_COBRANCA", "Espécie de Cobrança"},
                              {"QTDE_COBRANCA", "Qtde Pedidos"},
                              {"VALOR_TOTAL", "Valor Total"}});
  grdCarteira->Modelo()->DefineMascara(QStringLiteral("VALOR_TOTAL"), kValor);
  grdCarteira->Modelo()->DefineRodape(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"),
                                      {QueryModel::Rodape::Texto, QStringLiteral("Total")});
  grdCarteira->Modelo()->DefineRodape(QStringLiteral("QTDE_COBRANCA"),
                                      {QueryModel::Rodape::Soma, QStringLiteral(",0")});
  grdCarteira->Modelo()->DefineRodape(QStringLiteral("VALOR_TOTAL"),
                                      {QueryModel::Rodape::Soma, QStringLiteral(",0.00")});
  carteira->addWidget(grdCarteira);
  corpo->addWidget(grpCarteira, 1);

  Q_Empresa = Consulta(this, SqlEmpresas());
  Q_VerificaPermissao = Consulta(this, SqlPermissao());
  Q_EspecieCobranca = Consulta(this, SqlListaPedidos());
  Q_PedidoCarteira = Consulta(this, SqlCarteira());

  // Wraps a member handler so that each click runs through Evento instead of calling the handler
  // directly.
  auto evento = [this](void (TF_ManutencaoEspecieCobrancaPedidos::*handler)()) {
    return [this, handler] { Evento([this, handler] { (this->*handler)(); }); };
  };
  connect(B_Localizar, &QPushButton::clicked, this, evento(&TF_ManutencaoEspecieCobrancaPedidos::B_LocalizarClick));
  connect(B_Altera, &QPushButton::clicked, this, evento(&TF_ManutencaoEspecieCobrancaPedidos::B_AlteraClick));
  connect(B_Historico, &QPushButton::clicked, this, evento(&TF_ManutencaoEspecieCobrancaPedidos::B_HistoricoClick));
  connect(btnMarcarTodos, &QPushButton::clicked, this,
          evento(&TF_ManutencaoEspecieCobrancaPedidos::btnMarcarTodosClick));
  connect(btnDesmarcarTodos, &QPushButton::clicked, this,
          evento(&TF_ManutencaoEspecieCobrancaPedidos::btnDesmarcarTodosClick));
  connect(btnInverterTodos, &QPushButton::clicked, this,
          evento(&TF_ManutencaoEspecieCobrancaPedidos::btnInverterTodosClick));

  // Entering the region edit reopens the permission row, so the search and the check on leaving
  // see the user's current rights. With VISUALIZAR_PEDIDOS nonzero the search lists every region;
  // otherwise it lists only the user's own regions.
  RegiaoVenda->AoEntrar = [this] { AbrePermissao(); };
  RegiaoVenda->AoSair = [this] { edt_RegiaoVendaExit(); };
  RegiaoVenda->Pesquisa = [this] {
    return PesquisaGlobal(
        Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0 ? SqlPesquisaRegiaoTodas() : SqlPesquisaRegiaoUsuario(),
        1);
  };
  EspecieCobranca->AoSair = [this] { edt_EspecieCobrancaExit(); };
  EspecieCobranca->Pesquisa = [] { return PesquisaGlobal(SqlPesquisaEspecieFiltro(), 3); };
  CondicaoPagamento->AoSair = [this] { edt_CondicaoPagamentoExit(); };
  CondicaoPagamento->Pesquisa = [] { return PesquisaGlobal(SqlPesquisaCondicao(), 3); };

  // Each entry shows the company name and carries the company code as a double. findData gives -1
  // when the current company is not listed, which leaves no company selected.
  Q_Empresa->Open();
  for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
    cmbEmpresa->addItem(Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                        Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
  cmbEmpresa->setCurrentIndex(cmbEmpresa->findData(EmpresaCorrente().AsDouble(rtl::OnNull::Default)));
  // The permission row must be open before Permissao is used. Until then Permissao reads 0.
  AbrePermissao();
}

// The global is cleared only while it still points at this form. Another form opened later may
// have replaced it.
TF_ManutencaoEspecieCobrancaPedidos::~TF_ManutencaoEspecieCobrancaPedidos() {
  if (F_ManutencaoEspecieCobrancaPedidos == this) F_ManutencaoEspecieCobrancaPedidos = nullptr;
}

// Modeless, the form sets its dates through FormShow and stays open under the application. Modal,
// it is deleted when Exibe returns, whether or not it was shown. If the clocks differ by more than
// three hours, only the warning appears.
void TF_ManutencaoEspecieCobrancaPedidos::Exibe(bool Modal) {
  if (!Modal) {
    Evento([this] { FormShow(); });
    show();
    return;
  }
  std::unique_ptr<TF_ManutencaoEspecieCobrancaPedidos> libera(this);
  if (RelogioDivergente(DataServidor(), rtl::Now()))
    ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), ui::mtWarning,
                   ui::mbOK);
  else
    ShowModal();
}

void TF_ManutencaoEspecieCobrancaPedidos::FormShow() {
  // The server's date is used, not the local one, for both ends of the period.
  const QDate hoje = rtl::ToQDate(DataServidor());
  edtDataInicial->setDate(hoje);
  edtDataFinal->setDate(hoje);
}

// Closing first makes Open run the query again with the bound user.
void TF_ManutencaoEspecieCobrancaPedidos::AbrePermissao() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioConectado());
  Q_VerificaPermissao->Open();
}

// A missing or unopened permission row reads as 0, so every right is denied.
int TF_ManutencaoEspecieCobrancaPedidos::Permissao(const QString& campo) const {
  if (!Q_VerificaPermissao->Active() || Q_VerificaPermissao->IsEmpty()) return 0;
  return Q_VerificaPermissao->FieldByName(campo).AsInteger();
}

// Recusa stops the handler here, so an invalid period leaves the current listing untouched. Equal
// dates are accepted.
void TF_ManutencaoEspecieCobrancaPedidos::B_LocalizarClick() {
  if (edtDataFinal->date() < edtDataInicial->date()) {
    edtDataFinal->setFocus();
    Recusa(QStringLiteral("Data Final deve ser maior que a Data Inicial!"));
  }
  FechaLista();
  AbreLista();
}

// Clearing the lists also turns the actions off, so nothing acts on rows from an earlier search.
void TF_ManutencaoEspecieCobrancaPedidos::FechaLista() {
  Q_EspecieCobranca->Close();
  Q_PedidoCarteira->Close();
  grdPedido->Limpa();
  grdCarteira->Limpa();
  B_Altera->setEnabled(false);
  B_Historico->setEnabled(false);
}

// Both queries get the same six parameters. Region and collection type go as numbers from Numero,
// so text that is not a number sends 0. The payment condition goes as the raw text.
void TF_ManutencaoEspecieCobrancaPedidos::AbreLista() {
  for (db::TQuery* q : {Q_EspecieCobranca, Q_PedidoCarteira}) {
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(cmbEmpresa->currentData().toDouble());
    q->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(rtl::FromQDate(edtDataInicial->date()));
    q->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(rtl::FromQDate(edtDataFinal->date()));
    q->ParamByName(QStringLiteral("REGIAO_VENDA")).SetAsFloat(RegiaoVenda->Numero());
    q->ParamByName(QStringLiteral("ESPECIE_COBRANCA")).SetAsFloat(EspecieCobranca->Numero());
    q->ParamByName(QStringLiteral("CONDICAO_PAGAMENTO")).SetAsString(edt_CondicaoPagamento->text());
    q->Open();
  }
  grdPedido->Mostra(*Q_EspecieCobranca);
  grdPedido->Modelo()->DefineColunaMarca(grdPedido->Modelo()->Coluna(QStringLiteral("FLAG")));
  grdCarteira->Mostra(*Q_PedidoCarteira);
  // The actions need at least one listed order and ALTERAR_PEDIDOS exactly 1. History is gated by
  // the same right.
  const bool altera = grdPedido->Modelo()->rowCount() > 0 && Permissao(QStringLiteral("ALTERAR_PEDIDOS")) == 1;
  B_Altera->setEnabled(altera);
  B_Historico->setEnabled(altera);
}

// Only rows whose FLAG is 1 count, and a null FLAG reads as 0. Without a FLAG column the list is
// empty.
QList<int> TF_ManutencaoEspecieCobrancaPedidos::LinhasMarcadas() const {
  QList<int> linhas;
  const QueryModel* modelo = grdPedido->Modelo();
  const int flag = modelo->Coluna(QStringLiteral("FLAG"));
  for (int linha = 0; flag >= 0 && linha < modelo->rowCount(); ++linha)
    if (modelo->Valor(linha, flag).AsInt(rtl::OnNull::Default) == 1) linhas << linha;
  return linhas;
}

// Returns Null when there is no current row or the field is not a column of the grid.
rtl::Variant TF_ManutencaoEspecieCobrancaPedidos::CampoAtual(const QString& campo) const {
  const int linha = grdPedido->LinhaAtual();
  const int coluna = grdPedido->Modelo()->Coluna(campo);
  if (linha < 0 || coluna < 0) return rtl::Variant::Null();
  return grdPedido->Modelo()->Valor(linha, coluna);
}

// Returns an empty string for a code not in the company list.
QString TF_ManutencaoEspecieCobrancaPedidos::RazaoSocialEmpresa(const rtl::Variant& codigo) const {
  const int indice = cmbEmpresa->findData(codigo.AsDouble(rtl::OnNull::Default));
  return indice < 0 ? QString() : cmbEmpresa->itemText(indice);
}

// The function receives each row's mark, with null as 0, and its result becomes the new mark.
// Repainting is held off during the loop, and the current row is restored afterwards. For example,
// inverting turns 1 into 0 and turns 0 or null into 1. An empty grid is left alone.
void TF_ManutencaoEspecieCobrancaPedidos::Marca(const std::function<int(int)>& marca) {
  QueryModel* modelo = grdPedido->Modelo();
  if (modelo->rowCount() == 0) return;
  const int atual = grdPedido->LinhaAtual();
  const int flag = modelo->Coluna(QStringLiteral("FLAG"));
  grdPedido->setUpdatesEnabled(false);
  for (int linha = 0; linha < modelo->rowCount(); ++linha)
    modelo->DefineValor(linha, flag,
                        rtl::Variant(qint32(marca(modelo->Valor(linha, flag).AsInt(rtl::OnNull::Default)))));
  grdPedido->VaiPara(atual);
  grdPedido->setUpdatesEnabled(true);
}

void TF_ManutencaoEspecieCobrancaPedidos::btnMarcarTodosClick() {
  Marca([](int) { return 1; });
}

void TF_ManutencaoEspecieCobrancaPedidos::btnDesmarcarTodosClick() {
  Marca([](int) { return 0; });
}

void TF_ManutencaoEspecieCobrancaPedidos::btnInverterTodosClick() {
  Marca([](int atual) { return atual == 1 ? 0 : 1; });
}

// The change dialog receives this form and works on the rows marked in it.
void TF_ManutencaoEspecieCobrancaPedidos::B_AlteraClick() {
  if (LinhasMarcadas().isEmpty())
    Recusa(QStringLiteral("É Necessário Marcar os Itens para Alteração da Espécie Cobrança!"));
  TF_ManutencaoEspecieCobrancaPedidosAlterar alterar(*this);
  alterar.ShowModal();
}

// Exactly one row must be marked. The current row is moved onto that row so that CampoAtual reads
// the marked order's sequence.
void TF_ManutencaoEspecieCobrancaPedidos::B_HistoricoClick() {
  const QList<int> marcadas = LinhasMarcadas();
  if (marcadas.isEmpty()) Recusa(QStringLiteral("É Necessário Marcar um Item para Visualizar o Histórico!"));
  if (marcadas.size() > 1)
    Recusa(QStringLiteral(
        "ATENÇÃO! Para a Visualizar o Histórico só Deve ser Selecionado um registro. Por favor verifique!."));
  grdPedido->VaiPara(marcadas.first());
  TF_ManutencaoEspecieCobrancaPedidosHistorico historico(*this);
  historico.Abre(CampoAtual(QStringLiteral("SEQUENCIAL_PEDIDO")));
  historico.ShowModal();
}

// Throws when the Data_Base database cannot be found. The grid is disabled while the change runs.
// Clause key 1 is emptied and then given one entry per marked order's SEQUENCIAL_PEDIDO, and the
// callback runs inside the same transaction. Any exception rolls back when still in a transaction,
// re-enables the grid, restores the row and rethrows. On success the lists are reloaded, which
// also clears the marks and shows the new values.
void TF_ManutencaoEspecieCobrancaPedidos::AlteraEspecieCobranca(const std::function<void()>& altera) {
  db::TDatabase* base = db::FindDatabase(QStringLiteral("Data_Base"));
  if (!base) throw rtl::Exception(QStringLiteral("Banco de dados \"Data_Base\" não encontrado."));
  const int atual = grdPedido->LinhaAtual();
  grdPedido->setEnabled(false);
  base->StartTransaction();
  try {
    ApagaClausulaIn(1);
    const QueryModel* modelo = grdPedido->Modelo();
    const int pedido = modelo->Coluna(QStringLiteral("SEQUENCIAL_PEDIDO"));
    for (int linha : LinhasMarcadas()) GravaClausulaIn(1, rtl::Variant(modelo->Valor(linha, pedido).AsDouble()));
    altera();
    base->Commit();
  } catch (...) {
    if (base->InTransaction()) base->Rollback();
    grdPedido->setEnabled(true);
    grdPedido->VaiPara(atual);
    throw;
  }
  grdPedido->setEnabled(true);
  FechaLista();
  AbreLista();
}

// The name is looked up by the edit's text. With VISUALIZAR_PEDIDOS nonzero any region is named.
// Otherwise the region must appear in the user's list; if it does not, focus returns and the label
// is blanked, with no message.
void TF_ManutencaoEspecieCobrancaPedidos::edt_RegiaoVendaExit() {
  const double regiao = RegiaoVenda->Numero();
  const QString texto = edt_RegiaoVenda->text();
  auto nome = [&] {
    return BuscaCampo(QStringLiteral("TALVO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                      QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), rtl::Variant(texto))
        .AsString(rtl::OnNull::Default);
  };
  if (regiao != 0) {
    if (Permissao(QStringLiteral("VISUALIZAR_PEDIDOS")) != 0) {
      Lb_RegiaoVenda->setText(nome());
    } else {
      std::unique_ptr<db::TQuery> doUsuario(Consulta(nullptr, SqlRegiaoDoUsuario()));
      doUsuario->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsFloat(regiao);
      doUsuario->Open();
      if (!doUsuario->IsEmpty()) {
        Lb_RegiaoVenda->setText(nome());
      } else {
        RegiaoVenda->Foca();
        Lb_RegiaoVenda->clear();
      }
    }
  } else {
    Lb_RegiaoVenda->setText(kTodas);
  }
  // Empty text gives Numero 0 and the label "< Todas >" above, and is then refused with an error.
  // Text such as "0" passes.
  if (texto.trimmed().isEmpty()) {
    RegiaoVenda->Foca();
    Recusa(QStringLiteral("É Necessário Selecionar uma Região de Venda !"), ui::mtError);
  }
}

// A code of 0, or text that is not a number, means all types and needs no lookup.
void TF_ManutencaoEspecieCobrancaPedidos::edt_EspecieCobrancaExit() {
  if (EspecieCobranca->Numero() == 0) {
    Lb_EspecieCobranca->setText(kTodas);
    return;
  }
  const rtl::Variant descricao =
      BuscaCampo(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), rtl::Variant(edt_EspecieCobranca->text()));
  if (descricao.IsNull()) {
    Lb_EspecieCobranca->clear();
    EspecieCobranca->Foca();
    Recusa(QStringLiteral("ATENÇÃO! Espécie de Cobrança não localizada. Por favor verifique."));
  }
  Lb_EspecieCobranca->setText(descricao.AsString());
}

// Only the literal "0" means all conditions. Text such as "00" or an empty edit goes to the
// lookup.
void TF_ManutencaoEspecieCobrancaPedidos::edt_CondicaoPagamentoExit() {
  const QString texto = edt_CondicaoPagamento->text();
  if (texto.trimmed() == QLatin1String("0")) {
    Lbl_CondicaoPagamento->setText(kTodas);
    return;
  }
  const rtl::Variant descricao =
      BuscaCampo(QStringLiteral("TALVO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), rtl::Variant(texto));
  if (!descricao.IsNull()) {
    Lbl_CondicaoPagamento->setText(descricao.AsString());
    return;
  }
  // The user is warned but not stopped here: the label is blanked and focus returns to the edit.
  ui::MessageDlg(QStringLiteral("ATENÇÃO! Condição de Pagamento não localizada. Por favor verifique."), ui::mtWarning,
                 ui::mbOK);
  Lbl_CondicaoPagamento->clear();
  CondicaoPagamento->Foca();
}

// Each call creates a new form owned by the application, and the global points at the newest one.
void AbreManutencaoEspecieCobrancaPedidos(void*, bool Modal) {
  F_ManutencaoEspecieCobrancaPedidos = new TF_ManutencaoEspecieCobrancaPedidos(&ui::Application());
  F_ManutencaoEspecieCobrancaPedidos->Exibe(Modal);
}

}  // namespace talvo::forms

// Exports the opener under this name and ordinal.
TALVO_EXPORT_2(Ex_F_ManutencaoEspecieCobrancaPedidos, talvo::forms::AbreManutencaoEspecieCobrancaPedidos,
               {.ordinal = 4});
