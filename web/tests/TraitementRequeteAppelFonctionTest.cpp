#include "web/TraitementRequeteAppelFonction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Methode.h"
#include "foundation/ObjetInterfacable.h"
#include "http/AiguilleurHttp.h"
#include "http/BlackListServeurHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "http/tests/GestionPublicationEssai.h"
#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/tests/ReponseErreurEssai.h"

namespace TraitementRequeteAppelFonctionTest {

class TPublicationEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TPublicationEssai() : TObjetInterfacable(true) {}
  bool EspacePublie(TypeGenreEspace AGenreEspace) override {
    Demandes.push_back(AGenreEspace);
    return TGestionPublicationEssai::EspacePublie(AGenreEspace);
  }
  std::vector<int> Demandes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPublicationEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The product's lists: a forbidden proxy, an authorised CAS relay.
class TBlackListEssai : public TBlackListServeurHttp {
 public:
  Chaine ComposerEntetePage() override { return u"<HTML><HEAD>"; }
  Chaine ComposerInformations(int32_t, int32_t) override { return Chaine(); }
  bool EstUneAdressePrivilegiee(const TypeClientBlackList&) override { return false; }
  bool EstUnAccesParProxy(const TypeClientBlackList&) override { return ProxyInterdit; }
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return RelaisCas; }
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseInterdite(const TypeClientBlackList&) override { return false; }
  Chaine ComposerPageConnexionEnCours(bool, const Chaine& AConnexionEnCours) override { return AConnexionEnCours; }
  bool ProxyInterdit = false;
  bool RelaisCas = false;
};

// Echoes the parameter; a function named "Jeton" stands for a request whose
// row token does not decipher.
class TSessionUtilisateurEcho : public ISessionUtilisateurXML {
 public:
  void Execute(typeEvenementAccesSurSite&, const Chaine& ANomFonction, Chaine& AReponse, const TCallBackChiffrementUrl&,
               TypeHttpErreurRequete& AErreur, const Chaine& AIdentifiantCAS, bool AAuthentificationCAS, const Chaine&,
               const Chaine& AParametre) override {
    if (ANomFonction == u"Jeton") AErreur = HttpErreurRequete_ChiffrementRessourceIncorrect;
    AReponse = u"<R cas=\"" + AIdentifiantCAS + (AAuthentificationCAS ? u"1" : u"0") + u"\">" + AParametre + u"</R>";
  }
  bool EstAuthentifie() const override { return false; }
  TypeGenreEspace GenreEspace() const override { return Espace_Commun; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return 0; }
  uint32_t IdentAccesUtilisateur() const override { return 0; }
  uint32_t NombreChangementOnglet() const override { return 1; }
  bool LaSessionUtilisateurAExpire() const override { return false; }
  void ProvoquerExpiration() override {}
  Chaine RenvoyerNomEspace() const override { return Chaine(); }
  Chaine RenvoyerNomUtilisateur() const override { return Chaine(); }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }
};

class TFabriqueEcho : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine&, const Chaine&) override {
    return std::make_unique<TSessionUtilisateurEcho>();
  }
};


class TraitementRequeteAppelFonction : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = &Table;
    services.BlackList = &BlackList;
    services.ModeExclusifWeb = [this]() { return Exclusif; };
    services.RenvoyerPageCommune = [this](const Chaine& AParametre) {
      PagesCommunes.push_back(AParametre);
      return Chaine(u"page commune");
    };
    services.CleChiffrementCAS = [this](Chaine& AMotDePasse) {
      AMotDePasse = u"motdepasse";
      return ChiffrementCAS;
    };
    Serveur.Serveur.EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        &Table, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"appelfonction", new TTraitementRequeteAppelFonction);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"appelfonction", new TTraitementRequeteAppelFonction);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"erreursurpost", new TTraitementRequeteErreurSurPost);
  }
  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
  }

  // A POST of the browser: a first request (session 0, order 1) unless the
  // fields say otherwise.
  ReponseBruteEssai Poster(const std::string& AFonction = "FonctionParametres", const std::string& AEspace = "1",
                           const std::string& AAutres = std::string(), const std::string& AChemin = std::string(),
                           const std::string& ASession = "0", uint32_t AOrdre = 1) {
    const Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(AOrdre), Chaine(), false, 1);
    const std::string parametre = VersUtf8(CrypterSelonGenreCryptage(u"<p/>", Chaine(), false, 3));
    const std::string corps = "espace=" + AEspace + "&session=" + ASession + "&numeroordrecommunication=" +
                              EncoderValeurFormulaire(VersUtf8(ordre)) + "&nomdefonction=" + AFonction +
                              "&cryptage=AES&parametre=" + EncoderValeurFormulaire(parametre) + AAutres;
    const std::string chemin = AChemin.empty() ? "/appelfonctionz00000n" + VersUtf8(ordre) + "y" : AChemin;
    return Serveur.Echanger("POST " + chemin + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded"
                            "\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps);
  }

  IPtr<TPublicationEssai> Publication{new TPublicationEssai};
  TBlackListEssai BlackList;
  TFabriqueEcho Fabrique;
  Objet_AnalyseRequeteXML Table{&Fabrique};
  ServeurTraitementsEssai Serveur;
  bool Exclusif = false;
  bool ChiffrementCAS = true;
  std::vector<Chaine> PagesCommunes;
};

