#include "desktop/http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace desktop {
namespace {

QUrl parse(std::string_view url) {
    return {QString::fromUtf8(url), QUrl::StrictMode};
}

bool is_loopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

}  // namespace

bool is_safe_server_address(std::string_view url) {
    const QUrl address = parse(url);
    if (!address.isValid() || address.host().isEmpty()) return false;
    return address.scheme() == "https" || (address.scheme() == "http" && is_loopback(address));
}

Http::Http(int timeout_ms) : timeout_ms_(timeout_ms), network_(std::make_unique<QNetworkAccessManager>()) {
    // A redirect could carry the account's password to another host.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Http::~Http() {
    for (QNetworkReply* const reply : network_->findChildren<QNetworkReply*>()) reply->disconnect();
}

void Http::post(platform::HttpRequest request, Completion done) {
    if (!is_safe_server_address(request.url)) {
        QTimer::singleShot(0, network_.get(), [done] { done(std::nullopt); });
        return;
    }

    QNetworkRequest message(parse(request.url));
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!request.bearer.empty()) {
        message.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(request.bearer));
    }
    network_->setProxy(is_loopback(message.url()) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

    QNetworkReply* const reply = network_->post(message, QByteArray::fromStdString(request.body));
    // Owned by the reply, so that it goes with it: a timer left behind would wake the game when it fell due.
    auto* const deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(timeout_ms_);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        const bool ok = !reply->error() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == 200;
        done(ok ? std::optional(reply->readAll().toStdString()) : std::nullopt);
    });
}

}  // namespace desktop
