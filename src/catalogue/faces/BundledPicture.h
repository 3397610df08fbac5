#pragma once

#include "engine/picture/Sprite.h"

/// A play-mat or ultra-rare picture. Android downloads these in its asset bundles; the others have them in `folder`.
Sprite LoadBundledPicture(const QString& folder, const QString& name);
