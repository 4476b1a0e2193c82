/*
 * Shows one order's header, read from the main form's current list row, above a grid of its logged
 * billing-type changes. The header is filled once in the constructor, so it keeps that row even if
 * the main list moves; the grid stays empty until Abre runs the log query for an order.
 */
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosHistorico.h"

#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/ManutencaoEspecieCobrancaSql.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/db/Query.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::forms {

TF_ManutencaoEspecieCobrancaPedidosHistorico::TF_ManutencaoEspecieCobrancaPedidosHistorico(
    TF_ManutencaoEspecieCobrancaPedidos& principal)
    : TF_Single_Form5(nullptr, QStringLiteral("F_ManutencaoEspecieCobrancaPedidosHistorico")) {
  setWindowTitle(QStringLiteral("Histórico de Alteração"));
  auto* corpo = new QVBoxLayout(Corpo);
  auto* cabecalho = new QWidget(Corpo);
  cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
  auto* grade = new QGridLayout(cabecalho);
  int linha = 0;
  // Adds a title in column 0 and a value label in column 1 on the next row, so the header follows
  // the call order below; it returns the value label for the member.
  auto campo = [&](const QString& titulo, const QString& nome, const QString& texto) {
    auto* rotulo = new QLabel(texto, cabecalho);
    rotulo->setObjectName(nome);
    grade->addWidget(new QLabel(titulo, cabecalho), linha, 0);
    grade->addWidget(rotulo, linha++, 1);
    return rotulo;
  };
  // A column of the main form's current row as text, with the Default handling of nulls.
  auto atual = [&](const char* campo) {
    return principal.CampoAtual(QLatin1String(campo)).AsString(rtl::OnNull::Default);
  };
  lblPedido = campo(QStringLiteral("Pedido"), QStringLiteral("lblPedido"), atual("NUMERO_PEDIDO"));
  // The company of the order shown, whichever company the main form's filter has chosen since.
  lblEmpresa = campo(QStringLiteral("Empresa"), QStringLiteral("lblEmpresa"),
                     principal.RazaoSocialEmpresa(principal.CampoAtual(QStringLiteral("CODIGO_EMPRESA"))));
  lblRegiaoVenda = campo(QStringLiteral("Região de Venda"), QStringLiteral("lblRegiaoVenda"), atual("REGIAO_VENDA"));
  lblData = campo(QStringLiteral("Data"), QStringLiteral("lblData"), atual("DATA_EMISSAO"));
  lblCriacao = campo(QStringLiteral("Criação"), QStringLiteral("lblCriacao"), atual("CRIACAO"));
  // The list builds this column as "id - description".
  lblEspecieCobranca = campo(QStringLiteral("Espécie Cobrança"), QStringLiteral("lblEspecieCobranca"),
                             atual("ESPECIE_COBRANCA_DETALHE"));
  grade->setColumnStretch(1, 1);
  corpo->addWidget(cabecalho);
  grdHistorico = new QueryGrid(Corpo);
  grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
  // The four columns SqlHistoricoAlteracao selects.
  grdHistorico->DefineColunas({{"DATA_ALTERACAO", "Data"},
                               {"USUARIO", "Usuário"},
                               {"VALOR_ANTERIOR", "Valor Anterior"},
                               {"VALOR_ATUAL", "Valor Atual"}});
  corpo->addWidget(grdHistorico, 1);
  Q_HistoricoAlteracao = new db::TQuery(this);
  Q_HistoricoAlteracao->SetDatabaseName(QStringLiteral("Data_Base"));
  Q_HistoricoAlteracao->SQL().SetText(SqlHistoricoAlteracao().join(u'\n'));
}

void TF_ManutencaoEspecieCobrancaPedidosHistorico::Abre(const rtl::Variant& SEQUENCIAL_PEDIDO) {
  // Closing first lets Abre be called again for another order.
  Q_HistoricoAlteracao->Close();
  // The order's number is bound as text, e.g. 1234 as "1234", and compared with the log's table
  // key.
  Q_HistoricoAlteracao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(SEQUENCIAL_PEDIDO.AsString());
  Q_HistoricoAlteracao->Open();
  grdHistorico->Mostra(*Q_HistoricoAlteracao);
}

}  // namespace talvo::forms
