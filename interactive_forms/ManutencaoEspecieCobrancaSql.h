#pragma once
// The statements of the billing-type maintenance of sales orders, line by line as the forms write them.

#include <QStringList>

namespace talvo::forms {

// The companies the user may see, "(nn) name" by name.
QStringList SqlEmpresas();
// The connected user's rights over orders (parameter USUARIO, compared as it stands).
QStringList SqlPermissao();
// The orders of one company and emission range that a billing-type change may reach, newest number
// first, with a FLAG column of 0 for the marks. Parameters CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL,
// REGIAO_VENDA, ESPECIE_COBRANCA (0 = all) and CONDICAO_PAGAMENTO ('0' = all).
QStringList SqlListaPedidos();
// Number and value of the same orders per billing type, with the same parameters.
QStringList SqlCarteira();
// Whether a sales region (parameter SEQUENCIAL_REGIAO_VENDA) is one of the connected user's.
QStringList SqlRegiaoDoUsuario();
// Every order under key 1 of the selection table gets the billing type ID_ESPECIE_COBRANCA.
QStringList SqlAlteraEspecieCobranca();
// The logged billing-type changes of one order (parameter SEQUENCIAL_PEDIDO), newest first.
QStringList SqlHistoricoAlteracao();

// The texts of the lookup dialogs.
QString SqlPesquisaRegiaoTodas();    // a user who sees every region
QString SqlPesquisaRegiaoUsuario();  // a user who sees only the own regions
QString SqlPesquisaCondicao();
QString SqlPesquisaEspecieFiltro();  // with "< Todas >" as code 0
QString SqlPesquisaEspecie();        // the change form's: real billing types only

}  // namespace talvo::forms
