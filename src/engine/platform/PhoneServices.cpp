/*
 * The desktop forms: push answers "unavailable" before the call returns, and sharing copies
 * subject and text, joined by a space.
 */
#include "engine/platform/PhoneServices.h"

#include "engine/platform/Platform.h"

void PushClient::CheckDependencies(const std::function<void(bool, const QString&)>& done) {
    done(false, "this device has no push service");
}

void ShareSheet::Share(const QString& subject, const QString& text) {
    Platform::CopyToClipboard(subject + ' ' + text);
}

PhoneServices& PhoneServices::Current() {
    static PhoneServices services;
    return services;
}
