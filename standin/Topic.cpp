/*
 * Wraps a refusal or an explanation in its message and sends it over the connection that asked.
 */
#include "standin/Topic.h"

#include "standin/wire/Json.h"

namespace standin {

void Request::Refuse(const char* error) const {
    Reply(wire::Message("error", {{"error", error}}));
}

void Request::Explain(const char* title, const QString& message) const {
    Reply(wire::Message("genericMessage", {{"title", title}, {"message", message}}));
}

}  // namespace standin
