/*
 * Counts braces that stand outside strings, byte by byte. The depth, the string state and the
 * bytes held so far outlast a call, so an object cut in two comes out of the later Feed.
 */
#include "standin/wire/ObjectSplitter.h"

#include <utility>

namespace standin::wire {

QList<QByteArray> ObjectSplitter::Feed(const QByteArray& bytes) {
    QList<QByteArray> objects;
    for (const char byte : bytes) {
        if (depth_ == 0 && byte != '{') continue;
        held_ += byte;
        if (inString_) {
            // An escaped quote leaves the string open; a bare one closes it.
            inString_ = escaped_ || byte != '"';
            escaped_ = !escaped_ && byte == '\\';
        } else if (byte == '"') {
            inString_ = true;
        } else if (byte == '{') {
            ++depth_;
        } else if (byte == '}' && --depth_ == 0) {
            objects.append(std::exchange(held_, {}));
        }
    }
    return objects;
}

}  // namespace standin::wire
