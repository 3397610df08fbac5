/*
 * Parses a JSON text into a tree and reads it through Value handles that convert between kinds. A
 * handle points into the Document's tree, so it must not be used after the Document is gone. A
 * missing node acts as null, so lookups can be chained without checks between them. ToBool,
 * ToInteger and ToNumber give nothing where no conversion fits, while ToText falls back to the
 * node's JSON.
 */
#include "engine/json/Value.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <cmath>

namespace json {
namespace {

constexpr size_t kMaxDepth = 64;
// Just under the qint64 limit of about 9.22e18, because casting a double beyond that limit is
// undefined.
constexpr double kLargestInteger = 9.2e18;

const boost::json::value& Node(const void* node) {
    static const boost::json::value kNull;
    return node ? *static_cast<const boost::json::value*>(node) : kNull;
}

}  // namespace

bool Value::IsNull() const {
    return Node(node_).is_null();
}

bool Value::IsText() const {
    return Node(node_).is_string();
}

bool Value::IsObject() const {
    return Node(node_).is_object();
}

bool Value::IsArray() const {
    return Node(node_).is_array();
}

Value Value::Member(std::string_view key) const {
    const auto* object = Node(node_).if_object();
    return Value(object ? object->if_contains(key) : nullptr);
}

int Value::Count() const {
    const auto* array = Node(node_).if_array();
    return array ? int(array->size()) : 0;
}

Value Value::Element(int index) const {
    const auto* array = Node(node_).if_array();
    // A negative index turns into a huge size_t and, like one past the end, finds nothing.
    return Value(array ? array->if_contains(size_t(index)) : nullptr);
}

std::optional<bool> Value::ToBool() const {
    if (const bool* flag = Node(node_).if_bool()) return *flag;
    if (IsText()) {
        const QString text = ToText().toLower();
        if (text == "true" || text == "false") return text == "true";
    }
    // A text that holds a number counts too: "0" is false, "2" is true, and "yes" gives nothing.
    if (const auto number = ToNumber()) return *number != 0;
    return std::nullopt;
}

std::optional<qint64> Value::ToInteger() const {
    // Taken directly, since a double would turn 9007199254740993 into 9007199254740992. Numbers
    // that go through ToNumber lose their fraction toward zero: 2.9 becomes 2.
    if (const auto* integer = Node(node_).if_int64()) return *integer;
    const auto number = ToNumber();
    if (!number || std::abs(*number) > kLargestInteger) return std::nullopt;
    return qint64(*number);
}

std::optional<double> Value::ToNumber() const {
    const boost::json::value& node = Node(node_);
    if (node.is_number()) {
        // A number too large for a double, such as 1e400, is read as infinity, which no member can hold.
        const double number = node.to_number<double>();
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    }
    if (node.is_bool()) return node.get_bool() ? 1 : 0;
    if (!node.is_string()) return std::nullopt;
    bool ok = false;
    const double number = ToText().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString Value::ToText() const {
    const boost::json::value& node = Node(node_);
    if (const auto* text = node.if_string()) return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (const auto* number = node.if_double()) return QString::number(*number, 'g', 15);
    return QString::fromStdString(boost::json::serialize(node));
}

struct Document::Tree {
    // Declared before root, so it is destroyed after the value that lives in it.
    boost::json::monotonic_resource memory;
    boost::json::value root = boost::json::value(boost::json::storage_ptr(&memory));
};

Document::Document(const QString& text) : tree_(std::make_unique<Tree>()) {
    const QByteArray bytes = text.toUtf8();
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    // The parse uses the same memory as root, so the assignment moves the tree instead of copying
    // it.
    tree_->root = boost::json::parse({bytes.data(), size_t(bytes.size())}, error, &tree_->memory, options);
    if (error) throw Error("Unreadable JSON: " + error.message());
}

Document::~Document() = default;

Value Document::Root() const {
    return Value(&tree_->root);
}

}  // namespace json
