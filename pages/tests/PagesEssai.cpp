#include "pages/tests/PagesEssai.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "http/BlackListServeurHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "tables/reference/TableCP_FichierExterne.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Groupe.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"

namespace PagesEssai {

namespace {

// The base and its registry, made once and kept for the whole process (the
// objects stay reachable until it ends).
struct TBaseGeneree {
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  // The published external files, as the space server publishes those of
  // the base it serves (the links of attached files).
  std::unique_ptr<TGestionnaireFichiersPubliesRurovEra> FichiersPublies;
  std::unique_ptr<TGestionnaireRequetesHttp> Registre;
};

TBaseGeneree* FBaseGeneree = nullptr;

TBaseGeneree& BaseGeneree();

}  // namespace

TDateTime LundiSemaineEssai() { return EncodeDate(2025, 11, 10); }
TDateTime InstantEssai() { return EncodeDate(2025, 11, 12) + EncodeTime(14, 30, 0, 0); }

struct TBaseEssaiCourante::TEtat {
  std::vector<TBaseXiVlm*> AnciennesBases;
  int32_t AncienNumero = 0;
  TypeOptionsApplicationServeurHttp AnciennesOptions;
  // The base in the list of open bases, loaded, as the program holds the
  // base it serves: what rests on the base being loaded (the built-in
  // teacher, the staff member's row) reads it as the program does.
  std::optional<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases> Pret;
};

TBaseEssaiCourante::TBaseEssaiCourante(TDateTime AInstant) : FEtat(std::make_unique<TEtat>()) {
  TBaseGeneree& generee = BaseGeneree();
  FEtat->AnciennesBases = BaseXiVlm::BasesXiVlm();
  FEtat->AncienNumero = Stockage::BaseCourante;
  FEtat->AnciennesOptions = GOptionsApplicationServeurHttp;
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  if (bases.empty()) bases.resize(1, nullptr);
  bases[0] = generee.Relue->Base();
  FEtat->Pret.emplace(*generee.Relue);
  Stockage::ChangerBaseCourante(0);
  FixerHorloge(AInstant);
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  // Numbers in clear, so that the golden files hold the rows' idents.
  GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = false;
  // The product state as the program has it once the base is loaded at
  // that instant (its current week).
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::SurInitialisationBase(0);
}

TBaseEssaiCourante::~TBaseEssaiCourante() {
  VlmGlobales::Etat() = TypeEtatVlm();
  GOptionsApplicationServeurHttp = FEtat->AnciennesOptions;
  LibererHorloge();
  Stockage::ChangerBaseCourante(FEtat->AncienNumero);
  FEtat->Pret.reset();
  BaseXiVlm::BasesXiVlm() = FEtat->AnciennesBases;
}

namespace {

TBaseGeneree& BaseGeneree() {
  if (FBaseGeneree != nullptr) return *FBaseGeneree;
  GenerateurBaseScolaire::PreparerProgramme();
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("mk-pages-essai-" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 1;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  auto generee = std::make_unique<TBaseGeneree>();
  try {
    GenerateurBaseScolaire::Generer(options);
    generee->Relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);
  } catch (...) {
    std::filesystem::remove_all(dossier);
    throw;
  }
  std::filesystem::remove_all(dossier);
  FBaseGeneree = generee.release();
  {
    // The registry reads the base while it is built: the base stands as the
    // published one meanwhile.
    TBaseEssaiCourante courante;
    TBaseXiVlm* base = FBaseGeneree->Relue->Base();
    // The external files' settings of the web server's bases (which kinds
    // are published), then the files published as it publishes them.
    TXiFichierExterne* fichiers = base->XiFichierExterne();
    fichiers->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichierExterneServeurHttp(base));
    fichiers->ReinitialiserConfiguration(options.Sortie);
    FBaseGeneree->FichiersPublies = std::make_unique<TGestionnaireFichiersPubliesRurovEra>();
    FBaseGeneree->FichiersPublies->DemarrerSynchronisation(base, fichiers);
    FBaseGeneree->Registre =
        std::make_unique<TGestionnaireRequetesHttp>(base, FBaseGeneree->FichiersPublies.get(), false);
  }
  FBaseGeneree->Relue->Base()->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), FBaseGeneree->Registre.get());
  return *FBaseGeneree;
}