TEST_F(TraitementRequeteAppelFonction, RefusDeLEntreeDansLOrdre) {
  struct Cas {
    const char* nom;
    bool exclusif, publication;
    std::set<int> nonPublies;
    std::string espace;
    int attendu;
  };
  const Cas cas[] = {
      {"exclusif avant tout", true, false, {1}, "1", 2},
      {"publication arretee", false, false, {1}, "1", 1},
      {"espace non publie", false, true, {1}, "1", 23},
      {"octet bas de l'espace", false, true, {1}, "257", 23},
      {"espace illisible: commun", false, true, {0}, "x", 23},
      {"publie", false, true, {}, "1", -1},
  };
  for (const Cas& c : cas) {
    Exclusif = c.exclusif;
    Publication->Active = c.publication;
    Publication->NonPublies = c.nonPublies;
    const ReponseBruteEssai r = Poster("FonctionParametres", c.espace);
    EXPECT_EQ(r.Statut, 200) << c.nom;
    EXPECT_EQ(CodeErreurReponse(r.Corps), c.attendu) << c.nom << " " << r.Corps;
  }
  EXPECT_EQ(Table.RenvoyerNumeroDerniereSessionConsultePourLog(), 2U);
}

TEST_F(TraitementRequeteAppelFonction, ClientEnBlacklistOuProxyInterdit) {
  BlackList.FSeuilEntreeEnBlackList = 10;
  BlackList.AjouterEvenementSurBlackList(TypeClientBlackList{u"127.0.0.1", Chaine()}, E_A_AccesSurPagePublique);
  ReponseBruteEssai r = Poster();
  EXPECT_EQ(CodeErreurReponse(r.Corps), 7) << r.Corps;
  r = Serveur.Echanger("GET /appelfonction HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(r.Corps, "Votre adresse IP est provisoirement suspendue!");
  BlackList.ProxyInterdit = true;
  EXPECT_EQ(CodeErreurReponse(Poster().Corps), 6);
  r = Serveur.Echanger("GET /appelfonction HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(r.Corps, VersUtf8(u"Vous accédez au site en utilisant un proxy public interdit par le serveur!"));
  // Refused requests are not scored.
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.AccesSurPagePublique, 1);
}

TEST_F(TraitementRequeteAppelFonction, ReponseEtEvenementsDeLaSession) {
  const ReponseBruteEssai r = Poster();
  ASSERT_EQ(r.Corps.rfind("2__", 0), 0U) << r.Corps;
  const size_t esperluettes = r.Corps.find("&&");
  ASSERT_EQ(esperluettes, 77U);
  EXPECT_EQ(DecrypterSelonGenreCryptage(DepuisUtf8(r.Corps.substr(esperluettes + 2)), Chaine(), false, 3),
            u"<R cas=\"0\"><p/></R>");
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.AccesSurPagePublique, 1);
  EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 0);
  // A row token that does not decipher is scored as such.
  Poster("Jeton");
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 1);
}

