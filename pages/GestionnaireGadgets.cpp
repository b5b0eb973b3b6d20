#include "pages/GestionnaireGadgets.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxTexte.h"
#include "foundation/Cryptage.h"
#include "foundation/CryptographieMS.h"
#include "pages/ListeUtilitaires.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Crypto.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/FluxRessource.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisu_Eleve.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/ModulesProgramme.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CleParametreBrouillee.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/HttpRessource.h"
#include "web/PublicationEspaces.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TGestionnaireGadgets, TObjetInterfacable, nullptr)

const TResourceString VlmHttpGadgetErreurVersion{"pages.VlmHttpGadgetErreurVersion",
                                                 u"Nouvelle version disponible. <br>Vous devez mettre à jour "
                                                 u"votre gadget."};
const TResourceString VlmHttpGadgetErreurParametres{"pages.VlmHttpGadgetErreurParametres",
                                                    u"Vous devez réinstaller votre gadget."};
const TResourceString VlmHttpGadgetErreurPublication{"pages.VlmHttpGadgetErreurPublication",
                                                     u"Le cahier de textes est actuellement indisponible"};
const TResourceString VlmHttpGadgetMiseAJour{"pages.VlmHttpGadgetMiseAJour", u"mise à jour gadget disponible"};
const TResourceString VlmHttpGadgetFichiersManquants{"pages.VlmHttpGadgetFichiersManquants",
                                                     u"Certains fichiers sont manquants : Veuillez procéder à une "
                                                     u"réinstallation de l'application."};

// ---------------------------------------------------------------------------
// The gadget key.

namespace CleGadgets {

namespace {

const Chaine kGroupe = u"PARAMETRESGADGETS";
constexpr int32_t cVersion = 1;
// 16 hexadecimal digits: 8 bytes.
constexpr int32_t cTailleCle = 8;

std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}

std::optional<Chaine>& CleEnUsage() {
  static std::optional<Chaine> cle;
  return cle;
}

void Tirer(uint8_t* AOctets) {
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), AOctets, cTailleCle))
    throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
}

Chaine EnTexte(const uint8_t* AOctets) { return UpperCase(Cryptage::BinaireEnHexa(AOctets, cTailleCle)); }

}  // namespace

bool Initialiser(IPersistanceParametresApplicatif* APersistance) {
  uint8_t octets[cTailleCle] = {};
  bool enregistree = true;
  if (APersistance == nullptr || !CleParametreBrouillee::Lire(*APersistance, kGroupe, octets, cTailleCle)) {
    Tirer(octets);
    if (APersistance != nullptr)
      enregistree = CleParametreBrouillee::Ecrire(*APersistance, kGroupe, cVersion, octets, cTailleCle);
  }
  Definir(EnTexte(octets));
  return enregistree;
}

Chaine Cle() {
  std::lock_guard<std::mutex> verrou(Verrou());
  std::optional<Chaine>& cle = CleEnUsage();
  if (!cle) {
    uint8_t octets[cTailleCle] = {};
    Tirer(octets);
    cle = EnTexte(octets);
  }
  return *cle;
}

void Definir(const Chaine& ACle) {
  std::lock_guard<std::mutex> verrou(Verrou());
  CleEnUsage() = ACle;
}

}  // namespace CleGadgets

// ---------------------------------------------------------------------------
// Texts of the package.

namespace {

constexpr ChaineVue kNomParametresSysteme = u"js/ParametresSysteme.js";

// A text as the content of an element or attribute of a us-ascii document:
// markup characters as entities, anything beyond ASCII as a character
// reference.
Chaine EchapperXmlAscii(ChaineVue ATexte) {
  Chaine resultat;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    switch (c) {
      case u'&': resultat += u"&amp;"; continue;
      case u'<': resultat += u"&lt;"; continue;
      case u'>': resultat += u"&gt;"; continue;
      case u'"': resultat += u"&quot;"; continue;
      default: break;
    }
    if (c >= 0x20 && c < 0x7F) {
      resultat += c;
      continue;
    }
    uint32_t point = c;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] < 0xE000) {
      point = 0x10000 + ((c - 0xD800u) << 10) + (ATexte[i + 1] - 0xDC00u);
      ++i;
    } else if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') {
      // No control character may stand in a document.
      continue;
    }
    resultat += u"&#" + UIntToStr(point) + u";";
  }
  return resultat;
}

