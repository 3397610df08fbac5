#pragma once

#include <QString>

#include "standin/Topic.h"

namespace standin {

/// The three stories on the main menu. No client asks for them, so they are sent at sign-in.
class News : public Topic {
public:
    using Topic::Topic;

    /// The picture in the resource pack that a story has at this path of the website; empty for any other path.
    static QString PictureAt(const QString& path);

private:
    void OnSignedIn(Account& account, Link link) override;
};

}  // namespace standin