// The session the secured path's token names is the one the form names:
// otherwise the token's check of the order number (none for session 0)
// would not be the check of the session served. Scored as a refused access.
TEST_F(TraitementRequeteAppelFonction, JetonEtFormulaireNommentLaMemeSession) {
  // Counted, not yet suspended.
  BlackList.FSeuilEntreeEnBlackList = 2000;
  ASSERT_EQ(Poster().Corps.rfind("2__", 0), 0U);
  const std::string ordre = VersUtf8(CrypterSelonGenreCryptage(u"3", Chaine(), false, 1));
  struct Cas {
    const char* motif;
    std::string chemin, session;
  };
  const Cas refuses[] = {
      {"jeton de la session 0", "/appelfonctionz00000n" + ordre + "y", "2"},
      {"champ de session illisible", "/appelfonctionzabcden" + ordre + "y", "2"},
      {"jeton d'une session, formulaire de la session 0", "/appelfonctionz00002n" + ordre + "y", "0"},
      {"jeton d'une autre session", "/appelfonctionz00003n" + ordre + "y", "2"},
      {"entree en capitales sans jeton", "/APPELFONCTION", "2"},
      {"entree encodee sans jeton", "/appel%66onction", "2"},
  };
  for (const Cas& c : refuses) {
    const ReponseBruteEssai r = Poster("Navigation", "1", std::string(), c.chemin, c.session, 3);
    EXPECT_EQ(CodeErreurReponse(r.Corps), 11) << c.motif << " " << r.Corps;
  }
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  // "jeton d'une autre session" stops at the token's own check.
  EXPECT_EQ(entree.AccesSurPagePriveRefuse, 5);
  // Nothing moved the session's window: order 3 is still good.
  const ReponseBruteEssai r = Poster("Navigation", "1", std::string(), "/appelfonctionz00002n" + ordre + "y", "2", 3);
  EXPECT_EQ(r.Corps.rfind("2__", 0), 0U) << r.Corps;
}

TEST_F(TraitementRequeteAppelFonction, PageCommuneSansLaTableDesSessions) {
  const ReponseBruteEssai r = Poster("PageCommune");
  EXPECT_EQ(r.Corps, "page commune");
  ASSERT_EQ(PagesCommunes.size(), 1U);
  EXPECT_EQ(DecrypterSelonGenreCryptage(PagesCommunes[0], Chaine(), false, 3), u"<p/>");
  EXPECT_EQ(Table.RenvoyerNumeroDerniereSessionConsultePourLog(), 0U);
}

TEST_F(TraitementRequeteAppelFonction, ChiffrementDesRelaisCas) {
  // Not an authorised relay: the plain answer, the CAS flag passed on.
  ReponseBruteEssai r = Poster("FonctionParametres", "1", "&parametresCAS=ticket");
  EXPECT_EQ(r.Corps.rfind("2__", 0), 0U);
  EXPECT_NE(VersUtf8(DecrypterSelonGenreCryptage(DepuisUtf8(r.Corps.substr(r.Corps.find("&&") + 2)), Chaine(), false,
                                                 3)).find("cas=\"ticket1\""),
            std::string::npos);
  BlackList.RelaisCas = true;
  r = Poster("FonctionParametres", "1", "&parametresCAS=ticket");
  const Chaine clair = TCryptageInternet::FluxDecrypteString(DepuisUtf8(r.Corps), u"motdepasse");
  EXPECT_EQ(clair.substr(0, 3), u"3__");
  // Error answers too.
  Publication->Active = false;
  r = Poster("FonctionParametres", "1", "&parametresCAS=ticket");
  EXPECT_EQ(CodeErreurReponse(r.Corps), 1);
  Publication->Active = true;
  r = Poster("FonctionParametres", "1", "&parametresCAS=ticket", "/appelfonction");
  const std::string erreurClaire = VersUtf8(TCryptageInternet::FluxDecrypteString(DepuisUtf8(r.Corps), u"motdepasse"));
  EXPECT_EQ(CodeErreurReponse(erreurClaire), 11);
  // Disabled in the ENT settings: plain.
  ChiffrementCAS = false;
  r = Poster("FonctionParametres", "1", "&parametresCAS=ticket");
  EXPECT_EQ(r.Corps.rfind("4__", 0), 0U) << r.Corps;
  r = Poster("FonctionParametres", "1", "&parametresCAS=ticket", "/appelfonction");
  EXPECT_EQ(CodeErreurReponse(r.Corps), 11);
}

}  // namespace TraitementRequeteAppelFonctionTest
