#pragma once

#include <QImage>
#include <filesystem>

#include "Recipe.h"

namespace art {

/// Puts pictures into the resource pack by way of a cache that all checkouts share. A picture is filed under a hash
/// of its recipe and of the generator's source, so it is drawn once and linked ever after. Safe on several threads.
class Pack {
public:
    Pack(const QString& repository, const QString& packFolder);

    /// Gives the recipe's paths their picture, calling `draw` only when the cache lacks it.
    void Install(const Recipe& recipe, const std::function<QImage(const Recipe&)>& draw) const;

private:
    void Link(const std::filesystem::path& cached, const QString& resourcePath) const;

    std::filesystem::path pack_;
    std::filesystem::path handMade_;
    std::filesystem::path cache_;
};

}  // namespace art