Chaine Attribut(ChaineVue ANom, ChaineVue AValeur) {
  return Chaine(u" ") + Chaine(ANom) + u"=\"" + EchapperXmlAscii(AValeur) + u"\"";
}

Chaine ExtensionMinuscule(ChaineVue AChemin) {
  const size_t point = AChemin.rfind(u'.');
  const size_t barre = AChemin.find_last_of(u"/\\");
  if (point == ChaineVue::npos || (barre != ChaineVue::npos && barre > point)) return Chaine();
  return LowerCase(Chaine(AChemin.substr(point)));
}

Chaine Enfant(const IXMLNode& ANoeud, ChaineVue ANom) {
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) return enfant.Texte();
  return Chaine();
}

IXMLNode ElementEnfant(const IXMLNode& ANoeud, ChaineVue ANom) {
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) return enfant;
  return IXMLNode();
}

void LireSi(const IXMLNode& ANoeud, ChaineVue ANom, Chaine& AValeur) {
  if (const IXMLNode enfant = ElementEnfant(ANoeud, ANom)) AValeur = enfant.Texte();
}

void LireAttributSi(const IXMLNode& ANoeud, ChaineVue ANom, Chaine& AValeur) {
  Chaine valeur;
  if (ANoeud && ANoeud.LireAttribut(ANom, valeur)) AValeur = valeur;
}

// The author's name, its site and logo, each only when given.
void LireAuteur(const IXMLNode& AAuteur, TObjetAuthorManifeste& AAuthor) {
  if (!AAuteur) return;
  LireAttributSi(AAuteur, u"name", AAuthor.FName);
  const IXMLNode info = ElementEnfant(AAuteur, u"info");
  LireAttributSi(info, u"url", AAuthor.FInfoURL);
  LireAttributSi(info, u"text", AAuthor.FInfoText);
  LireAttributSi(ElementEnfant(AAuteur, u"logo"), u"src", AAuthor.FLogo);
}

// The imports of a node (one element per file, "src" and "destination").
std::vector<TObjetImport> LireImports(const IXMLNode& AImport) {
  std::vector<TObjetImport> imports;
  if (!AImport) return imports;
  for (const IXMLNode& fichier : AImport.Enfants()) {
    if (!fichier.EstElement()) continue;
    TObjetImport import;
    fichier.LireAttribut(u"src", import.FSource);
    fichier.LireAttribut(u"destination", import.FDestination);
    if (!import.FSource.empty() && !import.FDestination.empty()) imports.push_back(import);
  }
  return imports;
}

void AjouterImport(std::vector<TObjetImport>& AListe, const TObjetImport& AImport) {
  for (const TObjetImport& import : AListe)
    if (import.FSource == AImport.FSource && import.FDestination == AImport.FDestination) return;
  AListe.push_back(AImport);
}

TypeGenreEspace EspaceDeNom(ChaineVue ANom) {
  if (ANom == u"Professeur") return Espace_Professeur;
  if (ANom == u"Parent") return Espace_Parent;
  if (ANom == u"Eleve") return Espace_Eleve;
  if (ANom == u"Entreprise") return Espace_Entreprise;
  if (ANom == u"Academie") return Espace_Academie;
  return Espace_Commun;
}

// "a.b.c" as three numbers; missing or unreadable parts read 0.
std::array<uint32_t, 3> LireVersion(ChaineVue AVersion) {
  std::array<uint32_t, 3> nombres{};
  size_t debut = 0;
  for (uint32_t& nombre : nombres) {
    if (debut > AVersion.size()) break;
    size_t fin = AVersion.find(u'.', debut);
    if (fin == ChaineVue::npos) fin = AVersion.size();
    nombre = static_cast<uint32_t>(std::max(0, StrToIntDef(Chaine(AVersion.substr(debut, fin - debut)), 0)));
    debut = fin + 1;
  }
  return nombres;
}

