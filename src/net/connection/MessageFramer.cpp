/*
 * Cuts the text of a connection into whole JSON messages. `Feed` walks each read with `nesting_`,
 * which remembers depth and string state between reads, and keeps the unfinished piece in `held_`;
 * the two must stand at the same point of the stream.
 */
#include "net/connection/MessageFramer.h"

#include "engine/json/Value.h"

// For `{"a":"}"}` the result is 9: the brace at position 6 lies in a string and does not count.
qsizetype MessageFramer::Nesting::FindEnd(QStringView text, qsizetype from) {
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    for (const char16_t* at = begin + from; at != end; ++at) {
        if (escaped) {
            escaped = false;
        } else if (*at == u'"') {
            inString = !inString;
        } else if (inString) {
            escaped = *at == u'\\';
        } else if (*at == u'{') {
            ++depth;
        } else if (*at == u'}' && --depth == 0) {
            return at - begin + 1;
        }
    }
    return -1;
}

// Uses a nesting of its own, so the message being held is not disturbed.
bool MessageFramer::IsWholeMessage(const QString& read) {
    if (!read.startsWith(u'{') || !read.endsWith(u'}') || Nesting().FindEnd(read, 0) != read.size()) return false;
    try {
        return !json::Document(read).Root().Member("messageId").IsNull();
    } catch (const json::Error&) {
        return false;
    }
}

std::vector<MessageFramer::Frame> MessageFramer::Feed(const QString& read) {
    // The prompt queue replays stored messages through here, and may do so in the middle of a server's message.
    if (!held_.isEmpty() && IsWholeMessage(read)) return {read};

    std::vector<Frame> frames;
    for (qsizetype at = 0; at < read.size();) {
        if (held_.isEmpty() && read[at] != u'{') {
            if (read[at].isSpace()) {
                ++at;
                continue;
            }
            frames.emplace_back();
            // The next `{` may be nested inside the stretch being dropped, so the search is for a
            // place where one object ends and another begins.
            const qsizetype seam = read.indexOf(u"}{", at);
            at = seam < 0 ? read.size() : seam + 1;
            continue;
        }
        const qsizetype end = nesting_.FindEnd(read, at);
        if (end < 0) {
            held_ << read.mid(at);
            break;
        }
        held_ << read.sliced(at, end - at);
        frames.emplace_back(held_.size() == 1 ? held_.first() : Held());
        held_.clear();
        at = end;
    }
    return frames;
}
