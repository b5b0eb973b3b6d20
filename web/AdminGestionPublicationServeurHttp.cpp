#include "web/AdminGestionPublicationServeurHttp.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "base/BaseXiTrv.h"
#include "foundation/XMLUtils.h"
#include "http/BlackListServeurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/FilsRequetesHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "shell/CustomJournal.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/I_JournalEvenements.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/OptionsProduits.h"
#include "shell/SuiviTerminal.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/ClientCas.h"
#include "web/ListeAdresses.h"
#include "web/NoeudsParametres.h"
#include "web/ParamAuthCas.h"
#include "web/RessourcesClientCas.h"
#include "web/RessourcesPublication.h"
#include "web/ServeurHttpClientCas.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/VlmWebService.h"

MK_DEFINIR_CLASSE(TPublisherServeurHttp, TPublisher, nullptr)
MK_DEFINIR_CLASSE(TAdminGestionPublicationServeurHttp, TObjetInterfacable, nullptr)

namespace NP = NoeudsParametres;

namespace {

const Chaine kGroupePublication = u"PARAMETRESPUBLICATION";
const Chaine kIPPublication = u"IP";
constexpr const char16_t* kNomsEvenements[] = {u"ESHTTP_OnChangementPublication"};
// The six spaces of a desktop browser.
constexpr TypeGenreEspace kEspacesBureau[] = {Espace_Professeur, Espace_Parent,   Espace_Eleve,
                                              Espace_Entreprise, Espace_Academie, Espace_Etablissement};

// The journal's lines between the first and the end of a step, two blanks
// further in.
class TBlocJournal {
 public:
  explicit TBlocJournal(TJournalHttpPeriodiqueSimple* AJournal)
      : FJournal(TJournalHttpPeriodiqueSimple::Indenter(AJournal)) {}
  ~TBlocJournal() { TJournalHttpPeriodiqueSimple::Desindenter(FJournal); }
  TBlocJournal(const TBlocJournal&) = delete;
  TBlocJournal& operator=(const TBlocJournal&) = delete;