// Decimal digits only, within 32 bits.
bool LireCardinal(ChaineVue ATexte, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t valeur = 0;
  for (const char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    valeur = valeur * 10 + static_cast<uint64_t>(c - u'0');
  }
  if (valeur > UINT32_MAX) return false;
  AValeur = static_cast<uint32_t>(valeur);
  return true;
}

// The package, built in memory.
class TArchiveZip {
 public:
  TArchiveZip() {
    zip_error_init(&FErreur);
    FSource = zip_source_buffer_create(nullptr, 0, 0, &FErreur);
    if (FSource == nullptr) Echouer();
    FArchive = zip_open_from_source(FSource, ZIP_TRUNCATE, &FErreur);
    if (FArchive == nullptr) {
      zip_source_free(FSource);
      FSource = nullptr;
      Echouer();
    }
    // The archive releases its reference at close; ours reads the result.
    zip_source_keep(FSource);
  }
  ~TArchiveZip() {
    if (FArchive != nullptr) zip_discard(FArchive);
    if (FSource != nullptr) zip_source_free(FSource);
    zip_error_fini(&FErreur);
  }
  TArchiveZip(const TArchiveZip&) = delete;
  TArchiveZip& operator=(const TArchiveZip&) = delete;

  // The first entry of a name wins; a later one of the same name is left
  // out (the archive has one entry per path).
  void Ajouter(const Chaine& ANom, std::string AOctets) {
    const std::string nom = VersUtf8(StringReplace(ANom, u"\\", u"/", true, false));
    if (!FNoms.insert(nom).second) return;
    FContenus.push_back(std::move(AOctets));
    const std::string& contenu = FContenus.back();
    zip_source_t* source = zip_source_buffer(FArchive, contenu.data(), contenu.size(), 0);
    if (source == nullptr) EchouerArchive();
    if (zip_file_add(FArchive, nom.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      EchouerArchive();
    }
  }

  // The archive's bytes; empty for an archive without entries (libzip
  // writes none).
  std::string Fermer() {
    if (zip_close(FArchive) < 0) EchouerArchive();
    FArchive = nullptr;
    if (zip_source_is_deleted(FSource)) return std::string();
    if (zip_source_open(FSource) < 0) Echouer(zip_source_error(FSource));
    std::string octets;
    char tampon[16384];
    zip_int64_t lus = 0;
    while ((lus = zip_source_read(FSource, tampon, sizeof tampon)) > 0) octets.append(tampon, static_cast<size_t>(lus));
    zip_source_close(FSource);
    if (lus < 0) Echouer(zip_source_error(FSource));
    return octets;
  }

 private:
  [[noreturn]] void Echouer(zip_error_t* AErreur = nullptr) {
    throw Exception(u"Archive du gadget : " + DepuisUtf8(zip_error_strerror(AErreur ? AErreur : &FErreur)));
  }
  [[noreturn]] void EchouerArchive() { Echouer(zip_get_error(FArchive)); }

  zip_error_t FErreur;
  zip_source_t* FSource = nullptr;
  zip_t* FArchive = nullptr;
  std::set<std::string> FNoms;
  // The entries' bytes live until the archive is closed.
  std::deque<std::string> FContenus;
};

}  // namespace

