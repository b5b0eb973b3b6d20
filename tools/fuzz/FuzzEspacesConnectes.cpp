// What a logged-in user sends: page requests and inputs of every function
// name the request registry knows, from users of the generated school's
// login fixture logged in as a browser logs in (pages/tests/
// EcoleGenereeEssai.h: the school served as the published base, the clock
// in its fixture week, row numbers in clear). The sessions are made once
// per process and serve every input: a teacher, a guardian, a pupil, the
// establishment's staff, a teacher on the mobile space, an internship
// supervisor, a guardian of a third-year pupil, an inspector, a pupil and a
// guardian on the mobile spaces. The input ring is there, without its
// thread: the inputs are checked, signed and queued as the program queues
// them for the main server.
//
// The input is UTF-8 text, one request a line: a character choosing the
// session (its digit, modulo the number of sessions), the function's name,
// a tabulation, then the request's XML, whose root element the input
// chooses too. Besides crashes, a finding is an exception out of the
// session, an answer that is not well-formed XML, or one whose root is
// neither the function's answer nor the refusal's ("ErreurReponse").
//
// What an input leaves behind is taken away only where the next input
// would otherwise be served differently: the ring is emptied (a full ring,
// or a user's full share of it, refuses every input after), and a session
// that no longer stands as its login left it (ended, holding its requests
// back for a file announced, or holding the id of an input it queued, which
// would let a later poll through) is logged in again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/I_Resultat.h"
#include "pages/tests/EcoleGenereeEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"
#include "web/BufferSaisieClientLeger.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/ThreadSaisieClientLeger.h"

namespace FuzzEspacesConnectes {

struct TCompte {
  const char* Cas;
  TypeGenreEspace Espace;
};

const TCompte kComptes[] = {
    {"enseignant", Espace_Professeur},       {"parent", Espace_Parent},
    {"eleve", Espace_Eleve},                 {"personnel", Espace_Etablissement},
    {"enseignant", Mobile_Professeur},       {"maitre-de-stage", Espace_Entreprise},
    {"parent-troisieme", Espace_Parent},     {"inspecteur", Espace_Academie},
    {"eleve", Mobile_Eleve},                 {"parent", Mobile_Parent},
};
constexpr size_t kNombreSessions = sizeof(kComptes) / sizeof(kComptes[0]);

// The page tests' own requests (pages/tests), one a line: the account's
// "cas", the space, the function, the request (EnregistrerRequeteEspace).
const char kRequetesDesTests[] =
#include "fuzz/RequetesEspaces.inc"
    ;

// The sessions, made once (kept for the whole run).
std::vector<std::unique_ptr<PagesEssai::TSessionEssai>>* gSessions = nullptr;

std::unique_ptr<PagesEssai::TSessionEssai> Connecter(size_t AIndice) {
  auto session = std::make_unique<PagesEssai::TSessionEssai>(kComptes[AIndice].Cas, kComptes[AIndice].Espace);
  if (!session->Connectee())
    Fuzz::Signaler(std::string("le compte \"") + kComptes[AIndice].Cas + "\" ne se connecte pas");
  return session;
}

// The inputs queued, taken as the main server takes them.
void ViderFileDesSaisies() {
  THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer();
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  while (buffer->LireRequete(parametres, flux)) buffer->SupprimerRequete(IPtr<IResultat>());
}

struct TRequete {
  size_t Session = 0;
  Chaine Fonction;
  Chaine Xml;
};

std::vector<TRequete> Requetes(ChaineVue ATexte) {
  std::vector<TRequete> requetes;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find(u'\n', debut);
    if (fin == ChaineVue::npos) fin = ATexte.size();
    const ChaineVue ligne = ATexte.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.empty()) continue;
    TRequete requete;
    requete.Session = static_cast<uint16_t>(ligne[0] - u'0') % kNombreSessions;
    const size_t tabulation = ligne.find(u'\t', 1);
    requete.Fonction = Chaine(ligne.substr(1, tabulation == ChaineVue::npos ? ChaineVue::npos : tabulation - 1));
    if (tabulation != ChaineVue::npos) requete.Xml = Chaine(ligne.substr(tabulation + 1));
    requetes.push_back(std::move(requete));
  }
  return requetes;
}

