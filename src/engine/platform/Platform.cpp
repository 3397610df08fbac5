/*
 * Answers questions about the device from state that Configure fills, and passes links, files and
 * the clipboard on to the system. Configure settles the folder and address file first, because the
 * stores it then opens lie in that folder. Links and documents leave through one helper, which a
 * test can replace through the options.
 */
#include "engine/platform/Platform.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QUrl>

#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/network/Http.h"
#include "engine/platform/PhoneServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TokenStore.h"

BOOST_DESCRIBE_STRUCT(Addresses, (),
                      (master, website, assetHost, store, iosStore, androidStore, twitter, discord, facebook, twitch,
                       youtube))

namespace {

PlatformOptions current;
Addresses addresses;
QStringList requestedPermissions;
bool screenKeptAwake = false;

// Reads the text twice: first for the master address, which `server` overrides, then with that
// address put in place of "{master}". Trailing slashes go first, so "{master}/news" has one slash
// even when the address ended in two.
Addresses LoadAddresses(const QString& file, const QString& server) {
    QString text = QString::fromUtf8(ReadWholeFile(file).value_or(QByteArray()));
    if (!json::TryRead<Addresses>(text)) {
        qWarning().noquote() << "The address file is missing or damaged:" << file;
        text = "{}";
    }
    QString master = server.isEmpty() ? json::Read<Addresses>(text).master : server;
    while (master.endsWith('/')) master.chop(1);
    // The address lands inside JSON strings, so it is escaped to keep the text readable as JSON.
    auto loaded = json::Read<Addresses>(text.replace("{master}", json::Escape(master)));
    loaded.master = master;
    return loaded;
}

bool OpenOutside(const QString& url) {
    if (!current.openLink) return QDesktopServices::openUrl(QUrl(url));
    current.openLink(url);
    return true;
}

}  // namespace

void Platform::Configure(const PlatformOptions& options) {
    current = options;
    // Must be taken from `options` before the default folder is filled in, after which the two
    // cases look alike.
    const bool usersOwnFolder = options.dataDir.isEmpty();
    if (usersOwnFolder) current.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (current.addressFile.isEmpty()) current.addressFile = Resources::Folder() + "/addresses.json";
    addresses = LoadAddresses(current.addressFile, options.server);
    requestedPermissions.clear();
    Preferences::Open(current.dataDir + "/preferences.json");
    TokenStore::Open(current.dataDir + "/token", usersOwnFolder);
    // Destroys the services installed before, so a phone build or test installs its own after this
    // call, and pointers to the old ones must not be kept.
    PhoneServices::Current() = {};
}

bool Platform::IsDebugBuild() {
    return current.debugBuild;
}

QString Platform::OperatingSystem() {
    return current.operatingSystem;
}

DeviceKind Platform::Device() {
    return current.deviceKind;
}

NetworkReachability Platform::Reachability() {
    // A system that cannot tell counts as being on a local network.
    QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only a definite "disconnected" counts as offline; an unknown state falls through to the
    // local network.
    if (network && network->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return NetworkReachability::NotReachable;
    }
    const bool cellular = network && network->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
    return cellular ? NetworkReachability::ReachableViaCarrierDataNetwork
                    : NetworkReachability::ReachableViaLocalAreaNetwork;
}

QString Platform::DataDir() {
    return current.dataDir;
}

const Addresses& Platform::Address() {
    return addresses;
}

void Platform::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool Platform::OpenLink(const QString& url) {
    if (!IsWebAddress(url)) {
        qWarning().noquote() << "Not opening a link that is not http or https:" << url;
        return false;
    }
    return OpenOutside(url);
}

bool Platform::OpenDocument(const QString& path) {
    const QString file = Resources::Find(path, ResourceKind::Document);
    // Goes past OpenLink, which would refuse a file address.
    return !file.isEmpty() && OpenOutside(QUrl::fromLocalFile(file).toString());
}

bool Platform::HasPermission(const QString& name) {
    return current.deviceKind == DeviceKind::Desktop || requestedPermissions.contains(name);
}

void Platform::RequestPermission(const QString& name) {
    requestedPermissions.append(name);
}

void Platform::KeepScreenAwake() {
    screenKeptAwake = true;
}

bool Platform::IsScreenKeptAwake() {
    return screenKeptAwake;
}

void Platform::Quit() {
    if (current.quit) return current.quit();
    QCoreApplication::quit();
}