namespace TXmlDonneesGadgets {

Chaine CreerManifeste_Auteur(const TObjetAuthorManifeste& AAuteur) {
  return u"<author" + Attribut(u"name", AAuteur.FName) + u">\r\n<info" + Attribut(u"url", AAuteur.FInfoURL) +
         Attribut(u"text", AAuteur.FInfoText) + u"/>\r\n<logo" + Attribut(u"src", AAuteur.FLogo) +
         u"/>\r\n</author>\r\n";
}

Chaine CreerManifeste_Icon(const Chaine& ASource) {
  return u"<icons>\r\n<icon" + Attribut(u"src", ASource) + u"/>\r\n</icons>\r\n";
}

Chaine CreerManifeste_Host(const Chaine& APagePrincipale) {
  return Chaine(u"<hosts>\r\n<host name=\"sidebar\">\r\n<base type=\"HTML\" apiVersion=\"1.0.0\"") +
         Attribut(u"src", APagePrincipale) +
         u"/>\r\n<permissions>Full</permissions>\r\n<platform minPlatformVersion=\"0.3\"/>\r\n</host>\r\n"
         u"</hosts>\r\n";
}

}  // namespace TXmlDonneesGadgets

// ---------------------------------------------------------------------------
// TGestionnaireInstallGadgets

TGestionnaireInstallGadgets::TGestionnaireInstallGadgets(const Chaine& ADossierRessources)
    : FDossier(ADossierRessources) {
  DeclarationInstallGadgets();
}

TGestionnaireInstallGadgets::~TGestionnaireInstallGadgets() = default;

