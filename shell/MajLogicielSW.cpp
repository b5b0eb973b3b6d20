#include "shell/MajLogicielSW.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "foundation/CheminFichier.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/FactoryGUID.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/MKPartition.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Soap.h"
#include "platform/Chaines.h"
#include "platform/ConnexiteReseau.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/ExecutionProgramme.h"
#include "platform/FichiersPrives.h"
#include "platform/Format.h"
#include "platform/JournalSysteme.h"
#include "platform/OperationsFichiers.h"
#include "platform/RepertoiresPrives.h"
#include "platform/RequetesHttp.h"
#include "platform/SignatureEd25519.h"
#include "platform/TypeInfo.h"
#include "shell/I_JournalEvenements.h"
#include "shell/OptionsProduits.h"
#include "shell/RessourcesShell.h"
#include "foundation/ClientHttp.h"

MK_DEFINIR_CLASSE(EExceptionControleVersion, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionControleVersionNonProduite, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionMauvaiseConnection, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionCreationXmlDemande, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionReceptionXml, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionEchecTelech, Exception, nullptr)
MK_DEFINIR_CLASSE(TMAJAuto, TObject, nullptr)
MK_DEFINIR_CLASSE(TMajLogicielSW, TClasseNonInstanciable, nullptr)

TypeParametresMiseAJour GParametresMiseAJour;

namespace {

constexpr char16_t kCRLFMiseAJour[] = u"\r\n";
constexpr char16_t kPreferenceMaj[] = u"MAJ Automatique";
// The answer document is a few hundred bytes; anything much larger is not
// an answer of the service.
constexpr int64_t kTailleMaxReponse = 1024 * 1024;
constexpr int64_t kTailleMaxSignature = 4096;

// ---------------------------------------------------------------- SOAP

MK_TYPEINFO_RECORD(TDemandeInfos, MK_CHAMP(TDemandeInfos, Demande, &TypeInfo_String));
MK_TYPEINFO_RECORD(TReponseInfos, MK_CHAMP(TReponseInfos, Reponse, &TypeInfo_String));

constexpr char16_t kEspaceInterface[] = u"urn:InfosDynamiques-InfosDynamiquesPort";
constexpr char16_t kEspaceTypes[] = u"http://www.morvane-kelsa.fr/soap/InfosDynamiques";

constexpr TParametreSoap kParametreDemande[] = {{u"Demande", &TypeInfo_TDemandeInfos}};
constexpr TOperationSoap kOperationsInfosDynamiques[] = {
    {u"DemanderInfosDynamiques", kParametreDemande, 1, &TypeInfo_TReponseInfos},
    {u"DemanderURLMiseAJour", kParametreDemande, 1, &TypeInfo_TReponseInfos},
    {u"DemanderExportEmploiDuTempsVersSTS", nullptr, 0, &TypeInfo_Boolean},
    {u"DemanderExportEmploiDuTempsVersSTS2", kParametreDemande, 1, &TypeInfo_Boolean},
    {u"DemanderExportVersHebergeViramel", kParametreDemande, 1, &TypeInfo_TReponseInfos},
    {u"DemanderExportEmploiDuTempsVersENT", kParametreDemande, 1, &TypeInfo_Boolean},
};
constexpr int32_t kOperationDemanderURLMiseAJour = 1;
constexpr TInterfaceSoap InfosDynamiquesPortType{
    u"InfosDynamiquesPortType",
    {0x42A5DFDE, 0x561A, 0x24AF, {0xF2, 0x89, 0xDA, 0x27, 0xD2, 0xE6, 0x68, 0x7B}},
    kOperationsInfosDynamiques,
    6};

const TRegistreSoap& RegistreInfosDynamiques() {
  static const TRegistreSoap* registre = [] {
    auto* r = new TRegistreSoap();
    r->EnregistrerInterface(InfosDynamiquesPortType, kEspaceInterface);
    r->EnregistrerType(&TypeInfo_TDemandeInfos, kEspaceTypes, u"TDemandeInfos");
    r->EnregistrerType(&TypeInfo_TReponseInfos, kEspaceTypes, u"TReponseInfos");
    return r;
  }();
  return *registre;
}

// ---------------------------------------------------------------- journal

void Journaliser(const TResourceString& APriorite, const Chaine& ADescription, const Chaine& ADetail = Chaine()) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase), LoadResString(APriorite),
                               ADescription, ADetail, 1);
}

