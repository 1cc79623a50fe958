#pragma once

#include "support/tools/run_tool.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace morvo::test {

// What a PDF page shows, in points from its top left corner, as poppler reads it.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

inline bool overlaps(const Box& a, const Box& b, double tolerance = 0.5)
{
    return a.left < b.right - tolerance && b.left < a.right - tolerance && a.top < b.bottom - tolerance &&
           b.top < a.bottom - tolerance;
}

inline double verticalOverlap(const Box& a, const Box& b)
{
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
}

struct Word {
    std::string text;
    Box box;
};

// The words of one visual line: their vertical centres lie within a point and a half of each
// other, sorted from the left.
struct Row {
    std::vector<Word> words;
    Box box;
    std::string text() const
    {
        std::string out;
        for (const auto& word : words) out += (out.empty() ? "" : " ") + word.text;
        return out;
    }
};

struct PdfImage {
    Box box;
    int pixelWidth = 0, pixelHeight = 0;  // of the picture the page holds
    std::filesystem::path file;           // the picture, as pdftohtml writes it out
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<Row> rows;  // from the top
    std::vector<PdfImage> images;
};

namespace pdf_detail {

inline double attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(name).toDouble();
}

inline std::vector<Row> rowsOf(std::vector<Word> words)
{
    const auto centre = [](const Word& w) { return (w.box.top + w.box.bottom) / 2; };
    std::sort(words.begin(), words.end(), [&](const Word& a, const Word& b) { return centre(a) < centre(b); });
    std::vector<Row> rows;
    for (auto& word : words) {
        if (rows.empty() || std::fabs(centre(rows.back().words.front()) - centre(word)) > 1.5) {
            rows.push_back({{}, word.box});
        }
        Row& row = rows.back();
        row.box = {std::min(row.box.left, word.box.left), std::min(row.box.top, word.box.top),
                   std::max(row.box.right, word.box.right), std::max(row.box.bottom, word.box.bottom)};
        row.words.push_back(std::move(word));
    }
    for (auto& row : rows)
        std::sort(row.words.begin(), row.words.end(),
                  [](const Word& a, const Word& b) { return a.box.left < b.box.left; });
    return rows;
}

}  // namespace pdf_detail

// The pages of the PDF: words by pdftotext, pictures by pdftohtml (placed boxes, written out
// beside the PDF) and pdfimages (their pixel sizes, in the same order). Empty when a tool fails.
inline std::vector<PdfPage> readPdfLayout(const std::filesystem::path& pdf)
{
    const QString file = QString::fromStdString(pdf.string());
    const auto words = runTool("pdftotext", {"-bbox", file, "-"});
    const std::filesystem::path images = pdf.parent_path() / (pdf.stem().string() + "-images");
    std::filesystem::create_directories(images);
    const auto placed = runTool("pdftohtml", {"-xml", "-zoom", "1", "-stdout", file,
                                              QString::fromStdString((images / "page").string())});
    const auto listed = runTool("pdfimages", {"-list", file});
    if (words.exitCode != 0 || placed.exitCode != 0 || listed.exitCode != 0) return {};

    std::vector<PdfPage> pages;
    std::vector<std::vector<Word>> pageWords;
    QXmlStreamReader xml(QByteArray::fromStdString(words.output));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({pdf_detail::attribute(xml, "width"), pdf_detail::attribute(xml, "height"), {}, {}});
            pageWords.emplace_back();
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            Box box{pdf_detail::attribute(xml, "xMin"), pdf_detail::attribute(xml, "yMin"),
                    pdf_detail::attribute(xml, "xMax"), pdf_detail::attribute(xml, "yMax")};
            pageWords.back().push_back({xml.readElementText().toStdString(), box});
        }
    }
    for (std::size_t p = 0; p < pages.size(); ++p) pages[p].rows = pdf_detail::rowsOf(std::move(pageWords[p]));

    QXmlStreamReader html(QByteArray::fromStdString(placed.output));
    int page = -1;
    while (!html.atEnd()) {
        if (html.readNext() != QXmlStreamReader::StartElement) continue;
        if (html.name() == QLatin1String("page")) ++page;
        if (html.name() == QLatin1String("image") && page >= 0 && page < static_cast<int>(pages.size())) {
            const double left = pdf_detail::attribute(html, "left"), top = pdf_detail::attribute(html, "top");
            pages[static_cast<std::size_t>(page)].images.push_back(
                {{left, top, left + pdf_detail::attribute(html, "width"), top + pdf_detail::attribute(html, "height")},
                 0,
                 0,
                 html.attributes().value("src").toString().toStdString()});
        }
    }

    // "page num type width height ...", after two heading lines.
    std::size_t index = 0;
    std::vector<std::size_t> seen(pages.size(), 0);
    std::istringstream list(listed.output);
    std::string line;
    while (std::getline(list, line)) {
        if (index++ < 2) continue;
        std::istringstream fields(line);
        int number = 0, num = 0, width = 0, height = 0;
        std::string type;
        if (!(fields >> number >> num >> type >> width >> height) || type != "image") continue;
        const auto p = static_cast<std::size_t>(number - 1);
        if (p >= pages.size() || seen[p] >= pages[p].images.size()) continue;
        pages[p].images[seen[p]].pixelWidth = width;
        pages[p].images[seen[p]].pixelHeight = height;
        ++seen[p];
    }
    return pages;
}