std::string TGestionnaireInstallGadgets::LireRessource(const Chaine& ANom) const {
  TResourceStream flux(FDossier, ANom, u"RCDATA");
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

void TGestionnaireInstallGadgets::DeclarationInstallGadgets() {
  TabRequetes.clear();
  FErreur.clear();
  try {
    const IXMLDocument liste = TDocumentXml::Creer();
    liste.ChargerOctets(LireRessource(u"ListeFichiersInstallGadgets"));
    std::vector<std::unique_ptr<TObjetRequeteInstallGadget>> requetes;
    for (const IXMLNode& fichier : liste.ElementDocument().Enfants()) {
      if (!fichier.EstElement() || fichier.NomNoeud() != u"fichier") continue;
      auto requete = std::make_unique<TObjetRequeteInstallGadget>();
      requete->FNumero = static_cast<uint32_t>(requetes.size()) + 1;
      requete->FGadget = Enfant(fichier, u"numero") == u"Gadget_InfosDuJour_Eleves" ? HttpGadget_InfosDuJour_Eleves
                                                                                     : HttpGadget_CahierDeTextes_Eleves;
      requete->FFichierAssocie = Enfant(fichier, u"description");
      requete->FEspace = EspaceDeNom(Enfant(fichier, u"espace"));
      requetes.push_back(std::move(requete));
    }
    const IXMLDocument defaut = TDocumentXml::Creer();
    defaut.ChargerOctets(LireRessource(u"ManifesteDefault"));
    const IXMLNode racine = defaut.ElementDocument();
    TObjetManifeste manifeste;
    LireSi(racine, u"name", manifeste.FName);
    LireSi(racine, u"namespace", manifeste.FNamespace);
    LireSi(racine, u"version", manifeste.FVersion);
    LireSi(racine, u"copyright", manifeste.FCopyright);
    LireSi(racine, u"description", manifeste.FDescription);
    LireSi(racine, u"icon", manifeste.FIcon);
    LireAuteur(ElementEnfant(racine, u"author"), manifeste.FAuthor);
    ManifesteParDefaut = manifeste;
    TabRequetes = std::move(requetes);
  } catch (const std::exception& E) {
    TabRequetes.clear();
    FErreur = LoadResString(VlmHttpGadgetFichiersManquants) + u" (" + DepuisUtf8(E.what()) + u")";
  }
}

const TObjetParametresInstallGadget& TGestionnaireInstallGadgets::Parametres(uint32_t AIndice) {
  TObjetRequeteInstallGadget& requete = *TabRequetes.at(AIndice);
  if (requete.FParametres) return *requete.FParametres;
  const IXMLDocument document = TDocumentXml::Creer();
  document.ChargerOctets(LireRessource(requete.FFichierAssocie));
  auto parametres = std::make_unique<TObjetParametresInstallGadget>();
  TObjetManifeste& manifeste = parametres->FManifeste;
  // Name, namespace, version, author, copyright and description from the
  // default manifest; the icon and the main page only from the gadget's.
  manifeste.FName = ManifesteParDefaut.FName;
  manifeste.FNamespace = ManifesteParDefaut.FNamespace;
  manifeste.FVersion = ManifesteParDefaut.FVersion;
  manifeste.FAuthor = ManifesteParDefaut.FAuthor;
  manifeste.FCopyright = ManifesteParDefaut.FCopyright;
  manifeste.FDescription = ManifesteParDefaut.FDescription;
  for (const IXMLNode& enfant : document.ElementDocument().Enfants()) {
    if (!enfant.EstElement()) continue;
    const Chaine nom = enfant.NomNoeud();
    if (nom == u"Manifeste") {
      LireSi(enfant, u"name", manifeste.FName);
      LireSi(enfant, u"version", manifeste.FVersion);
      LireSi(enfant, u"description", manifeste.FDescription);
      LireSi(enfant, u"PageHtmlPrincipale", manifeste.FPageHTMLPrincipale);
      LireAttributSi(ElementEnfant(enfant, u"icon"), u"src", manifeste.FIcon);
      LireAuteur(ElementEnfant(enfant, u"author"), manifeste.FAuthor);
    } else if (nom == u"Html") {
      TObjetPageHTML page;
      page.FNom = Enfant(enfant, u"Nom");
      page.FTitre = Enfant(enfant, u"Titre");
      page.FMethodeDemarrage = Enfant(enfant, u"MethodeDemarrage");
      page.FClasseStyle = Enfant(enfant, u"ClassBody");
      for (const TObjetImport& import : LireImports(ElementEnfant(enfant, u"Import"))) {
        bool connue = false;
        for (const Chaine& destination : page.Import) connue = connue || destination == import.FDestination;
        if (!connue) page.Import.push_back(import.FDestination);
        AjouterImport(parametres->Import, import);
      }
      parametres->HTML.push_back(page);
    } else if (nom == u"Import") {
      for (const TObjetImport& import : LireImports(enfant)) AjouterImport(parametres->Import, import);
    }
  }
  requete.FParametres = std::move(parametres);
  return *requete.FParametres;
}

Chaine TGestionnaireInstallGadgets::TexteManifeste(const TObjetManifeste& AManifeste,
                                                   const Chaine& ANomComplet) const {
  Chaine texte = u"<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<gadget>\r\n";
  texte += u"<name>" + EchapperXmlAscii(AManifeste.FName + u" de " + ANomComplet) + u"</name>\r\n";
  texte += u"<namespace>" + EchapperXmlAscii(AManifeste.FNamespace) + u"</namespace>\r\n";
  texte += u"<version>" + EchapperXmlAscii(AManifeste.FVersion) + u"</version>\r\n";
  texte += TXmlDonneesGadgets::CreerManifeste_Auteur(AManifeste.FAuthor);
  texte += u"<copyright>" + EchapperXmlAscii(u"© " + PublicationEspaces::TexteVersionApplication()) +
           u"</copyright>\r\n";
  texte += u"<description>" + EchapperXmlAscii(AManifeste.FDescription) + u"</description>\r\n";
  texte += TXmlDonneesGadgets::CreerManifeste_Icon(AManifeste.FIcon);
  texte += TXmlDonneesGadgets::CreerManifeste_Host(AManifeste.FPageHTMLPrincipale);
  texte += u"</gadget>\r\n";
  return texte;
}

Chaine TGestionnaireInstallGadgets::TextePageHtml(const TObjetPageHTML& APage) {
  Chaine texte = u"<html>\r\n<head>\r\n";
  texte += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n";
  texte += u"<title>" + FluxTexte::EchapperHtml(APage.FTitre, true) + u"</title>\r\n";
  texte += u"<script src=\"" + Chaine(kNomParametresSysteme) + u"\" language=\"Javascript\"></script>\r\n";
  for (const Chaine& destination : APage.Import) {
    const Chaine extension = ExtensionMinuscule(destination);
    if (extension == u".js")
      texte += u"<script src=\"" + FluxTexte::EchapperHtml(destination, true) + u"\" language=\"Javascript\"></script>\r\n";
    else if (extension == u".css")
      texte += u"<link href=\"" + FluxTexte::EchapperHtml(destination, true) + u"\" rel=\"stylesheet\" type=\"text/css\"/>\r\n";
  }
  texte += u"</head>\r\n<body";
  if (!APage.FMethodeDemarrage.empty())
    texte += u" onload=\"" + FluxTexte::EchapperHtml(APage.FMethodeDemarrage + u"()", true) + u"\"";
  if (!APage.FClasseStyle.empty()) texte += u" class=\"" + FluxTexte::EchapperHtml(APage.FClasseStyle, true) + u"\"";
  texte += u"></body>\r\n</html>\r\n";
  return texte;
}

std::string TGestionnaireInstallGadgets::TexteParametresSysteme(const Chaine& AHote, const Chaine& ANomComplet,
                                                                TypeHttpGadget AGadget, TypeGenreEspace AEspace,
                                                                uint32_t AIdentEleve) {
  const Chaine cle = CleGadgets::Cle();
  const auto E = [&cle](uint32_t AValeur) { return CryptageInternet::CrypterParametre(UIntToStr(AValeur), cle); };
  // The host comes from the request and the name from the base: both are
  // written as the contents of a script string, never as script.
  const auto T = [](const Chaine& ATexte) { return TGestionnaireTraductionHttp::EchapperTexteScript(ATexte); };
  Chaine texte = u"function ObjetParametresSysteme(){\r\n";
  texte += u"this.URL = '" + T(AHote) + u"';\r\n";
  texte += u"this.GenreGadget = \"" + E(AGadget) + u"\";\r\n";
  texte += u"this.NumeroUtilisateur = \"" + E(AEspace == Espace_Eleve ? AIdentEleve : 0) + u"\";\r\n";
  texte += u"this.GenreEspace = \"" + E(AEspace) + u"\";\r\n";
  texte += u"this.PrenomUtilisateur = '" + T(ANomComplet) + u"';\r\n";
  texte += u"this.VersionApplication = '" + T(PublicationEspaces::TexteVersionApplication()) + u"';\r\n";
  texte += u"}";
  return VersUtf8(texte);
}

std::string TGestionnaireInstallGadgets::GenererFichierGadget(const Chaine& AHote, const Chaine& ANomComplet,
                                                              TypeHttpGadget AGadget, TypeGenreEspace AEspace,
                                                              uint32_t AIdentEleve) {
  TArchiveZip archive;
  for (uint32_t i = 0; i < CmpRequetes(); ++i) {
    if (TabRequetes[i]->FGadget != AGadget) continue;
    const TObjetParametresInstallGadget& parametres = Parametres(i);
    archive.Ajouter(u"gadget.xml", VersUtf8(TexteManifeste(parametres.FManifeste, ANomComplet)));
    for (const TObjetPageHTML& page : parametres.HTML) archive.Ajouter(page.FNom, VersUtf8(TextePageHtml(page)));
    archive.Ajouter(Chaine(kNomParametresSysteme),
                    TexteParametresSysteme(AHote, ANomComplet, AGadget, AEspace, AIdentEleve));
    for (const TObjetImport& import : parametres.Import)
      archive.Ajouter(import.FDestination, LireRessource(import.FSource));
  }
  return archive.Fermer();
}

Chaine TGestionnaireInstallGadgets::GetVersionRecent(TypeHttpGadget AGadget) {
  Chaine version;
  for (uint32_t i = 0; i < CmpRequetes(); ++i)
    if (TabRequetes[i]->FGadget == AGadget) version = Parametres(i).FManifeste.FVersion;
  return version;
}

Chaine TGestionnaireInstallGadgets::NommerFichierInstallGadget(const Chaine& ANom, TypeHttpGadget AGadget) {
  switch (AGadget) {
    case HttpGadget_CahierDeTextes_Eleves: return u"Telechargements\\CahierDeTextes_" + ANom;
    case HttpGadget_InfosDuJour_Eleves: return u"Telechargements\\InfosDuJour_" + ANom;
  }
  return Chaine();
}

// ---------------------------------------------------------------------------
// TGestionnaireGadgets

TGestionnaireGadgets::TGestionnaireGadgets(Objet_AnalyseRequeteXML* AAnalyse, const Chaine& ADossierRessources)
    : TObjetInterfacable(true),
      FAnalyse(AAnalyse),
      FInstall(std::make_unique<TGestionnaireInstallGadgets>(
          ADossierRessources.empty() ? ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance())
                                     : ADossierRessources)) {}

