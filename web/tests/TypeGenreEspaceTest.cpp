#include "web/TypeGenreEspace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/XmlDonnees.h"
#include "platform/Texte.h"
#include "shell/OptionsProduits.h"
#include "web/CryptageInternet.h"
#include "web/SessionErreur.h"
#include "web/VlmUtilitairesRequetesHttp.h"

namespace TypeGenreEspaceTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

TEST(TypeGenreEspace, ListesDEspaces) {
  struct Cas {
    bool mobiles;
    bool commun;
    uint16_t masque;
  };
  const Cas kCas[] = {{false, false, 0x203E}, {true, false, 0x21FE}, {false, true, 0x203F}, {true, true, 0x21FF}};
  for (const auto& c : kCas)
    EXPECT_EQ(MasqueListeEspaces(TTypeGenreEspace::GetListeEspaces(c.mobiles, c.commun)), c.masque)
        << c.mobiles << c.commun;
  EXPECT_EQ(MasqueListeEspaces(cTousLesEspaces), 0x3FFF);
  EXPECT_EQ(MasqueListeEspaces(cTousLesEspacesSaufCommun), 0x3FFE);
  EXPECT_FALSE(TTypeGenreEspace::GetListeEspaces(true, true).Contient(Mobile_Commun));
  EXPECT_FALSE(TTypeGenreEspace::GetListeEspaces(true, true).Contient(Administration_ServeurHttp));
}

TEST(TypeGenreEspace, TousLesOnglets) {
  static_assert(sizeof(cTousLesOngletsInternet.FOctets) == 10);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(cTousLesOngletsInternet.FOctets[i], 0xFF) << i;
  EXPECT_EQ(cTousLesOngletsInternet.FOctets[9], 0x0F);
  int nombre = 0;
  for (int i = 0; i < 80; ++i) nombre += cTousLesOngletsInternet.Contient(static_cast<TypeGenreOngletInternet>(i));
  EXPECT_EQ(nombre, 76);
}

TEST(TypeGenreEspace, CorrespondancesDEspaces) {
  struct Cas {
    TypeGenreEspace espace;
    TypeGenreInternetPublic public_;
    TypeGenreEspace versMobile;
    TypeGenreEspace versMobileComplet;
    TypeGenreEspace depuisMobile;
    bool mobile;
  };
  const Cas kCas[] = {
      {Espace_Commun, InternetPublic_Parent, Espace_Commun, Mobile_Commun, Espace_Commun, false},
      {Espace_Professeur, InternetPublic_Professeur, Mobile_Professeur, Mobile_Professeur, Espace_Professeur, false},
      {Espace_Parent, InternetPublic_Parent, Mobile_Parent, Mobile_Parent, Espace_Parent, false},
      {Espace_Eleve, InternetPublic_Eleve, Mobile_Eleve, Mobile_Eleve, Espace_Eleve, false},
      {Espace_Entreprise, InternetPublic_MaitreDeStage, Espace_Entreprise, Espace_Entreprise, Espace_Entreprise,
       false},
      {Espace_Academie, InternetPublic_Inspecteur, Espace_Academie, Espace_Academie, Espace_Academie, false},
      {Mobile_Eleve, InternetPublic_Parent, Mobile_Eleve, Mobile_Eleve, Espace_Eleve, true},
      {Mobile_Parent, InternetPublic_Parent, Mobile_Parent, Mobile_Parent, Espace_Parent, true},
      {Mobile_Professeur, InternetPublic_Parent, Mobile_Professeur, Mobile_Professeur, Espace_Professeur, true},
      {Mobile_Commun, InternetPublic_Parent, Mobile_Commun, Mobile_Commun, Espace_Commun, true},
      {Administration_ServeurHttp, InternetPublic_Parent, Administration_ServeurHttp, Administration_ServeurHttp,
       Administration_ServeurHttp, false},
      {Espace_Etablissement, InternetPublic_Personnel, Espace_Etablissement, Espace_Etablissement,
       Espace_Etablissement, false},
  };
  for (const auto& c : kCas) {
    EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(c.espace), c.public_) << int(c.espace);
    EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(c.espace), c.versMobile) << int(c.espace);
    EXPECT_EQ(EspaceToEspaceMobileComplet(c.espace), c.versMobileComplet) << int(c.espace);
    EXPECT_EQ(EspaceMobileToEspace(c.espace), c.depuisMobile) << int(c.espace);
    EXPECT_EQ(EstUnEspaceMobile(c.espace), c.mobile) << int(c.espace);
    EXPECT_EQ(TTypeGenreEspace::EstUnEspaceVS(c.espace), c.espace == Espace_Academie) << int(c.espace);
  }
}

