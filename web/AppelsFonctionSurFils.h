#pragma once
// TAppelsFonctionSurFils: the function calls of live sessions served with
// their page built on the space server's request threads, so that the
// sessions' pages are built side by side instead of one after the other on
// the main thread.
//
// The calls of one session are served one at a time, in the order they
// came: a call that comes while its session's previous one is in progress
// waits in the session's queue (each connection holds one request at a
// time, so the server's caps on connections bound these queues). A page
// request (Objet_SessionXML::PreparerUtilisateur) has its order number
// taken and its parameter deciphered on the main thread, its user part
// built on a request thread under the base's shared side, and its answer
// enciphered, framed and sent on the main thread; any other call of a
// session in its turn is served whole on the main thread, as without
// threads. The answers are those of the calls served in place.
//
// Owned by the session table. Main thread only, but for the user part.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>

#include "http/BlackListServeurHttp.h"
#include "http/MkServeurHttp.h"
#include "platform/Texte.h"
#include "web/TypeHttpErreurRequete.h"

class Objet_AnalyseRequeteXML;
class TMkConnexionHttp;
class TReponseHttp;

// A call of the function-call entry, as its form gave it.
struct TypeAppelFonctionSession {
  uint32_t Session = 0;
  Chaine Ordre;
  Chaine Cryptage;
  Chaine Parametre;
  Chaine NomFonction;
  Chaine IDSaisie;
  Chaine ParametresCAS;
  bool AvecCAS = false;
  TypeClientBlackList Client;
};

// What ends a call once the session answered (its body in AReponse, the
// session that served it, the error): the entry's tracking line, relays'
// cipher... Main thread, the client still there.
using TFinAppelFonction = std::function<void(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                             const TypeAppelFonctionSession& AAppel, uint32_t ASessionServie,
                                             TypeHttpErreurRequete AErreur)>;

class TAppelsFonctionSurFils {
 public:
  explicit TAppelsFonctionSurFils(Objet_AnalyseRequeteXML& ATable);
  ~TAppelsFonctionSurFils();
  TAppelsFonctionSurFils(const TAppelsFonctionSurFils&) = delete;
  TAppelsFonctionSurFils& operator=(const TAppelsFonctionSurFils&) = delete;

  // Within the entry's ComposerReponse: true when the call is taken (its
  // answer comes later, AFin run on it); false when it is to be served in
  // place, as without threads: the server has no request threads, the
  // session names no slot, or is idle and the call is not a page request
  // of a live session.
  bool Prendre(TMkConnexionHttp& AConnexion, TypeAppelFonctionSession AAppel, TFinAppelFonction AFin);

 private:
  struct TypeAppelEnAttente {
    TypeAppelFonctionSession Appel;
    std::shared_ptr<TMkServeurHttp::TypeReponseDiffereeHttp> Reponse;
    TFinAppelFonction Fin;
  };
  struct TypeResultatFil;
  // Hands the prepared page request's user part to the request threads its
  // server has now (in place when it has none any more, or their queue is
  // full); the session is marked busy until the call is answered, also when
  // the threads stop before the part ran.
  void Lancer(TypeAppelEnAttente AAppel, Chaine AClair);
  // On the main thread once the user part ran.
  void Terminer(TypeAppelEnAttente& AAppel, TypeResultatFil& AResultat);
  // The session's next call, in its turn: a page request is launched, any
  // other call served whole; until one is launched or none is left.
  void Suivant(uint32_t ASession);
  // Serves a call whole on the main thread and answers it.
  void ServirSurPlace(TypeAppelEnAttente& AAppel);
  // A page request of a live session: its order number taken (AAppel.Ordre
  // updated) and its parameter deciphered into AClair; false when the slot
  // is free or the call is not such a request.
  bool PreparerPage(TypeAppelFonctionSession& AAppel, Chaine& AClair);
  // Sends the call's answer (AEchec, when set, raised in the answer's frame).
  void Repondre(TypeAppelEnAttente& AAppel, uint32_t ASessionServie, TypeHttpErreurRequete AErreur, Chaine ACorps,
                std::exception_ptr AEchec);

  Objet_AnalyseRequeteXML& FTable;
  // The sessions with a call in progress, with the calls waiting their
  // turn.
  std::unordered_map<uint32_t, std::deque<TypeAppelEnAttente>> FEnCours;
  // Expires with this object: a result posted after is dropped.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};
