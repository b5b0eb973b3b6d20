#include "platform/SignauxArret.h"

#include <signal.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "platform/BoucleMessages.h"

struct TSurveillanceSignauxArret::TImpl : std::enable_shared_from_this<TImpl> {
  explicit TImpl(std::function<void()> ASurArret)
      : FSignaux(ContexteBouclePrincipale(), SIGTERM, SIGINT), FSurArret(std::move(ASurArret)) {}

  void Attendre() {
    // The handler holds the state alive until the cancelled wait has run.
    std::weak_ptr<TImpl> faible = shared_from_this();
    FSignaux.async_wait([faible](const boost::system::error_code& AErreur, int) {
      std::shared_ptr<TImpl> impl = faible.lock();
      if (AErreur || !impl || !impl->FActif) return;
      impl->Attendre();
      impl->FSurArret();
    });
  }

  boost::asio::signal_set FSignaux;
  std::function<void()> FSurArret;
  bool FActif = true;
};

TSurveillanceSignauxArret::TSurveillanceSignauxArret(std::function<void()> ASurArret)
    : FImpl(std::make_shared<TImpl>(std::move(ASurArret))) {
  FImpl->Attendre();
}

TSurveillanceSignauxArret::~TSurveillanceSignauxArret() {
  FImpl->FActif = false;
  boost::system::error_code erreur;
  FImpl->FSignaux.cancel(erreur);
  FImpl->FSignaux.clear(erreur);
}