 private:
  TJournalHttpPeriodiqueSimple* FJournal;
};

// Only the machine itself reaches a server listening there.
bool EstAdresseBoucleLocale(const Chaine& AAdresse) {
  const Chaine adresse = Trim(AAdresse);
  return adresse.rfind(u"127.", 0) == 0 || adresse == u"::1" || SameText(adresse, u"localhost");
}

void LireListe(const IDOMNode& AGroupe, ChaineVue AChemin, std::vector<Chaine>& AListe) {
  AListe.clear();
  if (const IDOMNode liste = NP::Noeud(AGroupe, AChemin))
    for (const IDOMNode& ip : liste.Enfants())
      if (ip.EstElement() && ip.NomNoeud() == kIPPublication) AListe.push_back(XMLUtils::TexteDuNoeud(ip));
  ListeAdresses::Trier(AListe);
}

void EcrireListe(const IDOMNode& APere, const Chaine& ANom, const std::vector<Chaine>& AListe) {
  const IDOMNode liste = NP::Ajouter(APere, ANom);
  for (const Chaine& ip : AListe) NP::Ecrire(liste, kIPPublication, ip);
}

// Every key the save writes (the wait at stop only when it is not the
// default).
constexpr const char16_t* kClesGroupe[] = {
    u"PORT",
    u"ADRESSE",
    u"OPTIONS/AUTOPUBLICATION",
    u"OPTIONS/AUTORISERMORVANE",
    u"OPTIONS/COMPRESSIONHTTP",
    u"OPTIONS/CONTROLENAVIGATEUR",
    u"OPTIONS/KEEPALIVE",
    u"SECURITE/QUARANTAINEIPSUSPECTE",
    u"SECURITE/DUREEQUARANTAINEIPSUSPECTE",
    u"SECURITE/NOMBRETENTATIVESAVANTBLACKLISTAGE",
    u"SECURITE/QUARANTAINEPROXYSUSPECT",
    u"SECURITE/CONSERVERFICHIERSAISIE",
    u"SECURITE/IPPRIVILEGIEES",
    u"SECURITE/IPPROXYINTERDITES",
};

bool GroupeComplet(const IDOMNode& AGroupe) {
  return std::all_of(std::begin(kClesGroupe), std::end(kClesGroupe),
                     [&](const char16_t* ACle) { return static_cast<bool>(NP::Noeud(AGroupe, ACle)); });
}

int32_t PortEnNombre(const Chaine& APort) { return StrToIntDef(Trim(APort), -1); }

// The spaces' server's limits kept under OPTIONS, by key; a key is written
// only when its value is not the default, so that a file that never set
// one keeps its bytes.
struct TypeCleLimiteHttp {
  const char16_t* Cle;
  int64_t TypeLimitesServeurHttp::*Taille;
  int32_t TypeLimitesServeurHttp::*Nombre;
};
constexpr TypeCleLimiteHttp kClesLimitesHttp[] = {
    {u"CORPSMAXFORMULAIRE", &TypeLimitesServeurHttp::TailleMaxCorpsFormulaire, nullptr},
    {u"CORPSMAXFICHIER", &TypeLimitesServeurHttp::TailleMaxCorpsFichier, nullptr},
    {u"CORPSMAXENCOURS", &TypeLimitesServeurHttp::TailleMaxCorpsEnCours, nullptr},
    {u"CONNEXIONSMAXPARADRESSE", nullptr, &TypeLimitesServeurHttp::NombreMaxConnexionsParAdresse},
    {u"DELAIMAXREQUETE", nullptr, &TypeLimitesServeurHttp::DelaiRequete},
    {u"DEBITMINIMUM", nullptr, &TypeLimitesServeurHttp::DebitMinimum},
    {u"DELAIAVANTDEBITMINIMUM", nullptr, &TypeLimitesServeurHttp::DelaiAvantDebitMinimum},
    {u"TAILLEMAXJOURNALJOUR", &TypeLimitesServeurHttp::TailleMaxJournalJour, nullptr},
};

static_assert(TypeLimitesServeurHttp{}.TailleMaxJournalJour == TCustomJournal::cTailleMaxJourParDefaut);

void LireLimitesHttp(const IDOMNode& AOptions, TypeLimitesServeurHttp& ALimites) {
  const TypeLimitesServeurHttp defaut;
  for (const TypeCleLimiteHttp& cle : kClesLimitesHttp) {
    if (cle.Taille) {
      ALimites.*cle.Taille = NP::LireNombre(AOptions, cle.Cle, defaut.*cle.Taille);
    } else {
      const int64_t valeur = NP::LireNombre(AOptions, cle.Cle, defaut.*cle.Nombre);
      ALimites.*cle.Nombre = static_cast<int32_t>(std::clamp<int64_t>(valeur, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
  }
}

void EcrireLimitesHttp(const IDOMNode& AOptions, const TypeLimitesServeurHttp& ALimites) {
  const TypeLimitesServeurHttp defaut;
  for (const TypeCleLimiteHttp& cle : kClesLimitesHttp) {
    const int64_t valeur = cle.Taille ? ALimites.*cle.Taille : ALimites.*cle.Nombre;
    const int64_t parDefaut = cle.Taille ? defaut.*cle.Taille : defaut.*cle.Nombre;
    if (valeur != parDefaut) NP::EcrireNombre(AOptions, cle.Cle, valeur);
  }
}

}  // namespace

// ------------------------------------------------------------------ Publisher

std::vector<Chaine> TPublisherServeurHttp::EvenementServeurHttp(TypeEvenementServeurHttp AEvenement) {
  return {kNomsEvenements[AEvenement]};
}

void TPublisherServeurHttp::NotifierEvenementServeurHttp(TypeEvenementServeurHttp AEvenement, void* AArgument) {
  const std::vector<Chaine> sujet = EvenementServeurHttp(AEvenement);
  Notifier(TOpenArray<Chaine>(sujet.data(), sujet.size()), AArgument);
}

bool TPublisherServeurHttp::QuelEvenementServeurHttp(const Chaine& ANom, TypeEvenementServeurHttp& AEvenement) {
  for (size_t i = 0; i < std::size(kNomsEvenements); ++i)
    if (ANom == kNomsEvenements[i]) {
      AEvenement = static_cast<TypeEvenementServeurHttp>(i);
      return true;
    }
  return false;
}

// ---------------------------------------------------------- The settings

TAdminGestionPublicationServeurHttp::TAdminGestionPublicationServeurHttp(
    const TypeContextePublicationServeurHttp& AContexte)
    : TObjetInterfacable(true), FContexte(AContexte) {
  Charger();
}

TAdminGestionPublicationServeurHttp::~TAdminGestionPublicationServeurHttp() {
  // The space pages' hook refers to the client.
  LibererClientCas(false);
  // The exit hook in place refers to this object.
  if (FAttenteInstallee && FContexte.PeutTerminer) *FContexte.PeutTerminer = FPeutTerminerSauve;
}

bool TAdminGestionPublicationServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAdminGestionPublicationServeurHttp, IGestionPublicationServeurHttp,
                            IControlePublicationServeurHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAdminGestionPublicationServeurHttp::Charger() {
  if (!FContexte.Persistance) return;
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!FContexte.Persistance->LireNoeud(kGroupePublication, groupe, version, recupere)) {
    Enregistrer();
    return;
  }
  if (version != cVersion) return;
  NP::LireTexte(groupe, u"PORT", FPort);
  NP::LireTexte(groupe, u"ADRESSE", FAdresse);
  FPublicationAutomatique = NP::LireBooleen(groupe, u"OPTIONS/AUTOPUBLICATION", false);
  FAccesSupport = NP::LireBooleen(groupe, u"OPTIONS/AUTORISERMORVANE", false);
  FCompression = NP::LireBooleen(groupe, u"OPTIONS/COMPRESSIONHTTP", true);
  FControleNavigateur = NP::LireBooleen(groupe, u"OPTIONS/CONTROLENAVIGATEUR", true);
  FKeepAlive = NP::LireBooleen(groupe, u"OPTIONS/KEEPALIVE", false);
  FAttenteSaisiesArret = std::max<int32_t>(
      0, static_cast<int32_t>(NP::LireNombre(groupe, u"OPTIONS/ATTENTESAISIESARRET", cAttenteSaisiesArretParDefaut)));
  FLimitesHttp = TypeLimitesServeurHttp();
  if (const IDOMNode options = NP::Noeud(groupe, u"OPTIONS")) LireLimitesHttp(options, FLimitesHttp);
  FFilsRequetes = static_cast<int32_t>(std::clamp<int64_t>(
      NP::LireNombre(groupe, u"OPTIONS/FILSREQUETES", cFilsRequetesParDefaut), cFilsRequetesSelonMachine,
      TFilsRequetesHttp::kNombreMaxFils));
  // Every journal of the program, whichever server feeds it.
  TCustomJournal::SetTailleMaxJour(FLimitesHttp.TailleMaxJournalJour);
  // A key missing, from a hand-edited group or an older program, takes
  // the default of a new group: never a protection silently off.
  FQuarantaineIPSuspecte = NP::LireBooleen(groupe, u"SECURITE/QUARANTAINEIPSUSPECTE", true);
  FDureeQuarantaineIPSuspecte =
      static_cast<int32_t>(NP::LireNombre(groupe, u"SECURITE/DUREEQUARANTAINEIPSUSPECTE", 0));
  FNbrTentativesAvantBlacklist =
      static_cast<int32_t>(NP::LireNombre(groupe, u"SECURITE/NOMBRETENTATIVESAVANTBLACKLISTAGE", 4));
  FQuarantaineProxySuspect = NP::LireBooleen(groupe, u"SECURITE/QUARANTAINEPROXYSUSPECT", true);
  FConserverFichierSaisie = NP::LireBooleen(groupe, u"SECURITE/CONSERVERFICHIERSAISIE", false);
  LireListe(groupe, u"SECURITE/IPPRIVILEGIEES", FIPPrivilegiees);
  LireListe(groupe, u"SECURITE/IPPROXYINTERDITES", FIPProxyInterdites);
  // A group carried over from an earlier version is written in this one;
  // a group with a key missing is written whole, so that the file shows
  // what the program applies.
  if (recupere || !GroupeComplet(groupe)) Enregistrer();
}

void TAdminGestionPublicationServeurHttp::Enregistrer() {
  if (FContexte.Persistance) {
    IDOMElement groupe;
    FContexte.Persistance->NoeudAEcrire(kGroupePublication, cVersion, groupe, true);
    NP::Ecrire(groupe, u"PORT", FPort);
    NP::Ecrire(groupe, u"ADRESSE", FAdresse);
    const IDOMNode options = NP::Ajouter(groupe, u"OPTIONS");
    NP::EcrireBooleen(options, u"AUTOPUBLICATION", FPublicationAutomatique);
    NP::EcrireBooleen(options, u"AUTORISERMORVANE", FAccesSupport);
    NP::EcrireBooleen(options, u"COMPRESSIONHTTP", FCompression);
    NP::EcrireBooleen(options, u"CONTROLENAVIGATEUR", FControleNavigateur);
    NP::EcrireBooleen(options, u"KEEPALIVE", FKeepAlive);
    if (FAttenteSaisiesArret != cAttenteSaisiesArretParDefaut)
      NP::EcrireNombre(options, u"ATTENTESAISIESARRET", FAttenteSaisiesArret);
    EcrireLimitesHttp(options, FLimitesHttp);
    if (FFilsRequetes != cFilsRequetesParDefaut) NP::EcrireNombre(options, u"FILSREQUETES", FFilsRequetes);
    const IDOMNode securite = NP::Ajouter(groupe, u"SECURITE");
    NP::EcrireBooleen(securite, u"QUARANTAINEIPSUSPECTE", FQuarantaineIPSuspecte);
    NP::EcrireNombre(securite, u"DUREEQUARANTAINEIPSUSPECTE", FDureeQuarantaineIPSuspecte);
    NP::EcrireNombre(securite, u"NOMBRETENTATIVESAVANTBLACKLISTAGE", FNbrTentativesAvantBlacklist);
    NP::EcrireBooleen(securite, u"QUARANTAINEPROXYSUSPECT", FQuarantaineProxySuspect);
    NP::EcrireBooleen(securite, u"CONSERVERFICHIERSAISIE", FConserverFichierSaisie);
    EcrireListe(securite, u"IPPRIVILEGIEES", FIPPrivilegiees);
    EcrireListe(securite, u"IPPROXYINTERDITES", FIPProxyInterdites);
    FContexte.Persistance->Enregistrer();
  }
  AppliquerBlackList();
}

void TAdminGestionPublicationServeurHttp::AppliquerBlackList() {
  TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList;
  if (!blacklist) return;
  if (TVlmHttpBlackListServeurHttp* vlm = BlackListServeurHttpVlm()) vlm->LireAdressesPrivilegiees();
  blacklist->FQuarantaineIPSuspecte = FQuarantaineIPSuspecte;
  blacklist->FDureeQuarantaineIPSuspecte = FDureeQuarantaineIPSuspecte;
  blacklist->SetNombreDeTentativesAvantBlacklistage(FNbrTentativesAvantBlacklist);
}

void TAdminGestionPublicationServeurHttp::SetServeurHttp(TServeurHttpViramel* AServeur) {
  FServeur = AServeur;
  if (!FServeur) return;
  FServeur->GestionnaireCompresseurs()->FActif = FCompression;
  FServeur->ModeConnexion = FKeepAlive ? 1 : 0;
  AppliquerLimitesHttp(FServeur->Limites);
  FServeur->NombreFilsRequetes = TFilsRequetesHttp::NombreFilsSelonReglage(FFilsRequetes);
  FServeur->AutoriserAccesSupport(FAccesSupport);
}

void TAdminGestionPublicationServeurHttp::AppliquerLimitesHttp(TypeLimitesServeurHttp& ALimites) const {
  ALimites.TailleMaxCorpsFormulaire = FLimitesHttp.TailleMaxCorpsFormulaire;
  ALimites.TailleMaxCorpsFichier = FLimitesHttp.TailleMaxCorpsFichier;
  ALimites.TailleMaxCorpsEnCours = FLimitesHttp.TailleMaxCorpsEnCours;
  ALimites.NombreMaxConnexionsParAdresse = FLimitesHttp.NombreMaxConnexionsParAdresse;
  ALimites.DelaiRequete = FLimitesHttp.DelaiRequete;
  ALimites.DebitMinimum = FLimitesHttp.DebitMinimum;
  ALimites.DelaiAvantDebitMinimum = FLimitesHttp.DelaiAvantDebitMinimum;
}

void TAdminGestionPublicationServeurHttp::AppliquerProxysDeConfiance() {
  // The blacklist keys a client behind a trusted proxy by the client it
  // forwards; the server's per-client cap must count the same clients, or
  // a proxy's clients would share one cap and an untrusted header would
  // escape it.
  const TVlmHttpBlackListServeurHttp* blacklist = BlackListServeurHttpVlm();
  FServeur->DefinirProxysDeConfiance(blacklist ? blacklist->AdressesXForwardedFor().ProxysDeConfiance() : Chaine());
}

void TAdminGestionPublicationServeurHttp::SetPort(const Chaine& AValeur) {
  FPort = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetPublicationAutomatique(bool AValeur) {
  FPublicationAutomatique = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetAccesSupport(bool AValeur) {
  FAccesSupport = AValeur;
  if (FServeur) FServeur->AutoriserAccesSupport(AValeur);
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetControleNavigateur(bool AValeur) {
  FControleNavigateur = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetCompression(bool AValeur) {
  FCompression = AValeur;
  if (FServeur) FServeur->GestionnaireCompresseurs()->FActif = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetAttenteSaisiesArret(int32_t ASecondes) {
  FAttenteSaisiesArret = std::max<int32_t>(0, ASecondes);
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetKeepAlive(bool AValeur) {
  FKeepAlive = AValeur;
  if (FServeur) FServeur->ModeConnexion = AValeur ? 1 : 0;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetDureeQuarantaineIPSuspecte(int32_t AValeur) {
  FDureeQuarantaineIPSuspecte = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetQuarantaineIPSuspecte(bool AValeur) {
  FQuarantaineIPSuspecte = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetNbrTentativesAvantBlacklist(int32_t AValeur) {
  FNbrTentativesAvantBlacklist = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetQuarantaineProxySuspect(bool AValeur) {
  FQuarantaineProxySuspect = AValeur;
  Enregistrer();
}

void TAdminGestionPublicationServeurHttp::SetConserverFichierSaisie(bool AValeur) {
  FConserverFichierSaisie = AValeur;
  Enregistrer();
}

int32_t TAdminGestionPublicationServeurHttp::AjouterIPAdressePrivilegiee(const Chaine& AAdresse) {
  const int32_t position = ListeAdresses::Ajouter(FIPPrivilegiees, AAdresse);
  if (position >= 0) Enregistrer();
  return position;
}

void TAdminGestionPublicationServeurHttp::SupprimerIPAdressePrivilegiee(const Chaine& AAdresse) {
  if (ListeAdresses::Supprimer(FIPPrivilegiees, AAdresse)) Enregistrer();
}

int32_t TAdminGestionPublicationServeurHttp::ModifierIPAdressePrivilegiee(const Chaine& AAncienne,
                                                                         const Chaine& ANouvelle) {
  const int32_t position = ListeAdresses::Modifier(FIPPrivilegiees, AAncienne, ANouvelle);
  if (position >= 0) Enregistrer();
  return position;
}

void TAdminGestionPublicationServeurHttp::TrierIPAdressesPrivilegiees() {
  ListeAdresses::Trier(FIPPrivilegiees);
  Enregistrer();
}

// ---------------------------------------------------------------- The spaces

bool TAdminGestionPublicationServeurHttp::EspacePublie(TypeGenreEspace AGenreEspace) {
  auto* base = dynamic_cast<TBaseXiTrv*>(FBaseXi);
  TXiPublicationSurInternet* table = base ? base->XiPublicationSurInternet() : nullptr;
  return table != nullptr && table->EstEspacePublie(AGenreEspace);
}

void TAdminGestionPublicationServeurHttp::SetEspacePublie(TypeGenreEspace AGenreEspace, bool APublie) {
  auto* base = dynamic_cast<TBaseXiTrv*>(FBaseXi);
  TXiPublicationSurInternet* table = base ? base->XiPublicationSurInternet() : nullptr;
  if (!table) return;
  // The main server publishes the space's row and tells every client; a
  // refusal changes nothing here, and the administrator sees the space
  // unchanged.
  try {
    IPtr<IServicePublicationSurInternet> service;
    ServiceTrv_PublicationSurInternet::ServicePublicationSurInternet(base->Services(), service);
    if (const uint32_t numero = table->NumeroEspace(AGenreEspace)) service->ModifierPublie(numero, APublie, true);
  } catch (const std::exception& E) {
    Journaliser(u"TAdminGestionPublicationServeurHttp.SetEspacePublie : " + DepuisUtf8(E.what()));
  }
}

int32_t TAdminGestionPublicationServeurHttp::NombreEspacesPublies() {
  int32_t nombre = 0;
  for (TypeGenreEspace espace : kEspacesBureau)
    if (EspacePublie(espace)) ++nombre;
  return nombre;
}

TypeGenreEspace TAdminGestionPublicationServeurHttp::EspaceUniquePublie() {
  if (NombreEspacesPublies() != 1) return Espace_Commun;
  for (TypeGenreEspace espace : kEspacesBureau)
    if (EspacePublie(espace)) return espace;
  return Espace_Commun;
}

Chaine TAdminGestionPublicationServeurHttp::NomPageEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur: return u"professeur.html";
    case Espace_Parent: return u"parent.html";
    case Espace_Eleve: return u"eleve.html";
    case Espace_Entreprise: return u"entreprise.html";
    case Espace_Academie: return u"academie.html";
    case Mobile_Eleve: return u"mobile.eleve.html";
    case Mobile_Parent: return u"mobile.parent.html";
    case Mobile_Professeur: return u"mobile.professeur.html";
    case Espace_Etablissement: return u"viescolaire.html";
    default: return Chaine();
  }
}

void TAdminGestionPublicationServeurHttp::SetBaseXi(TBaseXi* ABaseXi) {
  Journaliser(ABaseXi ? Chaine(u"TAdminGestionPublicationServeurHttp.SetBaseXi")
                      : Chaine(u"TAdminGestionPublicationServeurHttp.SetBaseXi (NIL)"));
  FBaseXi = ABaseXi;
  // The CAS client searches the published base: it must never keep one
  // that is being freed.
  if (FClientCas) {
    Journaliser(u"TClientCas.SetBaseXi");
    FClientCas->SetBaseXi(ABaseXi);
  }
}

// ------------------------------------------------------------ Start and stop

void TAdminGestionPublicationServeurHttp::Journaliser(const Chaine& ATexte) {
  if (FContexte.Journal) FContexte.Journal->EcrireSiActif(ATexte);
}

void TAdminGestionPublicationServeurHttp::JournalEvenement(const Chaine& APriorite) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(rsPublicationCategorieAnalyse), APriorite,
                               LoadResString(rsPublicationSource), Chaine(), 1);
}

void TAdminGestionPublicationServeurHttp::NotifierChangement() {
  bool actif = FPublicationActive;
  FPublisher.NotifierEvenementServeurHttp(ESHTTP_OnChangementPublication, &actif);
}

void TAdminGestionPublicationServeurHttp::Publier() {
  if (Objet_AnalyseRequeteXML* sessions = ServicesEchangeWeb().AnalyseRequeteXML)
    sessions->DetruireLesSessionsUtilisateurs();
  Journaliser(u"TAdminGestionPublicationServeurHttp.Publier");
  TBlocJournal bloc(FContexte.Journal);
  if (!FContexte.ConnecteAuServeur || !FContexte.ConnecteAuServeur())
    throw Exception(LoadResString(rsPublicationNonConnecte));
  if (THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer()) buffer->Activer();
  try {
    if (FServiceWeb) FServiceWeb->ArreterServeur();
    DemarrerServeurs();
  } catch (const std::exception& E) {
    Arreter();
    Journaliser(LoadResString(rsPublicationEchecDemarrage));
    JournalEvenement(LoadResString(rsPublicationPrioriteAnomalie));
    SuiviTerminal::Ecrire(Format(LoadResString(rsPublicationSuiviEchec), {MessageException(E)}));
    throw;
  }
  Journaliser(LoadResString(rsPublicationDemarrageOK));
  // The spaces the base publishes are read only for whoever watches.
  if (SuiviTerminal::Actif())
    SuiviTerminal::Ecrire(Format(LoadResString(rsPublicationSuiviEspaces), {AdresseDesEspaces(), PagesPubliees()}));
  JournalEvenement(LoadResString(rsPublicationPrioriteInformations));
  FPublicationActive = true;
  if (FServiceWeb) {
    const IPtr<IGestionParametresENT> ent = GestionParametresENT();
    FServiceWeb->SetActif(ent && ent->GetActivationSansCAS());
  }
  NotifierChangement();
  AppliquerBlackList();
}

void TAdminGestionPublicationServeurHttp::DemarrerServeurs() {
  const int32_t portPublication = PortEnNombre(FPort);
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  const bool sansCas = ent && ent->GetActivationSansCAS();
  // The CAS connector's messages, tokens included, then cross the network in
  // clear: said at every start while it lasts.
  if (ent && ent->GetDesactivationCryptage()) Journaliser(LoadResString(rsPublicationCryptageCASDesactive));
  if (ent && GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas) {
    TypeParamAuthCas cas;
    ent->GetParamAuthCas(cas);
    if (cas.ActiverAuth) {
      const Chaine portCas = IntToStr(static_cast<int32_t>(cas.PortIp));
      if (cas.PortIp == portPublication) {
        Journaliser(Format(LoadResString(rsPublicationCasMemePortJournal), {portCas}));
        throw ExceptionPublicationServeurHttp(LoadResString(rsPublicationMsgErreurPublicationSurLeMemePortCAS),
                                              LoadResString(rsPublicationMemePortTitre));
      }
      if (sansCas && PortEnNombre(ent->GetPortPriveWebService()) == cas.PortIp) {
        Journaliser(Format(LoadResString(rsPublicationCasMemePortServiceWebJournal), {portCas}));
        throw ExceptionPublicationServeurHttp(LoadResString(rsPublicationMsgErreurPublicationENTSurLeMemePort),
                                              LoadResString(rsPublicationMemePortENTTitre));
      }
      // Without the product's client a publication that promises CAS would
      // let no user in.
      if (!TClientCas::Fabrique()) {
        Journaliser(LoadResString(rsPublicationClientCasAbsent));
        throw ExceptionPublicationServeurHttp(LoadResString(rsPublicationClientCasAbsent),
                                              LoadResString(rsPublicationClientCasAbsentTitre));
      }
      DemarrerClientCas(cas);
    }
  }

  if (FServeur) {
    // A listener left open by a stop keeps listening only where the
    // settings still say.
    if (FServeur->Actif && (FServeur->Port != FPort || FServeur->Adresse != FAdresse)) FServeur->Arreter();
    FServeur->Port = FPort;
    FServeur->Adresse = FAdresse;
    AppliquerProxysDeConfiance();
    Journaliser(Format(LoadResString(rsPublicationDemarrageServeurHttp), {FPort, FAdresse}));
    try {
      FServeur->Demarrer();
    } catch (const std::exception& E) {
      Journaliser(Format(LoadResString(rsPublicationEchecServeurHttp), {FPort, FAdresse}));
      // The system's reason (a port taken, or one below 1024 without the
      // right to it) tells the administrator what to change.
      Journaliser(DepuisUtf8(E.what()));
      throw ExceptionPublicationServeurHttp(
          Format(LoadResString(rsPublicationPortOccupeMessage), {LoadResString(rsPublicationEcranParametres)}),
          Format(LoadResString(rsPublicationPortOccupeTitre), {FPort}));
    }
    // Before a user logs in, the exchange's cipher has no key of his: what
    // crosses the network in clear can be read by anyone on the way.
    if (!EstAdresseBoucleLocale(FAdresse)) Journaliser(Format(LoadResString(rsPublicationEnClair), {FAdresse}));
  }

  if (sansCas) {
    const Chaine portServiceWeb = ent->GetPortPriveWebService();
    if (PortEnNombre(portServiceWeb) == portPublication) {
      Journaliser(Format(LoadResString(rsPublicationServiceWebMemePortJournal), {portServiceWeb}));
      throw ExceptionPublicationServeurHttp(LoadResString(rsPublicationMsgErreurPublicationSurLeMemePort),
                                            LoadResString(rsPublicationMemePortTitre));
    }
    if (FServiceWeb)
      DemarrerServiceWeb(portServiceWeb, ent->GetIPsAutoriseesSansCAS());
    else
      Journaliser(LoadResString(rsPublicationServiceWebAbsent));
  }
}

void TAdminGestionPublicationServeurHttp::DemarrerServiceWeb(const Chaine& APort, const Chaine& AAdresses) {
  FServiceWeb->SetPort(APort);
  // The partners reach it where the spaces are published: a publication
  // kept to one address keeps the service there too.
  FServiceWeb->ServeurHttp().Addr = FAdresse;
  FServiceWeb->SetAdresseIpEntrante(AAdresses);
  // The partners' server faces the same clients as the spaces': the same
  // limits.
  AppliquerLimitesHttp(FServiceWeb->ServeurHttp().Limites);
  Journaliser(Format(LoadResString(rsPublicationDemarrageServiceWeb), {APort}));
  try {
    FServiceWeb->DemarrerServeur();
  } catch (const std::exception& E) {
    Journaliser(Format(LoadResString(rsPublicationEchecServiceWeb), {APort}));
    // The system's reason tells the administrator what to change.
    Journaliser(DepuisUtf8(E.what()));
    FServiceWeb->ArreterServeur();
    throw ExceptionPublicationServeurHttp(
        Format(LoadResString(rsPublicationPortOccupeMessage), {LoadResString(rsPublicationEcranSansCas)}),
        Format(LoadResString(rsPublicationServiceWebPortOccupeTitre), {APort}));
  }
}

void TAdminGestionPublicationServeurHttp::Arreter() {
  Journaliser(u"TAdminGestionPublicationServeurHttp.Arreter");
  TBlocJournal bloc(FContexte.Journal);
  FPublicationActive = false;
  // The ENT partners get the 404 page, then nothing listens for them.
  if (FServiceWeb) {
    FServiceWeb->SetActif(false);
    FServiceWeb->ArreterServeur();
  }
  // The CAS client lives from the publication's start to its stop.
  LibererClientCas(false);
  if (THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer()) buffer->Arreter();
  if (TSaisieClientLeger::Thread() && FContexte.PeutTerminer && !FAttenteInstallee) {
    FPeutTerminerSauve = *FContexte.PeutTerminer;
    *FContexte.PeutTerminer = [this] { return AttendreFinSaisies(); };
    FAttenteInstallee = true;
  }
  NotifierChangement();
}

bool TAdminGestionPublicationServeurHttp::AttendreFinSaisies() {
  THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer();
  const bool vide = !buffer || buffer->GetEstVide();
  if (vide && FAttenteInstallee) {
    FAttenteInstallee = false;
    // Replacing the hook destroys the function running now: copy what is
    // put back first, and touch nothing of it afterwards.
    std::function<bool()> sauve = FPeutTerminerSauve;
    *FContexte.PeutTerminer = std::move(sauve);
  }
  return vide;
}

void TAdminGestionPublicationServeurHttp::DemarrerClientCas(const TypeParamAuthCas& AParamAuthCas) {
  LibererClientCas(false);
  try {
    FClientCas = TClientCas::Fabrique()(AParamAuthCas, TCustomJournal::GetJournalParNom(u"ClientCas"), FBaseXi);
    FServeurClientCas = std::make_unique<TServeurHttpClientCas>(FClientCas.get(), nullptr);
  } catch (const std::exception& E) {
    LibererClientCas(false);
    const Chaine message = Format(LoadResString(rsClientCasDemarrageImpossible), {MessageException(E)});
    Journaliser(message);
    throw ExceptionPublicationServeurHttp(message, LoadResString(rsClientCasDemarrageImpossibleTitre));
  }
  TClientCas* client = FClientCas.get();
  ServicesEchangeWeb().RedirigerVersServeurCas = [client](TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                                          const Chaine& ATitre) {
    return client->RedirigerVersServeurCasSiNecessaire(AConnexion, AReponse, ATitre);
  };
}

void TAdminGestionPublicationServeurHttp::LibererClientCas(bool AArreterServeur) {
  // The space pages stop sending browsers to CAS before the client goes;
  // the listener goes before the client it serves.
  if (FClientCas) ServicesEchangeWeb().RedirigerVersServeurCas = nullptr;
  FServeurClientCas.reset();
  FClientCas.reset();
  if (AArreterServeur && FServeur) FServeur->Arreter();
}

void TAdminGestionPublicationServeurHttp::PublierAutomatique(bool ARechargement) {
  Journaliser(u"TAdminGestionPublicationServeurHttp.PublierAutomatique");
  if (ARechargement || (FContexte.EnServiceNT && FContexte.EnServiceNT())) return;
  if (FPublicationAutomatique) {
    Publier();
  } else {
    SuiviTerminal::Ecrire(LoadResString(rsPublicationSuiviSansPublicationAutomatique));
    Arreter();
  }
}

Chaine TAdminGestionPublicationServeurHttp::AdresseDesEspaces() const {
  if (!FAdresse.empty() && FAdresse != u"0.0.0.0") return Format(u"http://%s:%d/", {FAdresse, PortEnNombre(FPort)});
  // Listening on every address: the loopback's is one of them.
  return Format(LoadResString(rsPublicationSuiviToutesAdresses), {Format(u"http://127.0.0.1:%d/", {PortEnNombre(FPort)})});
}

Chaine TAdminGestionPublicationServeurHttp::PagesPubliees() {
  Chaine pages;
  for (TypeGenreEspace espace : kEspacesBureau)
    if (EspacePublie(espace)) pages += (pages.empty() ? Chaine() : Chaine(u", ")) + NomPageEspace(espace);
  return pages.empty() ? LoadResString(rsPublicationSuiviAucunEspace) : pages;
}
