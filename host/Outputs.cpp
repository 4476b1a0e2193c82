#include "host/Outputs.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"

#include <QFile>
#include <QPrinter>

namespace host {

Outputs::Outputs(OutputFiles files)
    : m_files(std::move(files)), m_recorded(m_files.printer), m_redirect(m_recorded)
{
}

void Outputs::Recorder::Write(const rdprint::Document& document)
{
    Take(rdprint::Document(document));
}

void Outputs::Recorder::Take(rdprint::Document&& document)
{
    if (!m_printer.isEmpty()) {
        ui::Printer().setPrinterName(m_printer);
        rdprint::PrinterSink(ui::Printer()).Write(document);
    }
    documents.push_back(std::move(document));
}

bool Outputs::Recorder::WriteText(const rdprint::TextJob& job)
{
    textJobs.push_back(job);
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

namespace {

void WriteFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode) || file.write(bytes) != bytes.size())
        throw rtl::Exception(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace

void Outputs::Write()
{
    const std::vector<rdprint::Document>& reports = m_recorded.documents;
    const std::vector<rdprint::TextJob>& jobs = m_recorded.textJobs;
    if (!jobs.empty() && m_files.text.isEmpty() && m_files.escp.isEmpty())
        throw rtl::Exception(QStringLiteral("the print went to the printer as plain text, which only --text and "
                                            "--escp can write"));
    // The cell and raw sinks append; a file holds this call's reports only.
    for (const QString& appended : {m_files.cells, m_files.escp})
        if (!appended.isEmpty())
            QFile::remove(appended);
    if (!m_files.cells.isEmpty()) {
        rdprint::CellDumpSink cells(m_files.cells);
        for (const rdprint::Document& d : reports)
            cells.Write(d);
    }
    if (!m_files.text.isEmpty()) {
        QString text = PagesAsText(reports);
        if (!jobs.empty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\f")) + TextJobsAsText(jobs);
        WriteFile(m_files.text, text.toUtf8(), QIODevice::Truncate);
    }
    if (!reports.empty()) {
        const rdprint::Document all = Joined(reports);
        if (!m_files.pdf.isEmpty())
            rdprint::PdfSink(m_files.pdf).Write(all);
        if (!m_files.escp.isEmpty())
            rdprint::EscpSink(m_files.escp).Write(all);
    }
    if (!m_files.escp.isEmpty())
        for (const rdprint::TextJob& job : jobs)
            WriteFile(m_files.escp, job.bytes, QIODevice::Append);
}

}  // namespace host
