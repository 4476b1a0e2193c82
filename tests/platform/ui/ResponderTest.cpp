/*
 * Exercises the message and input dialogs through ScriptedResponder. While it lives, it receives
 * every dialog request, records it in Shown, and answers from its queue or, once the queue is
 * empty, with the default answer. Responders nest: the innermost live one takes the requests, and
 * destroying it returns them to the enclosing one.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Responder, RecordsEachMessageWithItsKindIconCaptionAndText) {
  ScriptedResponder responder;
  // MessageDlg takes its caption from the message type, while MessageBox uses the caption it is
  // given.
  MessageDlg(QStringLiteral("Não há produtos para imprimir!"), mtError, mbOK);
  MessageBox(QStringLiteral("Texto"), QStringLiteral("Título"), mtWarning, mbOK | mbCancel);
  ASSERT_EQ(responder.Shown().size(), 2u);
  const DialogRequest& first = responder.Shown()[0];
  EXPECT_EQ(first.kind, DialogKind::Message);
  EXPECT_EQ(first.icon, mtError);
  EXPECT_EQ(first.caption, QStringLiteral("Erro"));
  EXPECT_EQ(first.text, QStringLiteral("Não há produtos para imprimir!"));
  EXPECT_EQ(first.buttons, TMsgDlgButtons(mbOK));
  const DialogRequest& second = responder.Shown()[1];
  EXPECT_EQ(second.icon, mtWarning);
  EXPECT_EQ(second.caption, QStringLiteral("Título"));
  EXPECT_EQ(second.buttons, TMsgDlgButtons(mbOK | mbCancel));
}

TEST(Responder, CaptionFollowsTheKindOfMessage) {
  ScriptedResponder responder;
  const std::pair<TMsgDlgType, QString> cases[] = {{mtWarning, QStringLiteral("Aviso")},
                                                   {mtError, QStringLiteral("Erro")},
                                                   {mtInformation, QStringLiteral("Informação")},
                                                   {mtConfirmation, QStringLiteral("Confirmação")}};
  for (const auto& [type, caption] : cases) {
    MessageDlg(QStringLiteral("x"), type, mbOK);
    EXPECT_EQ(responder.Shown().back().caption, caption);
  }
}

// Queued results are used one per dialog, whatever buttons it shows. The third call finds the
// queue empty and gets the default, the Yes of its first button.
TEST(Responder, QueuedAnswersComeInOrderThenDefaults) {
  ScriptedResponder responder;
  responder.QueueResult(mrNo);
  responder.QueueResult(mrCancel);
  EXPECT_EQ(MessageDlg(QStringLiteral("a"), mtConfirmation, mbYes | mbNo), mrNo);
  EXPECT_EQ(MessageDlg(QStringLiteral("b"), mtConfirmation, mbOK | mbCancel), mrCancel);
  EXPECT_EQ(MessageDlg(QStringLiteral("c"), mtConfirmation, mbYes | mbNo), mrYes);
}

// DefaultAnswer needs no responder: each button set answers with the result of its leading button.
// For example, No|Cancel gives mrNo and Retry|Cancel gives mrRetry.
TEST(Responder, DefaultAnswerIsTheFirstButton) {
  const std::pair<TMsgDlgButtons, int> cases[] = {{mbOK, mrOk},
                                                  {mbOK | mbCancel, mrOk},
                                                  {mbYes | mbNo, mrYes},
                                                  {mbNo | mbCancel, mrNo},
                                                  {mbAbort | mbRetry | mbIgnore, mrAbort},
                                                  {mbRetry | mbCancel, mrRetry}};
  for (const auto& [buttons, expected] : cases) {
    DialogRequest request;
    request.buttons = buttons;
    EXPECT_EQ(DefaultAnswer(request).result, expected) << buttons;
  }
}

// The first input answers the queued text. The cancelled one answers the default and drops the
// text it carried. The third finds the queue empty and also answers the default.
TEST(Responder, InputBoxAnswersTheTextOrTheDefaultWhenCancelled) {
  ScriptedResponder responder;
  responder.QueueText(QStringLiteral("3,50%"));
  DialogAnswer cancel;
  cancel.result = mrCancel;
  cancel.text = QStringLiteral("ignored");
  responder.Queue(cancel);
  EXPECT_EQ(InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")),
            QStringLiteral("3,50%"));
  EXPECT_EQ(InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")),
            QStringLiteral("5,00%"));
  EXPECT_EQ(InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")),
            QStringLiteral("5,00%"));
  ASSERT_EQ(responder.Shown().size(), 3u);
  EXPECT_EQ(responder.Shown()[0].kind, DialogKind::Input);
  EXPECT_EQ(responder.Shown()[0].caption, QStringLiteral("Condições Especiais"));
  EXPECT_EQ(responder.Shown()[0].defaultText, QStringLiteral("5,00%"));
}

// Once the inner responder is destroyed, the outer one sees only the message sent after that.
TEST(Responder, InnerScriptRestoresTheOuterOne) {
  ScriptedResponder outer;
  {
    ScriptedResponder inner;
    MessageDlg(QStringLiteral("inner"), mtInformation, mbOK);
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  MessageDlg(QStringLiteral("outer"), mtInformation, mbOK);
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].text, QStringLiteral("outer"));
}

TEST(Responder, WithoutADisplayTheInteractiveResponderAnswersByDefault) {
  EnsureQApplication();
  // With no scripted responder and no display, Yes|No answers Yes and the input answers its
  // default text, so the test runs without waiting for anyone.
  EXPECT_EQ(MessageDlg(QStringLiteral("?"), mtConfirmation, mbYes | mbNo), mrYes);
  EXPECT_EQ(InputBox(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("5,00%")), QStringLiteral("5,00%"));
}

}  // namespace
}  // namespace ui