Chaine ErreurMiseAJour() { return LoadResString(rsMajErreurMiseAJour); }

// ---------------------------------------------------------------- HTTPS

struct TEchangeHttps {
  uint32_t Statut = 0;
  std::string Corps;
  // Empty when the exchange took place (whatever its status).
  Chaine Erreur;
};

// Keeps the body, refusing it past a size.
class TRecepteurPlafonne : public IRecepteurHttp {
 public:
  TRecepteurPlafonne(std::string& ACorps, int64_t ATailleMax) : FCorps(ACorps), FTailleMax(ATailleMax) {}
  void DonneesRecues(const uint8_t* AOctets, size_t ATaille) override {
    if (static_cast<int64_t>(FCorps.size() + ATaille) > FTailleMax) {
      Depasse = true;
      throw Exception(Format(LoadResString(rsMajTropGrand), {FTailleMax}));
    }
    FCorps.append(reinterpret_cast<const char*>(AOctets), ATaille);
  }
  void EchangeTermine() noexcept override {}
  void EchangeEchoue(const TResultatAsynchroneHttp&) noexcept override {}
  bool Depasse = false;

 private:
  std::string& FCorps;
  int64_t FTailleMax;
};

Chaine TexteErreurHttp(uint32_t ACode) {
  Chaine texte;
  if (MessageErreurHttp(ACode, texte)) return Trim(texte);
  return Format(u"%d", {int64_t(ACode)});
}

std::string LireAutorites(const Chaine& AFichier, Chaine& AErreur) {
  if (AFichier.empty()) return std::string();
  std::ifstream flux(VersUtf8(AFichier), std::ios::binary);
  if (!flux) {
    AErreur = Format(LoadResString(rsMajAutoritesIllisibles), {AFichier});
    return std::string();
  }
  return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// One exchange with a server over HTTPS only, its certificate verified
// against the settings' authorities (the system's when none are given).
TEchangeHttps EchangerHttps(const Chaine& AUrl, ChaineVue AVerbe, const std::string& ACorps, ChaineVue AEntetes,
                            const TypeParametresMiseAJour& AParametres, int64_t ATailleMax) {
  TEchangeHttps echange;
  TComposantsUrlHttp url;
  if (!DecomposerUrlHttp(AUrl, url) || !url.Https) {
    echange.Erreur = Format(LoadResString(rsMajHttpsExige), {AUrl});
    return echange;
  }
  const std::string autorites = LireAutorites(AParametres.FichierAutorites, echange.Erreur);
  if (!echange.Erreur.empty()) return echange;
  TConnexionHttp* connexion = ConnecterHttp(TSingletonSessionWinHttp::GetSession(false), url.NomServeur, url.Port);
  if (connexion == nullptr) {
    echange.Erreur = TexteErreurHttp(DerniereErreurHttp());
    return echange;
  }
  TRequeteSystemeHttp* requete = OuvrirRequeteHttp(connexion, AVerbe, url.Chemin + url.Extra, true);
  TRecepteurPlafonne recepteur(echange.Corps, ATailleMax);
  bool envoye = false;
  if (requete != nullptr && (autorites.empty() || DefinirAutoritesHttp(requete, autorites)))
    envoye = EnvoyerRequeteHttp(requete, reinterpret_cast<const uint8_t*>(ACorps.data()), ACorps.size(), AEntetes,
                                &recepteur);
  if (envoye) {
    Chaine statut;
    if (LireEnteteHttp(requete, kNiveauEnteteCodeStatut, statut, 16)) echange.Statut = uint32_t(StrToIntDef(statut, 0));
  } else {
    echange.Erreur =
        recepteur.Depasse ? Format(LoadResString(rsMajTropGrand), {ATailleMax}) : TexteErreurHttp(DerniereErreurHttp());
  }
  if (requete != nullptr) FermerRequeteHttp(requete);
  FermerConnexionHttp(connexion);
  return echange;
}

Chaine HoteUrl(const Chaine& AUrl, uint16_t& APort) {
  TComposantsUrlHttp url;
  APort = 0;
  if (!DecomposerUrlHttp(AUrl, url)) return Chaine();
  APort = url.Port;
  return url.NomServeur;
}

}  // namespace

