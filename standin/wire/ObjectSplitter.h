#pragma once

#include <QByteArray>
#include <QList>

namespace standin::wire {

/// Cuts a stream of JSON objects, written back to back, into whole ones. What stands between them is skipped.
class ObjectSplitter {
public:
    QList<QByteArray> Feed(const QByteArray& bytes);
    qsizetype HeldBytes() const { return held_.size(); }

private:
    QByteArray held_;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace standin::wire
