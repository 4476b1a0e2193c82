/*
 * Exercises TCatalogo on small text tables read in a fixed order: LeEnumeracoes, then LeTipos,
 * then LeEndpoint when there is one, and Resolve last, after which names in the rows point at
 * descriptors. The first tests check that members keep their row order, occurrence words become
 * flags, classes and aliases land in their bindings, and list members carry item names. The others
 * check that each malformed row is refused with an ESOAPError whose message names the file and
 * line. Each case uses a fresh catalogue, so no table carries over between cases.
 */
#include "services/transport/Catalogo.h"

#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

using talvo::services::transport::TCatalogo;

namespace {

// Columns are name | namespace | numbered values | bindings. The refusal cases below show that the
// numbers must run 0, 1, 2 in order and that each listed binding must be known.
const QString Enums =
    QStringLiteral("TipoContaBanco | Dominio.Enumeradores | 0 Nenhum, 1 Corrente, 2 Poupança | WSCargas, WSNFe\n");

// Pessoa's Dados names DadosBancarios before that type's row, and Portador names Pessoa back, so
// both links only hold after Resolve. A classes row "WSCargas Pessoa2/Pessoa" gives class Pessoa2
// with alias Pessoa, while "WSNFe Pessoa3" gives one with no alias. A list member needs three more
// columns: list name, namespace word and item name. A line opening with "#" is skipped but still
// counted.
const QString Tipos = QStringLiteral(R"(# parties
type Pessoa | Dominio.Pessoas
classes | WSCargas Pessoa2/Pessoa | WSNFe Pessoa3
1 | Conta | enumeration TipoContaBanco | optional
2 | Dados | DadosBancarios | optional, nillable
3 | Nome | string | optional, nillable
type DadosBancarios | Dominio.Pessoas
classes | WSCargas DadosBancarios2/DadosBancarios
1 | Codigos | list of int | optional, nillable | ArrayOfint | arrays | int
2 | Portador | Pessoa (Dominio.Pessoas) | optional, nillable
3 | Valor | decimal | required
)");

TEST(Catalogo, ReadsTypesWithTheirMembersInTheGivenOrder) {
  TCatalogo c;
  c.LeEnumeracoes(Enums, "e.txt");
  c.LeTipos(Tipos, "t.txt");
  c.Resolve();
  const soap::TComplexType* pessoa = c.Tipo("Pessoa", "Dominio.Pessoas");
  const soap::TComplexType* dados = c.Tipo("DadosBancarios", "Dominio.Pessoas");
  ASSERT_NE(pessoa, nullptr);
  ASSERT_NE(dados, nullptr);
  ASSERT_EQ(pessoa->Members.size(), 3u);
  EXPECT_EQ(pessoa->Members[0].Kind, soap::TKind::Enumeration);
  EXPECT_EQ(pessoa->Members[0].Enum, c.Enumeracao("TipoContaBanco"));
  // "optional" alone gives ofOptional, and at 263 "required" gives no flag at all.
  EXPECT_EQ(pessoa->Members[0].Flags, soap::ofOptional);
  EXPECT_EQ(pessoa->Members[1].Type, dados);
  EXPECT_EQ(pessoa->Members[1].Flags, soap::ofOptional | soap::ofNillable);
  EXPECT_EQ(dados->Members[0].Kind, soap::TKind::List);
  EXPECT_EQ(dados->Members[0].List->ItemKind, soap::TKind::Int32);
  EXPECT_EQ(dados->Members[1].Type, pessoa);
  EXPECT_EQ(dados->Members[2].Flags, 0);
  // Only the list member Codigos yields an item name, taken from its seventh column "int".
  ASSERT_EQ(c.NomesDeItens(*dados).size(), 1u);
  EXPECT_EQ(c.NomesDeItens(*dados)[0].Item, "int");

  // The alias class Pessoa points through AliasOf to Pessoa2, the class that carries the type.
  const soap::TClassInfo* alias = c.Classe("WSCargas", "Pessoa");
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->AliasOf, c.Classe("WSCargas", "Pessoa2"));
  EXPECT_EQ(c.Classe("WSNFe", "Pessoa3")->Type, pessoa);
  // WSNFe's row named no alias, so its entry has a null Alias, and WSCargas lists one entry for
  // each of its two types.
  EXPECT_EQ(c.Binding("WSNFe").Classes[0].Alias, nullptr);
  EXPECT_EQ(c.Binding("WSCargas").Classes.size(), 2u);
}