template <class TTable, class TLigne, class F>
uint32_t Chercher(TTable& ATable, F ACorrespond) {
  for (uint32_t numero = 1; numero <= ATable.PlusGrandNumero(); ++numero) {
    TLigne ligne;
    if (ATable.TryLireArticle(numero, ligne) && ACorrespond(ligne)) return numero;
  }
  return 0;
}

// The same names as the base writes them: compared without case.
bool Egaux(ChaineVue A, ChaineVue B) { return AnsiCompareText(Chaine(A), Chaine(B)) == 0; }

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

Chaine Trim(const Chaine& ATexte) {
  const auto blanc = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && blanc(ATexte[debut])) ++debut;
  while (fin > debut && blanc(ATexte[fin - 1])) --fin;
  return ATexte.substr(debut, fin - debut);
}

std::vector<IXMLNode> EnfantsElements(const IXMLNode& ANoeud) {
  std::vector<IXMLNode> enfants;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.EstElement()) enfants.push_back(enfant);
  return enfants;
}

// The text directly under an element (its text and character-data
// children), trimmed.
Chaine TextePropre(const IXMLNode& ANoeud) {
  Chaine texte;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.TypeNoeud() == TEXT_NODE || enfant.TypeNoeud() == CDATA_SECTION_NODE) texte += enfant.ValeurNoeud();
  return Trim(texte);
}

std::map<Chaine, Chaine> Attributs(const IXMLNode& ANoeud) {
  std::map<Chaine, Chaine> attributs;
  for (const IXMLNode& attribut : ANoeud.SelectionnerNoeuds(u"@*"))
    attributs[attribut.NomNoeud()] = attribut.ValeurNoeud();
  return attributs;
}

constexpr size_t kDifferencesMax = 40;

// AChemin: the node's path, its rank among its parent's elements in brackets.
void Comparer(const IXMLNode& AAttendu, const IXMLNode& AObtenu, const std::string& AChemin,
              std::vector<std::string>& ADifferences) {
  if (ADifferences.size() >= kDifferencesMax) return;
  const std::string& chemin = AChemin;
  if (AAttendu.NomNoeud() != AObtenu.NomNoeud()) {
    ADifferences.push_back(AChemin + ": attendu <" + U8(AAttendu.NomNoeud()) + ">, obtenu <" +
                           U8(AObtenu.NomNoeud()) + ">");
    return;
  }
  const std::map<Chaine, Chaine> attendus = Attributs(AAttendu);
  const std::map<Chaine, Chaine> obtenus = Attributs(AObtenu);
  for (const auto& [nom, valeur] : attendus) {
    const auto trouve = obtenus.find(nom);
    if (trouve == obtenus.end())
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": attendu \"" + U8(valeur) + "\", absent");
    else if (trouve->second != valeur)
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": attendu \"" + U8(valeur) + "\", obtenu \"" +
                             U8(trouve->second) + "\"");
  }
  for (const auto& [nom, valeur] : obtenus)
    if (!attendus.contains(nom))
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": en trop, \"" + U8(valeur) + "\"");
  const Chaine texteAttendu = TextePropre(AAttendu);
  const Chaine texteObtenu = TextePropre(AObtenu);
  if (texteAttendu != texteObtenu)
    ADifferences.push_back(chemin + "/text(): attendu \"" + U8(texteAttendu) + "\", obtenu \"" + U8(texteObtenu) +
                           "\"");
  const std::vector<IXMLNode> enfantsAttendus = EnfantsElements(AAttendu);
  const std::vector<IXMLNode> enfantsObtenus = EnfantsElements(AObtenu);
  const size_t communs = std::min(enfantsAttendus.size(), enfantsObtenus.size());
  for (size_t i = 0; i < communs; ++i)
    Comparer(enfantsAttendus[i], enfantsObtenus[i],
             chemin + "/" + U8(enfantsObtenus[i].NomNoeud()) + "[" + std::to_string(i + 1) + "]", ADifferences);
  for (size_t i = communs; i < enfantsAttendus.size() && ADifferences.size() < kDifferencesMax; ++i)
    ADifferences.push_back(chemin + ": enfant " + std::to_string(i + 1) + " attendu, absent: " +
                           U8(enfantsAttendus[i].Xml()).substr(0, 300));
  for (size_t i = communs; i < enfantsObtenus.size() && ADifferences.size() < kDifferencesMax; ++i)
    ADifferences.push_back(chemin + ": enfant " + std::to_string(i + 1) + " en trop: " +
                           U8(enfantsObtenus[i].Xml()).substr(0, 300));
}

