#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Hachage.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/Repertoire.h"
#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "link/DictionnaireFlux.h"
#include "link/ResultatsSaisieHttp.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "shell/CustomJournal.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CryptageInternet.h"
#include "web/DocumentsSaisiesEnAttente.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionServie.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"
#include "web/TraitementRequeteUploadFichier.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "web/tests/JournalSaisieEnMemoire.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PublicationEspacesEssai.h"
#include "web/tests/ReponseErreurEssai.h"

namespace TraitementRequeteUploadFichierTest {

namespace {

// The user part of a session whose space, login and announced file the
// test sets; it answers the file check as a teacher's session does.
class TSessionUpload : public ISessionUtilisateurXML {
 public:
  void Execute(typeEvenementAccesSurSite&, const Chaine& ANomFonction, Chaine& AReponse, const TCallBackChiffrementUrl&,
               TypeHttpErreurRequete& AErreur, const Chaine&, bool, const Chaine&, const Chaine& AParametre) override {
    Appels.push_back(ANomFonction + u":" + AParametre);
    AReponse = u"<" + ANomFonction + u"Reponse/>";
    if (ANomFonction == u"VerificationCoheranceFichiers" && AParametre != FichierAnnonce)
      AErreur = HttpErreurRequete_PieceJointeRefuse;
  }
  bool EstAuthentifie() const override { return Appels.size() > 0; }
  TypeGenreEspace GenreEspace() const override { return Espace; }
  bool TransfertEnCours() const override { return !FichierAnnonce.empty(); }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return 1; }
  uint32_t IdentAccesUtilisateur() const override { return 1; }
  uint32_t NombreChangementOnglet() const override { return 1; }
  bool LaSessionUtilisateurAExpire() const override { return false; }
  void ProvoquerExpiration() override {}
  Chaine RenvoyerNomEspace() const override { return Chaine(); }
  Chaine RenvoyerNomUtilisateur() const override { return Chaine(); }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }

  TypeGenreEspace Espace = Espace_Professeur;
  Chaine FichierAnnonce = u"devoir.pdf";
  std::vector<Chaine> Appels;
};

class TFabriqueUpload : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine&, const Chaine&) override {
    auto session = std::make_unique<TSessionUpload>();
    Derniere = session.get();
    return session;
  }
  TSessionUpload* Derniere = nullptr;
};

class TClientEssai : public IClientSessionXML {
 public:
  Chaine AdresseIP() override { return u"127.0.0.1"; }
  void SignalerEvenement(typeEvenementAccesSurSite) override {}
};

// The handler over the test's input ring; it keeps the access trace.
class TUploadEssai : public TTraitementRequeteUploadFichier {
 public:
  explicit TUploadEssai(THttpBufferSaisieClientLeger* ABuffer) : FBuffer(ABuffer) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    TTraitementRequeteUploadFichier::ComposerReponse(AConnexion, AFlag, AReponse);
    Suivi = AConnexion.SuiviConnexion;
  }
  Chaine Suivi;

 protected:
  THttpBufferSaisieClientLeger* Buffer() const override { return FBuffer; }

 private:
  THttpBufferSaisieClientLeger* FBuffer;
};

std::string Partie(const std::string& ANom, const std::string& AValeur) {
  return "--LIMITE\r\nContent-Disposition: form-data; name=\"" + ANom + "\"\r\n\r\n" + AValeur + "\r\n";
}