// The message of a failed exchange with the service, from what the network
// tells: a machine connected to nothing is told so before any name is
// looked up (no name resolves there either).
Chaine TMajLogicielSW::DiagnosticConnexion(const Chaine& AUrl, bool ALeSiteARepondu, const Chaine& ADetail) {
  uint16_t port = 0;
  const Chaine hote = HoteUrl(AUrl, port);
  Chaine message;
  if (!MachineConnectee()) {
    message = LoadResString(rsMajPasConnecte);
  } else if (const TConnexiteHote connexite = ConnexiteHote(hote, port); !connexite.NomResolu)
    message = Format(LoadResString(rsMajDnsInconnu), {hote});
  else if (!connexite.Route)
    message = LoadResString(rsMajPasConnecte);
  else if (ALeSiteARepondu)
    message = ErreurMiseAJour();
  else
    message = LoadResString(rsMajServiceIndisponible);
  if (!ADetail.empty()) message += Chaine(kCRLFMiseAJour) + kCRLFMiseAJour + LoadResString(rsMajDetails) + kCRLFMiseAJour + ADetail;
  return message;
}

namespace {

Chaine AdresseService(const TypeParametresMiseAJour& AParametres) {
  const auto& options = GOptionsCommunProduits.majautoserviceweb;
  return options.urltestactive ? options.urltest : AParametres.UrlServiceWeb;
}

bool PreferenceActive() { return ObjRegistre::LireSession(kPreferenceMaj) != u"0"; }

void StockerPreference(bool AActive) { ObjRegistre::EcrireSession(kPreferenceMaj, AActive ? u"1" : u"0"); }

TypeVersion VersionDuProgramme() {
  TypeVersion version;
  if (const IPtr<IInformationApplication> infos = I_InformationApplication::InformationApplication())
    infos->GetVersion(version);
  return version;
}

Chaine LireFichierTexte(const Chaine& AFichier) {
  Chaine erreur;
  return DepuisUtf8(LireAutorites(AFichier, erreur));
}

}  // namespace

// ------------------------------------------------------------------ settings

TypeParametresMiseAJour LireParametresMiseAJour() {
  TypeParametresMiseAJour parametres = GParametresMiseAJour;
  const IPtr<IPersistanceParametresApplicatif> persistance = PersistanceParametresApplicatif();
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!persistance || !persistance->LireNoeud(u"PARAMETRESMISEAJOUR", groupe, version, recupere)) return parametres;
  for (const IDOMNode& enfant : groupe.Enfants()) {
    if (!enfant.EstElement()) continue;
    const Chaine nom = enfant.NomNoeud();
    const Chaine valeur = Trim(enfant.Texte());
    if (nom == u"UrlServiceWeb") {
      parametres.UrlServiceWeb = valeur;
    } else if (nom == u"MagicKey") {
      if (!valeur.empty()) parametres.MagicKey = valeur;
    } else if (nom == u"FichierAutorites") {
      parametres.FichierAutorites = valeur;
    } else if (nom == u"InstallationAutorisee") {
      parametres.InstallationAutorisee = valeur == u"1";
    } else if (nom == u"FichierCleSignature") {
      if (!valeur.empty()) parametres.CleSignature = LireFichierTexte(valeur);
    } else if (nom == u"CleSignature") {
      parametres.CleSignature = valeur;
    } else if (nom == u"TailleMaxTelechargement") {
      int64_t taille = 0;
      if (TryStrToInt64(valeur, taille) && taille > 0) parametres.TailleMaxTelechargement = taille;
    }
  }
  return parametres;
}

