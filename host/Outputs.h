#pragma once
// The outputs a print asked for. While it lives, every report the library closes is kept, and sent to
// the printer asked for as it closes, so that a report the printer refuses fails where the library
// closes it; so is every job its plain-text route sends. Write then puts all of them, in order, into
// each file asked for: the plain-text jobs into the text file (after the reports' pages) and, as the
// bytes the printer would get, into the raw file.

#include "platform/rdprint/Output.h"

#include <QString>
#include <memory>

namespace host {

struct OutputFiles {
    QString cells, text, pdf, escp, printer;

    bool Any() const
    {
        return !(cells.isEmpty() && text.isEmpty() && pdf.isEmpty() && escp.isEmpty() && printer.isEmpty());
    }
};

class Outputs {
public:
    explicit Outputs(OutputFiles files);
    int Reports() const { return int(m_recorded.documents.size()); }
    // rtl::Exception when a file cannot be written or the reports cannot share one file.
    void Write();

private:
    class Recorder : public rdprint::Sink {
    public:
        explicit Recorder(QString printer) : m_printer(std::move(printer)) {}
        void Write(const rdprint::Document& document) override;
        void Take(rdprint::Document&& document) override;
        bool WriteText(const rdprint::TextJob& job) override;
        std::vector<rdprint::Document> documents;
        std::vector<rdprint::TextJob> textJobs;

    private:
        QString m_printer;
    };

    OutputFiles m_files;
    Recorder m_recorded;
    rdprint::OutputRedirect m_redirect;
};

// The pages of every report, one after another, as rows of text without trailing spaces; pages
// separated by a form feed.
QString PagesAsText(const std::vector<rdprint::Document>& reports);
// The lines of each plain-text job as it was sent, printer codes included; jobs separated by a form feed.
QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs);
// The reports as one: their pages in order. rtl::Exception when their page geometries differ.
rdprint::Document Joined(const std::vector<rdprint::Document>& reports);

}  // namespace host
