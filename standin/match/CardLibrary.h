#pragma once

#include <boost/json/value.hpp>

namespace standin {

/// The catalogue as the rules need it. Read once and shared by all matches.
class CardLibrary {
public:
    /// Takes the parsed catalogue file.
    explicit CardLibrary(const boost::json::value& catalogue);
};

}  // namespace standin