// ------------------------------------------------------------------ progress

int32_t TStatutProgressionCallBack::Pourcentage(int64_t AFait, int64_t AAttendu) {
  if (AAttendu <= 0) return 0;
  return static_cast<int32_t>(Round(static_cast<double>(AFait) * 100.0 / static_cast<double>(AAttendu)));
}

// ------------------------------------------------------------------ TMAJAuto

TMAJAuto::TMAJAuto(bool ALancement, TypeMajOptionsRecherche AOptions, const TypeVersion& AVersion)
    : FParametres(LireParametresMiseAJour()), FVersion(AVersion), FOptionsRecherche(AOptions),
      FLancement(ALancement) {
  if (TMajLogicielSW::EnTest()) Journaliser(I_JournalEvenements_RS_PrioriteWarning, LoadResString(rsMajConfigTest));
  FUrlServiceWeb = AdresseService(FParametres);
}

Chaine TMAJAuto::DemandeXml() const {
  try {
    const IPtr<IInformationApplication> infos = I_InformationApplication::InformationApplication();
    if (!infos) throw Exception(LoadResString(rsMajSansInformationApplication));
    const TypeVersion version = Type_ProduitMorvaneKelsa::TronquerVersion(FVersion, 4);
    const TDocumentXml document = TDocumentXml::Creer();
    const TNoeudXml racine = document.CreerElement(u"DemandeUrlMaj");
    document.SetElementDocument(racine);
    auto ajouter = [&](ChaineVue ANom, const Chaine& AValeur) {
      const TNoeudXml element = racine.AjouterEnfant(document.CreerElement(ANom));
      element.SetTexte(AValeur);
    };
    ajouter(u"Produit", infos->GetNomProduit());
    ajouter(u"Composant", infos->GetCode());
    ajouter(u"Langue", LowerCase(infos->GetPays()));
    const char16_t* noms[] = {u"Version", u"SousVersion", u"Release", u"SousRelease"};
    for (int32_t i = 0; i < 4; ++i) ajouter(noms[i], IntToStr(version.Numeros[i]));
    ajouter(u"MagicKey", FParametres.MagicKey);
    if (GOptionsCommunProduits.majautoserviceweb.testserveurmaj) ajouter(u"Test", u"true");
    return document.Xml();
  } catch (const std::exception& e) {
    throw EExceptionCreationXmlDemande(ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajDemandeXmlNonCreee) +
                                       kCRLFMiseAJour + MessageException(e));
  }
}

void TMAJAuto::DemanderUrlMaj() {
  TDemandeInfos demande{DemandeXml()};
  if (FUrlServiceWeb.empty()) throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(FUrlServiceWeb, false, Chaine()));
  const TRegistreSoap& registre = RegistreInfosDynamiques();
  void* arguments[] = {&demande};
  const std::string enveloppe =
      registre.EnveloppeAppel(InfosDynamiquesPortType, kOperationDemanderURLMiseAJour, arguments);
  const Chaine entetes = Chaine(u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"") + kEspaceInterface +
                         u"#DemanderURLMiseAJour\"";
  const TEchangeHttps echange = EchangerHttps(FUrlServiceWeb, u"POST", enveloppe, entetes, FParametres,
                                              kTailleMaxReponse);
  if (!echange.Erreur.empty())
    throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(FUrlServiceWeb, false, echange.Erreur));
  TReponseInfos reponse;
  try {
    registre.LireReponse(InfosDynamiquesPortType, kOperationDemanderURLMiseAJour, echange.Corps, &reponse);
  } catch (const ESoapFaute& e) {
    throw ESoapFaute(e.Code(), ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajMessageServeur) + e.Message());
  } catch (const std::exception& e) {
    // The site answered, but not as the service does.
    throw EExceptionMauvaiseConnection(TMajLogicielSW::DiagnosticConnexion(
        FUrlServiceWeb, true, Format(LoadResString(rsMajReponseHttp), {int64_t(echange.Statut), MessageException(e)})));
  }
  LireReponseXml(reponse.Reponse);
}

