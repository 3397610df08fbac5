#pragma once

#include <QString>
#include <string_view>

namespace json {

/// The text as the content of a JSON string: quotation marks, backslashes and control characters escaped.
QString Escape(const QString& text);

/// The text as a JSON string, quotation marks included. Use it for every value spliced into a fixed request.
QString Quote(const QString& text);

/// Builds a compact JSON text in the order of its calls, and places the commas.
class Writer {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);

    void Bool(bool value);
    void Integer(qint64 value);
    void Number(float value);
    void Number(double value);
    void Text(const QString& value);

    const QString& Result() const { return text_; }

private:
    void Put(const QString& token, bool endsValue = true);

    QString text_;
    bool afterValue_ = false;
};

}  // namespace json
