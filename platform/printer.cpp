#include "platform/printer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <map>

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

/// A job that goes into a PDF file: the print engine writes it into memory, and only the suite's own checked writing
/// puts it on disk. The engine says nothing of a write that the drive refuses, so a file that it wrote itself could be
/// cut short by a full drive and still count as printed.
struct FileOutput {
    /// The file in memory; -1 where none could be made.
    int memory = -1;
    /// Why none could be made.
    int failure = 0;
    std::string target;
    /// For a printout that takes a name of its own: the names that it may take.
    std::optional<NewPrintout> printout;
};

std::map<const QPrinter*, FileOutput>& fileOutputs() {
    static std::map<const QPrinter*, FileOutput> outputs;
    return outputs;
}

void closeOutput(const FileOutput& output) {
    if (output.memory >= 0) ::close(output.memory);
}

/// Every printer that this layer hands out: one that is dropped before its job is finished takes its memory file
/// along.
class OwnPrinter : public QPrinter {
public:
    using QPrinter::QPrinter;
    OwnPrinter(const OwnPrinter&) = delete;
    OwnPrinter& operator=(const OwnPrinter&) = delete;
    ~OwnPrinter() override {
        if (const auto found = fileOutputs().find(this); found != fileOutputs().end()) {
            closeOutput(found->second);
            fileOutputs().erase(found);
        }
    }
};

/// The name by which the engine opens the memory file, or, where there is none, a name that cannot be opened.
QString memoryName(const FileOutput& output) {
    return qt::toQString("/proc/self/fd/" + std::to_string(output.memory));
}

void sendIntoMemory(QPrinter& printer, const std::string& hostPath,
                    const std::optional<NewPrintout>& printout = std::nullopt) {
    FileOutput output{.memory = ::memfd_create("printout", MFD_CLOEXEC), .target = hostPath, .printout = printout};
    if (output.memory < 0) output.failure = errno;
    printer.setOutputFileName(memoryName(output));
    if (const auto earlier = fileOutputs().find(&printer); earlier != fileOutputs().end()) {
        closeOutput(earlier->second);
        fileOutputs().erase(earlier);
    }
    fileOutputs().emplace(&printer, std::move(output));
}

std::string readMemory(const FileOutput& output) {
    struct stat status {};
    if (::fstat(output.memory, &status) != 0) throw base::Error(base::ErrorCode::DeviceIo, output.target, errno);
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::pread(output.memory, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) throw base::Error(base::ErrorCode::DeviceIo, output.target, read < 0 ? errno : EIO);
        done += static_cast<size_t>(read);
    }
    return bytes;
}

