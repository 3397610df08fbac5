#pragma once

#include <QByteArray>
#include <QStringList>

namespace standin {

/// The files of some folders of the resource pack, side by side in one Qt binary resource.
QByteArray BuildBundle(const QString& packDir, const QStringList& folders);

}  // namespace standin
