#pragma once
// Orders of two companies for the billing-type maintenance: three that company 1's list must show in
// March 2026, and beside them one cancelled, one invoiced, one booked in a container, one of company 2
// and one emitted in February. A scripted responder answers the dialogs; the search dialog is there as
// the library's load makes it.
#include "interactive_forms/FormsUnit.h"
#include "interactive_forms/PesquisaGlobal5.h"
#include "tests/interactive_forms/SearchFixture.h"

#include <QDate>

struct ManutencaoFixture : SearchFixture {
  ManutencaoFixture() {
    data.Script(
        "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"
        "INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO ALFA'), (2, 'BETA "
        "CARNES');"
        "INSERT INTO TALVO_FIN.REGIAO_VENDA VALUES (10, 'NORTE'), (20, 'SUL');"
        "INSERT INTO TALVO_FIN.BANCO VALUES (341, 'ITAU');"
        "INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, CODIGO_BANCO) VALUES"
        "  (1, 'CARTEIRA', NULL), (2, 'BOLETO ITAU', 341), (3, 'DEPOSITO', NULL);"
        "INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO VALUES (1, '30', '30 DIAS'), (2, '30/60', '30 E 60 DIAS');"
        "INSERT INTO TALVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, TIPO_QTDE_NEGOCIADA,"
        "  VARIACAO_UNIDADE_VENDIDA) VALUES (1, 1, 'Q', 0);"
        "INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES"
        "  (100, 7, 'AGENTE UM', 'UM'), (200, 9, 'MERCADO CENTRAL', 'CENTRAL');"
        "INSERT INTO TALVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (7, 100);"
        "INSERT INTO TALVO_FIN.SITUACAO_CLIENTE VALUES (1, 'ATIVO');"
        "INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (9, 200, 1);"
        "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_UNIDADE_MEDIDA) VALUES (1, 1, 'UN');"
        // Another user first, whose name the connected user's name matches as a LIKE pattern.
        "INSERT INTO TALVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS) VALUES"
        "  (1, 'TALVOXUSER', 1, 0), (2, 'TALVO_USER', 1, 1);"
        "INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 105);");
    // SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, company, situation, billing type, region, emission (2026-03-10,
    // 2026-02-08), then one item: quantity and unit price.
    Pedido(101, 5001, 1, "E", 1, 10, 46091, 10, 2.5);
    Pedido(102, 5002, 1, "A", 2, 10, 46091, 4, 10);
    Pedido(103, 5003, 1, "C", 1, 10, 46091, 1, 1);
    Pedido(104, 5004, 1, "F", 1, 10, 46091, 1, 1);
    Pedido(105, 5005, 1, "E", 1, 10, 46091, 1, 1);
    Pedido(106, 5006, 2, "E", 1, 10, 46091, 1, 1);
    Pedido(107, 5007, 1, "E", 1, 10, 46061, 1, 1);
    Pedido(108, 5008, 1, "E", 1, 20, 46092, 1, 100);
    talvo::forms::F_PesquisaGlobal5 = new talvo::forms::TF_PesquisaGlobal5(nullptr);
  }
  ~ManutencaoFixture() {
    delete talvo::forms::F_PesquisaGlobal5;
    talvo::forms::F_PesquisaGlobal5 = nullptr;
  }

  void Pedido(int sequencial, int numero, int empresa, const char* situacao, int especie, int regiao, int emissao,
              double quantidade, double preco) {
    data.Exec(QStringLiteral("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                             " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA,"
                             " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_TABELA_PRECO, ID_ESPECIE_COBRANCA, FECHADO,"
                             " DATA_EMISSAO) VALUES (%1, %2, %3, '%4', 9, 7, %5, 1, 1, %6, 1, %7)")
                  .arg(sequencial)
                  .arg(numero)
                  .arg(empresa)
                  .arg(situacao)
                  .arg(regiao)
                  .arg(especie)
                  .arg(emissao));
    data.Exec(QStringLiteral("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                             " SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO)"
                             " VALUES (%1, %1, 1, 'U', %2, %3)")
                  .arg(sequencial)
                  .arg(quantidade)
                  .arg(preco));
  }

  QString Texto(const QString& sql) { return data.Text(sql); }
  // The billing type of an order as stored.
  int Especie(int pedido) {
    return data
        .Text(
            QStringLiteral("SELECT ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido))
        .toInt();
  }
  // The messages shown so far, as "text".
  QStringList Mensagens() const {
    QStringList mensagens;
    for (const ui::DialogRequest& r : responder.Shown())
      if (r.kind == ui::DialogKind::Message) mensagens << r.text;
    return mensagens;
  }
  QStringList Formularios() const {
    QStringList formularios;
    for (const ui::DialogRequest& r : responder.Shown())
      if (r.kind == ui::DialogKind::Form) formularios << r.caption;
    return formularios;
  }
};
