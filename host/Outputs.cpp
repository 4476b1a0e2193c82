#include "host/Outputs.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"

#include <QPrinter>

namespace host {

Outputs::Outputs(OutputFiles files) : m_recorder(files), m_redirect(m_recorder) {}

void Outputs::File::Add(const QByteArray& piece, const QByteArray& separator)
{
    output.Append(written ? separator + piece : piece);
    written = true;
}

Outputs::Recorder::Recorder(const OutputFiles& files) : m_printer(files.printer)
{
    for (auto [file, path] : {std::pair{&m_cells, files.cells}, std::pair{&m_text, files.text},
                              std::pair{&m_pdf, files.pdf}, std::pair{&m_escp, files.escp}})
        if (!path.isEmpty())
            file->emplace(path);
}

void Outputs::Recorder::Write(const rdprint::Document& document)
{
    Take(rdprint::Document(document));
}

void Outputs::Recorder::Take(rdprint::Document&& document)
{
    if (!m_printer.isEmpty()) {
        // The printer keeps its name only when the system has a printer of that name.
        ui::Printer().setPrinterName(m_printer);
        if (ui::Printer().printerName() != m_printer)
            throw rtl::Exception(QStringLiteral("Não foi possível imprimir na impressora %1: ela não está instalada.")
                                     .arg(m_printer));
        rdprint::PrinterSink(ui::Printer()).Write(document);
    }
    const bool pdfFile = m_pdf && !m_pdf->output.IsStream();
    if (pdfFile) {
        // A PDF file holds one document: written anew with every report of the call.
        std::vector<rdprint::Document> all = m_forPdf;
        all.push_back(document);
        m_pdf->output.Replace(rdprint::PdfBytes(Joined(all)));
    } else if (m_pdf) {
        m_pdf->output.Append(rdprint::PdfBytes(document));
    }
    if (m_cells)
        m_cells->Add(rdprint::CellDumpUtf8(document), "\n");
    if (m_text)
        m_text->Add(PagesAsText({document}).toUtf8(), "\f");
    if (m_escp)
        m_escp->Add(rdprint::EscpBytes(document), {});
    if (pdfFile)
        m_forPdf.push_back(std::move(document));
    ++accepted;
}

bool Outputs::Recorder::WriteText(const rdprint::TextJob& job)
{
    if (!m_text && !m_escp)
        throw rtl::Exception(QStringLiteral("the print went to the printer as plain text, which only --text and "
                                            "--escp can write"));
    if (m_text)
        m_text->Add(TextJobsAsText({job}).toUtf8(), "\f");
    if (m_escp)
        m_escp->Add(job.bytes, {});
    return true;
}

QString PagesAsText(const std::vector<rdprint::Document>& reports)
{
    QString text;
    bool first = true;
    for (const rdprint::Document& d : reports)
        for (const QStringList& page : rdprint::TextGrid(d)) {
            if (!first)
                text += u'\f';
            first = false;
            for (QString row : page) {
                while (row.endsWith(u' '))
                    row.chop(1);
                text += row + u'\n';
            }
        }
    return text;
}

rdprint::Document Joined(const std::vector<rdprint::Document>& reports)
{
    rdprint::Document all;
    if (reports.empty())
        return all;
    all = reports.front();
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const rdprint::Document& d = reports[i];
        if (d.lines != all.lines || d.columns != all.columns || d.lpp != all.lpp || d.defaultPitch != all.defaultPitch)
            throw rtl::Exception(QStringLiteral("the reports have different page sizes and cannot share one file"));
        all.pages.insert(all.pages.end(), d.pages.begin(), d.pages.end());
    }
    return all;
}

QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs)
{
    QStringList texts;
    for (const rdprint::TextJob& job : jobs)
        texts << job.lines.join(u'\n') + u'\n';
    return texts.join(u'\f');
}

}  // namespace host