// The answer reads as XML, its root the function's answer or the refusal.
void VerifierReponse(const Chaine& AFonction, const Chaine& AReponse) {
  // The check of a file's name before its sending answers the name itself.
  if (AFonction == u"VerificationCoheranceFichiers") return;
  Chaine racine;
  Fuzz::Tolerer({}, [&] {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(AReponse);
    const IXMLNode element = document.ElementDocument();
    if (element) racine = element.NomNoeud();
  });
  if (racine != AFonction + u"Reponse" && racine != u"ErreurReponse")
    Fuzz::Signaler("réponse de racine <" + VersUtf8(racine) + "> à " + VersUtf8(AFonction).substr(0, 60));
}

// The session of a seed's account and space; kNombreSessions when none.
size_t SessionDe(const std::string& ACas, int32_t AEspace) {
  for (size_t i = 0; i < kNombreSessions; ++i)
    if (ACas == kComptes[i].Cas && AEspace == kComptes[i].Espace) return i;
  return kNombreSessions;
}

std::string Ligne(size_t ASession, const std::string& AFonction, const std::string& AXml) {
  return std::string(1, static_cast<char>('0' + ASession)) + AFonction + "\t" + AXml;
}

void Graine(const std::string& ANom, const std::vector<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += ligne + "\n";
  Fuzz::EcrireGraine(ANom, Fuzz::Octets(texte.begin(), texte.end()));
}

std::vector<std::string> Champs(const std::string& ALigne) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (;;) {
    const size_t fin = ALigne.find('\t', debut);
    champs.push_back(ALigne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos || champs.size() == 4) {
      if (fin != std::string::npos) champs.back() = ALigne.substr(debut);
      return champs;
    }
    debut = fin + 1;
  }
}

// A request of the function in each session whose space may call it,
// signed with the first of its tabs.
void GrainesDuNom(const char16_t* ANom, const TypeListeEspaces& AEspaces, const TypeGenresOngletInternet& AOnglets) {
  int onglet = 0;
  while (onglet <= Onglet_Affectation_Progression && !AOnglets.Contient(static_cast<TypeGenreOngletInternet>(onglet)))
    ++onglet;
  const std::string nom = VersUtf8(ANom);
  const std::string xml = "<" + nom + "><_Signature_><Onglet G=\"" + std::to_string(onglet) + "\"/></_Signature_></" +
                          nom + ">";
  for (size_t i = 0; i < kNombreSessions; ++i)
    if (AEspaces.Contient(kComptes[i].Espace)) Graine("nom-" + nom + "-" + std::to_string(i), {Ligne(i, nom, xml)});
}

}  // namespace FuzzEspacesConnectes