std::string Echapper(ChaineVue ATexte, bool AAttribut) {
  std::string resultat;
  for (const char c : U8(ATexte)) {
    switch (c) {
      case '&': resultat += "&amp;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      case '"': resultat += AAttribut ? "&quot;" : "\""; break;
      case '\r': resultat += "&#13;"; break;
      case '\n': resultat += AAttribut ? "&#10;" : "\n"; break;
      case '\t': resultat += AAttribut ? "&#9;" : "\t"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

void Indenter(const IXMLNode& ANoeud, int AProfondeur, std::string& ASortie) {
  const std::string marge(static_cast<size_t>(2 * AProfondeur), ' ');
  ASortie += marge + "<" + U8(ANoeud.NomNoeud());
  for (const IXMLNode& attribut : ANoeud.SelectionnerNoeuds(u"@*"))
    ASortie += " " + U8(attribut.NomNoeud()) + "=\"" + Echapper(attribut.ValeurNoeud(), true) + "\"";
  const std::vector<IXMLNode> enfants = EnfantsElements(ANoeud);
  Chaine texte;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.TypeNoeud() == TEXT_NODE || enfant.TypeNoeud() == CDATA_SECTION_NODE) texte += enfant.ValeurNoeud();
  texte = Trim(texte);
  if (enfants.empty() && texte.empty()) {
    ASortie += "/>\n";
    return;
  }
  ASortie += ">";
  if (enfants.empty()) {
    ASortie += Echapper(texte, false) + "</" + U8(ANoeud.NomNoeud()) + ">\n";
    return;
  }
  ASortie += "\n";
  if (!texte.empty()) ASortie += marge + "  " + Echapper(texte, false) + "\n";
  for (const IXMLNode& enfant : enfants) Indenter(enfant, AProfondeur + 1, ASortie);
  ASortie += marge + "</" + U8(ANoeud.NomNoeud()) + ">\n";
}

std::filesystem::path DossierAttendus() {
  if (const char* source = std::getenv("MK_SOURCE_DIR"); source != nullptr && *source != '\0')
    return std::filesystem::path(source) / "pages" / "tests" / "donnees";
  return std::filesystem::path(__FILE__).parent_path() / "donnees";
}

bool Active(const char* AVariable) {
  const char* valeur = std::getenv(AVariable);
  return valeur != nullptr && std::string(valeur) == "1";
}

// The request of an answer, with who asked it and when, indented as the
// golden files are.
std::string TexteRequete(const TReponse& AReponse) {
  const IXMLDocument document = TDocumentXml::Creer();
  const IXMLNode cas = document.CreerElement(u"CasEssai");
  document.SetElementDocument(cas);
  cas.EcrireAttribut(u"Compte", DepuisUtf8(AReponse.Cas));
  cas.EcrireAttribut(u"Espace", IntToStr(AReponse.Espace));
  cas.EcrireAttribut(u"Fonction", AReponse.Fonction);
  cas.EcrireAttribut(u"Instant", FormatDateTime(u"yyyy-mm-dd hh:nn:ss", AReponse.Instant));
  const auto ajouter = [&](ChaineVue ANom, const Chaine& AXml) {
    const IXMLNode noeud = cas.AjouterEnfant(document.CreerElement(ANom));
    if (AXml.empty()) return;
    const IXMLDocument contenu = TDocumentXml::Creer();
    contenu.ChargerXml(AXml);
    // What changes from one session to the next (the session key, the
    // time taken) is left out: the check reads the rows only.
    const IXMLNode racine = contenu.ElementDocument();
    for (const IXMLNode& variable : racine.SelectionnerNoeuds(u"Cle | Chrono")) racine.RetirerEnfant(variable);
    noeud.AjouterEnfant(document.ImporterNoeud(racine, true));
  };
  ajouter(u"Connexion", AReponse.Connexion);
  ajouter(u"Requete", AReponse.Requete);
  return XmlIndente(cas);
}

// The login of the fixture by its "cas".
const GenerateurBaseScolaire::TCompteEssai* Compte(const char* ACas) {
  for (const GenerateurBaseScolaire::TCompteEssai& compte : GenerateurBaseScolaire::ComptesEssai())
    if (std::string(compte.Cas) == ACas) return &compte;
  return nullptr;
}

Chaine ValeurLabel(const IXMLNode& ARacine, ChaineVue ANoeud) {
  Chaine label;
  const IXMLNode noeud = ARacine ? ARacine.SelectionnerNoeud(ANoeud) : IXMLNode();
  if (noeud) noeud.LireAttribut(u"L", label);
  return label;
}

}  // namespace

TBaseXiVlm& Base() { return *BaseGeneree().Relue->Base(); }
TGestionnaireRequetesHttp& Registre() { return *BaseGeneree().Registre; }

uint32_t NumeroClasse(ChaineVue ANom) {
  return Chercher<TXiClasse, TypeClasse>(*Base().XiClasse(), [&](const TypeClasse& A) { return Egaux(A.Nom, ANom); });
}

uint32_t NumeroGroupe(ChaineVue ANom) {
  return Chercher<TXiGroupe, TypeGroupe>(*Base().XiGroupe(),
                                         [&](const TypeGroupe& A) { return Egaux(A.NomVIRAMEL, ANom); });
}

uint32_t NumeroEleve(ChaineVue ANom, ChaineVue APrenom) {
  return Chercher<TXiEleve, TypeEleve>(
      *Base().XiEleve(), [&](const TypeEleve& A) { return Egaux(A.Nom, ANom) && Egaux(A.Prenom, APrenom); });
}

uint32_t NumeroProfesseur(ChaineVue ANom, ChaineVue APrenom) {
  return Chercher<TXiProfesseur, TypeProfesseur>(
      *Base().XiProfesseur(),
      [&](const TypeProfesseur& A) { return Egaux(A.Nom, ANom) && Egaux(A.Prenom, APrenom); });
}

uint32_t IdentClasse(uint32_t ANumero) { return Base().XiClasse()->GetIdentDeNumero(ANumero); }
uint32_t IdentEleve(uint32_t ANumero) { return Base().XiEleve()->GetIdentDeNumero(ANumero); }
uint32_t IdentProfesseur(uint32_t ANumero) { return Base().XiProfesseur()->GetIdentDeNumero(ANumero); }

IXMLNode TReponse::Racine() const { return Document ? Document.ElementDocument() : IXMLNode(); }

std::vector<std::string> TReponse::Valeurs(const char16_t* AChemin, const char16_t* AAttribut) const {
  std::vector<std::string> valeurs;
  if (!Racine()) return valeurs;
  for (const IXMLNode& noeud : Racine().SelectionnerNoeuds(AChemin)) {
    Chaine texte;
    if (AAttribut[0] == 0)
      texte = noeud.Texte();
    else
      noeud.LireAttribut(AAttribut, texte);
    valeurs.push_back(VersUtf8(texte));
  }
  return valeurs;
}

bool TReponse::Refusee() const {
  if (Erreur != HttpErreurRequete_Aucune) return true;
  const IXMLNode racine = Racine();
  return !racine || EnfantsElements(racine).empty();
}

TSessionEssai::TSessionEssai(const char* ACas, TypeGenreEspace AEspace) : FCas(ACas), FEspace(AEspace) {
  TGestionnaireRequetesHttp* registre = &Registre();
  FSession = std::make_unique<Objet_SessionutilisateurXML>(u"12", u"CleDeSession1234", u"ChallengeABCDEFG",
                                                           [registre]() { return registre; });
  const GenerateurBaseScolaire::TCompteEssai* compte = Compte(ACas);
  if (compte == nullptr) return;
  // What a browser does: the parameters of the space, the identification
  // with the login, then the challenge deciphered with the password
  // lower-cased (its odd positions before "__") and sent back enciphered.
  Executer(u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + IntToStr(AEspace) +
                                      u"\"/></FonctionParametres>");
  const TReponse identification = Executer(
      u"Identification", u"<Identification><Identifiant T=\"3\">" + Chaine(compte->Login) +
                             u"</Identifiant></Identification>");
  const Chaine cle = AnsiLowerCase(Chaine(compte->MotDePasse));
  const Chaine texte = TCryptageInternet::TryFluxDecrypteString(ValeurLabel(identification.Racine(), u"Challenge"), cle);
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  FAuthentification = Executer(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                                        TCryptageInternet::FluxCrypteString(challenge, cle) +
                                                        u"</Challenge></Authentification>");
  FConnectee = FSession->EstAuthentifie();
}

TSessionEssai::~TSessionEssai() = default;

uint32_t TSessionEssai::Utilisateur() const { return FSession->RenvoyerNumeroAccesUtilisateur(); }

TReponse TSessionEssai::Executer(const Chaine& AFonction, const Chaine& AXml) {
  TBaseEssaiCourante courante(Instant);
  TReponse reponse;
  typeEvenementAccesSurSite evenement = E_A_AccesSurPagePublique;
  // The secured path of a document as the space server writes it with the
  // cipher of paths off.
  const TCallBackChiffrementUrl chemin = [](const Chaine& AChemin, uint32_t ASession) {
    return u"cheminsecurise" + AChemin + u"?Session=" + UIntToStr(ASession);
  };
  reponse.Fonction = AFonction;
  reponse.Requete = AXml;
  reponse.Cas = FCas;
  reponse.Espace = FEspace;
  reponse.Instant = Instant;
  reponse.Connexion = FAuthentification.Texte;
  FSession->Execute(evenement, AFonction, reponse.Texte, chemin, reponse.Erreur, Chaine(), false, Chaine(), AXml);
  if (!reponse.Texte.empty()) {
    reponse.Document = TDocumentXml::Creer();
    reponse.Document.ChargerXml(reponse.Texte);
    const IXMLNode racine = reponse.Racine();
    if (racine)
      for (const IXMLNode& chrono : racine.SelectionnerNoeuds(u"Chrono")) racine.RetirerEnfant(chrono);
  }
  return reponse;
}

TReponse TSessionEssai::Appeler(const Chaine& AFonction, const Chaine& AXml) { return Executer(AFonction, AXml); }

TReponse TSessionEssai::Page(const Chaine& AFonction, uint32_t AOnglet, const Chaine& AContenu) {
  return Appeler(AFonction, u"<" + AFonction + u"><_Signature_><Onglet G=\"" + UIntToStr(AOnglet) +
                                u"\"/></_Signature_>" + AContenu + u"</" + AFonction + u">");
}

std::string DifferencesXml(const IXMLNode& AAttendu, const IXMLNode& AObtenu) {
  std::vector<std::string> differences;
  if (!AAttendu || !AObtenu)
    differences.push_back(!AAttendu && !AObtenu ? std::string() : (AAttendu ? "réponse vide" : "attendu vide"));
  else
    Comparer(AAttendu, AObtenu, "/" + U8(AObtenu.NomNoeud()), differences);
  std::string texte;
  for (const std::string& difference : differences)
    if (!difference.empty()) texte += "  " + difference + "\n";
  return texte;
}

std::string XmlIndente(const IXMLNode& ARacine) {
  std::string sortie;
  if (ARacine) Indenter(ARacine, 0, sortie);
  return sortie;
}

::testing::AssertionResult ConformeAuFichier(const TReponse& AReponse, const std::string& ANom) {
  const std::filesystem::path fichier = DossierAttendus() / (ANom + ".xml");
  const bool reecrire = Active("MK_REECRIRE_ATTENDUS");
  if (reecrire || Active("MK_ECRIRE_REQUETES")) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream sortie(DossierAttendus() / (ANom + ".requete.xml"), std::ios::binary | std::ios::trunc);
    sortie << TexteRequete(AReponse);
    if (!sortie) return ::testing::AssertionFailure() << "impossible d'écrire la requête de " << ANom;
  }
  if (reecrire) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    sortie << XmlIndente(AReponse.Racine());
    if (!sortie) return ::testing::AssertionFailure() << "impossible d'écrire " << fichier.string();
    return ::testing::AssertionSuccess() << "réécrit " << fichier.string();
  }
  std::ifstream entree(fichier, std::ios::binary);
  if (!entree)
    return ::testing::AssertionFailure() << "pas de fichier attendu " << fichier.string()
                                         << " (MK_REECRIRE_ATTENDUS=1 l'écrit)\nréponse :\n"
                                         << XmlIndente(AReponse.Racine());
  std::stringstream contenu;
  contenu << entree.rdbuf();
  const IXMLDocument attendu = TDocumentXml::Creer();
  try {
    attendu.ChargerOctets(contenu.str());
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << fichier.string() << " illisible : " << U8(MessageException(e));
  }
  const std::string differences = DifferencesXml(attendu.ElementDocument(), AReponse.Racine());
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "la réponse diffère de " << fichier.string() << " :\n"
                                       << differences << "réponse :\n"
                                       << XmlIndente(AReponse.Racine());
}

}  // namespace PagesEssai