TEST(Catalogo, RefusesRowsThatDoNotFitTheFormat) {
  const QString c = QStringLiteral("classes | WSCargas T2\n");  // a type every binding lacks is refused too
  // Each case reads its enumeration text and type text and expects a message containing erro.
  // Values "0 A, 2 B" skip a number. A member row needs a type header with a binding first.
  // Members must count 1, 2 in order. An occurrence must be a known word, used alone. A bare "T"
  // that names types in two namespaces is ambiguous. A list needs seven columns. One list name may
  // not stand for two item kinds.
  const struct {
    QString enums;
    QString tipos;
    const char* erro;
  } casos[] = {
      {"E | Dominio | 0 A, 2 B | WSCargas", "", "is not \"1 Name\""},
      {"E | Dominio | 0 A, 1 A | WSCargas", "", "value A repeats"},
      {"E | Dominio | 0 A | WSOutro", "", "unknown binding WSOutro"},
      {"E | Dominio | 0 A", "", "four columns"},
      {"E | Dominio | 0 A | WSCargas\nE | Dominio | 0 B | WSNFe", "", "enumeration E repeats"},
      {"", "1 | A | string | optional", "before the first type"},
      {"", "type T | N\n" + c + "2 | A | string | optional", "member 2 out of order"},
      {"", "type T | N\n" + c + "1 | A | string | optional\n2 | A | int | optional", "member A repeats"},
      {"", "type T | N\n" + c + "1 | A | string | sometimes", "unknown occurrence"},
      {"", "type T | N\n" + c + "1 | A | string | required, optional", "unknown occurrence"},
      {"", "type T | N\n" + c + "1 | A | Outro | optional", "unknown type Outro"},
      {"", "type T | N\n" + c + "1 | A | enumeration X | optional", "unknown enumeration"},
      {"", "type T | N\ntype T | N", "type T of N repeats"},
      {"", "type T | N\nclasses | WSCargas T2/T2", "class T2 of WSCargas repeats"},
      {"", "type T | N\nclasses | WSOutro T2", "are not \"Module Class/Alias\""},
      {"", "type T | N\n" + c + "classes | WSCargas T3", "WSCargas declares T twice"},
      {"", "type T | N\n" + c + "type U | N\n1 | A | string | optional", "no binding declares"},
      {"",
       "type T | N\n" + c +
           "type T | M\nclasses | WSNFe T2\ntype U | N\nclasses | WSCTe U2\n"
           "1 | A | T | optional",
       "stands in several namespaces"},
      {"", "type T | N\n" + c + "1 | A | list of string | optional", "seven columns"},
      {"", "type T | N\n" + c + "1 | A | list of dateTime | optional | ArrayOfdateTime | arrays | dateTime",
       "no list holds"},
      {"",
       "type T | N\n" + c +
           "1 | A | list of string | optional | ArrayOfX | arrays | -\n"
           "2 | B | list of int | optional | ArrayOfX | arrays | -",
       "with other items elsewhere"},
  };
  // All three calls sit inside the try, so a refusal raised by Resolve, such as an unknown type,
  // counts as well as one raised while reading. ADD_FAILURE lets the remaining cases run.
  for (const auto& caso : casos) {
    TCatalogo cat;
    try {
      cat.LeEnumeracoes(caso.enums, "e.txt");
      cat.LeTipos(caso.tipos, "t.txt");
      cat.Resolve();
      ADD_FAILURE() << "accepted: " << caso.enums.toStdString() << caso.tipos.toStdString();
    } catch (const soap::ESOAPError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(caso.erro)))
          << e.Message().toStdString() << " for " << caso.enums.toStdString() << caso.tipos.toStdString();
    }
  }
}

TEST(Catalogo, ErrorsNameTheFileAndLine) {
  TCatalogo c;
  try {
    c.LeTipos("# header\ntype T | N\n1 | A | string | sometimes", "familia.txt");
    FAIL();
  } catch (const soap::ESOAPError& e) {
    EXPECT_TRUE(e.Message().startsWith("familia.txt:3: ")) << e.Message().toStdString();
  }
}

}  // namespace

