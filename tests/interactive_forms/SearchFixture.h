#pragma once
// A small table of people on "Data_Base" and a scripted responder for the dialogs.
#include "platform/ui/Responder.h"
#include "tests/platform/db/DbFixture.h"

#include <QDialog>
#include <functional>

struct SearchFixture {
  SearchFixture() {
    data.Script(
        "CREATE TABLE TALVO.PESSOA_TESTE (CODIGO NUMBER, NOME VARCHAR2(40), ATIVO NUMBER);"
        "INSERT INTO TALVO.PESSOA_TESTE VALUES (1, 'Abel', 1), (2, 'Abner', 1), (3, 'O''Brien', 0), (4, 'Zaqueu', 1);");
  }

  // The next form shown gets this done to it by the scripted user.
  template <typename Form>
  void OnForm(std::function<void(Form&)> act) {
    ui::DialogAnswer answer;
    answer.act = [act](QDialog* d) { act(*static_cast<Form*>(d)); };
    responder.Queue(answer);
  }

  DbFixture data;
  ui::ScriptedResponder responder;
};