namespace FuzzEspacesConnectes {

void InitialiserCible() {
  PagesEssai::Registre();
  // The ring as the program starts it; its thread, which would hand each
  // input to a main server there is none of, is stopped.
  // (The ring is empty yet: the thread ends without taking anything.)
  TSaisieClientLeger::Demarrer();
  TSaisieClientLeger::Thread()->Arreter();
  gSessions = new std::vector<std::unique_ptr<PagesEssai::TSessionEssai>>();
  for (size_t i = 0; i < kNombreSessions; ++i) gSessions->push_back(Connecter(i));
}

void EcrireGraines() {
  // The page tests' requests, each in the session of its account and space.
  const std::string requetes = kRequetesDesTests;
  size_t debut = 0;
  size_t rang = 0;
  while (debut < requetes.size()) {
    size_t fin = requetes.find('\n', debut);
    if (fin == std::string::npos) fin = requetes.size();
    const std::vector<std::string> champs = Champs(requetes.substr(debut, fin - debut));
    debut = fin + 1;
    if (champs.size() != 4) continue;
    const size_t session = SessionDe(champs[0], std::atoi(champs[1].c_str()));
    if (session < kNombreSessions) Graine("test-" + std::to_string(++rang), {Ligne(session, champs[2], champs[3])});
  }
  // Every name the registry may know, in each space that may call it.
  for (const TypeDeclarationRequeteFixe& d : TGestionnaireRequetesHttp::DeclarationsRequetesFixes())
    GrainesDuNom(d.Nom, d.Espaces, d.Onglets);
  for (const TypeDeclarationConsultation& d : TGestionnaireRequetesHttp::DeclarationsConsultations())
    GrainesDuNom(d.Nom, d.Espaces, d.Onglets);
  for (const TypeDeclarationSaisie& d : TGestionnaireRequetesHttp::DeclarationsSaisies())
    GrainesDuNom(d.Nom, d.Espaces, d.Onglets);
  // What the web tests send (web/tests), over this school's rows: a file
  // announced, its name checked, confirmed; an input then its poll; a
  // teacher's marks for a class; a tab change then a page; the end of a
  // session then a page. And the nested rows of inputs a user tried to slip
  // past the request check: another family's pupil under an allergy, a
  // pupil under a pupil's news.
  const auto signe = [](const std::string& AFonction, int AOnglet, const std::string& ACorps) {
    return "<" + AFonction + "><_Signature_><Onglet G=\"" + std::to_string(AOnglet) + "\"/></_Signature_>" + ACorps +
           "</" + AFonction + ">";
  };
  Graine("annonce-puis-confirmation",
         {Ligne(0, "AnnonceTransfertDeFichier",
                signe("AnnonceTransfertDeFichier", Onglet_Saisie_CahierDeTextes,
                      "<NomFichier T=\"3\">cours.pdf</NomFichier>")),
          Ligne(0, "VerificationCoheranceFichiers", "C:\\Documents\\cours.pdf"),
          Ligne(0, "SaisieNotes", signe("SaisieNotes", Onglet_Saisie_Notes, "<Classe G=\"1\" N=\"1\"/>")),
          Ligne(0, "ConfirmationTransfertDeFichier",
                signe("ConfirmationTransfertDeFichier", Onglet_Saisie_CahierDeTextes, ""))});
  Graine("presence-puis-suivi", {Ligne(2, "SaisiePresence", signe("SaisiePresence", Onglet_EmploiDuTemps, "")),
                                 Ligne(2, "TraitementEnCours", signe("TraitementEnCours", Onglet_EmploiDuTemps,
                                                                     "<Traitement G=\"1\"/>"))});
  Graine("notes-d-une-classe",
         {Ligne(0, "SaisieNotes", signe("SaisieNotes", Onglet_Saisie_Notes, "<Classe G=\"1\" N=\"1\"/>"))});
  Graine("navigation-puis-page",
         {Ligne(1, "Navigation", signe("Navigation", Onglet_EmploiDuTemps, "<Onglet G=\"16\"/>")),
          Ligne(1, "PageEmploiDuTemps",
                signe("PageEmploiDuTemps", Onglet_EmploiDuTemps, "<NumeroSemaine T=\"1\">11</NumeroSemaine>"))});
  Graine("deconnexion-puis-page",
         {Ligne(3, "SaisieDeconnexion", signe("SaisieDeconnexion", Onglet_General_Racine, "")),
          Ligne(3, "PageEmploiDuTemps", signe("PageEmploiDuTemps", Onglet_EmploiDuTemps, ""))});
  Graine("allergie-d-un-autre-eleve",
         {Ligne(1, "SaisieInfoMedicales",
                signe("SaisieInfoMedicales", Onglet_InfoMedicale,
                      "<Eleve N=\"1\"/><ListeAllergies><Allergie N=\"1\"><Eleve N=\"2\"/></Allergie>"
                      "</ListeAllergies>"))});
  Graine("actualite-et-eleve-imbrique",
         {Ligne(2, "SaisieActualites",
                signe("SaisieActualites", Onglet_Actualites,
                      "<ListeActualites><Actualite N=\"1\"><Eleve N=\"2\"/></Actualite></ListeActualites>"))});
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<TRequete> requetes =
      Requetes(DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille)));
  std::vector<bool> aRetablir(kNombreSessions, false);
  for (const TRequete& requete : requetes) {
    PagesEssai::TSessionEssai& session = *(*gSessions)[requete.Session];
    Chaine reponse;
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    // The session answers every request; it documents no exception.
    Fuzz::Tolerer({}, [&] { reponse = session.Envoyer(requete.Fonction, requete.Xml, erreur); });
    VerifierReponse(requete.Fonction, reponse);
    if (reponse.find(u"<Traitement ") != Chaine::npos) aRetablir[requete.Session] = true;
  }
  ViderFileDesSaisies();
  for (size_t i = 0; i < kNombreSessions; ++i)
    if (aRetablir[i] || !(*gSessions)[i]->CommeConnectee()) (*gSessions)[i] = Connecter(i);
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"espaces_connectes", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzEspacesConnectes
