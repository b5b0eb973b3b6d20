#pragma once
// TServeurHttp: the HTTP server engine of the single sign-on callback (and
// of its test server). It answers on a URL prefix ("http://+:8080/cas/",
// "https://127.0.0.1:8443/test/"): the program's prefixes on one address
// and port share one socket and are told apart by their path (the longest
// that matches; a request that none matches is answered 404). An https
// prefix takes its certificate from the bindings of the HTTP configuration
// (AdminConfigHttp.h).
//
// The listener lives on the main loop and never runs program logic: for the
// two steps that need it (checking the request head, then processing the
// whole request) it queues a call, and only Invoquer, run from the idle
// pass as an application service, runs the queued calls, in order. The
// response is sent when the call has returned. A listener that could not
// start keeps its error, which the next Invoquer raises through
// RedeclencherException.
//
// The listener applies the limits and timeouts of the HTTP server engine
// (MkServeurHttp.h): head size, body size, head, body and keep-alive
// delays, connection cap.
//
// Main thread only. A subclass that overrides CreerEchange or LibererEchange
// switches the service off in its own destructor: the base's runs after the
// subclass is gone.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "http/EchangeServeurHttp.h"
#include "http/MkServeurHttp.h"
#include "platform/Exceptions.h"
#include "shell/ServiceMorvane.h"
#include "shell/ServicesApplication.h"

class TCustomTraceur;
class TEcouteServeurHttp;

// A failure of the listener: "Arrêt du serveur HTTP (0x%0:.8x) : %1:s."
// with the error code and the system's text for it, followed, when a
// complement is given, by CR LF and the complement.
class EExceptionServeurHttp : public Exception {
  MK_CLASSE(EExceptionServeurHttp);

 public:
  EExceptionServeurHttp(int32_t ACode, const Chaine& ATexteSysteme, const Chaine& AComplement = Chaine());
  int32_t Code() const { return FCode; }

 private:
  int32_t FCode;
};

class IFabriqueEchangesServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3DD3444B-0E4C-4F8F-A1E0-D97DCC28E159}"_guid;
  virtual TEchangeServeurHttp* CreerEchange() = 0;
  virtual void LibererEchange(TEchangeServeurHttp* AEchange) = 0;

 protected:
  ~IFabriqueEchangesServeurHttp() = default;
};

enum TypeGenreAppelThreadPrincServeurHttp : uint8_t { atpVerifierEntetes, atpTraiterRequete };

// A queued main-thread call: which step, on which exchange.
struct TypeParamAppelThreadPrincServeurHttp {
  TypeGenreAppelThreadPrincServeurHttp Genre = atpVerifierEntetes;
  TEchangeServeurHttp* Echange = nullptr;
  // Tells this exchange from a later one at the same address.
  uint64_t NumeroEchange = 0;
};

// A response left to come after TraiterRequete returned (DifererReponse).
struct TypeReponseDiffereeServeurHttp {
  std::weak_ptr<TEcouteServeurHttp> Ecoute;
  TypeParamAppelThreadPrincServeurHttp Appel;
};

class TServeurHttp : public TObjetInterfacable,
                     public virtual IFabriqueEchangesServeurHttp,
                     public virtual IServiceMorvane {
  MK_CLASSE(TServeurHttp);

 public:
  // Registers the server with the application services under AGenre and
  // APriorite, switching it on at once with AActiver.
  TServeurHttp(const Chaine& APrefixeUrl, TCustomTraceur* ATraceur, bool AActiver,
               TServicesApplication::TypePriorite APriorite, TServicesApplication::TypeGenreService AGenre,
               const Chaine& ATexteServeur);
  // S_OnIdle, PS_1, on; the Server header is the program's version text;
  // the tracer is kept only when the libraries' option for the listener's
  // traces is set.
  TServeurHttp(const Chaine& APrefixeUrl, TCustomTraceur* ATraceur);
  // Switches the service off, then leaves the application services.
  ~TServeurHttp() override;

  // A new exchange whose Server header is the server text.
  TEchangeServeurHttp* CreerEchange() override;
  void LibererEchange(TEchangeServeurHttp* AEchange) override;
  // Nothing here: a subclass may prepare a response (a status) to answer
  // before the body is read.
  virtual void VerifierEntetes(TEchangeServeurHttp& AEchange);
  // Prepares the response.
  virtual void TraiterRequete(TEchangeServeurHttp& AEchange) = 0;
  // Raises it again; a subclass may handle it otherwise.
  virtual void RedeclencherException(std::exception_ptr AException);

  void GetNom(Chaine& ANom) override;
  // The listener exists (also when it ended on an error that the next
  // Invoquer has not raised yet).
  bool GetServiceActif() override;
  // On: the listener is created and starts on the main loop. Off: it stops;
  // exchanges in progress are released unanswered.
  void SetServiceActif(bool AServiceActif) override;
  bool GetInvoquerUneSeuleFois() override { return false; }
  void SetInvoquerUneSeuleFois(bool) override {}
  // Passes the listener's traces to the tracer and runs the queued calls;
  // a call that raises answers 500 with its message. A listener that ended
  // on an error is freed and its error goes to RedeclencherException.
  void Invoquer(IPtr<IErreur>& AErreur) override;

  const Chaine& PrefixeUrl() const { return FPrefixeUrl; }
  const Chaine& TexteServeur() const { return FTexteServeur; }
  // The port listened on; 0 while not listening.
  uint16_t PortEcoute() const;

  // Prepares, with ARepondre, the response of an exchange whose call was
  // deferred, and lets the listener send it (a failure of ARepondre answers
  // 500 with its message). Nothing is called when the listening has stopped
  // or the exchange was released meanwhile; a second call does nothing.
  // Main loop only, outside any call of the server.
  static void TerminerReponseDifferee(const TypeReponseDiffereeServeurHttp& AReponse,
                                      const std::function<void(TEchangeServeurHttp&)>& ARepondre);

  // What the listener lets a client send; read when the listener starts on
  // the main loop, after the server was switched on.
  TypeLimitesServeurHttp Limites;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // From inside TraiterRequete: the response is not ready when the call
  // returns. The exchange stays with the main thread, its connection open
  // and without deadline, until TerminerReponseDifferee; a stop of the
  // listening releases it unanswered. A call that raises is answered 500
  // at once all the same.
  TypeReponseDiffereeServeurHttp DifererReponse();

 private:
  void TransmettreTraces(TEcouteServeurHttp& AEcoute);

  Chaine FPrefixeUrl;
  TCustomTraceur* FTraceur;
  // The call being run by Invoquer, and whether it deferred its response.
  const TypeParamAppelThreadPrincServeurHttp* FAppelEnCours = nullptr;
  bool FReponseDifferee = false;
  Chaine FTexteServeur;
  std::shared_ptr<TEcouteServeurHttp> FEcoute;
};

// The limits of the listener: the engine's, with heads up to 64 KiB.
TypeLimitesServeurHttp LimitesEcouteServeurHttp();
