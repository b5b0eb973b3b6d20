#pragma once
// Objet_SessionutilisateurXML: the user side of one web session. It serves
// the login dialogue in its order (the parameters request first, then
// identification, then authentication), keeps who the user is, the space and
// the tabs the user may use, sends every later request through the request
// registry of the current base to its handler, and builds the XML answer.
//
// Row numbers never leave it in clear: every N of an answer becomes a token
// of the session (TChiffreurNumeroRessource) and every token of a request is
// turned back into its number before any check, so that a browser can only
// name rows the server showed it. A forged token is refused (error 22, a
// blacklist event); a token that is not hexadecimal ends the session.
//
// In the teachers' spaces the lists that the login wrote for each tab (the
// classes and groups a teacher works with) also bound the requests of that
// tab: a "Classe", "Groupe", "Eleve" or "Ressource" they do not reach is
// refused, and so is a request whose tab the session may not use for that
// function. "TraitementEnCours" answers only about the inputs this session
// queued. Its inputs may keep only a small share of the input ring waiting
// (TPartSaisiesSession): beyond, they are refused as busy.
//
// Created by its slot on the first request, owned and freed by it. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/SessionUtilisateurXML.h"

class TChiffreurNumeroRessource;
class TGestionnaireRequetesHttp;
class TListesOngletsProfesseur;
class TPartSaisiesSession;

// The registry of the base the sessions serve; nil while none is published.
using TRegistreRequetesCourant = std::function<TGestionnaireRequetesHttp*()>;

class Objet_SessionutilisateurXML : public ISessionUtilisateurXML {
 public:
  Objet_SessionutilisateurXML(const Chaine& ANumeroSession, const Chaine& ACleAES, const Chaine& AChallenge,
                              TRegistreRequetesCourant ARegistre);
  ~Objet_SessionutilisateurXML() override;
  Objet_SessionutilisateurXML(const Objet_SessionutilisateurXML&) = delete;
  Objet_SessionutilisateurXML& operator=(const Objet_SessionutilisateurXML&) = delete;

