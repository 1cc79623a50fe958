#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace morvo {

class WordProcessorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document of the word processor: text appended at its end and pictures placed as shapes.
class WordDocument {
public:
    virtual ~WordDocument() = default;
    // Appends the text at the end of the document. CR, LF or CR LF ends a paragraph; the
    // form-feed character (code 12) breaks the page.
    virtual void insertAfter(const std::string& text) = 0;
    // Embeds the picture file as the next shape: the first is named "Picture 2", each later one
    // takes the next number. It stands at the top left of the first page until it is moved.
    // Throws WordProcessorError when the file is not a picture the document can hold.
    virtual void addPicture(const std::filesystem::path& file) = 0;
    // Moves the named shape down or right by so many points; throws WordProcessorError when
    // the document has no shape of that name.
    virtual void incrementTop(const std::string& shape, int points) = 0;
    virtual void incrementLeft(const std::string& shape, int points) = 0;
    // Writes the document to the file; throws FileWriteError.
    virtual void saveAs(const std::filesystem::path& file) = 0;
    virtual void close() = 0;
};

class WordProcessor {
public:
    virtual ~WordProcessor() = default;
    virtual std::unique_ptr<WordDocument> addDocument() = 0;
};

}  // namespace morvo