TGestionnaireGadgets::~TGestionnaireGadgets() = default;

bool TGestionnaireGadgets::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireGadgets, IGestionnaireGadgets>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

namespace {

Chaine NomCompletEleve(TBaseXiVlm& ABase, uint32_t AEleve) {
  return ABase.RequetesVisuEleve()->NomEleveDeNumero(AEleve, MNP_Prenom_Nom);
}

}  // namespace

std::unique_ptr<TStream> TGestionnaireGadgets::GenererFichierGadget(const Chaine& AHote, uint32_t AEleve,
                                                                    const Chaine&, TypeHttpGadget AGadget,
                                                                    TypeGenreEspace AEspace) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || AEleve == 0 || !base->XiEleve()->ArticleExiste(AEleve)) return nullptr;
  const std::string octets = FInstall->GenererFichierGadget(AHote, NomCompletEleve(*base, AEleve), AGadget, AEspace,
                                                            base->XiEleve()->GetIdentDeNumero(AEleve));
  auto flux = std::make_unique<TMemoryStream>();
  if (!octets.empty()) flux->WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  flux->SetPosition(0);
  return flux;
}

void TGestionnaireGadgets::NommerFichierGadget(uint32_t AEleve, Chaine& ANom, TypeHttpGadget AGadget) {
  ANom.clear();
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || AEleve == 0 || !base->XiEleve()->ArticleExiste(AEleve)) return;
  ANom = TGestionnaireInstallGadgets::NommerFichierInstallGadget(NomCompletEleve(*base, AEleve), AGadget);
}

