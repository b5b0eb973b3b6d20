#include "pages/tests/EcoleGenereeEssai.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "http/BlackListServeurHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "pages/DeclarationsPages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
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
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
  VlmGlobales::SurInitialisationBase(0);
}

TBaseEssaiCourante::~TBaseEssaiCourante() {
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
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
    DeclarerPages();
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

std::vector<IXMLNode> EnfantsElements(const IXMLNode& ANoeud) {
  std::vector<IXMLNode> enfants;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.EstElement()) enfants.push_back(enfant);
  return enfants;
}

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

Chaine TSessionEssai::Envoyer(const Chaine& AFonction, const Chaine& AXml, TypeHttpErreurRequete& AErreur) {
  if (FConnectee) EnregistrerRequeteEspace(FCas, FEspace, AFonction, AXml);
  TBaseEssaiCourante courante(Instant);
  typeEvenementAccesSurSite evenement = E_A_AccesSurPagePublique;
  // The secured path of a document as the space server writes it with the
  // cipher of paths off.
  const TCallBackChiffrementUrl chemin = [](const Chaine& AChemin, uint32_t ASession) {
    return u"cheminsecurise" + AChemin + u"?Session=" + UIntToStr(ASession);
  };
  Chaine texte;
  AErreur = HttpErreurRequete_Aucune;
  FSession->Execute(evenement, AFonction, texte, chemin, AErreur, Chaine(), false, Chaine(), AXml);
  return texte;
}

TReponse TSessionEssai::Executer(const Chaine& AFonction, const Chaine& AXml) {
  TReponse reponse;
  reponse.Fonction = AFonction;
  reponse.Requete = AXml;
  reponse.Cas = FCas;
  reponse.Espace = FEspace;
  reponse.Instant = Instant;
  reponse.Connexion = FAuthentification.Texte;
  reponse.Texte = Envoyer(AFonction, AXml, reponse.Erreur);
  if (!reponse.Texte.empty()) {
    reponse.Document = TDocumentXml::Creer();
    reponse.Document.ChargerXml(reponse.Texte);
    const IXMLNode racine = reponse.Racine();
    if (racine)
      for (const IXMLNode& chrono : racine.SelectionnerNoeuds(u"Chrono")) racine.RetirerEnfant(chrono);
  }
  return reponse;
}

bool TSessionEssai::CommeConnectee() const {
  return FConnectee && FSession->EstAuthentifie() && !FSession->LaSessionUtilisateurAExpire() &&
         !FSession->TransfertEnCours();
}

TReponse TSessionEssai::Appeler(const Chaine& AFonction, const Chaine& AXml) { return Executer(AFonction, AXml); }

TReponse TSessionEssai::Page(const Chaine& AFonction, uint32_t AOnglet, const Chaine& AContenu) {
  return Appeler(AFonction, u"<" + AFonction + u"><_Signature_><Onglet G=\"" + UIntToStr(AOnglet) +
                                u"\"/></_Signature_>" + AContenu + u"</" + AFonction + u">");
}

void EnregistrerRequeteEspace(const std::string& ACas, TypeGenreEspace AEspace, const Chaine& AFonction,
                              const Chaine& AXml) {
  const char* fichier = std::getenv("MK_ECRIRE_GRAINES_ESPACES");
  if (fichier == nullptr || *fichier == '\0') return;
  std::string ligne = ACas + "\t" + std::to_string(static_cast<int>(AEspace)) + "\t" + VersUtf8(AFonction) + "\t";
  for (const char c : VersUtf8(AXml)) ligne += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
  ligne += '\n';
  // Appended by one write: the lines of processes writing at once do not mix.
  const int descripteur = ::open(fichier, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descripteur < 0) return;
  const ssize_t ecrits = ::write(descripteur, ligne.data(), ligne.size());
  static_cast<void>(ecrits);
  ::close(descripteur);
}

}  // namespace PagesEssai