class Upload : public ::testing::Test {
 protected:
  void SetUp() override {
    ServicesEchangeWeb().AnalyseRequeteXML = &Table;
    Serveur.Serveur.EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        &Table, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    Traitement = new TUploadEssai(&Buffer);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"uploadfichier", Traitement);
    // A session opened by its first request.
    TClientEssai client;
    Chaine reponse, ordre = CrypterSelonGenreCryptage(u"1", Chaine(), false, 1);
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    Table.Execute(client, 0, reponse, erreur, Chaine(), false, u"AES", Chaine(),
                  CrypterSelonGenreCryptage(u"<p/>", Chaine(), false, 3), u"FonctionParametres", ordre);
    Session = static_cast<uint32_t>(std::stoul(VersUtf8(reponse.substr(0, reponse.find(u"__")))));
    Utilisateur = Fabrique.Derniere;
    ASSERT_NE(Utilisateur, nullptr);
    // The input that the file belongs to, queued by that session.
    uint32_t id = 0;
    const TGardeSessionServie servie(Session);
    ASSERT_EQ(Buffer.EcrireRequeteSaisie(6, u"<Saisie/>", u"S1", id, nullptr), RER_OK);
  }
  void TearDown() override { ServicesEchangeWeb() = TServicesEchangeWeb(); }

  // A teacher's browser posts AContenu as AFichier, with the number after
  // the server's last one, to the secured path of its session (the form
  // may name another one).
  ReponseBruteEssai Poster(const std::string& AContenu, const Chaine& AFichier = u"devoir.pdf", uint32_t ASession = 0) {
    const Chaine cle = Table.Session(Session).CleAES();
    const Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(Ordre += 2), cle, false, 1);
    char jeton[6];
    std::snprintf(jeton, sizeof jeton, "%05u", Session);
    const std::string corps =
        Partie("NomFichier", VersUtf8(TCryptageInternet::FluxServeurVersClientLeger(AFichier, cle))) +
        Partie("NumeroDeSession", std::to_string(ASession ? ASession : Session)) +
        Partie("NumeroOrdreCommunication", VersUtf8(ordre)) + Partie("IDFichier", "F1") + Partie("IDSaisie", "S1") +
        "--LIMITE\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"devoir.pdf\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        AContenu + "\r\n--LIMITE--\r\n";
    return Serveur.Echanger("POST /uploadfichierz" + std::string(jeton) + "n" + VersUtf8(ordre) +
                            "y HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=LIMITE\r\n"
                            "Content-Length: " +
                            std::to_string(corps.size()) + "\r\n\r\n" + corps);
  }

  // The size of the documents the input S1 holds.
  int64_t TailleRecue() {
    Chaine parametres;
    TDictionnaireFlux* documents = nullptr;
    EXPECT_TRUE(Buffer.LireRequete(parametres, documents));
    return documents ? documents->TailleTotale() : -1;
  }

  THttpBufferSaisieClientLeger Buffer;
  TFabriqueUpload Fabrique;
  Objet_AnalyseRequeteXML Table{&Fabrique};
  ServeurTraitementsEssai Serveur;
  TUploadEssai* Traitement = nullptr;
  TSessionUpload* Utilisateur = nullptr;
  uint32_t Session = 0;
  // The browser's last order number; each answer brings the server's next
  // one, which the browser follows.
  uint32_t Ordre = 1;
};

}  // namespace

TEST_F(Upload, DixMegaOctetsParviennentALaSaisie) {
  const std::string contenu(TTraitementRequeteUploadFichier::cTailleMaxFichier, 'x');
  const ReponseBruteEssai r = Poster(contenu);
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps.rfind(std::to_string(Session) + "__", 0), 0u) << r.Corps.substr(0, 80);
  ASSERT_EQ(Utilisateur->Appels.size(), 2u);
  EXPECT_EQ(Utilisateur->Appels[1], u"VerificationCoheranceFichiers:devoir.pdf");
  EXPECT_EQ(TailleRecue(), TTraitementRequeteUploadFichier::cTailleMaxFichier);
  const Chaine empreinte = Hachage::MD5EnHexa(Hachage::MD5Buffer(contenu.data(), contenu.size()));
  EXPECT_NE(Traitement->Suivi.find(u"Upload md5=" + empreinte), Chaine::npos) << VersUtf8(Traitement->Suivi);
}

TEST_F(Upload, UnOctetDeTropEstRefuseAvantLaSession) {
  const std::string contenu(TTraitementRequeteUploadFichier::cTailleMaxFichier + 1, 'x');
  const ReponseBruteEssai r = Poster(contenu);
  EXPECT_EQ(CodeErreurReponse(r.Corps), HttpErreurRequete_PieceJointeRefuse) << r.Corps.substr(0, 80);
  EXPECT_EQ(Utilisateur->Appels.size(), 1u);
  EXPECT_EQ(TailleRecue(), -1);
  const Chaine empreinte = Hachage::MD5EnHexa(Hachage::MD5Buffer(contenu.data(), contenu.size()));
  EXPECT_NE(Traitement->Suivi.find(u"Upload md5=" + empreinte), Chaine::npos);
  // The session is still there: the next file goes through.
  Poster("petit");
  EXPECT_EQ(TailleRecue(), 5);
}

TEST_F(Upload, FichierRefuseParLaSession) {
  const ReponseBruteEssai r = Poster("contenu", u"autre.pdf");
  // The session's own answer, framed, and the file dropped.
  EXPECT_EQ(r.Corps.rfind(std::to_string(Session) + "__", 0), 0u);
  EXPECT_EQ(Utilisateur->Appels.size(), 2u);
  EXPECT_EQ(TailleRecue(), -1);
  EXPECT_NE(Traitement->Suivi.find(u"Upload md5="), Chaine::npos);
}

