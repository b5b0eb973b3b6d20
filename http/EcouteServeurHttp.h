#pragma once
// TEcouteServeurHttp: the listening of one TServeurHttp on its URL prefix.
// It attaches to the socket of the prefix's address and port
// (PortEcouteServeurHttp.h), keeps one exchange waiting for the next head,
// and drives each exchange through its steps: head received (main-thread
// call VerifierEntetes), body read in 16 KiB chunks, whole request (main-
// thread call TraiterRequete), response sent, exchange released. The calls
// wait in a queue for the server's Invoquer; the step after a call runs on
// the main loop once the call has returned, as a completion would.
//
// It owns its exchanges: each is created by the factory, released through
// it once, and the ones still in progress are released unanswered when the
// listening stops (one inside a running call is released when the call
// returns). With tracing on, each step queues a trace line for the server
// to hand to its tracer.
//
// Held by its server through a shared pointer, so that a step posted to the
// main loop finds it gone rather than freed. Main thread only.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "http/MkServeurHttp.h"
#include "http/ServeurHttp.h"
#include "platform/Texte.h"

class TMkConnexionHttp;
class TPortEcouteServeurHttp;

class TEcouteServeurHttp : public std::enable_shared_from_this<TEcouteServeurHttp> {
 public:
  TEcouteServeurHttp(IFabriqueEchangesServeurHttp* AFabriqueEchanges, bool ATracer, const Chaine& APrefixeUrl);
  // Stops when still listening; releases what is left.
  ~TEcouteServeurHttp();
  TEcouteServeurHttp(const TEcouteServeurHttp&) = delete;
  TEcouteServeurHttp& operator=(const TEcouteServeurHttp&) = delete;

  // Attaches to the prefix's socket (opened with ALimites when it is the
  // first of its port) and starts the first exchange. A failure ends the
  // listening: it is kept for ExceptionARedeclencher.
  void Demarrer(const TypeLimitesServeurHttp& ALimites);
  bool ArretDemande() const { return FArretEnCours; }
  // Ends the listening: exchanges released unanswered, queued calls
  // dropped, socket left, "Arrêt du serveur" traced. False when it was not
  // listening.
  bool DemanderArret();
  // The listening ended on an error.
  bool Termine() const { return static_cast<bool>(FExceptionARedeclencher); }
  std::exception_ptr ExceptionARedeclencher() const { return FExceptionARedeclencher; }

  std::vector<Chaine> RecupererTracesEnAttente();
  std::vector<TypeParamAppelThreadPrincServeurHttp> RecupererAppelsThreadPrincEnAttente();
  // False when the call's exchange is gone (the listening stopped). Marks
  // the exchange as being inside its call.
  bool DebutAppel(const TypeParamAppelThreadPrincServeurHttp& AAppel);
  // The call returned: the exchange goes on from the main loop, or is
  // released when the listening stopped meanwhile.
  void SignalerAppelThreadPrincTermine(const TypeParamAppelThreadPrincServeurHttp& AAppel);

  // A call that returned without its response (deferred) keeps its exchange
  // with the main thread. AppelEnCours: the exchange is still there, inside
  // its call. EchangeAServir: that exchange when it is still to be answered
  // (null when the listening stopped or the exchange is to be released).
  // The deferred response is sent, or the exchange released, by
  // SignalerAppelThreadPrincTermine.
  bool AppelEnCours(const TypeParamAppelThreadPrincServeurHttp& AAppel);
  TEchangeServeurHttp* EchangeAServir(const TypeParamAppelThreadPrincServeurHttp& AAppel);

  // The port listened on, 0 when not attached.
  uint16_t PortEcoute() const;

  // From the socket (TPortEcouteServeurHttp).
  void EnteteRecue(TMkConnexionHttp& AConnexion);
  void DonneesCorps(TMkConnexionHttp& AConnexion);
  void ConnexionFermee(TMkConnexionHttp& AConnexion);

 private:
  enum class TypeEtapeEchange : uint8_t { EE_EnAttente, EE_VerificationEntetes, EE_Corps, EE_Traitement };
  struct TEtatEchange {
    TEchangeServeurHttp* Echange = nullptr;
    uint64_t Numero = 0;
    TypeEtapeEchange Etape = TypeEtapeEchange::EE_EnAttente;
    std::weak_ptr<TMkConnexionHttp> Connexion;
    TMkConnexionHttp* CleConnexion = nullptr;
    bool EnAppel = false;
    bool ALiberer = false;
  };

  void Tracer(const Chaine& ALigne);
  void TracerEtape(const Chaine& AEtape, int32_t ACode, const Chaine& AMessage);
  void NouvelEchange();
  TEtatEchange* Chercher(TEchangeServeurHttp* AEchange, uint64_t ANumero);
  // Releases the exchange through the factory, once.
  void LibererEchange(TEchangeServeurHttp* AEchange);
  void MettreEnFile(TypeGenreAppelThreadPrincServeurHttp AGenre, TEtatEchange& AEtat);
  // The steps that follow a call.
  void ApresVerifierEntetes(TEtatEchange& AEtat);
  void RecevoirCorps(TEtatEchange& AEtat, TMkConnexionHttp& AConnexion);
  void CorpsRecu(TEtatEchange& AEtat, TMkConnexionHttp& AConnexion);
  void Envoyer(TEtatEchange& AEtat);
  void Continuer(TEchangeServeurHttp* AEchange, uint64_t ANumero, TypeGenreAppelThreadPrincServeurHttp AGenre);

  IFabriqueEchangesServeurHttp* FFabriqueEchanges;
  Chaine FPrefixeUrl;
  TPortEcouteServeurHttp* FPort = nullptr;
  bool FSecurise = false;
  std::unordered_map<TEchangeServeurHttp*, TEtatEchange> FListeEchanges;
  std::unordered_map<TMkConnexionHttp*, TEchangeServeurHttp*> FEchangesParConnexion;
  TEchangeServeurHttp* FEchangeEnAttente = nullptr;
  uint64_t FDernierNumero = 0;
  std::vector<TypeParamAppelThreadPrincServeurHttp> FAppelsThreadPrincEnAttente;
  std::exception_ptr FExceptionARedeclencher;
  // Absent when tracing is off.
  std::optional<std::vector<Chaine>> FTracesEnAttente;
  bool FArretEnCours = false;
};