void TGestionnaireGadgets::TraiterAppelGadget(const Chaine& AParametres, Chaine& AReponse) {
  AReponse.clear();
  uint32_t erreur = 0;
  Chaine version;
  uint32_t genre = 0, espace = 0, ident = 0;
  // What does not parse, or a value that does not decipher to a number,
  // is a gadget to reinstall.
  try {
    const IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(AParametres);
    const Chaine cle = CleGadgets::Cle();
    for (const IXMLNode& enfant : document.ElementDocument().Enfants()) {
      if (!enfant.EstElement()) continue;
      const Chaine nom = enfant.NomNoeud();
      if (nom == u"VersionGadget") {
        version = enfant.Texte();
        continue;
      }
      uint32_t* valeur = nom == u"donneeGenreGadget"         ? &genre
                         : nom == u"donneeGenreEspace"       ? &espace
                         : nom == u"donneeNumeroUtilisateur" ? &ident
                                                             : nullptr;
      if (valeur == nullptr) continue;
      const Chaine clair = CryptageInternet::DecrypterParametre(enfant.Texte(), cle);
      if (clair.empty()) {
        erreur = 2;
        break;
      }
      if (!LireCardinal(clair, *valeur)) {
        erreur = 2;
        break;
      }
    }
  } catch (const std::exception&) {
    erreur = 2;
  }

  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  TGestionnaireRequetesHttp* registre = TGestionnaireRequetesHttp::DeBaseCourante();
  uint32_t eleve = 0;
  if (erreur == 0) {
    if (base != nullptr && ident != 0) eleve = base->XiEleve()->GetNumeroDIdent(ident);
    // A registry built without the page layer has no builder to draw the
    // lesson book with.
    const bool publie = base != nullptr && registre != nullptr && registre->Utilitaires() != nullptr &&
                        base->XiPublicationSurInternet()->EstOngletPublie(Espace_Eleve, Onglet_CompteGadget);
    if (!publie || espace != Espace_Eleve || eleve == 0 || !base->XiEleve()->ArticleExiste(eleve) ||
        genre != HttpGadget_CahierDeTextes_Eleves)
      erreur = 3;
  }
  bool miseAJour = false;
  if (erreur == 0) {
    // Versions compare number by number, the first that differs deciding:
    // a gadget older by its first two numbers must be reinstalled, one older
    // by its third only is told an update exists, a newer one is served.
    const auto installe = LireVersion(version);
    const auto recent = LireVersion(FInstall->GetVersionRecent(static_cast<TypeHttpGadget>(genre)));
    const std::array<uint32_t, 2> installeMajeure{installe[0], installe[1]}, recenteMajeure{recent[0], recent[1]};
    if (installeMajeure < recenteMajeure)
      erreur = 1;
    else if (installeMajeure == recenteMajeure && installe[2] < recent[2])
      miseAJour = true;
  }
  if (genre != HttpGadget_CahierDeTextes_Eleves) return;

  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLDocument reponse = TDocumentXml::Creer();
  const IXMLNode racine = reponse.CreerElement(u"Racine");
  reponse.SetElementDocument(racine);
  if (erreur != 0) {
    const TResourceString& texte = erreur == 1   ? VlmHttpGadgetErreurVersion
                                   : erreur == 2 ? VlmHttpGadgetErreurParametres
                                                 : VlmHttpGadgetErreurPublication;
    const IXMLNode noeud = racine.AjouterEnfant(reponse.CreerElement(u"Erreur"));
    noeud.EcrireAttribut(u"G", UIntToStr(erreur));
    noeud.SetTexte(LoadResString(texte));
    AReponse = reponse.Xml();
    return;
  }

  // Four weeks from now, one day more for each day off met on the way.
  TParametresAnnee& annee = *base->ParametresAnnee();
  const TDateTime maintenant = Now();
  TDateTime fin = maintenant + 28;
  for (TDateTime jour = std::floor(maintenant); jour <= fin; jour += 1)
    if (base->XiJourFerie()->EstJourFerie(jour)) fin += 1;
  // Within the school year, its last day whole.
  const auto borner = [&annee](TDateTime ADate) {
    return std::min(std::max(ADate, annee.GetPremiereDate()), std::floor(annee.GetDerniereDate()) + 1 - 1.0 / 86400);
  };
  const IXMLDocument requete = TDocumentXml::Creer();
  const IXMLNode parametres = requete.CreerElement(u"PageCahierDeTexte");
  requete.SetElementDocument(parametres);
  TXmlDonnee* donnees = registre->XmlDonnee();
  donnees->FEleve->CreerNoeud(parametres, u"Eleve", eleve, -1, u"", false, true);
  produit.CreerDateTime(parametres, u"DateDebut", borner(maintenant), true);
  produit.CreerDateTime(parametres, u"DateFin", borner(fin), true);

  TypeParametresHttpConsultation consultation;
  consultation.Noeud = racine;
  consultation.NoeudParametres = parametres;
  consultation.GenreEspace = Espace_Parent;
  consultation.NumeroUtilisateur = eleve;
  consultation.GenreUtilisateur = HttpRessource_Eleve;
  consultation.NumeroMembre = eleve;
  consultation.GenreMembre = HttpRessource_Eleve;
  consultation.NumeroSession = 0;
  if (FAnalyse != nullptr)
    consultation.CallBackChiffrementUrl = [analyse = FAnalyse](const Chaine& AChemin, uint32_t ASession) {
      return analyse->chiffrementUrl(AChemin, ASession);
    };
  registre->Utilitaires()->UtilitaireCahierDeTextes()->AjouterCahierDeTextes(consultation);
  registre->Utilitaires()->UtilitaireDivers()->AjouterCalendrier(racine, parametres);
  if (miseAJour) racine.AjouterEnfant(reponse.CreerElement(u"Info")).SetTexte(LoadResString(VlmHttpGadgetMiseAJour));
  AReponse = reponse.Xml();
}
