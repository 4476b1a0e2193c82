/*
 * Adds the condition builder to the base. The search row gets a column combo and an operator combo
 * in front of the edit, and a letter-case choice goes below it. Abre stores the caller's lines in
 * linhas_, opens the query, prepares the panel by style and runs the dialog. AbreComCondicao and
 * OrdenaPeloTitulo then rewrite linhas_ through AplicaPesquisa and AplicaOrdem and reopen, so a
 * sort keeps the current condition and a search keeps the order. Subclasses supply the operator
 * list, BotaoPesquisa and ColunasOcultas.
 */
#include "interactive_forms/PesquisaPorColuna.h"

#include "platform/db/Query.h"
#include "platform/ui/Responder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvo::forms {

TF_PesquisaPorColuna::TF_PesquisaPorColuna(rtl::TComponent* owner, const QString& name, const QStringList& operadores)
    : TF_PesquisaBase(owner, name) {
  // The base built LinhaPesquisa with a QHBoxLayout, so the cast holds. The combos go at positions
  // 0 and 1, in front of the edit.
  auto* linha = static_cast<QHBoxLayout*>(LinhaPesquisa->layout());
  ComboBox1 = new QComboBox(LinhaPesquisa);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox2 = new QComboBox(LinhaPesquisa);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->addItems(operadores);
  linha->insertWidget(0, ComboBox1);
  linha->insertWidget(1, ComboBox2);
  auto* casos = new QWidget(Panel1);
  auto* caixa = new QHBoxLayout(casos);
  RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), casos);
  RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
  RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), casos);
  RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
  RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), casos);
  RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
  RadioMaiuscula->setChecked(true);
  caixa->addWidget(RadioMaiuscula);
  caixa->addWidget(RadioMinuscula);
  caixa->addWidget(RadioIdentico);
  Panel1->layout()->addWidget(casos);
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int coluna) { Evento([this, coluna] { OrdenaPeloTitulo(coluna); }); });
}

// Maiúsculas is the default, and also the result when no button is checked.
ModoLetra TF_PesquisaPorColuna::Modo() const {
  if (RadioMinuscula->isChecked()) return ModoLetra::Minusculas;
  if (RadioIdentico->isChecked()) return ModoLetra::Identico;
  return ModoLetra::Maiusculas;
}

void TF_PesquisaPorColuna::AbreComCondicao() {
  // AplicaPesquisa edits linhas_ in place and returns the value for kParametroPesquisa.
  const QString valor =
      AplicaPesquisa(linhas_, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(), Modo());
  EscreveSql(linhas_);
  Query->ParamByName(kParametroPesquisa).SetAsString(valor);
  ReabreQuery(ColunasOcultas());
}

void TF_PesquisaPorColuna::OrdenaPeloTitulo(int coluna) {
  // Title clicks outside the model's columns are ignored.
  if (coluna < 0 || coluna >= DBGrid1->Modelo()->columnCount()) return;
  CursorEspera espera;
  AplicaOrdem(linhas_, DBGrid1->Modelo()->Colunas().at(coluna));
  EscreveSql(linhas_);
  ReabreQuery(ColunasOcultas());
}

rtl::Variant TF_PesquisaPorColuna::Abre(const QStringList& linhas, int ResultField, int DefaultField,
                                        int DefaultOperator, pgStyle Style) {
  Query->Close();
  // linhas_ is replaced, which drops any condition or order from an earlier call.
  linhas_ = linhas;
  EscreveSql(linhas_);
  ReabreQuery(ColunasOcultas());
  pesquisaPorPalavra_ = Style == pgWordSearch;
  // BotaoPesquisa must be set by the subclass constructor before Abre runs.
  BotaoPesquisa->setVisible(pesquisaPorPalavra_);
  Panel1->setVisible(pesquisaPorPalavra_);
  Pesquisar1->setEnabled(pesquisaPorPalavra_);
  if (pesquisaPorPalavra_) {
    ComboBox1->clear();
    ComboBox1->addItems(DBGrid1->Modelo()->Colunas());
    // DefaultField counts from 1 over all result columns, hidden ones included, because the index
    // is set before those columns are removed.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    // The loop runs backwards so that removing an item does not shift the ones still to be
    // checked.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
      if (ColunasOcultas().contains(ComboBox1->itemText(i).toUpper())) ComboBox1->removeItem(i);
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
  }
  rtl::Variant resultado = rtl::Variant::Null();
  // ResultField counts from 1, so ResultField 1 reads column 0 of the current row.
  if (ShowModal() == ui::mrOk) resultado = ValorAtual(ResultField - 1);
  Query->Close();
  return resultado;
}

}  // namespace talvo::forms
