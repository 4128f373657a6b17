#include "platform/printer.h"

#include <filesystem>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"
#include "platform/qt/application.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

constexpr double pointSize = 10;
constexpr double marginMillimetres = 15;

std::string& pdfPrinter() {
    static std::string path;
    return path;
}

bool& noPrinter() {
    static bool none = false;
    return none;
}

QString expandTabs(const std::string& line, const std::vector<int>& stops) {
    QString expanded;
    std::size_t tabs = 0;
    for (const QChar character : qt::toQString(line)) {
        if (character != '\t') {
            expanded += character;
            continue;
        }
        expanded = (expanded + ' ').leftJustified(tabs < stops.size() ? stops[tabs] : 0);
        ++tabs;
    }
    while (expanded.endsWith(' ')) expanded.chop(1);
    return expanded;
}

bool drawPages(QPrinter& printer, const LineDocument& document) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font = qt::toQFont({"Courier New"});
    font.setPointSizeF(pointSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const Size page{static_cast<int>(printer.width() / metrics.horizontalAdvance('0')),
                    static_cast<int>(printer.height() / metrics.lineSpacing())};

    const auto pages = paginate(document, page);
    for (const auto& rows : pages) {
        if (&rows != &pages.front() && !printer.newPage()) return false;
        double baseLine = metrics.ascent();
        for (const std::string& row : rows) {
            painter.drawText(QPointF(0, baseLine), qt::toQString(row));
            baseLine += metrics.lineSpacing();
        }
    }
    return painter.end();
}

PrintResult print(const LineDocument& document, QPrinter& printer) {
    printer.setDocName(qt::toQString(document.title));
    printer.setPageMargins(QMarginsF() + marginMillimetres, QPageLayout::Millimeter);
    return finishPrinting(printer, drawPages(printer, document)) ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace

std::vector<std::vector<std::string>> paginate(const LineDocument& document, Size page) {
    const QString indent(std::max(document.indent, 0), ' ');
    const int columns = std::max(page.width - document.indent, 1);
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : document.lines) {
        const std::string expanded = expandTabs(line, document.tabStops).toStdString();
        for (const std::string_view row : base::wrapLine(expanded, columns)) {
            if (std::ssize(pages.back()) >= std::max(page.height, 1)) pages.emplace_back();
            pages.back().push_back(indent.toStdString().append(row));
        }
    }
    return pages;
}

PrintResult printLines(const LineDocument& document) {
    const std::unique_ptr<QPrinter> printer = openPrinter();
    return printer ? print(document, *printer) : PrintResult::NoPrinter;
}

PrintResult printToPdf(const LineDocument& document, const std::string& hostPath) {
    return print(document, *openPdfPrinter(hostPath));
}

std::unique_ptr<QPrinter> openPrinter(const std::string& printerName) {
    qt::awaitFonts();
    if (!pdfPrinter().empty()) return openPdfPrinter(pdfPrinter());
    if (noPrinter()) return nullptr;
    const QPrinterInfo device =
        printerName.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qt::toQString(printerName));
    if (device.isNull()) return nullptr;
    return std::make_unique<QPrinter>(device, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> openPdfPrinter(const std::string& hostPath) {
    qt::awaitFonts();
    auto printer = std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(qt::toQString(base::temporaryPath(hostPath)));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

bool finishPrinting(QPrinter& printer, bool drawn, std::optional<base::Error>* failure) {
    const bool printed = drawn && printer.printerState() != QPrinter::Error;
    const std::string temporary = printer.outputFileName().toStdString();
    const std::string target =
        printer.outputFormat() == QPrinter::PdfFormat ? base::pathOfTemporary(temporary) : std::string();
    if (target.empty()) return printed;
    std::error_code ignored;
    if (printed) {
        try {
            // Written anew through the one safe way of writing, so that the file is on disk before it has its name.
            base::writeFile(target, base::readFile(temporary));
            return true;
        } catch (const base::Error& error) {
            // Reported as a failure below.
            if (failure) *failure = error;
        }
    }
    std::filesystem::remove(temporary, ignored);
    return false;
}

std::string printoutFileName(std::string_view stem, const base::DateTime& now) {
    std::string time = now.timeText();
    std::erase(time, ':');
    return std::string(stem) + '-' + now.compactDate() + '-' + time + ".pdf";
}

std::string printoutPath(const std::string& hostFolder, std::string_view stem, const base::DateTime& now) {
    const std::filesystem::path folder(hostFolder);
    std::filesystem::path path = folder / printoutFileName(stem, now);
    for (int number = 2; std::filesystem::exists(path); ++number) {
        path = folder / base::replace(printoutFileName(stem, now), ".pdf", "-" + std::to_string(number) + ".pdf");
    }
    return path.string();
}

void usePdfPrinter(const std::string& hostPath) {
    pdfPrinter() = hostPath;
    noPrinter() = false;
}

void useNoPrinter() {
    pdfPrinter().clear();
    noPrinter() = true;
}

}  // namespace platform
