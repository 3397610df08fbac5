#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace json {

/// Thrown for a text that is not JSON. It never quotes the text, which may hold a secret.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one value of a Document, valid while the document lives. A missing value reads as null.
/// The conversions are tolerant, because servers send numbers and flags as text and the other way round.
class Value {
public:
    Value() = default;

    bool IsNull() const;
    bool IsText() const;
    bool IsObject() const;
    bool IsArray() const;

    Value Member(std::string_view key) const;
    int Count() const;
    Value Element(int index) const;

    std::optional<bool> ToBool() const;
    std::optional<qint64> ToInteger() const;
    std::optional<double> ToNumber() const;
    /// A string's content; for any other value its compact JSON text.
    QString ToText() const;

private:
    friend class Document;
    explicit Value(const void* node) : node_(node) {}

    const void* node_ = nullptr;
};

/// A parsed JSON text. It hides the parser, so that including this header costs next to nothing.
class Document {
public:
    /// Throws Error when the text is not one whole JSON value.
    explicit Document(const QString& text);
    ~Document();

    Value Root() const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace json