void TMAJAuto::LireReponseXml(const Chaine& AReponse) {
  if (AReponse.empty()) return;
  const Chaine invalide = ErreurMiseAJour() + kCRLFMiseAJour + LoadResString(rsMajReponseXmlInvalide);
  if (static_cast<int64_t>(AReponse.size()) > kTailleMaxReponse) throw EExceptionReceptionXml(invalide);
  const TDocumentXml document = TDocumentXml::Creer();
  try {
    document.ChargerXml(AReponse);
  } catch (const EXMLDocError&) {
    throw EExceptionReceptionXml(invalide);
  }
  const TNoeudXml racine = document.ElementDocument();
  if (!racine || racine.NomNoeud() != u"MiseAJour") return;
  auto texte = [&](ChaineVue ANom) {
    for (const TNoeudXml& enfant : racine.Enfants())
      if (enfant.EstElement() && enfant.NomNoeud() == ANom) return enfant.Texte();
    return Chaine();
  };
  uint8_t numeros[4] = {};
  const char16_t* noms[] = {u"Version", u"SousVersion", u"Release", u"SousRelease"};
  for (int32_t i = 0; i < 4; ++i) {
    const Chaine valeur = Trim(texte(noms[i]));
    int32_t nombre = 0;
    if (valeur.empty()) continue;
    if (!TryStrToInt(valeur, nombre) || nombre < 0 || nombre > 255) throw EExceptionReceptionXml(invalide);
    numeros[i] = static_cast<uint8_t>(nombre);
  }
  FSWUrlDetailMAJ = texte(u"URLDetailMAJ");
  FSWUrlMAJ = texte(u"URL");
  FSWVersionCommerciale = texte(u"VersionCommerciale");
  FSWVersion = Type_ProduitMorvaneKelsa::CreerVersion({numeros[0], numeros[1], numeros[2], numeros[3]});
  FSWDateMAJ = texte(u"DateMAJ");
}

bool TMAJAuto::EstAInstaller(const TypeVersion& AVersionProgramme, const TypeVersion& AVersionProposee,
                             TypeMajOptionsRecherche AOptions, const Chaine& AComposant, const Chaine& AProduit) {
  using namespace Type_ProduitMorvaneKelsa;
  if (AVersionProposee.Numeros.Length() == 0) return false;
  const bool egales = VersionsEgales(AVersionProgramme, AVersionProposee);
  if (egales && AOptions.Contient(MajOR_VersionSuperieure)) return false;
  const bool composantExact = AComposant == u"CLIENT" || AComposant == u"RELAIS" || AComposant == u"RUROVERA" ||
                              AComposant == u"SERVICEWEB" || (AComposant == u"SERVEUR" && AProduit == u"GALDURENSKATE");
  if (composantExact && AOptions.Contient(MajOR_VersionExacte) && egales) return false;
  if (VersionInferieure(AVersionProgramme, AVersionProposee)) return true;
  throw EExceptionControleVersionNonProduite(ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajControleVersion) +
                                             kCRLFMiseAJour + LoadResString(rsMajVersionNonProduite) + u" ( " +
                                             NumerosVersionEnChaine(AVersionProgramme, u".", 0) + u" ) ");
}

bool TMAJAuto::EstAInstaller() const {
  const IPtr<IInformationApplication> infos = I_InformationApplication::InformationApplication();
  return EstAInstaller(VersionDuProgramme(), FSWVersion, FOptionsRecherche, infos ? infos->GetCode() : Chaine(),
                       infos ? infos->GetNomProduit() : Chaine());
}

void TMAJAuto::SupprimerTelechargement() {
  if (!FNomExecutable.empty()) SupprimerFichier(FNomExecutable);
  if (!FDossierTelechargement.empty()) SupprimerRepertoire(FDossierTelechargement);
  FNomExecutable.clear();
  FDossierTelechargement.clear();
}

