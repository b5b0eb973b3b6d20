#pragma once
// Objet_SessionXML: one slot of the session table, the transport side of one
// browser's dialogue. It keeps the session's key and challenge, checks the
// order number every request carries (a window after the last one, consumed
// only when valid; once the user is authenticated, only a whole frame under
// the session key), deciphers the parameter in the mode the browser chose
// (never "Aucun": a parameter in clear is refused), hands the clear request
// to its user part, then enciphers the answer and frames it with the session
// number and the next order number. It decides when the session has expired,
// and writes the "Connexions" journal line when an identified user's session
// ends; an authenticated user's session that ended serves nothing more. What
// its requests queue in the input ring is bound to its number, and the
// documents it uploaded go when it ends.
//
// Owned by the session table; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "web/SessionUtilisateurXML.h"

class TSessionErreur;
class Objet_SessionXML;

// The browser a request comes from, as the slot sees it.
class IClientSessionXML {
 public:
  virtual ~IClientSessionXML() = default;
  // The client's key in the blacklist: the peer address, or the origin
  // with its proxy chain when trusted proxies forwarded the request.
  virtual Chaine AdresseIP() = 0;
  // Scores the request in the blacklist.
  virtual void SignalerEvenement(typeEvenementAccesSurSite AEvenement) = 0;
  // Whether the blacklist lets this client identify ALogin now (the
  // identification is then counted against the client); true without a
  // blacklist.
  virtual bool AutoriserIdentification(const Chaine& /*ALogin*/) { return true; }
  // This client proved ALogin's password.
  virtual void SignalerAuthentificationAcceptee(const Chaine& /*ALogin*/) {}
  // This client's proof of ALogin's password failed (counted against the
  // login).
  virtual void SignalerAuthentificationRefusee(const Chaine& /*ALogin*/) {}
};

// Told when a session ends: the slot, the first-request date, the request
// count, the space, the user number and the last-request date.
using TLogDeconnexionEvenement = std::function<void(Objet_SessionXML& ASession, TDateTime APremiereRequete,
                                                    uint32_t ANombreRequetes, TypeGenreEspace AGenreEspace,
                                                    uint32_t ANumeroUtilisateur, TDateTime ADerniereRequete)>;

// Slots in use whose user never identified, by blacklist key: the table
// keeps it so that one client cannot hold every slot.
using TCompteurSessionsAnonymes = std::unordered_map<Chaine, uint32_t>;

class Objet_SessionXML {
 public:
  // Free, with its number. AFabrique makes the user part (none: a first
  // request raises); ACompteur, when given, counts the slot while it is in
  // use by a client never identified.
  Objet_SessionXML(uint32_t ANumeroSession, IFabriqueSessionUtilisateurXML* AFabrique,
                   TCompteurSessionsAnonymes* ACompteur);
  ~Objet_SessionXML();
  Objet_SessionXML(const Objet_SessionXML&) = delete;
  Objet_SessionXML& operator=(const Objet_SessionXML&) = delete;

