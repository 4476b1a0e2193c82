#pragma once
// The search dialog of report filters: the caller describes the search in `parametrosPesquisa`; several
// rows may be ticked, rows may be filtered by an active column, and the chosen values come back as texts.

#include "interactive_forms/PesquisaGlobal5.h"

#include <QStringList>
#include <memory>

class QCheckBox;

namespace talvo::forms {

struct TParametrosPesquisa {
  QString Sql;
  rtl::Variant ResultField = qint32(1);
  rtl::Variant DefaultField = qint32(2);
  rtl::Variant DefaultOperator = qint32(3);
  QString nomeCampoAtivo;
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal5Report(rtl::TComponent* owner,
                                    const QString& name = QStringLiteral("F_PesquisaGlobal5Report"));

  TParametrosPesquisa parametrosPesquisa;

  QWidget* pnlAtivo;
  QCheckBox* chkAtivos;
  QCheckBox* chkInativos;
  QWidget* pnlMultiplasSelecao;
  QPushButton* b_SelecionarTodos;
  QPushButton* b_DesmarcarTodos;
  QPushButton* b_InverterSelecao;
  QueryGrid* cxGrid1;

  // The chosen values, owned by the caller; nullptr when cancelled or when the dialog failed.
  std::unique_ptr<QStringList> Open();
  void InicializaParametros();

 protected:
  void Pesquisa() override;
  void FormShow() override;
  void PreparaConsulta();
  // Sets the tick of every row: 1, 0, or the opposite of what it was.
  enum class Marca { Todos, Nenhum, Inverte };
  void MarcaLinhas(Marca como);
  void MontaColunas();

  int colunaAtivo_ = -1;
  int colunaSel_ = -1;
  bool mostrandoDialogo_ = false;
};

}  // namespace talvo::forms
