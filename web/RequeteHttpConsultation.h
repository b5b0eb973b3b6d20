#pragma once
// TRequeteHttpConsultation: the frame in which every page request of the
// browser client runs. Executer builds the parameter record, runs the
// handler's check, reads the request's signature (the tab, and the member
// the request is about), then runs the handler, and turns a handler's error
// into "MessageErreur" for the browser and a line of the "Exceptions"
// journal. Each page request overrides Traiter and nothing else.
//
// TRequeteHttpConsultationDecalee: a request whose work outlives one HTTP
// exchange; the browser polls it with the identifier it was given. A
// session keeps only a few works pending, and works nobody polls any more
// are forgotten, so that a browser starting work after work holds little.
//
// Objects are created once per published base by the request registry,
// through the maker of their class, and keep no state between requests
// (except the pending work of deferred requests, kept under a lock of its
// own). Pages are built on the main thread and on the request threads at
// once: a request writes only its parameters and its answer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/ConteneurHttp.h"
#include "web/SessionUtilisateurXML.h"
#include "web/HttpRessource.h"

class Exception;
class TListeUtilitaires;

// What every hook of a page request receives.
struct TypeParametresHttpConsultation {
  // Root of the answer document, where the handler writes.
  IXMLNode Noeud;
  // Root of the request document, where the handler reads.
  IXMLNode NoeudParametres;
  TypeGenreEspace GenreEspace{};
  // The tab named by the request's signature; 0 without signature.
  TypeGenreOngletInternet Onglet{};
  uint32_t NumeroUtilisateur = 0;
  TypeHttpRessource GenreUtilisateur{};
  // The row the request is about, and its kind.
  uint32_t NumeroMembre = 0;
  TypeHttpRessource GenreMembre{};
  uint32_t NumeroSession = 0;
  // Builds the secured URL of a document; empty for the common page.
  TCallBackChiffrementUrl CallBackChiffrementUrl;
};

class TRequeteHttpConsultation : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpConsultation);

 public:
  // References only: the registry owns the page builders and the context.
  TRequeteHttpConsultation(TBaseXiVlm* ABaseXiVlm, TListeUtilitaires* AUtilitaires, TXmlDonnee* AXmlDonnee);

  // One page request: the answer under ANoeud, the parameters read from
  // ANoeudParametres. Errors of the exception family that TraiterErreur does
  // not take, and anything that is not of that family, pass through.
  void Executer(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres,
                const TCallBackChiffrementUrl& ACallBackChiffrementUrl, uint32_t ANumeroSession,
                uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace);

  // The check before the handler; true here.
  virtual bool Verifier(TypeParametresHttpConsultation& AParametres);
  // Runs instead of the handler when the check or the signature fails;
  // writes nothing here.
  virtual void Refuser(TypeParametresHttpConsultation& AParametres);
  // Answers a handler's error: "MessageErreur" (with "Detail" for a message
  // meant for the user) and the "Exceptions" journal line; true when handled.
  virtual bool TraiterErreur(const Exception& AErreur, const IXMLNode& ANoeud);
  // The page handler.
  virtual void Traiter(TypeParametresHttpConsultation& AParametres) = 0;

  TListeUtilitaires* Utilitaires() const { return FUtilitaires; }

 protected:
  // Fills the tab and the member from the request's signature; false when
  // it cannot be read.
  bool LireSignature(TypeParametresHttpConsultation& AParametres);

  TListeUtilitaires* FUtilitaires;
};

// Makes the page request of one class: the registry's virtual constructor.
using TFabriqueRequeteHttpConsultation =
    std::function<TRequeteHttpConsultation*(TBaseXiVlm*, TListeUtilitaires*, TXmlDonnee*)>;

class TRequeteHttpConsultationDecalee : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpConsultationDecalee);

 public:
  // What one session (its number, space and user) keeps pending: a new work
  // forgets the session's oldest one that no longer runs (its browser
  // stopped polling it, or started it again), and is refused as busy while
  // all of them still run.
  static constexpr size_t cTraitementsParSession = 4;
  // A pending work that no longer runs and that no poll asked about for
  // this long is forgotten when any work starts: its session is gone or gave
  // up (the browser polls every half second).
  static constexpr int64_t cSecondesOubli = 600;

  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  ~TRequeteHttpConsultationDecalee() override;

  // With a string value "IDRequeteEnCours": asks the pending work of that
  // identifier whether it finished (nothing written for an identifier never
  // issued, forgotten, or issued to another session, space or user: the
  // work and its result are the session's that started it); without:
  // starts new work under a new identifier, or, when the session's pending
  // works all still run, answers "MessageErreur" with the busy "Detail" and
  // starts nothing. The answer carries "IDRequeteEnCours" while the work
  // goes on.
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

  // Writes the answer of the pending work; true when it is finished.
  virtual bool TraitementTermine(TypeParametresHttpConsultation& AParametres, TObject& AEnCours) = 0;
  // Starts the work; AEnCours receives what the later polls ask about.
  virtual void LancerTraitement(TypeParametresHttpConsultation& AParametres, std::unique_ptr<TObject>& AEnCours) = 0;
  // Whether the pending work still runs (a thread of its own, say), so that
  // it may not be forgotten to make room; false here.
  virtual bool TraitementActif(const TObject& AEnCours) const;

  size_t NombreTraitementsEnCours() const;

 private:
  // The session, space and user that started the work, and its identifier.
  using TypeCleTraitement = std::tuple<uint32_t, TypeGenreEspace, uint32_t, Chaine>;
  struct TypeTraitementEnCours {
    std::unique_ptr<TObject> EnCours;
    // Its rank among the works started, the oldest first.
    uint64_t Rang = 0;
    // Its start, then its last poll.
    TDateTime DerniereDemande = 0;
  };
  // Forgets the works nobody asked about for cSecondesOubli that no longer
  // run.
  void OublierAbandonnes();
  // Room for one more work of that session: its oldest work that no longer
  // runs forgotten while it holds its share; false when they all still run.
  bool FairePlace(uint32_t ASession, TypeGenreEspace AEspace, uint32_t AUtilisateur);

  // Sessions poll their works from several request threads at once: the
  // works, their ranks, and each work's start and polls are taken under
  // it, for the whole of one request.
  mutable std::mutex FVerrouTraitements;
  std::map<TypeCleTraitement, TypeTraitementEnCours> FTraitementsEnCours;
  uint64_t FRangSuivant = 0;
};