TEST_F(Upload, CorpsVideHorsDUnTransfertDeProfesseur) {
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    const char16_t* Annonce;
    uint32_t Session;
  } cas[] = {
      {"session d'un parent", Espace_Parent, u"devoir.pdf", 0},
      {"professeur mobile", Mobile_Professeur, u"devoir.pdf", 0},
      {"aucun fichier annoncé", Espace_Professeur, u"", 0},
      {"session inconnue", Espace_Professeur, u"devoir.pdf", 9999},
  };
  for (const auto& c : cas) {
    Utilisateur->Espace = c.Espace;
    Utilisateur->FichierAnnonce = c.Annonce;
    const ReponseBruteEssai r = Poster("contenu", u"devoir.pdf", c.Session);
    EXPECT_EQ(r.Statut, 200) << c.Cas;
    EXPECT_EQ(r.Corps, "") << c.Cas;
    EXPECT_EQ(Utilisateur->Appels.size(), 1u) << c.Cas;
  }
  EXPECT_EQ(TailleRecue(), -1);
}

// ================================================================ end to end
//
// Teachers of the small school logged in through the space server on
// 127.0.0.1, each from an address of his own, as their browsers post: a file
// announced, posted to the secured "uploadfichier" and confirmed, then the
// input that names it. The program's input thread is stopped: the test
// plays its part, taking each input with the documents it carries, as the
// main server receives them.

namespace {

namespace fs = std::filesystem;

// The blacklist of a test that a CAS proxy reaches: every address is one.
class TBlackListProxyCasEssai : public TBlackListNavigateurEssai {
 public:
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return true; }
};

// One input as the main server receives it: its XML and its documents.
struct TSaisieTransmise {
  std::string Parametres;
  std::map<std::string, std::string> Documents;
};

