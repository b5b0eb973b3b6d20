#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Hachage.h"
#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "link/DictionnaireFlux.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionServie.h"
#include "web/TraitementReponseSaisie.h"
#include "web/TraitementRequeteUploadFichier.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"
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

}  // namespace TraitementRequeteUploadFichierTest