/// Whether the bytes are a PDF file to its end: its cross-reference table, where its last lines say it is, and the
/// end mark after them.
bool isWholePdf(std::string_view bytes) {
    if (!bytes.starts_with("%PDF-")) return false;
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.remove_suffix(1);
    if (!bytes.ends_with("%%EOF")) return false;
    const size_t start = bytes.rfind("startxref");
    if (start == std::string_view::npos) return false;
    size_t offset = 0;
    const char* first = bytes.data() + start + 9;
    while (first < bytes.end() && (*first == '\n' || *first == '\r' || *first == ' ')) ++first;
    if (std::from_chars(first, bytes.end(), offset).ec != std::errc{} || offset >= start) return false;
    return bytes.substr(offset).starts_with("xref");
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

PrintResult print(const LineDocument& document, QPrinter& printer, std::optional<base::Error>* failure = nullptr,
                  std::string* written = nullptr) {
    printer.setDocName(qt::toQString(document.title));
    printer.setPageMargins(QMarginsF() + marginMillimetres, QPageLayout::Millimeter);
    return finishPrinting(printer, drawPages(printer, document), failure, written) ? PrintResult::Printed
                                                                                   : PrintResult::Failed;
}

/// What follows the stem in a printout's name: the date, the time, the number of a further printout of that second,
/// and the type.
std::string printoutEnding(const base::DateTime& now, int number) {
    std::string time = now.timeText();
    std::erase(time, ':');
    return '-' + now.compactDate() + '-' + time + (number > 1 ? '-' + std::to_string(number) : std::string()) + ".pdf";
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

bool hasPrinter() {
    if (!pdfPrinter().empty()) return true;
    return !noPrinter() && !QPrinterInfo::defaultPrinter().isNull();
}

PrintResult printToPdf(const LineDocument& document, const std::string& hostPath, std::optional<base::Error>* failure) {
    return print(document, *openPdfPrinter(hostPath), failure);
}

std::unique_ptr<QPrinter> openPrinter(const std::string& printerName) {
    qt::awaitFonts();
    if (!pdfPrinter().empty()) return openPdfPrinter(pdfPrinter());
    if (noPrinter()) return nullptr;
    const QPrinterInfo device =
        printerName.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qt::toQString(printerName));
    if (device.isNull()) return nullptr;
    return std::make_unique<OwnPrinter>(device, QPrinter::HighResolution);
}

namespace {

std::unique_ptr<QPrinter> pdfPrinterInto(const std::string& hostPath, const std::optional<NewPrintout>& printout) {
    qt::awaitFonts();
    auto printer = std::make_unique<OwnPrinter>(QPrinterInfo(), QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    sendIntoMemory(*printer, hostPath, printout);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

}  // namespace

std::unique_ptr<QPrinter> openPdfPrinter(const std::string& hostPath) {
    return pdfPrinterInto(hostPath, std::nullopt);
}

std::unique_ptr<QPrinter> openPdfPrinter(const NewPrintout& printout) {
    return pdfPrinterInto(printoutPath(printout.hostFolder, printout.stem, printout.time), printout);
}

PrintResult printToPdf(const LineDocument& document, const NewPrintout& printout, std::optional<base::Error>* failure,
                       std::string* written) {
    return print(document, *openPdfPrinter(printout), failure, written);
}

void makeFileOutputWhole(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    const auto found = fileOutputs().find(&printer);
    if (found != fileOutputs().end() && printer.outputFileName() == memoryName(found->second)) return;
    sendIntoMemory(printer, printer.outputFileName().toStdString());
}

std::string outputFileOf(const QPrinter& printer) {
    if (const auto found = fileOutputs().find(&printer); found != fileOutputs().end()) return found->second.target;
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : std::string();
}

bool finishPrinting(QPrinter& printer, bool drawn, std::optional<base::Error>* failure, std::string* written) {
    const bool printed = drawn && printer.printerState() != QPrinter::Error;
    auto found = fileOutputs().extract(&printer);
    if (found.empty()) return printed;
    const FileOutput output = std::move(found.mapped());
    try {
        if (output.memory < 0) throw base::Error(base::ErrorCode::OutOfMemory, output.target, output.failure);
        if (printed) {
            const std::string bytes = readMemory(output);
            if (!isWholePdf(bytes)) throw base::Error(base::ErrorCode::DeviceIo, output.target, EIO);
            // Written as every file of the suite is: whole and on disk before it has its name, or not at all. A
            // printout takes its name in the same step, so that one made at the same time by another program under
            // the same name is not replaced.
            std::string path = output.target;
            if (output.printout) {
                const NewPrintout& printout = *output.printout;
                path = base::writeNewFile(
                           [&printout](int number) {
                               return printoutPath(printout.hostFolder, printout.stem, printout.time, number);
                           },
                           bytes)
                           .path;
            } else {
                base::writeFile(output.target, bytes);
            }
            if (written) *written = path;
        }
    } catch (const base::Error& error) {
        closeOutput(output);
        if (failure) *failure = error;
        return false;
    } catch (...) {
        closeOutput(output);
        throw;
    }
    closeOutput(output);
    return printed;
}

std::string printoutFileName(std::string_view stem, const base::DateTime& now) {
    return std::string(stem) + printoutEnding(now, 1);
}

std::string printoutPath(const std::string& hostFolder, std::string_view stem, const base::DateTime& now, int number) {
    const std::filesystem::path folder(hostFolder);
    // What the path holds before the name, the separator included.
    const std::size_t before = (folder / "x").string().size() - 1;
    const base::NameLimits limits = base::nameLimits(hostFolder);
    const std::string ending = printoutEnding(now, number);
    const std::size_t room = std::min(limits.name > ending.size() ? limits.name - ending.size() : 0,
                                      limits.path > before + ending.size() ? limits.path - before - ending.size() : 0);
    std::string_view kept = base::cutBetweenLetters(stem, room);
    // Where not even one letter fits, the drive is to refuse the name and say why, rather than get a name that begins
    // with a dash and says nothing of the printout.
    if (kept.empty()) kept = stem.substr(0, base::firstLetterSize(stem));
    return (folder / (std::string(kept) + ending)).string();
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
