#pragma once
// TServeurHttpViramel: the HTTP server that publishes the web spaces. It adds
// configuration to the server base: the sixteen administrable journals of
// the web server (files under the program's folder, the on/off state of some
// kept in the parameter file), the route table of the spaces, the one
// response compressor and the addresses allowed to read "log.html". It owns
// no request logic: every answer comes from a handler of the route table.
//
// The thirteen journals it makes are its own: freed with it, they leave the
// program's registry of journals, so that no later writer by name ("Saisie",
// "Exceptions", "Connexions", ...) reaches a journal of a server gone. The
// three journals of its context stay their maker's. Whoever keeps one of its
// journals (the blacklist keeps "Blacklist") must go before it.
//
// Created once at start; creating it does not listen (publication opens and
// closes the listener). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "http/MkServeurHttp.h"
#include "platform/Texte.h"

class IAdministrationJournal;
class IListeFournisseurLogStatistiques;
class IPersistanceParametresApplicatif;
class TDeclarationFichiersInternet;
class TTraitementRequeteBlacklistEnCours;
class TTraitementRequeteConnexionsEnCours;
class TGestionnaireFichiersPubliesServeurHttp;
class TCustomJournal;
class TListeJournauxHttp;
class TLogHttpCommunStats;
class TJournalHttpXmlStats;
class TTraceHttpCommun;
class TTraceHttpICS;
class TTraitementRequeteConsultationJournalHttp;
class TVlmGestionnaireTraductionHttp;
class ICompresseurHttp;

// What the server takes from the application object that creates it. Every
// member may be empty: what it serves is then left out.
struct TypeContexteServeurHttpViramel {
  // The program-wide statistics providers; "Evenements" and "Connexions"
  // join them for the server's life.
  IPtr<IListeFournisseurLogStatistiques> FournisseursStatistiques;
  // The parameter file, where the switchable journals keep their state.
  IPtr<IPersistanceParametresApplicatif> Persistance;
  // The folder the journals lie under (the program's folder when empty).
  Chaine Repertoire;
  // The web client's files, served by the default GET handler; not owned.
  TDeclarationFichiersInternet* DeclarationFichiers = nullptr;
  // The published-files manager, which writes its lookups to
  // "FichiersExternes"; not owned.
  TGestionnaireFichiersPubliesServeurHttp* GestionnaireFichiersPublies = nullptr;
  // Journals made by others and listed here: the application's journal, and
  // the two journals of the sign-on manager.
  IPtr<IAdministrationJournal> JournalApplication;
  IPtr<IAdministrationJournal> JournalEvenementCAS;
  IPtr<IAdministrationJournal> JournalFederationIdentiteCAS;
};

class TServeurHttpViramel : public TMkServeurHttp {
  MK_CLASSE(TServeurHttpViramel);

 public:
  // The addresses that always read "log.html", and the only ones the
  // diagnostic pages answer.
  static constexpr const char16_t* cAdressesLocales = u"127.0.0.1";

  // The base, then the journals, the routes and the compressor, in this
  // order.
  explicit TServeurHttpViramel(const TypeContexteServeurHttpViramel& AContexte);
  ~TServeurHttpViramel() override;

  // The addresses allowed to read "log.html": the loopback alone, or
  // (ASupport) the loopback and the support's addresses of the parameter
  // file ("PARAMETRESSUPPORT", empty unless the administrator sets them).
  void AutoriserAccesSupport(bool ASupport);
  // The support's addresses read at creation.
  const Chaine& AdressesSupport() const { return FAdressesSupport; }

  TListeJournauxHttp* ListeJournaux() const { return FListeJournaux.get(); }
  TVlmGestionnaireTraductionHttp* Traductions() const { return FTraductions.get(); }
  // The web client's files; nil when the application gave none.
  TDeclarationFichiersInternet* DeclarationFichiers() const { return FContexte.DeclarationFichiers; }
  TLogHttpCommunStats* JournalEvenements() const { return FJournalEvenements.get(); }
  TTraceHttpCommun* JournalTraces() const { return FJournalTraces.get(); }
  TTraceHttpICS* JournalTracesICS() const { return FJournalTracesICS.get(); }
  TTraitementRequeteConsultationJournalHttp* TraitementJournaux() const { return FTraitementJournaux; }
  TTraitementRequeteConnexionsEnCours* TraitementConnexions() const { return FTraitementConnexions; }
  TTraitementRequeteBlacklistEnCours* TraitementBlacklist() const { return FTraitementBlacklist; }
  // The path of a journal's files: the folder, ARelatif with "/" (which
  // ends in the file name's empty base and its extension).
  Chaine CheminJournal(ChaineVue ARelatif) const;

 protected:
  virtual void InitialiserJournaux();
  virtual void InitialiserAiguillages();
  virtual void InitialiserCompresseurs();
  // A client over its connection cap is scored by the program's blacklist.
  void SurPlafondClientAtteint(const TypeClientBlackList& AClient) override;

 private:
  // Adds the journal to the list; with a node, its saved state applies.
  void Lister(const IPtr<IAdministrationJournal>& AJournal, const Chaine& ANoeud = Chaine());
  // Keeps AJournal, just made, among the journals freed with the server.
  IPtr<IAdministrationJournal> Garder(TCustomJournal* AJournal);

  TypeContexteServeurHttpViramel FContexte;
  IPtr<ICompresseurHttp> FCompresseur;
  IPtr<TLogHttpCommunStats> FJournalEvenements;
  IPtr<TTraceHttpCommun> FJournalTraces;
  IPtr<TTraceHttpICS> FJournalTracesICS;
  IPtr<TJournalHttpXmlStats> FJournalConnexions;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  // The journals the server made, in creation order; freed with it.
  std::vector<TCustomJournal*> FJournauxPropres;
  // Owned by its route.
  TTraitementRequeteConsultationJournalHttp* FTraitementJournaux = nullptr;
  // Owned by their routes.
  TTraitementRequeteConnexionsEnCours* FTraitementConnexions = nullptr;
  TTraitementRequeteBlacklistEnCours* FTraitementBlacklist = nullptr;
  Chaine FAdressesSupport;
  Chaine FCodeSupport;
  std::unique_ptr<TVlmGestionnaireTraductionHttp> FTraductions;
};
