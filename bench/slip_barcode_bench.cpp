// Barcode and digitable line of many titles: titles per second.

#include "billing/slipengine/CodigoBarras.h"
#include "billing/slipengine/Registro.h"
#include "billing/slipengine/Titulo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace talvo::slip;

void CodigoBarrasELinhaDigitavel(benchmark::State& state)
{
    RegistraBancos();
    TcbTitulo titulo;
    TcbContaBancaria& conta = titulo.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(QString::number(state.range(0)));
    conta.CodigoAgencia = "57";
    conta.NumeroConta = "12345";
    titulo.Cedente.CodigoCedente = "1234567";
    titulo.Cedente.CodigoConvenio = "1234567";
    titulo.Carteira = "109";
    titulo.DataVencimento = QDate(2026, 5, 20);
    titulo.ValorDocumento = rtl::Currency::FromCents(12345);
    qint64 n = 0;
    for (auto _ : state) {
        titulo.NossoNumero = QString::number(10000000 + n++ % 1000000);
        const TcbCobCodBar codigo = titulo.CodigoBarra();
        benchmark::DoNotOptimize(codigo.LinhaDigitavel());
    }
    state.counters["titulos/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// One million titles of two banks: a Modulo 10 layout and a Modulo 11 one.
BENCHMARK(CodigoBarrasELinhaDigitavel)->Arg(341)->Arg(1)->Iterations(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