  // Takes the slot for a new browser: new key and challenge, order number
  // 0, the previous user part freed.
  void PrendreLaSession();
  // Serves one request. AOrdre comes in enciphered and leaves as the
  // deciphered number in decimal; AErreur stays HttpErreurRequete_Aucune
  // unless the request is refused, in which case AReponse is the error
  // answer.
  void Execute(IClientSessionXML& AClient, Chaine& AOrdre, Chaine& AReponse, const TCallBackChiffrementUrl& ACallBack,
               TypeHttpErreurRequete& AErreur, const Chaine& AIdentifiantCAS, bool AAuthentificationCAS,
               const Chaine& AGenreCryptage, const Chaine& AIDSaisie, const Chaine& AParametre,
               const Chaine& ANomFonction);
  // The same request served in three steps, so that its user part (the
  // page) can be built on a request thread: PreparerUtilisateur (main
  // thread) takes the order number and deciphers the parameter of a page
  // request (ISessionUtilisateurXML::ServiableSurFil) of an authenticated,
  // live session, and answers false, with nothing consumed, for any other
  // request, which Execute then serves whole;
  // ExecuterUtilisateur (any thread, the slot untouched) runs the user part
  // on the clear request; TerminerUtilisateur (main thread) enciphers and
  // frames its answer and accounts the access as Execute does.
  bool PreparerUtilisateur(Chaine& AOrdre, const Chaine& AGenreCryptage, const Chaine& AParametre,
                           const Chaine& ANomFonction, Chaine& AClair);
  void ExecuterUtilisateur(IClientSessionXML& AClient, const Chaine& AClair, Chaine& AReponse,
                           typeEvenementAccesSurSite& AEvenement, const TCallBackChiffrementUrl& ACallBack,
                           TypeHttpErreurRequete& AErreur, const Chaine& AIdentifiantCAS, bool AAuthentificationCAS,
                           const Chaine& AIDSaisie, const Chaine& ANomFonction);
  void TerminerUtilisateur(IClientSessionXML& AClient, const Chaine& AReponseUtilisateur,
                           typeEvenementAccesSurSite AEvenement, Chaine& AReponse);
  // True for a free slot; otherwise ends the session, and answers true, when
  // it was idle beyond the limit or its user part expired.
  bool EstLiberable();
  // The order number would pass (nothing consumed) and the session is live.
  bool TesterLaValiditeDuNumeroOrdre(const Chaine& AOrdre);

  bool EstAuthentifie() const;
  TypeGenreEspace GenreEspace() const;
  bool TransfertEnCours() const;
  uint32_t RenvoyerNumeroAccesUtilisateur() const;
  void ProvoquerExpirationSessionUtilisateur();
  uint32_t DeChiffrementNumeroRessource(const Chaine& AJeton, TypeHttpErreurRequete& AErreur);
  // The script line of this session for the list of sessions; empty when
  // the slot is releasable.
  Chaine InformationSurLASessionHTML();

  bool EstLibre() const { return FEstLibre; }
  bool SessionADetruire() const { return FSessionADetruire; }
  ISessionUtilisateurXML* SessionUtilisateur() const { return AccesALaSessionUtilisateur.get(); }
  const Chaine& CleAES() const { return FCleAES; }

  int32_t FTempsExpirationSessionEnSecondes;
  uint32_t NombreRequeteParvenu = 0;
  uint32_t NumeroSession;
  // Drawn when the slot is taken and handed to the user part by the first
  // request, which keeps it (and draws the next ones); empty afterwards.
  Chaine Challenge;
  uint32_t NumeroOrdreDansCommunication = 0;
  TDateTime DateDePremiereRequete = 0;
  TDateTime DateDeDerniereRequete = 0;
  Chaine AdresseIP;
  TLogDeconnexionEvenement FLogDeconnexionEvenement;

 private:
  // The order-number window: before authentication (L, L + 10), after
  // (L, L + 15), unsigned. AOrdre becomes the number read.
  bool TesterNumeroOrdre(Chaine& AOrdre, bool AAuthentifie, bool AConsommer);
  // The next order number, enciphered with the session key once
  // authenticated and with the empty key before.
  Chaine NumeroOrdreSuivant(bool AAuthentifie);
  // The framed answer of an executed request.
  Chaine Encadrer(const Chaine& ACorps, bool AAuthentifie);
  // Keeps the table's count of anonymous slots in step with this slot.
  void Recompter();
  // The documents this session uploaded and no input took go with it (the
  // program's input ring holds them).
  void OublierDocuments();

  bool FEstLibre = true;
  bool FSessionADetruire = false;
  Chaine FCleAES;
  std::unique_ptr<ISessionUtilisateurXML> AccesALaSessionUtilisateur;
  std::unique_ptr<TSessionErreur> SessionErreur;
  IFabriqueSessionUtilisateurXML* FFabrique;
  TCompteurSessionsAnonymes* FCompteur;
  // The key under which the slot is counted; empty when it is not.
  Chaine FCleComptee;
};

// Whole seconds between two instants (to the millisecond, so that an
// instant set N seconds later reads N).
int64_t SecondesEntre(TDateTime AMaintenant, TDateTime AAvant);