TEST(TypeGenreEspace, BoutonsEtLibelles) {
  EXPECT_EQ(NombreBoutonsEspace(), 6);
  const TypeGenreEspace kBoutons[] = {Espace_Commun,   Espace_Professeur, Espace_Etablissement, Espace_Parent,
                                      Espace_Eleve,    Espace_Entreprise, Espace_Academie,      Espace_Commun};
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(GenreEspaceDuBouton(i), kBoutons[i]) << i;
  EXPECT_EQ(GenreEspaceDuBouton(-1), Espace_Commun);

  EXPECT_EQ(U8(LibelleDEspace(Espace_Professeur, false)), "Professeurs");
  EXPECT_EQ(U8(LibelleDEspace(Espace_Eleve, true)), "Espace Élèves");
  EXPECT_EQ(U8(LibelleDEspace(Espace_Etablissement, true)), "Espace Vie scolaire");
  EXPECT_EQ(U8(LibelleDEspace(Espace_Academie, false)), "Académie");
  EXPECT_EQ(LibelleDEspace(Espace_Commun, true), u"");
  EXPECT_EQ(LibelleDEspace(Mobile_Eleve, true), u"");
}

TEST(TypeHttpErreurRequete, LibellesDuJournal) {
  EXPECT_EQ(LibelleErreurRequete(HttpErreurRequete_Aucune), u"");
  EXPECT_EQ(LibelleErreurRequete(HttpErreurRequete_PageExpiree_6), u"HttpErreurRequete_PageExpiree_6");
  EXPECT_EQ(LibelleErreurRequete(HttpErreurRequete_EspacePublication), u"HttpErreurRequete_EspacePublication");
  EXPECT_EQ(LibelleErreurRequete(static_cast<TypeHttpErreurRequete>(24)), u"");
  EXPECT_EQ(static_cast<int>(HttpErreurRequete_ToutesLesSessionsOccupees), 5);
  EXPECT_EQ(static_cast<int>(HttpErreurRequete_PageExpiree_7), 16);
  EXPECT_TRUE(ErreurRequeteSansReponseDErreur(HttpErreurRequete_PieceJointeRefuse));
  EXPECT_TRUE(ErreurRequeteSansReponseDErreur(HttpErreurRequete_ChiffrementRessourceIncorrect));
  EXPECT_FALSE(ErreurRequeteSansReponseDErreur(HttpErreurRequete_AccesRefuse));
}

// The error answer: both prefixes in clear, then the light form (no key) of
// the XML, which carries the code and nothing else.
TEST(SessionErreur, ReponseDErreur) {
  const TSessionErreur erreur;
  for (TypeHttpErreurRequete code : {HttpErreurRequete_ToutesLesSessionsOccupees, HttpErreurRequete_PageExpiree_2,
                                     HttpErreurRequete_EspacePublication}) {
    const Chaine reponse = erreur.RenvoyerErreur(code);
    ASSERT_EQ(U8(reponse.substr(0, 6)), "0__0&&");
    ASSERT_EQ(U8(reponse.substr(reponse.size() - 2)), "__");
    const Chaine xml = TCryptageInternet::FluxClientLegerVersServeur(reponse.substr(6), u"");
    const IXMLDocument document = TXmlDonnees::Creer(xml, Chaine(), false);
    const IXMLNode racine = document.ElementDocument();
    EXPECT_EQ(racine.NomNoeud(), u"ErreurReponse");
    ASSERT_EQ(racine.NombreEnfants(), 1);
    const IXMLNode noeud = racine.PremierEnfant();
    EXPECT_EQ(noeud.NomNoeud(), u"Erreur");
    Chaine g;
    ASSERT_TRUE(noeud.LireAttribut(u"G", g));
    EXPECT_EQ(U8(g), std::to_string(code));
    EXPECT_FALSE(noeud.AEnfants());
    // No attribute but G.
    EXPECT_NE(U8(xml).find("<Erreur G=\"" + std::to_string(code) + "\"/>"), std::string::npos) << U8(xml);
  }
}

TEST(SessionErreur, CopieEnDebug) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "h44a-session-erreur";
  std::filesystem::remove_all(dossier);
  const Chaine ancienDossier = DisqueVolumeInformations::RepertoireApplication();
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(dossier.string()));
  const auto anciennesOptions = GOptionsApplicationServeurHttp;
  GOptionsApplicationServeurHttp.Debug = false;
  TSessionErreur().RenvoyerErreur(HttpErreurRequete_BlackList);
  EXPECT_FALSE(std::filesystem::exists(dossier / "wwwroot" / "requetes" / "ErreurReponse.xml"));
  GOptionsApplicationServeurHttp.Debug = true;
  TSessionErreur().RenvoyerErreur(HttpErreurRequete_BlackList);
  EXPECT_TRUE(std::filesystem::exists(dossier / "wwwroot" / "requetes" / "ErreurReponse.xml"));
  GOptionsApplicationServeurHttp = anciennesOptions;
  DisqueVolumeInformations::FixerRepertoireApplication(ancienDossier);
  std::filesystem::remove_all(dossier);
}

}  // namespace

}  // namespace TypeGenreEspaceTest