std::string ContenuFlux(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// The small school, Dupont and Durand both teachers of the spaces who may
// attach documents to the lesson book.
struct TEcoleDesEnvois : TEcoleConnexionEssai {
  TEcoleDesEnvois() {
    for (const uint32_t numero : {Professeur, ProfesseurSansWeb}) {
      TypeProfesseur professeur;
      B->XiProfesseur()->LireArticle(numero, professeur);
      TypeAutorisationProfesseur profil;
      B->XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
      profil.AutInternet.SaisieNotes = true;
      profil.AutInternet.AutAbsence.AutoriserSaisie = true;
      profil.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte = true;
      profil.AutInternet.AutCahierDeTexte.JoindreDocument = true;
      B->XiAutorisationProfesseur()->Modifier(professeur.NumeroAutorisation, profil);
    }
  }
};

// A request of the lesson-book input tab.
Chaine DuCahierDeTextes(ChaineVue AFonction, ChaineVue ACorps = u"") {
  return u"<" + Chaine(AFonction) + u"><_Signature_><Onglet G=\"28\"/></_Signature_>" + Chaine(ACorps) + u"</" +
         Chaine(AFonction) + u">";
}

struct TReponseEnvoi {
  int Statut = 0;
  std::string Corps;
  // The session's framed answer came: the upload reached the session,
  // and the file waits unless it is not the one announced.
  bool Encadree = false;
  // The code of an error answer (0: none).
  int Erreur = HttpErreurRequete_Aucune;
};

// One teacher's browser, speaking HTTP from ASource.
class TNavigateurEnvois {
 public:
  TNavigateurEnvois(Objet_AnalyseRequeteXML& ATable, uint16_t APort, const char* ASource)
      : Nav{ATable, 0, 0, Chaine()}, FPort(APort), FSource(ASource) {
    Nav.Transport = [this](const Chaine& AFonction, const Chaine& AOrdre, const Chaine& AParametre,
                           const Chaine& AIDSaisie) {
      const std::string corps = "espace=1&session=" + std::to_string(Nav.Session) +
                                "&numeroordrecommunication=" + EncoderValeurFormulaire(VersUtf8(AOrdre)) +
                                "&nomdefonction=" + VersUtf8(AFonction) +
                                "&cryptage=HEXA&IDSaisie=" + EncoderValeurFormulaire(VersUtf8(AIDSaisie)) +
                                "&parametre=" + EncoderValeurFormulaire(VersUtf8(AParametre));
      return DepuisUtf8(
          Poster(Jeton("/appelfonction", Nav.Session, AOrdre), "application/x-www-form-urlencoded", corps).Corps);
    };
  }

  bool Connecter(ChaineVue ALogin, ChaineVue AMotDePasse) {
    Nav.Connecter(Espace_Professeur, ALogin, AMotDePasse);
    return Nav.Connecte();
  }
  // An input of the lesson book under AIDSaisie: true when queued.
  bool Saisir(const std::string& AIDSaisie) {
    const Chaine reponse =
        Nav.Appeler(u"SaisieCahierDeTextes", DuCahierDeTextes(u"SaisieCahierDeTextes"), DepuisUtf8(AIDSaisie));
    return reponse.find(u"<Traitement G=") != Chaine::npos;
  }
  void Annoncer(const std::string& ANom) {
    Nav.Appeler(
        u"AnnonceTransfertDeFichier",
        DuCahierDeTextes(u"AnnonceTransfertDeFichier", u"<NomFichier T=\"3\">" + DepuisUtf8(ANom) + u"</NomFichier>"));
  }
  void Confirmer() {
    Nav.Appeler(u"ConfirmationTransfertDeFichier", DuCahierDeTextes(u"ConfirmationTransfertDeFichier"));
  }
  // Announced, posted and confirmed, as the browser attaches a file.
  TReponseEnvoi Joindre(const std::string& ANom, const std::string& AContenu, const std::string& AIDSaisie,
                        const std::string& AIDFichier = "F1") {
    Annoncer(ANom);
    const TReponseEnvoi reponse = Envoyer(ANom, AContenu, AIDSaisie, AIDFichier);
    Confirmer();
    return reponse;
  }
  // The upload form, posted to the secured path of the session (AEntree
  // alone when not AAvecJeton); AOrdre replaces the order-number field,
  // and AParametresCAS says it comes through a CAS proxy.
  TReponseEnvoi Envoyer(const std::string& ANom, const std::string& AContenu, const std::string& AIDSaisie,
                        const std::string& AIDFichier = "F1", const std::string& AEntree = "/uploadfichier",
                        bool AAvecJeton = true, const std::string* AOrdre = nullptr,
                        const std::string& AParametresCAS = std::string()) {
    const Chaine ordre = Nav.OrdreSuivant();
    std::string corps =
        Partie("NomFichier", VersUtf8(TCryptageInternet::FluxServeurVersClientLeger(DepuisUtf8(ANom), Nav.Cle))) +
        Partie("NumeroDeSession", std::to_string(Nav.Session)) +
        Partie("NumeroOrdreCommunication", AOrdre ? *AOrdre : VersUtf8(ordre)) + Partie("IDFichier", AIDFichier) +
        Partie("IDSaisie", AIDSaisie);
    if (!AParametresCAS.empty()) corps += Partie("parametresCAS", AParametresCAS);
    corps += "--LIMITE\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + ANom +
             "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + AContenu + "\r\n--LIMITE--\r\n";
    const TReponseEnvoi brute = Poster(AAvecJeton ? Jeton(AEntree, Nav.Session, ordre) : AEntree,
                                       "multipart/form-data; boundary=LIMITE", corps);
    TReponseEnvoi reponse = brute;
    Nav.Erreur = HttpErreurRequete_Aucune;
    reponse.Encadree = !Nav.LireReponse(DepuisUtf8(brute.Corps)).empty();
    reponse.Erreur = Nav.Erreur;
    return reponse;
  }
  static std::string Jeton(const std::string& AEntree, uint32_t ASession, const Chaine& AOrdre) {
    char session[6];
    std::snprintf(session, sizeof session, "%05u", ASession);
    return AEntree + "z" + session + "n" + VersUtf8(AOrdre) + "y";
  }
  TReponseEnvoi Poster(const std::string& AChemin, const std::string& AType, const std::string& ACorps) {
    TClientHttpEssai client(FPort, FSource);
    client.Envoyer("POST " + AChemin + " HTTP/1.1\r\nHost: ecole.example\r\nContent-Type: " + AType +
                   "\r\nContent-Length: " + std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps);
    const std::string brute = client.Reponse();
    TReponseEnvoi reponse;
    if (brute.rfind("HTTP/1.1 ", 0) == 0) reponse.Statut = std::atoi(brute.c_str() + 9);
    const size_t fin = brute.find("\r\n\r\n");
    if (fin != std::string::npos) reponse.Corps = brute.substr(fin + 4);
    return reponse;
  }

  TNavigateurSessionsEssai Nav;

 private:
  uint16_t FPort;
  const char* FSource;
};

class EnvoisDeFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("EnvoisDeFichiers_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    TDirectory::FixerRacineDonnees(DepuisUtf8(Dossier.string() + "/"));
    DemarrerAnneau();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    ServicesEchangeWeb().AnalyseRequeteXML = &Table;
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur = std::make_unique<TServeurHttpViramel>(Contexte);
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    // The program's hook: the secured path of every POST checked before
    // routing.
    Serveur->EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        &Table, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur.reset();
    TSaisieClientLeger::Finaliser();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    TDirectory::FixerRacineDonnees(Chaine());
    fs::remove_all(Dossier);
  }
  // The program's input ring, its thread stopped before any input.
  static void DemarrerAnneau() {
    TSaisieClientLeger::Demarrer();
    TSaisieClientLeger::Thread()->Arreter();
  }
  static THttpBufferSaisieClientLeger& Anneau() { return *TSaisieClientLeger::Buffer(); }
  static TDocumentsSaisiesEnAttente::TypeEtat Documents() { return Anneau().EtatDocuments(); }
  // What the input thread would hand the main server, in order; the inputs
  // are then removed from the ring.
  static std::vector<TSaisieTransmise> Transmettre() {
    std::vector<TSaisieTransmise> saisies;
    Chaine parametres;
    TDictionnaireFlux* documents = nullptr;
    while (Anneau().LireRequete(parametres, documents)) {
      TSaisieTransmise saisie;
      saisie.Parametres = VersUtf8(parametres);
      if (documents)
        for (const auto& [identifiant, flux] : documents->Elements())
          saisie.Documents[VersUtf8(identifiant)] = flux ? ContenuFlux(*flux) : std::string();
      Anneau().SupprimerRequete(IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TSuccesSaisieHttp(u"ok"))));
      // The logins queue records of their own; the inputs of the lesson
      // book are the test's.
      if (saisie.Parametres.find("<SaisieCahierDeTextes") != std::string::npos) saisies.push_back(saisie);
    }
    return saisies;
  }
  fs::path DossierAttente() const { return Dossier / "FichiersEnAttente"; }
  size_t FichiersEnAttente() const {
    size_t n = 0;
    if (fs::exists(DossierAttente()))
      for (const auto& entree : fs::directory_iterator(DossierAttente())) n += entree.is_regular_file();
    return n;
  }
  uint16_t Port() const { return Serveur->PortEcoute(); }
  void Avancer(int ASecondes) { FixerHorloge(Now() + ASecondes / 86400.0); }

  TEcoleDesEnvois Ecole;
  TFabriqueSessionUtilisateurXML Fabrique{[this] { return Ecole.Registre(); }};
  Objet_AnalyseRequeteXML Table{&Fabrique};
  IPtr<TPublicationEspacesEssai> Publication{new TPublicationEspacesEssai};
  TJournalSaisieEnMemoire Journal;
  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  const TypeBornesDocumentsEnAttente Bornes{};
};

}  // namespace

