// Barcode and digitable line of many titles: titles per second, against a plain computation of the same
// codes in fixed buffers run on the same titles in the same loop, and the ratio of the two.

#include "bench/Goals.h"
#include "slipengine/model/CodigoBarras.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <string>

namespace {

using namespace talvo::slip;

double CpuAgora() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// --- The baseline: the two layouts written straight from their rules. ----------------------------------

int Mod10(const char* d, int n) {
  int soma = 0, peso = 2;
  for (int i = n - 1; i >= 0; --i, peso = 3 - peso) {
    const int p = (d[i] - '0') * peso;
    soma += p / 10 + p % 10;
  }
  return (10 - soma % 10) % 10;
}

void Zeros(char* destino, long long n, int largura) {
  for (int i = largura - 1; i >= 0; --i, n /= 10) destino[i] = char('0' + n % 10);
}

struct Base {
  int banco;  // 341 or 1
  int fator;  // of the due date
  long long centavos;
};

// The 44 digits and the 54 characters of the line of bank 341 (wallet 109, agency 57, account 12345) or
// bank 001 (seven-digit agreement, wallet 2 digits of 109).
void CodigoBase(const Base& b, long long nosso, char* codigo, char* linha) {
  char livre[25];
  if (b.banco == 341) {
    char dac[20];
    Zeros(dac, 57, 4);
    Zeros(dac + 4, 12345, 5);
    Zeros(dac + 9, 109, 3);
    Zeros(dac + 12, nosso, 8);
    std::memcpy(livre, dac + 9, 11);
    livre[11] = char('0' + Mod10(dac, 20));
    std::memcpy(livre + 12, dac, 9);
    livre[21] = char('0' + Mod10(dac, 9));
    std::memcpy(livre + 22, "000", 3);
  } else {
    std::memcpy(livre, "000000", 6);
    Zeros(livre + 6, nosso, 17);
    Zeros(livre + 23, 9, 2);
  }
  char corpo[43];
  Zeros(corpo, b.banco, 3);
  corpo[3] = '9';
  Zeros(corpo + 4, b.fator, 4);
  Zeros(corpo + 8, b.centavos, 10);
  std::memcpy(corpo + 18, livre, 25);
  int soma = 0, peso = 2;
  for (int i = 42; i >= 0; --i, peso = peso >= 9 ? 2 : peso + 1) soma += (corpo[i] - '0') * peso;
  const int d = 11 - soma % 11;
  std::memcpy(codigo, corpo, 4);
  codigo[4] = char('0' + (d > 9 || d == 0 ? 1 : d));
  std::memcpy(codigo + 5, corpo + 4, 39);

  const auto campo = [](char* saida, const char* digitos, int n) {
    std::memcpy(saida, digitos, 5);
    saida[5] = '.';
    std::memcpy(saida + 6, digitos + 5, size_t(n - 5));
    saida[n + 1] = char('0' + Mod10(digitos, n));
    return saida + n + 2;
  };
  char primeiro[9];
  std::memcpy(primeiro, codigo, 4);
  std::memcpy(primeiro + 4, codigo + 19, 5);
  char* p = campo(linha, primeiro, 9);
  *p++ = ' ';
  p = campo(p, codigo + 24, 10);
  *p++ = ' ';
  p = campo(p, codigo + 34, 10);
  *p++ = ' ';
  *p++ = codigo[4];
  *p++ = ' ';
  std::memcpy(p, codigo + 5, 14);
}

constexpr double kMetaTitulosPorSegundo = 1e6;

void CodigoBarrasELinhaDigitavel(benchmark::State& state) {
  RegistraBancos();
  const int banco = int(state.range(0));
  TcbTitulo titulo;
  TcbContaBancaria& conta = *titulo.Cedente->ContaBancaria;
  conta.Banco.SetCodigo(QString::number(banco));
  conta.CodigoAgencia = "57";
  conta.NumeroConta = "12345";
  titulo.Cedente->CodigoCedente = "1234567";
  titulo.Cedente->CodigoConvenio = "1234567";
  titulo.Carteira = "109";
  titulo.DataVencimento = QDate(2026, 5, 20);
  titulo.ValorDocumento = rtl::Currency::FromCents(12345);
  const Base base{banco, FatorVencimento(titulo.DataVencimento), 12345};

  // The engine and the baseline agree before they are timed.
  char codigo[44], linha[54];
  titulo.NossoNumero = QStringLiteral("10000000");
  CodigoBase(base, 10000000, codigo, linha);
  const TcbCobCodBar conferido = titulo.CodigoBarra();
  if (conferido.Codigo != QLatin1StringView(codigo, 44) || conferido.LinhaDigitavel() != QLatin1StringView(linha, 54)) {
    state.SkipWithError("o motor e a base dão códigos diferentes");
    return;
  }

  constexpr int kLote = 1000;
  double motor = 0, referencia = 0;
  qint64 n = 0;
  for (auto _ : state) {
    const double t0 = CpuAgora();
    for (int i = 0; i < kLote; ++i) {
      titulo.NossoNumero = QString::number(10000000 + (n + i) % 1000000);
      const TcbCobCodBar c = titulo.CodigoBarra();
      benchmark::DoNotOptimize(c.LinhaDigitavel());
    }
    const double t1 = CpuAgora();
    for (int i = 0; i < kLote; ++i) {
      CodigoBase(base, 10000000 + (n + i) % 1000000, codigo, linha);
      benchmark::DoNotOptimize(linha);
    }
    referencia += CpuAgora() - t1;
    motor += t1 - t0;
    n += kLote;
  }
  state.counters["titulos/s"] = double(n) / motor;
  state.counters["base titulos/s"] = double(n) / referencia;
  state.counters["razao"] = motor / referencia;
  state.counters["x meta"] = double(n) / motor / kMetaTitulosPorSegundo;  // above 1 meets the goal
  bench::AtLeast("titles a second, bank " + std::to_string(state.range(0)), double(n) / motor, kMetaTitulosPorSegundo);
}

// A million titles of two banks: a Modulo 10 layout and a Modulo 11 one. Goal: a million titles per second
// on one core.
BENCHMARK(CodigoBarrasELinhaDigitavel)->Arg(341)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
