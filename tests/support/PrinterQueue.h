// The test prefix's printer queue, which turns every print job into a PDF, and the text of those
// PDFs read back through the host's pdftotext.
#pragma once

#include <set>
#include <string>

namespace testing_support {

// The default printer's name; empty when the prefix has none.
std::string DefaultPrinter();

// Every PDF that the queue has made so far.
std::set<std::string> Pdfs();

// The first PDF that is not among the earlier ones, once the queue has written it to its end;
// empty when none comes within a minute.
std::string WaitForNewPdf(const std::set<std::string>& earlier);

// The PDF's text, each page ended by a form feed; the PDF is removed. A text in parentheses
// says why there is none.
std::string PdfText(const std::string& pdf);

// The number of pages of a PDF's text.
size_t Pages(const std::string& printed);

}  // namespace testing_support
