#pragma once
// TRequeteHttpAuthentification: "Authentification", the last step of the
// login of the web spaces. The browser sends back the session's challenge,
// which it deciphered with what the user typed, enciphered again under the
// same key; the server deciphers it with the user's stored password (or the
// ENT token's secret) and compares. On success the answer hands the browser
// what it needs to run the space: the session key enciphered under the
// password, the user's identity and permissions, the lists that draw the
// menus, the tabs that stay inactive; the tabs it computes become the
// session's allowed tabs. A refusal answers "Acces" with its reason in G:
// 1 challenge not proven, 2 no web access, 3 an inspector without teachers,
// 4 a light connection without its tabs, 5 a guardian without pupils or a
// supervisor without interns, 6 no tab left.
//
// After a success the session has the connection recorded with the main
// server: the request document, given the user's "Ressource" and
// "DerniereConnexion", goes through the input ring as an input of kind 0.
//
// "DoubleAuth" binds a CAS identity to the account only when its text is the
// nonce of a CAS identity that the server itself holds pending
// (IIdentitesCASEnAttente); any other text changes nothing, so that no
// browser can attach an identity of its choosing to an account.
//
// One of the fixed requests of the registry, one per published base; it
// owns its input object and the programme dictionary (filled at the first
// login and never refreshed). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "services/interfaces/Types_ServiceTrv_DossierProgression.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"

class IListesConnexion;
class TRequeteHttpSaisie;

// The CAS identities that the sign-on flow holds until their owner proves a
// password: the nonce handed to the browser, the CAS login it stands for.
// Registered program-wide by the sign-on when it runs; without it
// "DoubleAuth" is ignored.
class IIdentitesCASEnAttente : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5B0C2E4A-91D7-4F3B-A6E2-7C1D9F04B8A3}"_guid;
  // True, ALoginCAS := the pending identity of the nonce, which is used up.
  virtual bool PrendreIdentite(const Chaine& ANonce, Chaine& ALoginCAS) = 0;

 protected:
  ~IIdentitesCASEnAttente() = default;
};

// The programmes of a level, as the progression folders' service lists them.
using TSourceProgrammes = std::function<TStringMatiereProgrammeDynArray(uint32_t ANumeroNiveau)>;

class TRequeteHttpAuthentification : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpAuthentification);

 public:
  // Owns ASaisie (the input of kind 0 that records connections); the
  // lists belong to the page layer's object of the registry.
  TRequeteHttpAuthentification(TBaseXiVlm* ABaseXiVlm, TRequeteHttpSaisie* ASaisie, const IListesConnexion* AListes,
                               TXmlDonnee* AXmlDonnee);
  ~TRequeteHttpAuthentification() override;

  bool Authentifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres, TypeGenresOngletInternet& AOnglets,
                    bool AAuthentificationCAS, uint32_t ANumeroConnexionENT, uint32_t ANumeroUtilisateur,
                    const Chaine& ACleAES, const Chaine& AChallenge, TypeGenreEspace AGenreEspace);
  // Sends the request document of a successful login to the main server.
  void EnregistrerConnexion(const IXMLDocument& ADocument, TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur);

  // The node under which a teacher's login answer holds his lists (the
  // inner "Ressource"); nil when there is none.
  static IXMLNode NoeudListesProfesseur(const IXMLNode& ANoeud);
  // The download link of the rich client.
  static Chaine LienTelechargementClient();

  // Where the programmes come from; by default, ListeMatieres of the
  // progression folders' service of the base's services list (the main
  // server's, for a published base). A level whose call fails offers no
  // programme.
  void SetSourceProgrammes(TSourceProgrammes ASource) { FSourceProgrammes = std::move(ASource); }
  bool ProgrammesPrepares() const { return FProgrammes != nullptr; }

 private:
  using TDictionnaireProgrammes = std::map<uint32_t, TStringMatiereProgrammeDynArray>;

  struct TContexte;
  // The proof of the challenge, common to every variant; false writes
  // "Acces" G = 1. Consumes an ENT token that proves it.
  bool ProuverChallenge(TContexte& AContexte);
  bool AuthentifierProfesseur(TContexte& AContexte);
  bool AuthentifierResponsable(TContexte& AContexte);
  bool AuthentifierEleve(TContexte& AContexte);
  bool AuthentifierMaitreDeStage(TContexte& AContexte);
  bool AuthentifierInspecteur(TContexte& AContexte);
  bool AuthentifierPersonnel(TContexte& AContexte);

  void PreparerProgrammes();
  void InactiverOnglet(TContexte& AContexte, TypeGenreOngletInternet AOnglet);
  void InactiverOngletsCommuns(TContexte& AContexte);
  void AjouterCle(TContexte& AContexte);
  void TraiterDoubleAuth(TContexte& AContexte);
  void AjouterEnvoiEmail(TContexte& AContexte);
  void AjouterLiveEduUtilisateurActif(TContexte& AContexte);
  void AjouterTelechargementClient(TContexte& AContexte, bool AAutorise);
  void AjouterNoeudsFinaux(TContexte& AContexte, int32_t AGenreRessource);
  void AjouterOngletMobile(TContexte& AContexte, const IXMLNode& AMobile, TypeGenreEspace AEspaceBureau);
  // The guardian's pupils under his node; whether one has pillars, whether
  // one's class publishes the brevet.
  void AjouterElevesDeResponsable(const IXMLNode& ANoeud, const std::vector<uint32_t>& AEleves,
                                  TypeGenreEspace AEspace, bool& AAvecPilier, bool& AAvecBrevet);
  void AjouterListeProgrammesNiveaux(TContexte& AContexte);
  void AjouterAutorisationsProfesseur(TContexte& AContexte, const IXMLNode& ANoeud);
  void AjouterMarquageXiti(TContexte& AContexte);
  bool AjouterProfesseursInspectes(TContexte& AContexte, const IXMLNode& ANoeud);
  bool AjouterClassesPersonnel(TContexte& AContexte, const IXMLNode& ANoeud, bool ALieesSeulement,
                               bool AAvecEstResponsable);
  bool AjouterPiliersPersonnel(TContexte& AContexte, const IXMLNode& ANoeud);
  void AjouterProfesseursPersonnel(TContexte& AContexte, const IXMLNode& ANoeud);
  bool ClasseAvecBrevetPublie(uint32_t ANumeroEleve);

  // Counted: the input object is interfaced.
  IPtr<IConteneurHttp> FSaisiePropre;
  TRequeteHttpSaisie* FSaisie;
  const IListesConnexion* FListes;
  std::unique_ptr<TDictionnaireProgrammes> FProgrammes;
  TSourceProgrammes FSourceProgrammes;
};
