/*
 * Tests the process-wide Application object. CreateHandle creates a QApplication when the host has
 * none. HandleException sends an exception to OnException when one is set, or else to the current
 * responder as an error message.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <stdexcept>

namespace ui {
namespace {

TEST(Application, CreatesAWidgetApplicationWhenTheHostHasNone) {
  Application().CreateHandle();
  EXPECT_TRUE(Application().HandleAllocated());
  EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
  EXPECT_EQ(&Application(), &Application());
}

TEST(Application, UnhandledExceptionsAreShownButTheSilentAbortIsNot) {
  ScriptedResponder responder;
  Application().HandleException(rtl::Exception("Falha ao gravar"));
  Application().HandleException(std::runtime_error("disk full"));
  // EAbort is the silent case: only the two other texts are shown, in order of arrival.
  Application().HandleException(rtl::EAbort());
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[0].icon, mtError);
  EXPECT_EQ(responder.Shown()[0].text, QStringLiteral("Falha ao gravar"));
  EXPECT_EQ(responder.Shown()[1].text, QStringLiteral("disk full"));
}

TEST(Application, ExceptionHandlerTakesEveryException) {
  ScriptedResponder responder;
  int handled = 0;
  Application().OnException = [&](const std::exception&) { ++handled; };
  Application().HandleException(rtl::EAbort());
  Application().HandleException(std::runtime_error("x"));
  // The handler is cleared so it does not carry over into later tests that share the same
  // Application.
  Application().OnException = nullptr;
  EXPECT_EQ(handled, 2);
  EXPECT_TRUE(responder.Shown().empty());
}

}  // namespace
}  // namespace ui
