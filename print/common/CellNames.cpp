/*
 * Expands two fixed lists of blocks and their cells into sets of "block.cell" names, or a bare
 * block name for a "" cell. Each set is built once, on first use, in a function-local static.
 * NomeDoVocabulario checks a name against the union of both lists, allowing one "riscos." prefix.
 * The two list functions return those sets sorted, since a QSet has no fixed order.
 */
#include "print/common/CellNames.h"

#include <QSet>
#include <initializer_list>

namespace talvo {

namespace {

// One block's entry: its name and the cell names that follow it after a dot.
struct TBlocoDoVocabulario {
  const char* Bloco;
  std::initializer_list<const char*> Celulas;  // "": the block's own name, for a cell that is its block
};

// Every form's blocks and their cells, by the block's name. A box has one name on every form that has it.
const TBlocoDoVocabulario Vocabulario[] = {
    {"abate", {""}},
    {"adicionais", {""}},
    {"anulados", {"autorizacao"}},
    {"asteriscos", {""}},
    {"autorizacao", {""}},
    {"canhoto", {"cliente", "emissao", "fantasia", "local", "numero", "pedido", "placa", "rg", "valor"}},
    {"carimbo", {""}},
    {"cat", {""}},
    {"cliente", {"documento", "emissao", "nome"}},
    {"cobranca", {"cep", "praca"}},
    {"comentario", {"1", "2", "3"}},
    {"condicoes", {""}},
    {"consignatario", {"", "diversos", "nome"}},
    {"continua", {"", "faixas", "fecho", "itens", "observacao_1", "observacao_2", "observacao_3"}},
    {"continuacao", {"aviso", "numero"}},
    {"corpo", {"", "1", "2"}},
    {"dados", {"empresa", "origem", "sif"}},
    {"data", {"ano", "cidade", "dia", "local", "mes"}},
    {"declaracao", {"", "1", "2", "3", "4", "5", "6", "7"}},
    {"desconto", {"abatimento", "data", "descricao", "nome", "sem_data", "traco", "valor"}},
    {"descricao", {"texto", "total"}},
    {"destino", {"", "diversos", "nome"}},
    {"documento", {"aceite", "data", "especie", "numero", "processamento"}},
    {"duplicata", {"numero", "simbolo", "valor", "vencimento"}},
    {"edicao", {""}},
    {"embarcador", {""}},
    {"embarque", {"ponto", "remetente"}},
    {"emissao", {"ano", "dia", "extenso", "mes"}},
    {"empresa", {"cidade", "nome"}},
    {"endereco", {"bairro", "cep", "rua", "saida"}},
    {"endereco_transportadora", {"cidade", "inscricao", "rua", "uf"}},
    {"especie", {""}},
    {"estabelecimento", {""}},
    {"extenso", {"", "linha1", "linha2", "linha3"}},
    {"faixa", {""}},
    {"fatura", {"", "numero", "simbolo", "valor", "vencimento"}},
    {"faturas", {""}},
    {"fecho", {""}},
    {"firma", {""}},
    {"fiscais", {""}},
    {"icms_frete", {"grafica", "valor"}},
    {"impostos", {"aliquota", "base", "imposto"}},
    {"inferior", {""}},
    {"instrucoes",
     {"banco", "cnpj", "deposito", "especie", "juros", "mora", "numero", "permanencia", "protesto", "taxa"}},
    {"ipi",
     {"aliquota_ipi", "cst", "icms", "icms_st", "peso", "quantidade", "total", "total_ipi", "unidade", "unitario",
      "valor_ipi"}},
    {"iss", {"", "base", "servicos", "valor"}},
    {"itens", {"ncm"}},
    {"lacre", {"hora", "numero"}},
    {"lista", {"", "codigo", "descricao", "peso", "total", "unitario"}},
    {"local", {""}},
    {"marca", {""}},
    {"mora", {""}},
    {"motorista", {""}},
    {"municipio", {"cidade", "fone", "hora", "inscricao", "uf"}},
    {"natureza", {"cfop", "descricao"}},
    {"ncm", {""}},
    {"nota", {"dia"}},
    {"numero", {""}},
    {"observacao", {"", "1", "2", "3", "4", "desconto", "primeira", "segunda", "texto"}},
    {"observacao_nota", {""}},
    {"observacoes", {"", "adicionais", "corpo", "linha1", "linha2"}},
    {"origem", {"", "consignatario", "firma", "marca", "ponto", "remetente", "sorvane"}},
    {"pauta", {""}},
    {"pe", {"numero", "pedido"}},
    {"pedido", {"", "numero", "representante", "sequencia"}},
    {"pedido_cliente", {""}},
    {"posto_fiscal", {""}},
    {"producao", {""}},
    {"produto",
     {"aliquota",
      "classificacao",
      "codigo",
      "continuacao",
      "cst",
      "descricao",
      "grupo",
      "ipi",
      "natureza",
      "ncm",
      "nome",
      "observacao",
      "observacao_resto",
      "pecas",
      "peso",
      "peso_quilo",
      "quantidade",
      "quantidade_peso",
      "total",
      "unidade",
      "unitario",
      "valor_ipi"}},
    {"produtor", {""}},
    {"recibo", {"carga", "cliente", "emissao", "numero"}},
    {"registro", {""}},
    {"remetente", {""}},
    {"representante", {""}},
    {"resumo", {""}},
    {"risco", {""}},
    {"riscos",
     {"base_icms", "base_st", "frete", "icms", "icms_st", "ipi", "nota", "produtos", "seguro", "volumes.numeracao"}},
    {"retencao", {""}},
    {"rodape", {"cliente", "numero", "valor"}},
    {"sacado", {"bairro", "cep", "cidade", "codigo", "documento", "endereco", "inscricao", "nome", "praca", "uf"}},
    {"selo", {""}},
    {"servico", {""}},
    {"servicos", {"iss", "total"}},
    {"sif", {"", "embarcador", "empresa", "numero"}},
    {"simples", {"cst", "icms", "icms_st", "peso", "quantidade", "total", "total_ipi", "unidade", "unitario"}},
    {"suframa", {""}},
    {"totais",
     {"base_icms", "base_st", "despesas", "frete", "icms", "icms_st", "ipi", "nota", "notas", "peso", "produtos",
      "quantidade", "seguro", "serie", "temperatura", "tres"}},
    {"total", {""}},
    {"transportadora", {"documento", "frete", "nome", "placa", "propria", "uf"}},
    {"transporte", {"", "destino", "meio", "placa", "rodoviario"}},
    {"valor", {""}},
    {"vencimento", {""}},
    {"vencimentos", {""}},
    {"vendedor", {""}},
    {"vias", {""}},
    {"volumes", {"bruto", "diversas", "especie", "liquido", "marca", "pedido", "quantidade"}},
};

// The names no table of a form's layout holds: the texts a family's frame places by itself (the totals carried
// out of a page and into the next, the page label, the CIF freight note of the item area, a return's referenced
// invoices) and the cells of the tables a block or a frame prints by itself (the ICMS summary's rows, the first
// row of a service, the ISS boxes of an invoice with services).
const TBlocoDoVocabulario ForaDosLeiautes[] = {
    {"a_transportar", {""}},
    {"de_transporte", {""}},
    {"folha", {""}},
    {"icms_frete", {""}},
    {"iss", {"aliquota"}},
    {"observacoes", {"frete"}},
    {"referencias", {""}},
    {"resumo", {"aliquota", "base", "imposto", "natureza", "observacao"}},
    {"servico", {"quantidade", "total", "unitario"}},
};

// Gives {"data", {"ano", "dia"}} as "data.ano" and "data.dia", and {"abate", {""}} as "abate". A
// name listed twice, such as "icms_frete" in both lists, is kept once by the set.
template <std::size_t N>
QSet<QString> NomesDe(const TBlocoDoVocabulario (&blocos)[N]) {
  QSet<QString> n;
  for (const TBlocoDoVocabulario& b : blocos)
    for (const char* celula : b.Celulas)
      n.insert(*celula ? QStringLiteral("%1.%2").arg(QLatin1String(b.Bloco), QLatin1String(celula))
                       : QString::fromLatin1(b.Bloco));
  return n;
}

const QSet<QString>& Avulsos() {
  // Built on the first call only.
  static const QSet<QString> nomes = NomesDe(ForaDosLeiautes);
  return nomes;
}

const QSet<QString>& Nomes() {
  // The out-of-layout names join the vocabulary, so every one of them also passes
  // NomeDoVocabulario.
  static const QSet<QString> nomes = NomesDe(Vocabulario) + Avulsos();
  return nomes;
}

QStringList Ordenados(const QSet<QString>& nomes) {
  // QStringList::sort is case-sensitive by default.
  QStringList lista(nomes.begin(), nomes.end());
  lista.sort();
  return lista;
}

}  // namespace

bool NomeDoVocabulario(const QString& nome) {
  static const QLatin1StringView riscos("riscos.");
  if (Nomes().contains(nome)) return true;
  // Only one prefix is taken off: "riscos.produto.total" checks "produto.total" and passes.
  // "riscos." alone leaves an empty name, which no set holds.
  return nome.startsWith(riscos) && Nomes().contains(nome.mid(riscos.size()));
}

QStringList NomesDoVocabulario() { return Ordenados(Nomes()); }

QStringList NomesForaDosLeiautes() { return Ordenados(Avulsos()); }

}  // namespace talvo