namespace {

// The interface row gives name | module | GUID. "list names" renames a list type of a namespace
// inside this binding. Each operation row is name | parameters split by ";", each "name: type", or
// "-" for none | result type.
const QString Endpoint = QStringLiteral(R"(interface IPessoas | WSCargas | {84AE44A1-D31A-3469-0250-07F89224BC94}
list names | ArrayOfPessoa (Dominio.Pessoas)=ArrayOfPessoa2
Buscar | codigo: int; ativo: boolean; nome: string; desde: dateTime nullable; conta: enumeration TipoContaBanco | R
Enviar | arquivo: stream; pessoa: Pessoa; pessoas: list of Pessoa (Dominio.Pessoas); codigos: list of int | R
Listar | - | R
)");

// The result column "R" has to resolve to a type with a class in WSCargas, so the type rows are
// extended with this one.
const QString Resultado = QStringLiteral("type R | ZEV.WebService\nclasses | WSCargas R2/R\n");

// A parameter registers only when it needs something beyond its name. Int and boolean register
// nothing. String and nullable dateTime register flags 4 with no attributes. Enumerations, the
// stream, records and lists register their namespace, and lists also register their item name.
TEST(Catalogo, ReadsAnEndpointWithWhatEachParameterRegisters) {
  TCatalogo c;
  c.LeEnumeracoes(Enums, "e.txt");
  c.LeTipos(Tipos + Resultado, "t.txt");
  c.LeEndpoint(Endpoint, "i.txt");
  c.Resolve();
  const auto* e = c.Endpoint("WSCargas");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Interface.Name, "IPessoas");
  QStringList registrados;
  for (const auto& o : e->Operacoes) {
    EXPECT_EQ(o.Resultado, c.Tipo("R", "ZEV.WebService"));
    for (const auto& p : o.Parametros)
      registrados.append(o.Nome + "." + p.Nome +
                         (p.Registrado ? " " + p.Atributos + " " + QString::number(p.Flags) : ""));
  }
  const QString dc = "http://schemas.datacontract.org/2004/07/";
  EXPECT_EQ(registrados,
            (QStringList{"Buscar.codigo", "Buscar.ativo", "Buscar.nome  4", "Buscar.desde  4",
                         "Buscar.conta [Namespace=\"" + dc + "Dominio.Enumeradores\"] 0",
                         "Enviar.arquivo [Namespace=\"http://schemas.microsoft.com/Message\"] 0",
                         "Enviar.pessoa [Namespace=\"" + dc + "Dominio.Pessoas\"] 4",
                         "Enviar.pessoas [Namespace=\"" + dc + "Dominio.Pessoas\", ArrayItemName=\"Pessoa\"] 4",
                         "Enviar.codigos [Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", "
                         "ArrayItemName=\"int\"] 4"}));
  // The binding declares the list types of its members and parameters, the byte stream among them,
  // under their declared names.
  QStringList listas;
  // Listas gathers the list types of DadosBancarios' members and of the parameters, with
  // ArrayOfPessoa under its renamed name ArrayOfPessoa2 and the stream as StreamBody.
  for (const soap::TTypeInfo* l : c.Binding("WSCargas").Listas) listas.append(l->Name + "/" + l->List->Name);
  EXPECT_EQ(listas, (QStringList{"ArrayOfPessoa2/ArrayOfPessoa", "ArrayOfint/ArrayOfint", "StreamBody/StreamBody"}));
}

// Every refusal here is raised by the endpoint text, since the enumerations and types are the
// valid tables above. A bad GUID, an unknown module and a second interface row all give "one
// interface".
TEST(Catalogo, RefusesEndpointRowsThatDoNotFit) {
  const QString i = QStringLiteral("interface I | WSCargas | {84AE44A1-D31A-3469-0250-07F89224BC94}\n");
  const struct {
    QString endpoint;
    const char* erro;
  } casos[] = {
      {"Op | - | R", "before the interface"},
      {"interface I | WSCargas | not a guid", "one interface"},
      {"interface I | WSOutro | {84AE44A1-D31A-3469-0250-07F89224BC94}", "one interface"},
      {i + i, "one interface"},
      {i + "Op | - | R\nOp | - | R", "operation Op repeats"},
      {i + "Op | - ", "three columns"},
      {i + "Op | codigo int | R", "is not \"name: type\""},
      {i + "Op | c: enumeration X | R", "unknown enumeration"},
      {i + "Op | p: Outra | R", "unknown type Outra"},
      {i + "Op | - | Outro", "unknown type Outro"},
      {i + "list names | ArrayOfPessoa=ArrayOfPessoa2", "is not \"ArrayOfX (namespace)=Name\""},
      {i + "list names | ArrayOfX (Dominio.Pessoas)=ArrayOfX2", "no list type of the binding bears this name"},
  };
  // A fresh catalogue reads Enums and Tipos again for each case, because one catalogue would
  // refuse the same enumeration read twice.
  for (const auto& k : casos) {
    TCatalogo c;
    try {
      c.LeEnumeracoes(Enums, "e.txt");
      c.LeTipos(Tipos + Resultado, "t.txt");
      c.LeEndpoint(k.endpoint, "i.txt");
      c.Resolve();
      ADD_FAILURE() << "accepted: " << k.endpoint.toStdString();
    } catch (const soap::ESOAPError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(k.erro))) << e.Message().toStdString();
    }
  }
}

}  // namespace