  void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
               const Chaine& AIdentifiantCAS, bool AAuthentificationCAS, const Chaine& AIDSaisie,
               const Chaine& AParametre) override;

  // The page requests of an authenticated session with no file on its
  // way, but those that change the session's inputs or transfers.
  bool ServiableSurFil(const Chaine& ANomFonction) const override;
  bool EstAuthentifie() const override { return FEstAuthentifie; }
  TypeGenreEspace GenreEspace() const override { return FGenreEspace; }
  bool TransfertEnCours() const override { return FTransfertEnCours; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return FNumeroAccesUtilisateur; }
  uint32_t IdentAccesUtilisateur() const override { return FIdentAccesUtilisateur; }
  uint32_t NombreChangementOnglet() const override { return FNombreChangementOnglet; }
  bool LaSessionUtilisateurAExpire() const override { return FLaSessionUtilisateurAExpire; }
  void ProvoquerExpiration() override { FLaSessionUtilisateurAExpire = true; }
  Chaine RenvoyerNomEspace() const override;
  Chaine RenvoyerNomUtilisateur() const override;
  uint32_t DeChiffrementNumeroRessource(const Chaine& AJeton, TypeHttpErreurRequete& AErreur) override;
  void DefinirClient(IClientSessionXML* AClient) override { FClient = AClient; }

  bool EstIdentifie() const { return FEstIdentifie; }
  const TypeGenresOngletInternet& OngletsAutorises() const { return FOngletsAutorises; }
  uint32_t NumeroConnexionENT() const { return NumeroConnexionENT_; }
  uint32_t NombreRequetes() const { return FNombreRequetes; }
  TDateTime DateDePremiereOperation() const { return FDateDePremiereOperation; }

  // Every N of the document made a token (the option ChiffrementNumeroRessource
  // on); 0 and values that are not numbers stay.
  void ChiffrerNumerosRessources(const IXMLDocument& ADocument);
  // Every token of the document made its number again; false, with the
  // document's failed token made "0", at the first token that fails (the
  // session ends when it was not hexadecimal).
  bool DechiffrerNumerosRessources(const IXMLDocument& ADocument);

 private:
  void ExecuterAvantAuthentification(TGestionnaireRequetesHttp* ARegistre, typeEvenementAccesSurSite& AEvenement,
                                     const Chaine& ANomFonction, Chaine& AReponse,
                                     const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
                                     const Chaine& AIdentifiantCAS, const Chaine& AParametre);
  void Dispatcher(TGestionnaireRequetesHttp& ARegistre, const Chaine& ANomFonction, Chaine& AReponse,
                  const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur, const Chaine& AIDSaisie,
                  const Chaine& AParametre);
  // A teacher's request that names classes, groups or pupils: its tab must
  // be one of the function's tabs that the session may open, and the lists
  // of that tab (or the general list) must reach every row it names.
  bool ListesAutorisent(TGestionnaireRequetesHttp& ARegistre, const Chaine& ANomFonction,
                        const IXMLNode& ARacine) const;
  // Every "Traitement" a poll names is an input this session queued.
  bool TraitementsDeLaSession(const IXMLNode& ARacine) const;
  void RetenirTraitement(uint32_t ARequeteId);
  // The ids whose result the poll delivered (or that the ring no longer
  // holds) are no longer the session's to ask about.
  void OublierTraitements(const IXMLNode& ARacine);
  // The ident of the user's row in the table of the space's users.
  uint32_t IdentUtilisateur(TGestionnaireRequetesHttp& ARegistre) const;
  // Debug saving of a request or an answer.
  void Sauver(const IXMLDocument& ADocument, bool AReponse) const;

  TRegistreRequetesCourant FRegistre;
  bool FLaSessionUtilisateurAExpire = false;
  Chaine FFichierAnnonce;
  Chaine Challenge;
  // An identification was answered with Challenge: the next one draws anew.
  bool FChallengeServi = false;
  Chaine CleAES;
  TDateTime FDateDePremiereOperation;
  TDateTime FDateDeDerniereOperation;
  TypeGenreEspace FGenreEspace;
  TypeGenresOngletInternet FOngletsAutorises;
  uint32_t NumeroDeSession;
  uint32_t FNumeroAccesUtilisateur = 0;
  uint32_t FIdentAccesUtilisateur = 0;
  uint32_t NumeroConnexionENT_ = 0;
  bool FEstIdentifie = false;
  bool FEstAuthentifie = false;
  bool FTransfertEnCours = false;
  bool PremiereRequete = true;
  uint32_t FNombreRequetes = 0;
  uint32_t FNombreChangementOnglet = 1;
  bool FAuthentificationCAS = false;
  // The browser of the request being served; null outside a request.
  IClientSessionXML* FClient = nullptr;
  // What the last identification named, as the browser sent it.
  Chaine FIdentifiant;
  std::unique_ptr<TChiffreurNumeroRessource> FChiffreur;
  std::unique_ptr<TListesOngletsProfesseur> FListesProfesseur;
  // What its inputs may keep waiting in the input ring.
  std::unique_ptr<TPartSaisiesSession> FPartSaisies;
  // The ids of the inputs this session queued and has not collected yet.
  std::set<uint32_t> FTraitements;
  static constexpr size_t kTraitementsRetenusMax = 5000;
};

// Makes the user part of each session over the registry ARegistre gives:
// by default, the registry of the current base (the published one).
class TFabriqueSessionUtilisateurXML : public IFabriqueSessionUtilisateurXML {
 public:
  TFabriqueSessionUtilisateurXML();
  explicit TFabriqueSessionUtilisateurXML(TRegistreRequetesCourant ARegistre) : FRegistre(std::move(ARegistre)) {}
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine& ANumeroSession, const Chaine& ACleAES,
                                                const Chaine& AChallenge) override;

 private:
  TRegistreRequetesCourant FRegistre;
};