// The horizontal rules of page p (from 1) as pdftoppm draws it at 144 dots per inch: the runs
// of dark pixels at least minLength points long, those of adjacent pixel rows joined, in points.
// Empty when the tool fails.
inline std::vector<Box> horizontalRules(const std::filesystem::path& pdf, int p, double minLength)
{
    constexpr int kDotsPerPoint = 2;
    const std::filesystem::path image = pdf.parent_path() / (pdf.stem().string() + "-rules");
    const QString page = QString::number(p);
    if (runTool("pdftoppm", {"-gray", "-r", "144", "-f", page, "-l", page, "-singlefile",
                             QString::fromStdString(pdf.string()), QString::fromStdString(image.string())})
            .exitCode != 0)
        return {};
    std::ifstream file(image.string() + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    const std::string pixels{std::istreambuf_iterator<char>(file), {}};
    if (magic != "P5" || pixels.size() < static_cast<std::size_t>(width) * height) return {};
    const auto dark = [&](int x, int y) { return static_cast<unsigned char>(pixels[std::size_t(y) * width + x]) < 128; };
    std::vector<Box> rules;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            int end = x;
            while (end < width && dark(end, y)) ++end;
            if (end - x >= minLength * kDotsPerPoint) {
                const Box run{double(x) / kDotsPerPoint, double(y) / kDotsPerPoint, double(end) / kDotsPerPoint,
                              double(y + 1) / kDotsPerPoint};
                const auto above = std::find_if(rules.begin(), rules.end(), [&](const Box& r) {
                    return r.bottom == run.top && r.left < run.right && run.left < r.right;
                });
                if (above == rules.end()) {
                    rules.push_back(run);
                } else {
                    above->left = std::min(above->left, run.left);
                    above->right = std::max(above->right, run.right);
                    above->bottom = run.bottom;
                }
            }
            x = std::max(end, x + 1);
        }
    }
    return rules;
}

// Converts each document to PDF with AbiWord, as a copy in the folder, where its PDF is made
// under its own name. False when AbiWord fails.
inline bool convertWithAbiWord(const std::vector<std::filesystem::path>& documents, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& document : documents) {
        const auto copy = folder / document.filename();
        std::filesystem::copy_file(document, copy, std::filesystem::copy_options::overwrite_existing);
        auto pdf = copy;
        pdf.replace_extension(".pdf");
        if (runTool("abiword", {"--to=pdf", QString::fromStdString(copy.string())}, 300000).exitCode != 0 ||
            !std::filesystem::exists(pdf))
            return false;
    }
    return true;
}

// Converts the documents to PDF beside them in one run of LibreOffice with a profile of its own.
// False when LibreOffice fails.
inline bool convertToPdf(const std::vector<std::filesystem::path>& documents, const std::filesystem::path& profile)
{
    if (documents.empty()) return true;
    QStringList arguments = {"-env:UserInstallation=file://" + QString::fromStdString(profile.string()), "--headless",
                             "--convert-to", "pdf", "--outdir",
                             QString::fromStdString(documents.front().parent_path().string())};
    for (const auto& document : documents) arguments << QString::fromStdString(document.string());
    return runTool("soffice", arguments, 300000).exitCode == 0;
}

}  // namespace morvo::test
