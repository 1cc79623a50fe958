#include "wordproc/rtf_word_processor.h"

#include "text/text_file.h"
#include "wordproc/rtf.h"

#include <algorithm>
#include <vector>

namespace morvo {

namespace {

// An A4 page with margins of 2.5 cm, in twips.
constexpr long kPageWidth = 11906, kPageHeight = 16838, kMargin = 1417;
constexpr long kTwipsPerPoint = 20;
// A picture is shown within this box, so that pictures moved apart by a column of the report
// (130 points) or a row of it (80 points) do not cover each other.
constexpr int kShapeWidth = 2500, kShapeHeight = 1560;
// A line of the document's text is this many times its font's size high, as Arial sets it.
constexpr double kLineSpacing = 1.153125;
// The blank above a picture, from the line before it.
constexpr long kShapeGap = 80;
constexpr int kSymbolFont = 1;
constexpr int kFirstShapeNumber = 2;

struct Shape {
    std::string name;
    RtfPicture picture;
    long left = 0, top = 0;
};

class RtfDocument : public WordDocument {
public:
    RtfDocument(const std::string& fontName, int fontPoints) : fontName_(fontName), halfPoints_(2 * fontPoints) {}

    void insertAfter(const std::string& text) override
    {
        std::string run;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '\r' && c != '\n' && c != '\f') {
                run += c;
                continue;
            }
            paragraphs_.back() += rtfText(run, kSymbolFont);
            run.clear();
            if (c == '\f') {
                paragraphs_.back() += "\\page ";
            } else {
                paragraphs_.emplace_back();
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            }
        }
        paragraphs_.back() += rtfText(run, kSymbolFont);
    }

    void addPicture(const std::filesystem::path& file) override
    {
        auto picture = rtfBitmapPicture(file);
        if (!picture) throw WordProcessorError("Cannot read the picture \"" + file.string() + "\"");
        if (picture->width > kShapeWidth || picture->height > kShapeHeight)
            picture = rtfBitmapPicture(file, kShapeWidth, kShapeHeight);
        shapes_.push_back({"Picture " + std::to_string(kFirstShapeNumber + shapes_.size()), std::move(*picture)});
    }

    void incrementTop(const std::string& name, int points) override { shape(name).top += points * kTwipsPerPoint; }
    void incrementLeft(const std::string& name, int points) override { shape(name).left += points * kTwipsPerPoint; }

    void saveAs(const std::filesystem::path& file) override { writeChosenFile(file, rtf()); }

    void close() override
    {
        paragraphs_ = {""};
        shapes_.clear();
    }

private:
    Shape& shape(const std::string& name)
    {
        const auto found = std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.name == name; });
        if (found == shapes_.end()) throw WordProcessorError("The document has no shape \"" + name + "\"");
        return *found;
    }

    // A shape moved down from the top of the document stands at the top of the paragraph whose
    // line it reaches, its lines counted at their height; no text stands beside or under it.
    std::string rtf() const
    {
        std::vector<std::string> anchored(paragraphs_.size());
        for (std::size_t i = 0; i < shapes_.size(); ++i) {
            const double lineStep = halfPoints_ / 2.0 * kLineSpacing * kTwipsPerPoint;
            const auto line = static_cast<std::size_t>(std::max(0.0, shapes_[i].top / lineStep));
            anchored[std::min(line, paragraphs_.size() - 1)] += shapeGroup(shapes_[i], i);
        }
        std::string out = "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 " + rtfText(fontName_) +
                          ";}{\\f1\\froman\\fcharset2 Symbol;}}\r\n"
                          "\\paperw" + std::to_string(kPageWidth) + "\\paperh" + std::to_string(kPageHeight) +
                          "\\margl" + std::to_string(kMargin) + "\\margr" + std::to_string(kMargin) + "\\margt" +
                          std::to_string(kMargin) + "\\margb" + std::to_string(kMargin) + "\r\n";
        for (std::size_t i = 0; i < paragraphs_.size(); ++i)
            out += "\\pard\\plain\\f0\\fs" + std::to_string(halfPoints_) + " " + anchored[i] + paragraphs_[i] +
                   "\\par\r\n";
        return out + "}\r\n";
    }

    static std::string shapeGroup(const Shape& shape, std::size_t index)
    {
        return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(shape.left) + "\\shptop" + std::to_string(kShapeGap) +
               "\\shpright" + std::to_string(shape.left + shape.picture.width) + "\\shpbottom" +
               std::to_string(kShapeGap + shape.picture.height) +
               "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr1\\shpfblwtxt0\\shpz" +
               std::to_string(index) + "\\shplid" + std::to_string(1025 + index) +
               "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv " + shape.picture.group + "}}}}";
    }

    std::string fontName_;
    int halfPoints_;
    std::vector<std::string> paragraphs_ = {""};
    std::vector<Shape> shapes_;
};

}  // namespace

RtfWordProcessor::RtfWordProcessor(std::string fontName, int fontPoints)
    : fontName_(std::move(fontName)), fontPoints_(fontPoints)
{
}

std::unique_ptr<WordDocument> RtfWordProcessor::addDocument()
{
    return std::make_unique<RtfDocument>(fontName_, fontPoints_);
}

}  // namespace morvo
