#pragma once

#include "standin/web/Website.h"

namespace standin {

/// One of the files in standin/pages, inside the site's frame, under a notice if one is given.
WebReply WebPage(const QString& name, const QString& notice = {});
WebReply MissingPage();

}  // namespace standin
