// 100 slips filled and written to one PDF, the logos read once: time per slip (goal: the 100 in under 2 s).

#include "bench/Goals.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"
#include "slipengine/slip_forms/Escolha.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

using namespace talvo::slip;

// Each iteration fills 100 slips of one title that differ only in NossoNumero (1000000 to
// 1000099), gathers every page they prepare and writes them all as one PDF.
void CemBoletosNumPdf(benchmark::State& state) {
  RegistraBancos();
  TcbTitulo titulo;
  TcbContaBancaria& conta = *titulo.Cedente->ContaBancaria;
  conta.Banco.SetCodigo(QStringLiteral("341"));
  conta.CodigoAgencia = "1234";
  conta.NumeroConta = "12345";
  conta.DigitoConta = "67";
  titulo.Cedente->Nome = "Frigorífico Vale do Talvo Ltda";
  titulo.Cedente->CodigoCedente = "1234567";
  titulo.Sacado.Nome = "Distribuidora Amazônia Alimentos Ltda";
  titulo.Carteira = "109";
  titulo.DataVencimento = QDate(2026, 5, 20);
  titulo.ValorDocumento = rtl::Currency::FromCents(12345);
  titulo.Instrucoes.Add("Após o vencimento, multa de 2%");
  titulo.NossoNumero = QStringLiteral("1000000");
  (void)forms::BoletoPreenchido(titulo);  // the logos, once
  QTemporaryDir pasta;
  QElapsedTimer relogio;
  // The timer covers every iteration, so both figures below divide by the iteration count.
  relogio.start();
  for (auto _ : state) {
    std::vector<QPicture> paginas;
    std::unique_ptr<forms::TFormularioBoleto> ultimo;
    for (int i = 0; i < 100; ++i) {
      titulo.NossoNumero = QString::number(1000000 + i);
      ultimo = forms::BoletoPreenchido(titulo);
      // Pages are moved out of each slip's prepared result, so the vector ends up holding all 100
      // slips' pages in order.
      for (QPicture& p : ultimo->Prepare().pages) paginas.push_back(std::move(p));
    }
    // The last slip's form writes every gathered page, and each iteration overwrites the same file
    // in the temporary folder.
    ultimo->SavePages(paginas, pasta.filePath("cem.pdf"));
  }
  // For example, 1500 ms over 3 iterations gives 1500 / 300 = 5 ms a slip, and the check below
  // gives 1.5 / 3 = 0.5 s per 100 slips against the 2 s limit.
  state.counters["ms/boleto"] = double(relogio.elapsed()) / (double(state.iterations()) * 100);
  bench::AtMost("100 slips filled and written to one PDF", double(relogio.elapsed()) / 1e3 / double(state.iterations()),
                2.0, "s");
}

BENCHMARK(CemBoletosNumPdf)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
