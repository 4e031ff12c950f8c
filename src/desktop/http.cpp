/*
 * Sends form posts through Qt's network stack, but only to an address that passes
 * is_safe_server_address: a secure scheme to any host, or a local scheme to this machine. A post
 * ends in its completion with the body of a 200 reply, or with nullopt for a refused address, an
 * error, a timeout or another status.
 */
#include "desktop/http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

#include "platform/safe_servers.h"

namespace desktop {
namespace {

QUrl parse(std::string_view url) {
    // Strict, so that a malformed address is invalid instead of being repaired into a different
    // one.
    return {QString::fromUtf8(url), QUrl::StrictMode};
}

bool is_one_of(const auto& names, const QString& name) {
    return std::ranges::any_of(names, [&](std::string_view each) { return name == QString::fromUtf8(each); });
}

// By a name that means this machine, or at an address in one of its blocks.
bool is_this_machine(const QUrl& url) {
    const QHostAddress address(url.host());
    return std::ranges::any_of(platform::safe_servers::this_machine, [&](std::string_view each) {
        const QString entry = QString::fromUtf8(each);
        if (!entry.contains('/')) return url.host() == entry;
        // QHostAddress looks no names up: a host name gives a null address and can match only an
        // entry without a slash.
        return !address.isNull() && address.isInSubnet(QHostAddress::parseSubnet(entry));
    });
}

}  // namespace

bool is_safe_server_address(std::string_view url) {
    const QUrl address = parse(url);
    if (!address.isValid() || address.host().isEmpty()) return false;
    return is_one_of(platform::safe_servers::secure_schemes, address.scheme()) ||
           (is_one_of(platform::safe_servers::local_schemes, address.scheme()) && is_this_machine(address));
}

Http::Http(int timeout_ms) : timeout_ms_(timeout_ms), network_(std::make_unique<QNetworkAccessManager>()) {
    // A redirect could carry the account's password to another host.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Http::~Http() {
    // The replies are the manager's children and go with it; disconnected first, they call no
    // completion on the way.
    for (QNetworkReply* const reply : network_->findChildren<QNetworkReply*>()) reply->disconnect();
}

void Http::post(platform::HttpRequest request, Completion done) {
    if (!is_safe_server_address(request.url)) {
        // Put off to the event loop, so that a refusal does not call back before post has
        // returned.
        QTimer::singleShot(0, network_.get(), [done] { done(std::nullopt); });
        return;
    }

    QNetworkRequest message(parse(request.url));
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!request.bearer.empty()) {
        message.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(request.bearer));
    }
    // Set before every post, as the manager keeps the last one. A proxy would take a name such as
    // localhost to mean itself.
    network_->setProxy(is_this_machine(message.url()) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

    QNetworkReply* const reply = network_->post(message, QByteArray::fromStdString(request.body));
    // Owned by the reply, so that it goes with it: a timer left behind would wake the game when it fell due.
    auto* const deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // An aborted reply still emits finished, with an error, so a timeout ends in the handler
    // below.
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(timeout_ms_);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        const bool ok = !reply->error() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == 200;
        done(ok ? std::optional(reply->readAll().toStdString()) : std::nullopt);
    });
}

}  // namespace desktop
