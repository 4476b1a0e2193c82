// The cycle over an output whose reports count as written only once it is finished (a PDF file of all the
// call's reports): the documents' states are written after the finish, those of every report accepted
// before a refusal too, and none when the finish fails.
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/ReportCycle.h"
#include "tests/EnvironmentSetting.h"

#include <gtest/gtest.h>
#include <QTemporaryFile>

namespace talvo {
namespace {

class FileOfTheCall : public rdprint::Sink {
 public:
  explicit FileOfTheCall(QStringList& events, bool fails) : events_(events), fails_(fails) {}
  void Write(const rdprint::Document& document) override {
    events_ << QStringLiteral("report of %1 pages").arg(document.PageCount());
  }
  bool WrittenAtFinish() const override { return true; }
  void Finish() override {
    events_ << QStringLiteral("finish");
    if (fails_) throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo a.pdf: disco cheio."));
  }

 private:
  QStringList& events_;
  bool fails_;
};

TEST(ExecutaCiclo, StatesOfAnOutputWrittenAtItsFinishAreWrittenAfterIt) {
  const struct {
    const char* name;
    bool perCall;
    bool finishFails;
    int refused;  // the document refused, or -1
    QStringList events;
  } cases[] = {
      {"per document",
       false,
       false,
       -1,
       {"report of 1 pages", "report of 1 pages", "report of 1 pages", "finish", "state 0", "state 1", "state 2"}},
      {"per call", true, false, -1, {"report of 3 pages", "finish", "state 0", "state 1", "state 2"}},
      {"per document, the finish fails",
       false,
       true,
       -1,
       {"report of 1 pages", "report of 1 pages", "report of 1 pages", "finish"}},
      {"per call, the finish fails", true, true, -1, {"report of 3 pages", "finish"}},
      {"per document, the third refused",
       false,
       false,
       2,
       {"report of 1 pages", "report of 1 pages", "finish", "state 0", "state 1"}},
      {"per call, the third refused", true, false, 2, {"report of 2 pages", "finish", "state 0", "state 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList events;
    FileOfTheCall sink(events, c.finishFails);
    rdprint::OutputRedirect redirect(sink);
    rdprint::TRDprint rd;
    TCiclo ciclo;
    ciclo.Dialogo = TDialogo::Nenhum;
    ciclo.UmRelatorioPorChamada = c.perCall;
    int document = 0;
    const auto run = [&] {
      ExecutaCiclo(ciclo, rd,
                   {.Seleciona = [] {},
                    .Fim = [&] { return document == 3; },
                    .Imprime =
                        [&] {
                          if (document == c.refused) rtl::Abort();
                          rd.Imp(1, 1, QStringLiteral("nota %1").arg(document));
                        },
                    .Grava = [&]() -> TEstadoAposSaida::TGravacao {
                      return [&events, d = document] { events << QStringLiteral("state %1").arg(d); };
                    },
                    .Proximo = [&] { ++document; }});
    };
    if (c.finishFails) {
      try {
        run();
        ADD_FAILURE() << "the cycle ended";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar o arquivo a.pdf: disco cheio. Nenhum documento "
                                              "foi marcado como impresso."));
      }
    } else if (c.refused >= 0) {
      EXPECT_THROW(run(), rtl::EAbort);
    } else {
      run();
    }
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(rd.RelatorioAberto());
  }
}

// A report of the call that cannot keep its pages done (no scratch file in the temporary folder) fails at
// the page that would begin: the documents placed before it are output and their states written, and
// the failure goes on with its reason.
TEST(ExecutaCiclo, APageTheReportCannotKeepEndsTheCallAfterTheDocumentsBeforeIt) {
  QTemporaryFile notAFolder;
  ASSERT_TRUE(notAFolder.open());
  const EnvironmentSetting temporary("TMPDIR", notAFolder.fileName().toLocal8Bit());
  QStringList events;
  FileOfTheCall sink(events, false);
  rdprint::OutputRedirect redirect(sink);
  rdprint::TRDprint rd;
  TCiclo ciclo;
  ciclo.Dialogo = TDialogo::Nenhum;
  ciclo.UmRelatorioPorChamada = true;
  constexpr int kDocuments = 100;
  int document = 0;
  try {
    ExecutaCiclo(ciclo, rd,
                 {.Seleciona = [] {},
                  .Fim = [&] { return document == kDocuments; },
                  .Imprime = [&] { rd.Imp(1, 1, QStringLiteral("nota %1").arg(document)); },
                  .Grava = [&]() -> TEstadoAposSaida::TGravacao {
                    return [&events, d = document] { events << QStringLiteral("state %1").arg(d); };
                  },
                  .Proximo = [&] { ++document; }});
    ADD_FAILURE() << "the cycle ended";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().startsWith("cannot create the temporary file of a report's pages: "))
        << e.Message().toStdString();
  }
  ASSERT_GT(document, 1);
  ASSERT_LT(document, kDocuments);
  QStringList expected{QStringLiteral("report of %1 pages").arg(document), "finish"};
  for (int d = 0; d < document; ++d) expected << QStringLiteral("state %1").arg(d);
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(rd.RelatorioAberto());
}

}  // namespace
}  // namespace talvo