bool TMAJAuto::TelechargeLaVersion() {
  const Chaine temporaire = TPath::RepertoireTemporaire();
  if (temporaire.empty() || !TPath::Exists(temporaire))
    throw Exception(ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajDossierTemporaire));
  Chaine guid;
  try {
    guid = TMKFactoryGUID::CreateGUID();
  } catch (const Exception&) {
    throw Exception(ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajFichierGuid));
  }
  // A folder of its own, made now and readable by this user only: nobody
  // else can put or swap a file where the setup program is written.
  const Chaine dossier = temporaire + u"MiseAJour_" + guid.substr(1, 36);
  if (!CreerRepertoirePrive(dossier))
    throw Exception(ErreurMiseAJour() + kCRLFMiseAJour + kCRLFMiseAJour + LoadResString(rsMajFichierGuid));
  FDossierTelechargement = dossier;
  FNomExecutable = dossier + u"/Setup_" + guid + u".exe";
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LoadResString(rsMajTelechargement), FSWUrlMAJ);

  Chaine raison;
  if (FParametres.CleSignature.empty()) raison = LoadResString(rsMajSansCle);
  TEchangeHttps programme;
  if (raison.empty()) {
    programme = EchangerHttps(FSWUrlMAJ, u"GET", std::string(), Chaine(), FParametres,
                              FParametres.TailleMaxTelechargement);
    if (!programme.Erreur.empty())
      raison = programme.Erreur;
    else if (programme.Statut != 200)
      raison = Format(LoadResString(rsMajStatutHttp), {int64_t(programme.Statut), FSWUrlMAJ});
  }
  if (raison.empty()) {
    const Chaine urlSignature = FSWUrlMAJ + u".sig";
    const TEchangeHttps signature =
        EchangerHttps(urlSignature, u"GET", std::string(), Chaine(), FParametres, kTailleMaxSignature);
    if (!signature.Erreur.empty())
      raison = signature.Erreur;
    else if (signature.Statut != 200)
      raison = Format(LoadResString(rsMajStatutHttp), {int64_t(signature.Statut), urlSignature});
    else if (!VerifierSignatureEd25519(VersUtf8(FParametres.CleSignature), programme.Corps, signature.Corps))
      raison = LoadResString(rsMajSignatureInvalide);
  }
  // Only the bytes whose signature was checked are written, into a file of
  // this user's only.
  if (raison.empty()) {
    std::ofstream fichier;
    if (CreerFichierPrive(FNomExecutable)) fichier.open(VersUtf8(FNomExecutable), std::ios::binary | std::ios::trunc);
    if (fichier) fichier.write(programme.Corps.data(), static_cast<std::streamsize>(programme.Corps.size()));
    fichier.close();
    if (!fichier || !RendreExecutable(FNomExecutable))
      raison = Format(LoadResString(rsMajEcritureImpossible), {FNomExecutable});
  }
  if (!raison.empty()) {
    SupprimerTelechargement();
    Journaliser(I_JournalEvenements_RS_PrioriteErreur, LoadResString(rsMajAccesImpossible), raison);
    throw EExceptionEchecTelech(LoadResString(rsMajEchecTelechargement));
  }
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LoadResString(rsMajTelechargementTermine),
              Format(LoadResString(rsMajProgression),
                     {int64_t(TStatutProgressionCallBack::Pourcentage(int64_t(programme.Corps.size()),
                                                                       int64_t(programme.Corps.size())))}));
  FTelechargementOK = true;
  return true;
}

bool TMAJAuto::LancerLInstallation() {
  const Chaine parametre = u"silencieux;" + DisqueVolumeInformations::RepertoireApplication() + u";" +
                           UIntToStr(IdentifiantProcessus()) + u";";
  int32_t pid = 0;
  if (FNomExecutable.empty() || !LancerProgramme({FNomExecutable, parametre}, pid))
    throw EExceptionEchecTelech(LoadResString(rsMajEchecInstallation));
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LoadResString(rsMajInstallationLancee),
              FNomExecutable + u" " + parametre);
  const uint32_t attente = GOptionsCommunProduits.majautoserviceweb.timersleep;
  if (attente > 0) std::this_thread::sleep_for(std::chrono::milliseconds(attente));
  return true;
}