// A teacher posts file after file under inputs that never come: past the
// session's bound every file is refused with the answer of a refused
// attachment (and journalled), what the server holds stays within the
// bound, large files wait on disk, and another teacher's file and input are
// served all the while.
TEST_F(EnvoisDeFichiers, EnvoisSansSaisieBornesParSession) {
  TNavigateurEnvois a(Table, Port(), "127.0.0.2"), b(Table, Port(), "127.0.0.3");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(b.Connecter(u"durand", u"Autre34"));
  for (uint32_t i = 0; i < Bornes.NombreParSession + 5; ++i) {
    const TReponseEnvoi r =
        a.Joindre("f" + std::to_string(i) + ".pdf", std::string(1000, 'a'), "jamais-" + std::to_string(i));
    EXPECT_EQ(r.Statut, 200) << i;
    if (i < Bornes.NombreParSession) {
      EXPECT_TRUE(r.Encadree) << i << " " << r.Corps.substr(0, 60);
    } else {
      EXPECT_FALSE(r.Encadree) << i;
      EXPECT_EQ(r.Erreur, HttpErreurRequete_PieceJointeRefuse) << i << " " << r.Corps.substr(0, 60);
    }
  }
  EXPECT_EQ(Documents().Nombre, Bornes.NombreParSession);
  EXPECT_EQ(Documents().Octets, int64_t{1000} * Bornes.NombreParSession);
  EXPECT_EQ(Journal.Nombre("AjouterStream> Refus : trop de fichiers de cette session"), 5u);
  // Identifiers stay in memory beside the files: a long one is refused, and
  // journalled cut.
  TNavigateurEnvois a3(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a3.Connecter(u"dupont", u"Secret12"));
  EXPECT_EQ(a3.Joindre("h.pdf", "h", std::string(100'000, 'h')).Erreur, HttpErreurRequete_PieceJointeRefuse);
  const std::string ligne = Journal.Ligne("AjouterStream> Refus : l'identifiant du fichier");
  ASSERT_FALSE(ligne.empty());
  EXPECT_LT(ligne.size(), 1000u);
  EXPECT_EQ(Journal.Nombre("AjouterStream> Refus : l'identifiant du fichier"), 1u);

  // Files of 9 MB in another of his sessions: its bytes run out first.
  TNavigateurEnvois a2(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a2.Connecter(u"dupont", u"Secret12"));
  const std::string neufMo(9'000'000, 'n');
  const uint32_t admis = static_cast<uint32_t>(Bornes.OctetsParSession / 9'000'000);
  for (uint32_t i = 0; i < admis + 2; ++i) {
    const TReponseEnvoi r = a2.Joindre("g" + std::to_string(i) + ".pdf", neufMo, "jamais-g" + std::to_string(i));
    EXPECT_EQ(r.Encadree, i < admis) << i;
    if (i >= admis) {
      EXPECT_EQ(r.Erreur, HttpErreurRequete_PieceJointeRefuse) << i;
    }
  }
  const TDocumentsSaisiesEnAttente::TypeEtat etat = Documents();
  EXPECT_EQ(etat.Nombre, Bornes.NombreParSession + admis);
  EXPECT_EQ(etat.Octets, int64_t{1000} * Bornes.NombreParSession + int64_t{9'000'000} * admis);
  EXPECT_LE(etat.Octets, 2 * Bornes.OctetsParSession);
  EXPECT_LE(etat.OctetsEnMemoire, Bornes.OctetsMaxEnMemoire);
  EXPECT_EQ(etat.NombreEnFichier, admis);
  EXPECT_EQ(FichiersEnAttente(), admis);
  EXPECT_EQ(Journal.Nombre("AjouterStream> Refus : les fichiers de cette session qui attendent"), 2u);

  // The other teacher: his file goes with his input.
  EXPECT_TRUE(b.Joindre("cours.pdf", "le cours de B", "saisie-b").Encadree);
  EXPECT_TRUE(b.Saisir("saisie-b"));
  const std::vector<TSaisieTransmise> saisies = Transmettre();
  ASSERT_EQ(saisies.size(), 1u);
  EXPECT_EQ(saisies[0].Documents, (std::map<std::string, std::string>{{"F1", "le cours de B"}}));
}

// A teacher's pending files go when his session ends (disconnection or
// inactivity), and after the delay while it lasts; every temporary file
// with them. Another teacher is served meanwhile.
TEST_F(EnvoisDeFichiers, FichiersOubliesAvecLaSessionEtApresLeDelai) {
  TNavigateurEnvois a(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(a.Joindre("grand.pdf", std::string(200'000, 'g'), "X").Encadree);
  ASSERT_TRUE(a.Joindre("petit.pdf", "petit", "X", "F2").Encadree);
  EXPECT_EQ(Documents().Nombre, 2u);
  EXPECT_EQ(FichiersEnAttente(), 1u);
  // Disconnected: the session ends at its next request, which it no longer
  // serves.
  a.Nav.Appeler(u"SaisieDeconnexion", DuCahierDeTextes(u"SaisieDeconnexion"));
  a.Confirmer();
  EXPECT_NE(a.Nav.Erreur, HttpErreurRequete_Aucune);
  EXPECT_EQ(Documents().Nombre, 0u);
  EXPECT_EQ(Documents().Octets, 0);
  EXPECT_EQ(FichiersEnAttente(), 0u);

  // Idle beyond the session's limit: the sweep that another teacher's
  // request brings ends it.
  TNavigateurEnvois inactif(Table, Port(), "127.0.0.4");
  ASSERT_TRUE(inactif.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(inactif.Joindre("grand.pdf", std::string(200'000, 'i'), "Y").Encadree);
  Avancer(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes + 1);
  TNavigateurEnvois b(Table, Port(), "127.0.0.3");
  ASSERT_TRUE(b.Connecter(u"durand", u"Autre34"));
  EXPECT_EQ(Documents().Nombre, 0u);
  EXPECT_EQ(FichiersEnAttente(), 0u);

  // A session that lasts: its files wait the delay, not a second more.
  TNavigateurEnvois actif(Table, Port(), "127.0.0.5");
  ASSERT_TRUE(actif.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(actif.Joindre("grand.pdf", std::string(200'000, 'a'), "Z").Encadree);
  const int64_t pas = 20 * 60;
  for (int64_t ecoule = pas; ecoule <= Bornes.DelaiSecondes; ecoule += pas) {
    Avancer(static_cast<int>(pas));
    actif.Annoncer("rien.pdf");
    actif.Confirmer();
    b.Annoncer("rien.pdf");
    b.Confirmer();
  }
  ASSERT_TRUE(b.Joindre("cours.pdf", "le cours de B", "saisie-b").Encadree);
  EXPECT_EQ(Documents().Nombre, 2u);
  Avancer(1);
  ASSERT_TRUE(b.Joindre("cours2.pdf", "suite", "saisie-b", "F2").Encadree);
  EXPECT_EQ(Documents().Nombre, 2u);
  EXPECT_EQ(FichiersEnAttente(), 0u);
  // The session still serves its input, without the files.
  EXPECT_TRUE(actif.Saisir("Z"));
  EXPECT_TRUE(b.Saisir("saisie-b"));
  const std::vector<TSaisieTransmise> saisies = Transmettre();
  ASSERT_EQ(saisies.size(), 2u);
  EXPECT_TRUE(saisies[0].Documents.empty());
  EXPECT_EQ(saisies[1].Documents, (std::map<std::string, std::string>{{"F1", "le cours de B"}, {"F2", "suite"}}));
}

// A file above the memory threshold waits in a temporary file of the
// program's folder, reaches its input whole, and its file goes once the
// input is done; the files a killed program left are removed at start.
TEST_F(EnvoisDeFichiers, GrandFichierEnFichierTemporaire) {
  TSaisieClientLeger::Finaliser();
  fs::create_directories(DossierAttente());
  std::ofstream(DossierAttente() / "Document-abc123") << "laissé par un programme tué";
  DemarrerAnneau();
  EXPECT_EQ(FichiersEnAttente(), 0u);

  TNavigateurEnvois a(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  std::string contenu(3'000'000, '\0');
  for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>((i * 7919) >> 3);
  ASSERT_TRUE(a.Joindre("sujet.pdf", contenu, "S").Encadree);
  EXPECT_EQ(FichiersEnAttente(), 1u);
  EXPECT_EQ(Documents().NombreEnFichier, 1u);
  EXPECT_EQ(Documents().OctetsEnMemoire, 0);
  EXPECT_EQ(fs::file_size(fs::directory_iterator(DossierAttente())->path()), contenu.size());
  EXPECT_TRUE(a.Saisir("S"));
  const std::vector<TSaisieTransmise> saisies = Transmettre();
  ASSERT_EQ(saisies.size(), 1u);
  ASSERT_EQ(saisies[0].Documents.count("F1"), 1u);
  EXPECT_TRUE(saisies[0].Documents.at("F1") == contenu);
  EXPECT_EQ(FichiersEnAttente(), 0u);
  EXPECT_EQ(Documents().Nombre, 0u);
}

// Another teacher's input naming the input identifier under which a
// teacher uploaded a file carries none of it, and neither does the input of
// another session of the same teacher; his own input carries it.
TEST_F(EnvoisDeFichiers, SaisieDUneAutreSessionSansSesFichiers) {
  TNavigateurEnvois a(Table, Port(), "127.0.0.2"), autreSession(Table, Port(), "127.0.0.2"),
      b(Table, Port(), "127.0.0.3");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(autreSession.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(b.Connecter(u"durand", u"Autre34"));
  ASSERT_TRUE(a.Joindre("sujet.pdf", "le sujet de A", "saisie-a").Encadree);
  ASSERT_TRUE(b.Saisir("saisie-a"));
  ASSERT_TRUE(autreSession.Saisir("saisie-a"));
  ASSERT_TRUE(a.Saisir("saisie-a"));
  const std::vector<TSaisieTransmise> saisies = Transmettre();
  ASSERT_EQ(saisies.size(), 3u);
  EXPECT_TRUE(saisies[0].Documents.empty()) << "B a reçu " << saisies[0].Documents.size() << " fichier(s) de A";
  EXPECT_TRUE(saisies[1].Documents.empty());
  EXPECT_EQ(saisies[2].Documents, (std::map<std::string, std::string>{{"F1", "le sujet de A"}}));
}

// The upload entry written in another case, or with escaped letters, is
// routed to the upload without the space server's check of its token: the
// upload refuses it as an expired page, scored, and keeps no file; so it
// does a token of another session. The secured path is served.
TEST_F(EnvoisDeFichiers, EntreeSansSonJetonRefusee) {
  TBlackListNavigateurEssai blackList;
  blackList.FSeuilEntreeEnBlackList = 2000;
  ServicesEchangeWeb().BlackList = &blackList;
  TNavigateurEnvois a(Table, Port(), "127.0.0.2"), b(Table, Port(), "127.0.0.3");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  ASSERT_TRUE(b.Connecter(u"durand", u"Autre34"));
  a.Annoncer("sujet.pdf");
  const auto refus = [&] {
    TypeEnregistrementBlackList entree;
    blackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.2", Chaine()}, entree);
    return entree.AccesSurPagePriveRefuse;
  };
  const auto avant = refus();
  for (const char* entree :
       {"/UploadFichier", "/UPLOADFICHIER", "/uploadFichier", "/upload%66ichier", "/%75ploadfichier"}) {
    const TReponseEnvoi r = a.Envoyer("sujet.pdf", "contenu", "S", "F1", entree, false);
    EXPECT_EQ(r.Statut, 200) << entree;
    EXPECT_FALSE(r.Encadree) << entree;
    EXPECT_EQ(r.Erreur, HttpErreurRequete_PageExpiree_2) << entree << " " << r.Corps.substr(0, 60);
    EXPECT_EQ(Documents().Nombre, 0u) << entree;
  }
  // The token of B's session, whose order number holds, on A's form.
  const std::string chemin = TNavigateurEnvois::Jeton("/uploadfichier", b.Nav.Session, b.Nav.OrdreSuivant());
  const TReponseEnvoi etranger = a.Envoyer("sujet.pdf", "contenu", "S", "F1", chemin, false);
  EXPECT_EQ(etranger.Erreur, HttpErreurRequete_PageExpiree_2) << etranger.Corps.substr(0, 60);
  EXPECT_EQ(Documents().Nombre, 0u);
  EXPECT_EQ(refus(), avant + 6);
  // Both sessions still served.
  EXPECT_TRUE(a.Envoyer("sujet.pdf", "contenu", "S").Encadree);
  a.Confirmer();
  EXPECT_TRUE(b.Joindre("cours.pdf", "cours", "T").Encadree);
  EXPECT_EQ(Documents().Nombre, 2u);
}

// A file the session refuses is not kept: under another name than the one
// announced, or with an order number that does not hold (a form replayed,
// or posted by someone who knows the session's number but not its key,
// on a path whose token is the session's next number).
TEST_F(EnvoisDeFichiers, FichierRefuseParSaSessionNonGarde) {
  TNavigateurEnvois a(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  a.Annoncer("sujet.pdf");
  const TReponseEnvoi autreNom = a.Envoyer("autre.pdf", "contenu", "S");
  EXPECT_TRUE(autreNom.Encadree);
  EXPECT_EQ(Documents().Nombre, 0u);
  const std::string perime = VersUtf8(CrypterSelonGenreCryptage(UIntToStr(a.Nav.Ordre), a.Nav.Cle, false, 1));
  const TReponseEnvoi rejoue = a.Envoyer("sujet.pdf", "contenu", "S", "F1", "/uploadfichier", true, &perime);
  EXPECT_FALSE(rejoue.Encadree);
  EXPECT_EQ(rejoue.Erreur, HttpErreurRequete_PageExpiree_6) << rejoue.Corps.substr(0, 60);
  EXPECT_EQ(Documents().Nombre, 0u);
  // The session's own post is served.
  EXPECT_TRUE(a.Envoyer("sujet.pdf", "contenu", "S").Encadree);
  EXPECT_EQ(Documents().Nombre, 1u);
}

// Through a CAS proxy the order number comes enciphered under the CAS
// password: one that does not read (empty, a single byte, a length field
// that is not a number) gets the session's answer to a bad order number,
// not a fault of the server, and its file is not kept. A good one is served.
TEST_F(EnvoisDeFichiers, OrdreIllisibleDUnProxyCas) {
  TBlackListProxyCasEssai blackList;
  ServicesEchangeWeb().BlackList = &blackList;
  ServicesEchangeWeb().CleChiffrementCAS = [](Chaine& AMotDePasse) {
    AMotDePasse = u"MotDePasseCAS";
    return true;
  };
  TNavigateurEnvois a(Table, Port(), "127.0.0.2");
  ASSERT_TRUE(a.Connecter(u"dupont", u"Secret12"));
  a.Annoncer("sujet.pdf");
  for (const std::string& ordre :
       {std::string(), std::string("01"), std::string(32, 'A') + "0000$00008" + std::string(32, '0')}) {
    const TReponseEnvoi r = a.Envoyer("sujet.pdf", "contenu", "S", "F1", "/uploadfichier", true, &ordre, "ticket");
    EXPECT_EQ(r.Statut, 200) << ordre;
    EXPECT_FALSE(r.Encadree) << ordre;
    EXPECT_NE(r.Erreur, HttpErreurRequete_Aucune) << ordre << " " << r.Corps.substr(0, 60);
    EXPECT_EQ(Documents().Nombre, 0u) << ordre;
  }
  const std::string bon = VersUtf8(TCryptageInternet::FluxCrypteString(a.Nav.OrdreSuivant(), u"MotDePasseCAS"));
  EXPECT_TRUE(a.Envoyer("sujet.pdf", "contenu", "S", "F1", "/uploadfichier", true, &bon, "ticket").Encadree);
  EXPECT_EQ(Documents().Nombre, 1u);
}

}  // namespace TraitementRequeteUploadFichierTest
