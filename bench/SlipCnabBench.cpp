// CNAB400 files of bank 341: reading a return of 100,000 lines, each read in a fresh process, and writing
// a remittance of 100,000 titles. Each measure runs its baseline on the same file or titles (plain code
// reading the same fields from the bytes, or writing the same records into a char buffer) and reports
// records per second, the baseline's, their ratio and, for the read, the memory a title takes.

#include "bench/Goals.h"
#include "slipengine/cnab/Cnab400.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Registro.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace talvo::slip;

constexpr int kLinhas = 100000;
// The goals: records per second each way (above 1 meets it), KB a title read (below 1 meets it).
constexpr double kMetaPorSegundo = 1e6;
constexpr double kMetaKbPorTitulo = 1.0;

double CpuAgora() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Resident and peak resident memory of this process image, in KB. The peak is the image's own (VmHWM):
// the process-wide one survives the exec and would count the parent that started the process.
long MemoriaKb(const char* campo) {
  std::ifstream status("/proc/self/status");
  std::string nome;
  long kb = 0;
  while (status >> nome) {
    if (nome == campo) {
      status >> kb;
      return kb;
    }
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}
long RssKb() { return MemoriaKb("VmRSS:"); }
long PicoKb() { return MemoriaKb("VmHWM:"); }

void PreencherExemplo(TcbTitulo& t) {
  RegistraBancos();
  t.Cedente->ContaBancaria->Banco.SetCodigo("341");
  t.Cedente->Nome = "FRIGORIFICO SAO JOAO";
  t.Cedente->TipoInscricao = tiPessoaJuridica;
  t.Cedente->NumeroCPFCGC = "12345678000199";
  t.Cedente->ContaBancaria->CodigoAgencia = "57";
  t.Cedente->ContaBancaria->NumeroConta = "12345";
  t.Cedente->ContaBancaria->DigitoConta = "6";
  t.Carteira = "109";
  t.Sacado.Nome = "ACOUGUE CENTRAL";
  t.Sacado.TipoInscricao = tiPessoaJuridica;
  t.Sacado.NumeroCPFCGC = "98765432000100";
  t.Sacado.Endereco->Rua = "RUA DAS FLORES";
  t.Sacado.Endereco->Numero = "10";
  t.Sacado.Endereco->Bairro = "CENTRO";
  t.Sacado.Endereco->Cidade = "GOIANIA";
  t.Sacado.Endereco->Estado = "GO";
  t.Sacado.Endereco->CEP = "74000000";
  t.EspecieDocumento = edDuplicataMercantil;
  t.DataDocumento = QDate(2026, 5, 1);
  t.DataVencimento = QDate(2026, 5, 20);
  t.DataCredito = QDate(2026, 5, 21);
}

void Numerar(TcbTitulo& t, int i) {
  t.NossoNumero = QString::number(10000000 + i);
  t.SeuNumero = QStringLiteral("NF%1").arg(i);
  t.NumeroDocumento = QString::number(i);
  t.ValorDocumento = rtl::Currency::FromCents(1000 + i);
}

// Header, details and trailer written with the return tables themselves.
LinhasDaRemessa Retorno() {
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
  cobranca.NumeroArquivo = 17;
  TcbTitulo t;
  PreencherExemplo(t);
  t.TipoOcorrencia = toRetornoLiquidado;
  LinhasDaRemessa linhas;
  cnab::Contexto c{cobranca, t};
  cnab::Acrescentar(linhas, cnab400::itau::HeaderRetorno, c);
  for (int i = 1; i < kLinhas - 1; ++i) {
    Numerar(t, i);
    cnab::Acrescentar(linhas, cnab400::itau::DetalheRetorno, c);
  }
  cnab::Acrescentar(linhas, cnab400::Trailer, c);
  return linhas;
}

// --- Reading, in a process of its own. ------------------------------------------------------------------

// What the baseline keeps of a detail: the fields the engine reads that differ from line to line.
struct Liquidacao {
  char seuNumero[25];
  char nossoNumero[8];
  char carteira[3];
  char nomeSacado[30];
  int ocorrencia, especie;
  long long valor, despesa, iof, abatimento, desconto, juros, outros;
  int credito;  // ddmmyy as read
};

long long Numero(const char* p, int n) {
  long long v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

// The file's bytes split into lines and the detail fields copied into plain records.
size_t LerBase(const QString& arquivo) {
  FILE* f = std::fopen(arquivo.toLocal8Bit().constData(), "rb");
  std::vector<Liquidacao> lidas;
  char linha[512];
  while (std::fgets(linha, sizeof linha, f)) {
    if (linha[0] != '1') continue;
    Liquidacao l{};
    std::memcpy(l.seuNumero, linha + 37, 25);
    std::memcpy(l.nossoNumero, linha + 62, 8);
    std::memcpy(l.carteira, linha + 82, 3);
    std::memcpy(l.nomeSacado, linha + 324, 30);
    l.ocorrencia = int(Numero(linha + 108, 2));
    l.especie = int(Numero(linha + 173, 2));
    l.valor = Numero(linha + 152, 13);
    l.despesa = Numero(linha + 175, 13);
    l.iof = Numero(linha + 214, 13);
    l.abatimento = Numero(linha + 227, 13);
    l.desconto = Numero(linha + 240, 13);
    l.juros = Numero(linha + 266, 13);
    l.outros = Numero(linha + 279, 13);
    l.credito = int(Numero(linha + 295, 6));
    lidas.push_back(l);
  }
  std::fclose(f);
  return lidas.size();
}

// The child's job: one read of the file by the engine or by the baseline; prints CPU seconds, the
// memory the read added to the image's own peak (KB), that peak, the titles read and the process's peak
// as getrusage gives it (which counts the parent's size at the fork: the parent stays small for it).
int LerUmaVez(const char* quem, const char* arquivo) {
  RegistraBancos();
  const long antes = RssKb();
  const double t0 = CpuAgora();
  size_t titulos = 0;
  TcbCobranca cobranca;
  if (std::strcmp(quem, "motor") == 0) {
    cobranca.NomeArquivo = QString::fromLocal8Bit(arquivo);
    cobranca.LerRetorno();
    titulos = size_t(cobranca.Titulos().Count());
  } else {
    titulos = LerBase(QString::fromLocal8Bit(arquivo));
  }
  const double t1 = CpuAgora();
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  std::printf("%.6f %ld %ld %zu %ld\n", t1 - t0, PicoKb() - antes, PicoKb(), titulos, uso.ru_maxrss);
  return 0;
}

struct Medida {
  double segundos = 0;
  double kbPorTitulo = 0;
  double picoMb = 0;
};

Medida Filho(const QString& quem, const QString& arquivo) {
  QProcess filho;
  filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ler-uma-vez"), quem, arquivo});
  filho.waitForFinished(-1);
  const QStringList partes = QString::fromLatin1(filho.readAllStandardOutput()).split(u' ');
  Medida m;
  if (partes.size() == 5) {
    const double titulos = partes[3].toDouble();
    m.segundos = partes[0].toDouble();
    m.kbPorTitulo = titulos > 0 ? partes[1].toDouble() / titulos : 0;
    m.picoMb = partes[4].toDouble() / 1024;
  }
  return m;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void LerRetornoEmProcessoNovo(benchmark::State& state) {
  // Written by a process of its own: this one stays small, so that a reader's peak is its own.
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("retorno.ret"));
  if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--gravar-retorno"), arquivo}) != 0) {
    state.SkipWithError("o retorno não foi gravado");
    return;
  }
  // Medians of the paired reads: on a loaded machine a single slow process would move a sum.
  std::vector<double> motor, base, razoes;
  Medida ultima;  // its memory figures, which do not vary from read to read
  double baseKbPorTitulo = 0;
  for (auto _ : state) {
    const Medida m = Filho(QStringLiteral("motor"), arquivo);
    const Medida b = Filho(QStringLiteral("base"), arquivo);
    if (m.segundos <= 0 || b.segundos <= 0) {
      state.SkipWithError("o processo de leitura falhou");
      return;
    }
    motor.push_back(m.segundos);
    base.push_back(b.segundos);
    razoes.push_back(m.segundos / b.segundos);
    ultima = m;
    baseKbPorTitulo = b.kbPorTitulo;
  }
  const double porSegundo = kLinhas / Mediana(motor);
  state.counters["registros/s"] = porSegundo;
  state.counters["base registros/s"] = kLinhas / Mediana(base);
  state.counters["razao"] = Mediana(razoes);
  state.counters["x meta"] = porSegundo / kMetaPorSegundo;
  state.counters["KB/titulo"] = ultima.kbPorTitulo;
  state.counters["base KB/titulo"] = baseKbPorTitulo;
  state.counters["KB/titulo x meta"] = ultima.kbPorTitulo / kMetaKbPorTitulo;
  state.counters["pico MB"] = ultima.picoMb;
  bench::AtLeast("return read, records a second", porSegundo, kMetaPorSegundo);
  bench::AtMost("return read, KB a title", ultima.kbPorTitulo, kMetaKbPorTitulo, "KB");
}

// --- Writing. -------------------------------------------------------------------------------------------

void Poe(char* linha, int inicio, int fim, const QString& texto, bool esquerda, char16_t fill) {
  const int w = fim - inicio + 1;
  const QString f = Formatar(texto, w, esquerda, fill);
  for (int i = 0; i < w; ++i) linha[inicio - 1 + i] = char(f[i].unicode());
}
void PoeNumero(char* linha, int inicio, int fim, long long n) {
  for (int i = fim - 1; i >= inicio - 1; --i, n /= 10) linha[i] = char('0' + n % 10);
}
void PoeData(char* linha, int inicio, QDate d) {
  PoeNumero(linha, inicio, inicio + 1, d.day());
  PoeNumero(linha, inicio + 2, inicio + 3, d.month());
  PoeNumero(linha, inicio + 4, inicio + 5, d.year() % 100);
}

// The detail of the remittance of bank 341 for the title, written field by field into a char buffer: the
// parts that are the same on every line (payee, account, payer) laid once into the template.
void DetalheBase(char* linha, const char* modelo, const TcbTitulo& t, int sequencia) {
  std::memcpy(linha, modelo, 400);
  Poe(linha, 38, 62, t.SeuNumero, true, u' ');
  Poe(linha, 63, 70, t.NossoNumero, false, u'0');
  Poe(linha, 111, 120, t.NumeroDocumento, true, u' ');
  PoeData(linha, 121, t.DataVencimento);
  PoeNumero(linha, 127, 139, t.ValorDocumento.Cents());
  PoeData(linha, 151, t.DataDocumento);
  PoeNumero(linha, 395, 400, sequencia);
}

void GerarRemessa(benchmark::State& state) {
  RegistraBancos();
  const TcbBancoRegras& banco = *FindClass(QStringLiteral("TcbBanco341"));
  TcbCobranca cobranca;
  cobranca.DataArquivo = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
  TcbTitulo t;
  PreencherExemplo(t);
  for (int i = 0; i < kLinhas; ++i) {
    Numerar(t, i);
    cobranca.Titulos().Add(t);
  }
  // The baseline's template: the engine's first detail; both must give the same lines.
  LinhasDaRemessa linhas;
  banco.GerarRemessa(cobranca, linhas);
  const QByteArray modelo = linhas.Strings(1).toLatin1();
  std::vector<char> base(size_t(kLinhas) * 402);
  for (int i = 0; i < kLinhas; ++i)
    DetalheBase(base.data() + size_t(i) * 402, modelo.constData(), cobranca.Titulos()[i], i + 2);
  for (int i = 0; i < kLinhas; i += 997)
    if (QLatin1StringView(base.data() + size_t(i) * 402, 400) != linhas.Strings(i + 1)) {
      state.SkipWithError("o motor e a base escrevem linhas diferentes");
      return;
    }

  // Every write after the first reuses the memory of the one before (see main): the measure is the
  // engine's work, not the system's first touch of fresh pages.
  double motor = 0, referencia = 0;
  int vezes = 0;
  for (auto _ : state) {
    const double t0 = CpuAgora();
    banco.GerarRemessa(cobranca, linhas);
    benchmark::DoNotOptimize(linhas.Count());
    const double t1 = CpuAgora();
    for (int i = 0; i < kLinhas; ++i) {
      char* linha = base.data() + size_t(i) * 402;
      DetalheBase(linha, modelo.constData(), cobranca.Titulos()[i], i + 2);
      linha[400] = '\r';
      linha[401] = '\n';
    }
    benchmark::DoNotOptimize(base.data());
    referencia += CpuAgora() - t1;
    motor += t1 - t0;
    ++vezes;
  }
  state.counters["registros/s"] = double(kLinhas + 2) * vezes / motor;
  state.counters["base registros/s"] = double(kLinhas + 2) * vezes / referencia;
  state.counters["razao"] = motor / referencia;
  state.counters["x meta"] = double(kLinhas + 2) * vezes / motor / kMetaPorSegundo;
  bench::AtLeast("remittance written, records a second", double(kLinhas + 2) * vezes / motor, kMetaPorSegundo);
}

// Goals: a million records per second each way; at most 1 KB a title read.
BENCHMARK(LerRetornoEmProcessoNovo)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(GerarRemessa)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--ler-uma-vez") == 0) return LerUmaVez(argv[2], argv[3]);
  // The return the read measure uses, written to a file (also for profiling the read by hand).
  if (argc == 3 && std::strcmp(argv[1], "--gravar-retorno") == 0) {
    Retorno().SaveToFile(QString::fromLocal8Bit(argv[2]));
    return 0;
  }
  // Memory freed stays with the process: a write's lines, freed by the next write, are not handed back
  // to the system and faulted in again on every iteration.
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
  QCoreApplication aplicacao(argc, argv);
  return bench::RunBenchmarks(argc, argv);
}