bool TMAJAuto::MettreAJour() {
  using Type_ProduitMorvaneKelsa::NumerosVersionEnChaine;
  DemanderUrlMaj();
  const Chaine caption = LoadResString(rsMajCaption);
  if (EstAInstaller()) {
    Chaine ecran = LoadResString(rsMajNouvelleVersion) + FSWVersionCommerciale + u"  " +
                   NumerosVersionEnChaine(FSWVersion, u".", 1);
    ecran += kCRLFMiseAJour + LoadResString(rsMajDisponibleDepuis) + FSWDateMAJ + LoadResString(rsMajSuiteDate);
    // The details page is named, never opened: the address comes from outside.
    if (!FSWUrlDetailMAJ.empty()) ecran += kCRLFMiseAJour + LoadResString(rsMajLienDetails) + u" : " + FSWUrlDetailMAJ;
    Journaliser(I_JournalEvenements_RS_PrioriteInfo, caption, ecran);
    if (!FParametres.InstallationAutorisee) {
      Journaliser(I_JournalEvenements_RS_PrioriteWarning, LoadResString(rsMajInstallationNonAutorisee), FSWUrlMAJ);
      return false;
    }
    if (!TelechargeLaVersion()) return false;
    const bool lance = LancerLInstallation();
    StockerPreference(PreferenceActive());
    return lance;
  }
  if (FSWVersionCommerciale.empty()) FSWVersionCommerciale = LoadResString(rsMajVersionInconnue);
  if (!FLancement) {
    Chaine produit;
    if (const IPtr<IInformationApplication> infos = I_InformationApplication::InformationApplication())
      produit = infos->GetNomProduit() + u" " + infos->GetNomCommercial();
    const Chaine ecran = LoadResString(rsMajDejaDerniere) + u" " + produit + u"  " +
                         NumerosVersionEnChaine(VersionDuProgramme(), u".", 1);
    Journaliser(I_JournalEvenements_RS_PrioriteInfo, caption, ecran + kCRLFMiseAJour + FSWVersionCommerciale);
  }
  return false;
}

// ------------------------------------------------------------ TMajLogicielSW

bool TMajLogicielSW::EnTest() { return GOptionsCommunProduits.majautoserviceweb.urltestactive; }

bool TMajLogicielSW::InternetConnected() {
  uint16_t port = 0;
  const Chaine hote = HoteUrl(AdresseService(LireParametresMiseAJour()), port);
  const TConnexiteHote connexite = ConnexiteHote(hote, port);
  return connexite.NomResolu && connexite.Route;
}

bool TMajLogicielSW::MAJAuto(bool AAutorisation, bool ALancement, TypeMajOptionsRecherche AOptions,
                             const TypeVersion& AVersion) {
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication();
  if (!AAutorisation || TMKPartition::EstDisqueDistant(dossier) || TMKPartition::GetVolumeInformation(dossier) == 0)
    return false;
  if (AdresseService(LireParametresMiseAJour()).empty()) {
    static bool signale = false;
    if (!signale) Journaliser(I_JournalEvenements_RS_PrioriteWarning, LoadResString(rsMajSansAdresse));
    signale = true;
    return false;
  }
  if (ALancement && !(InternetConnected() && PreferenceActive())) return false;
  try {
    TMAJAuto maj(ALancement, AOptions, AVersion);
    return maj.MettreAJour();
  } catch (const EExceptionMauvaiseConnection& e) {
    if (!ALancement) Journaliser(I_JournalEvenements_RS_PrioriteErreur, e.Message());
  } catch (const EExceptionControleVersionNonProduite&) {
    // A version the service does not know as produced is never reported.
  } catch (const std::exception& e) {
    Journaliser(I_JournalEvenements_RS_PrioriteErreur, MessageException(e));
  }
  return false;
}
