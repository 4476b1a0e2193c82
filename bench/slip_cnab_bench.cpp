// Reading a CNAB400 return of 100,000 lines: records per second, from the lines and from the file.

#include "billing/slipengine/Cobranca.h"
#include "billing/slipengine/Registro.h"
#include "billing/slipengine/banks/Cnab400.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvo::slip;

// Every line of the file counts, header and trailer included, so each rate below takes 100,000
// records per iteration.
constexpr int kLinhas = 100000;

// Header, details and trailer written with the return tables themselves.
rtl::TStringList Retorno()
{
    RegistraBancos();
    TcbCobranca cobranca;
    cobranca.DataArquivo = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
    cobranca.NumeroArquivo = 17;
    TcbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.Cedente.Nome = "FRIGORIFICO SAO JOAO";
    t.Cedente.NumeroCPFCGC = "12345678000199";
    t.Cedente.ContaBancaria.CodigoAgencia = "57";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "109";
    t.Sacado.Nome = "ACOUGUE CENTRAL";
    t.TipoOcorrencia = toRetornoLiquidado;
    t.DataCredito = QDate(2026, 5, 21);
    rtl::TStringList linhas;
    cnab::Contexto c{cobranca, t};
    cnab::Acrescentar(linhas, cnab400::itau::HeaderRetorno, c);
    // Runs i from 1 to 99,998, so with the header and the trailer the file has exactly kLinhas
    // lines; each detail gets its own NossoNumero, 10000001 up to 10099998, and a value of 1000 +
    // i cents, 10.01 for i = 1.
    for (int i = 1; i < kLinhas - 1; ++i) {
        t.NossoNumero = QString::number(10000000 + i);
        t.SeuNumero = QStringLiteral("NF%1").arg(i);
        t.ValorDocumento = rtl::Currency::FromCents(1000 + i);
        cnab::Acrescentar(linhas, cnab400::itau::DetalheRetorno, c);
    }
    cnab::Acrescentar(linhas, cnab400::Trailer, c);
    return linhas;
}

void LerRetornoDasLinhas(benchmark::State& state)
{
    rtl::TStringList linhas = Retorno();
    // The bank's rules are found by class name, which relies on RegistraBancos having run inside
    // Retorno() on the line above.
    const TcbBancoRegras& banco = *FindClass(QStringLiteral("TcbBanco341"));
    for (auto _ : state) {
        // A new collection each iteration, so every read starts without titles from earlier
        // passes; passing the count to DoNotOptimize keeps the read from being dropped.
        TcbCobranca cobranca;
        banco.LerRetorno(cobranca, linhas);
        benchmark::DoNotOptimize(cobranca.Titulos().Count());
    }
    state.counters["registros/s"] =
        benchmark::Counter(double(state.iterations()) * kLinhas, benchmark::Counter::kIsRate);
}

void LerRetornoDoArquivo(benchmark::State& state)
{
    QTemporaryDir pasta;
    TcbCobranca cobranca;
    cobranca.NomeArquivo = pasta.filePath(QStringLiteral("retorno.ret"));
    // The file is written once, outside the timed loop; each iteration reads it again through
    // NomeArquivo, and QTemporaryDir removes it when the function returns.
    Retorno().SaveToFile(cobranca.NomeArquivo);
    for (auto _ : state) {
        cobranca.LerRetorno();
        benchmark::DoNotOptimize(cobranca.Titulos().Count());
    }
    state.counters["registros/s"] =
        benchmark::Counter(double(state.iterations()) * kLinhas, benchmark::Counter::kIsRate);
}

// Goal: at least a million records per second.
BENCHMARK(LerRetornoDasLinhas)->Unit(benchmark::kMillisecond);
BENCHMARK(LerRetornoDoArquivo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
