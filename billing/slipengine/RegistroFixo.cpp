/*
 * Describes fixed-width file records as ordered lists of fields and moves data between those lines
 * and a Contexto holding the collection and a title. Each Campo carries its positions, a picture,
 * a type and a Ligacao of getter and setter callbacks. Registro::Escrever concatenates the fields
 * formatted by type, while Registro::Ler and Leitor cut each field's slice out of a line and hand
 * it to the setters. Falhas checks a layout for gaps, overlaps and pictures that disagree with
 * widths. The rest are shared bindings, parsers for digits, amounts and dates, and error helpers
 * used by bank layouts.
 */
#include "billing/slipengine/RegistroFixo.h"

#include "billing/slipengine/Cobranca.h"
#include "billing/slipengine/Formatar.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

namespace talvo::slip::cnab {
namespace {

// Shared by the digit parser and the date parser, so a date of the wrong length gets the same
// message as a bad number.
[[noreturn]] void NaoENumero(QStringView texto)
{
    throw rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
}

// Digits only, at most `maximo` of them.
qint64 Digitos(QStringView texto, int maximo)
{
    // An empty text or one longer than maximo is refused before parsing; with maximo at most 17
    // the result fits a qint64, since 17 nines is below 2^63.
    if (texto.isEmpty() || texto.size() > maximo)
        NaoENumero(texto);
    qint64 n = 0;
    for (const QChar ch : texto) {
        // A sign, a space or a decimal separator counts as a non-digit and is refused too.
        if (ch < u'0' || ch > u'9')
            NaoENumero(texto);
        n = n * 10 + (ch.unicode() - u'0');
    }
    return n;
}

// The decimals a picture gives: 2 for 9(11)V99, none without a V.
int DecimaisDaPicture(const QString& picture)
{
    const qsizetype v = picture.indexOf(u'V');
    // Counts every character after the V: in 9(11)V99 the V is at index 5 of 8 characters, so 8 -
    // 5 - 1 = 2.
    return v < 0 ? 0 : int(picture.size() - v - 1);
}

// The width a picture gives: 9(04) is 4, X(30) 30, 9(11)V99 13, DDMMAA 6, a literal its length.
int LarguraDaPicture(const QString& picture)
{
    // Each token is a symbol with a count, a V followed by nines, or a single symbol; the loop
    // below requires the tokens to cover the picture end to end.
    static const QRegularExpression parte(QStringLiteral("([9XA])\\((\\d+)\\)|V(9+)|([9XA])"));
    if (picture.isEmpty())
        return -1;
    // Pictures without a count that start with neither 9 nor X, such as DDMMAA, are measured by
    // their own length: 6.
    if (!picture.contains(u'(') && !picture.startsWith(u'9') && !picture.startsWith(u'X'))
        return int(picture.size());  // a date or time picture
    int largura = 0;
    qsizetype fim = 0;
    for (auto it = parte.globalMatch(picture); it.hasNext();) {
        const auto m = it.next();
        // Characters the pattern skips leave a gap: in X(03)Z9 the Z is skipped, the next match
        // starts at 6 instead of 5, and the picture is refused.
        if (m.capturedStart() != fim)
            return -1;
        fim = m.capturedEnd();
        // For 9(11)V99 the first token adds 11 and the V group adds 2, giving 13.
        if (m.hasCaptured(2))
            largura += m.captured(2).toInt();
        else if (m.hasCaptured(3))
            largura += int(m.captured(3).size());
        else
            largura += 1;
    }
    // Trailing characters the pattern never reached also make the picture unreadable.
    return fim == picture.size() ? largura : -1;
}

QString Preenchido(qint64 n, int largura, const Campo& campo)
{
    QString s = QString::number(n);
    // Negative values and values wider than the field throw, naming its positions, rather than
    // being cut: 12345 in width 4 fails, 12 in width 5 becomes 00012.
    if (n < 0 || s.size() > largura)
        throw rtl::Exception(QStringLiteral("O valor %1 não cabe nas posições %2 a %3 do arquivo")
                                 .arg(s)
                                 .arg(campo.inicio)
                                 .arg(campo.fim));
    return s.rightJustified(largura, u'0');
}

QString DataEscrita(QDate d, const QString& formato, int largura)
{
    // A missing date is written as zeros across the whole field.
    if (!d.isValid())
        return QString(largura, u'0');
    // Only the format "ddmmyy" gives a two-digit year; any other date format is written with four.
    return d.toString(formato == u"ddmmyy" ? QStringLiteral("ddMMyy") : QStringLiteral("ddMMyyyy"));
}

QString Escrito(const Campo& campo, const Contexto& c)
{
    const Ligacao& l = campo.ligacao;
    const int w = campo.Largura();
    switch (campo.tipo) {
    case Tipo::Fixo:
        return QString::fromUtf8(campo.fixo);
    case Tipo::Numero:
    case Tipo::Texto:
        // An unbound text or number field is formatted from an empty string.
        return Formatar(l.texto ? l.texto(c) : QString(), w, campo.esquerda, campo.preenchimento);
    case Tipo::Valor:
        // Amounts go out as whole cents, so the V of the picture is implied: 12.34 in a 13-wide
        // field is 0000000001234.
        return Preenchido(l.valor ? l.valor(c).Cents() : 0, w, campo);
    case Tipo::Data:
        return DataEscrita(l.data ? l.data(c) : QDate(), QString::fromUtf8(campo.fixo), w);
    case Tipo::Hora: {
        const QTime hora = l.hora ? l.hora(c) : QTime();
        // A time is always written as hhmmss; an unset one becomes zeros of the field's width.
        return hora.isValid() ? hora.toString(QStringLiteral("hhmmss")) : QString(w, u'0');
    }
    }
    // Reached only for a tipo value outside the enumerators.
    return {};
}

}  // namespace

// Blocks are spliced in the order given and keep their own positions, so each block must already
// be numbered for where it lands.
Campos Juntar(std::initializer_list<Campos> blocos)
{
    Campos campos;
    for (const Campos& bloco : blocos)
        campos.insert(campos.end(), bloco.begin(), bloco.end());
    return campos;
}

QString Registro::Escrever(const Contexto& c) const
{
    QString linha;
    // Fields are appended in list order and inicio is not consulted, so the list order alone
    // decides where each value lands in the line.
    linha.reserve(largura);
    for (const Campo& campo : campos)
        linha += Escrito(campo, c);
    return linha;
}

namespace {

// The bound fields of the line into the context; with `anteriores` (one per field), a text equal to the
// field's previous one is handed on as that string.
void LerCampos(const Registro& registro, QStringView linha, Contexto& c, QString* anteriores)
{
    for (size_t i = 0; i < registro.campos.size(); ++i) {
        const Campo& campo = registro.campos[i];
        const Ligacao& l = campo.ligacao;
        // inicio counts from 1, hence the minus one.
        const QStringView v = linha.mid(campo.inicio - 1, campo.Largura());
        switch (campo.tipo) {
        case Tipo::Fixo:
        // Literals and times are only written, never read back.
        case Tipo::Hora:
            break;
        case Tipo::Numero:
        case Tipo::Texto:
            if (l.poeTexto) {
                // With aparar set, surrounding whitespace is removed before the setter sees the
                // text.
                const QStringView texto = campo.aparar ? v.trimmed() : v;
                if (!anteriores) {
                    l.poeTexto(c, texto.toString());
                    break;
                }
                QString& anterior = anteriores[i];
                // The remembered string is replaced only when the text changes, so equal values on
                // consecutive lines reach the setter as the same implicitly shared QString; the
                // null test keeps a null and an empty text apart, which QString's != treats as
                // equal.
                if (anterior.isNull() != texto.isNull() || anterior != texto)
                    anterior = texto.toString();
                l.poeTexto(c, anterior);
            }
            break;
        case Tipo::Valor:
            if (l.poeValor)
                l.poeValor(c, Centavos(v));
            break;
        case Tipo::Data:
            if (l.poeData)
                l.poeData(c, DataLida(v));
            break;
        }
    }
}

}  // namespace

void Registro::Ler(QStringView linha, Contexto& c) const
{
    // Without remembered strings, every text reaches the setter as a fresh copy.
    LerCampos(*this, linha, c, nullptr);
}

// One remembered string per field, indexed like campos; they start null, so the first line always
// stores its texts.
Leitor::Leitor(const Registro& registro) : m_registro(registro), m_anteriores(registro.campos.size()) {}

void Leitor::Ler(QStringView linha, Contexto& c)
{
    LerCampos(m_registro, linha, c, m_anteriores.data());
}

QString Registro::Falhas() const
{
    QStringList falhas;
    // proximo is where the next field must start, so fields must be contiguous from position 1 in
    // list order; a field starting at 3 right after 1-1 reports "3-… começa em vez de 2".
    int proximo = 1;
    for (const Campo& campo : campos) {
        const QString onde = QStringLiteral("%1-%2").arg(campo.inicio).arg(campo.fim);
        if (campo.inicio != proximo)
            falhas << QStringLiteral("%1 começa em vez de %2").arg(onde).arg(proximo);
        if (campo.fim < campo.inicio)
            falhas << QStringLiteral("%1 termina antes de começar").arg(onde);
        // The width the picture gives must match the field's; an unreadable picture gives -1 and
        // is reported here.
        if (LarguraDaPicture(QString::fromUtf8(campo.picture)) != campo.Largura())
            falhas << QStringLiteral("%1 tem a picture %2").arg(onde, QString::fromUtf8(campo.picture));
        if (campo.tipo == Tipo::Valor && DecimaisDaPicture(QString::fromUtf8(campo.picture)) != campo.decimais)
            falhas << QStringLiteral("%1 tem %2 decimais e a picture %3")
                          .arg(onde)
                          .arg(campo.decimais)
                          .arg(QString::fromUtf8(campo.picture));
        if (campo.tipo == Tipo::Fixo && int(QString::fromUtf8(campo.fixo).size()) != campo.Largura())
            falhas << QStringLiteral("%1 tem o literal \"%2\"").arg(onde, QString::fromUtf8(campo.fixo));
        // For dates and times, fixo holds the format, and its byte length must equal the field
        // width, as ddmmyy does for six positions.
        if ((campo.tipo == Tipo::Data || campo.tipo == Tipo::Hora) &&
            int(qstrlen(campo.fixo)) != campo.Largura())
            falhas << QStringLiteral("%1 tem o formato %2").arg(onde, QString::fromUtf8(campo.fixo));
        proximo = campo.fim + 1;
    }
    // The last field must end exactly at the record width: a final field 395-400 leaves proximo at
    // 401 for a width of 400.
    if (proximo != largura + 1)
        falhas << QStringLiteral("termina em %1 em vez de %2").arg(proximo - 1).arg(largura);
    // An empty string means the layout has no faults.
    return falhas.join(QStringLiteral("; "));
}

Ligacao CodigoDoBanco()
{
    // Reading goes through SetCodigo, so a code of 000 is stored as empty.
    return Texto([](const Contexto& c) { return c.titulo.Cedente.ContaBancaria.Banco.Codigo(); },
                 [](Contexto& c, const QString& v) { c.titulo.Cedente.ContaBancaria.Banco.SetCodigo(v); });
}

Ligacao DataDoArquivo()
{
    return Dia([](const Contexto& c) { return c.cobranca.DataArquivo.date(); },
               [](Contexto& c, QDate d) { c.cobranca.DataArquivo = d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(); });
}

Ligacao NumeroDoArquivo()
{
    // Read back as up to nine digits after trimming; a blank field throws EConvertError.
    return Texto([](const Contexto& c) { return QString::number(c.cobranca.NumeroArquivo); },
                 [](Contexto& c, const QString& v) { c.cobranca.NumeroArquivo = Inteiro(QStringView(v).trimmed()); });
}

int Codigos::CodigoDe(int valor) const
{
    // Linear search where the first pair with the value wins; an unknown value gives codigoPadrao.
    for (const Par& p : pares)
        if (p.valor == valor)
            return p.codigo;
    return codigoPadrao;
}

int Codigos::ValorDe(int codigo) const
{
    // The reverse lookup, first match wins; an unknown code gives padrao.
    for (const Par& p : pares)
        if (p.codigo == codigo)
            return p.valor;
    return padrao;
}

int Inteiro(QStringView texto)
{
    // Nine digits always fit an int.
    return int(Digitos(texto, 9));
}

rtl::Currency Centavos(QStringView texto)
{
    // Whole cents of up to 17 digits with surrounding spaces allowed; no sign or separator.
    return rtl::Currency::FromCents(Digitos(texto.trimmed(), 17));
}

QDate DataLida(QStringView texto)
{
    // Six characters read as day, month and two-digit year, eight as day, month and four-digit
    // year.
    if (texto.size() != 6 && texto.size() != 8)
        NaoENumero(texto);
    const int dia = Inteiro(texto.mid(0, 2)), mes = Inteiro(texto.mid(2, 2));
    int ano = Inteiro(texto.mid(4));
    // All zeros means no date, returned as an invalid QDate.
    if (dia == 0 && mes == 0 && ano == 0)
        return {};
    if (texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    const QDate d(ano, mes, dia);
    // Impossible dates such as day 31 of month 02 throw, as does a zero day with a non-zero month.
    if (!d.isValid())
        throw rtl::EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return d;
}

QString CodigoDaOcorrencia(const Codigos& codigos, const TcbTitulo& titulo)
{
    const int codigo = codigos.CodigoDe(titulo.TipoOcorrencia);
    // A negative code, including a negative codigoPadrao for an unmapped value, is refused with
    // both of the title's numbers in the message.
    if (codigo < 0)
        throw rtl::Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                                 .arg(titulo.NossoNumero, titulo.SeuNumero));
    return QString::number(codigo);
}

void RecusarVazio()
{
    throw rtl::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

void RecusarLargura(int largura, const QString& linha)
{
    throw rtl::Exception(QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                             .arg(largura)
                             .arg(linha.size()));
}

Campos EnderecoDoSacado(int inicio, int larguraBairro, const char* pictureBairro)
{
    // With inicio 1 and a bairro of 12: street 1-40, bairro 41-52, CEP 53-60, cidade 61-75, estado
    // 76-77; pictureBairro must agree with larguraBairro or Falhas reports it.
    const int bairro = inicio + 40, cep = bairro + larguraBairro, cidade = cep + 8, estado = cidade + 15;
    return {
        A(inicio, bairro - 1, "X(40)", Texto([](const Contexto& c) {
              const TcbEndereco& e = c.titulo.Sacado.Endereco;
              // Street, number and complement are joined with single spaces, which remain even
              // when a part is empty.
              return e.Rua + u' ' + e.Numero + u' ' + e.Complemento;
          })),
        A(bairro, cep - 1, pictureBairro, EnderecoSacado<&TcbEndereco::Bairro>()),
        N(cep, cidade - 1, "9(08)", EnderecoSacado<&TcbEndereco::CEP>()).Alinhado(true, u'0'),
        A(cidade, estado - 1, "X(15)", EnderecoSacado<&TcbEndereco::Cidade>()),
        A(estado, estado + 1, "X(02)", EnderecoSacado<&TcbEndereco::Estado>()).Alinhado(false, u' '),
    };
}

void Acrescentar(rtl::TStringList& linhas, const Registro& registro, Contexto& c)
{
    // registros is the count of lines already written before this one, so a field can number its
    // own line, as Sequencial does with registros + 1.
    c.registros = linhas.Count();
    linhas.Add(registro.Escrever(c));
}

}  // namespace talvo::slip::cnab
