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
    if (!m_printer.isEmpty()) {
        ui::Printer().setPrinterName(m_printer);
        rdprint::PrinterSink(ui::Printer()).Write(document);
    }
    documents.push_back(document);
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

void Outputs::Write()
{
    const std::vector<rdprint::Document>& reports = m_recorded.documents;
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
        QFile file(m_files.text);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw rtl::Exception(QStringLiteral("cannot write %1: %2").arg(m_files.text, file.errorString()));
        file.write(PagesAsText(reports).toUtf8());
    }
    if (reports.empty())
        return;
    const rdprint::Document all = Joined(reports);
    if (!m_files.pdf.isEmpty())
        rdprint::PdfSink(m_files.pdf).Write(all);
    if (!m_files.escp.isEmpty())
        rdprint::EscpSink(m_files.escp).Write(all);
}

}  // namespace host
