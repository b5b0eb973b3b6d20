#include <gtest/gtest.h>

#include <string>

#include "domain/ServiceTrv_MaitreDeStage.h"
#include "domain/VlmMaitreDeStage.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace VlmMaitreDeStageTest {

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

struct TStagesEssai {
  explicit TStagesEssai(TBaseCouranteEssai& ABase) : Base(ABase) {}

  uint32_t Maitre(const char16_t* ANom, const char16_t* ATelephone, uint32_t AAuthentifiant = 0) {
    TypeMaitreDeStage maitre{};
    maitre.Nom = ANom;
    maitre.Prenoms = u"Jean";
    maitre.NumeroEntreprise = 1;
    maitre.NumeroAuthentifiant = AAuthentifiant;
    if (ATelephone != nullptr) {
      TypeCoordonnees coordonnees{};
      coordonnees.TelephoneFixe = ATelephone;
      maitre.NumeroCoordonnees = CreerLigne(*Base->XiCoordonnees(), coordonnees);
    }
    return CreerLigne(*Base->XiMaitreDeStage(), maitre);
  }
  uint32_t Stage(uint32_t AEleve) {
    TypeStage stage{};
    stage.NumeroEleve = AEleve;
    return CreerLigne(*Base->XiStage(), stage);
  }
  uint32_t Relation(uint32_t AStage, uint32_t AMaitre, int32_t ARang, const char16_t* AAppreciation = u"") {
    TypeRelationStageMaitreDeStage relation{};
    relation.NumeroStage = AStage;
    relation.NumeroMaitreDeStage = AMaitre;
    relation.OrdreHierarchique = ARang;
    relation.Appreciation = AAppreciation;
    return CreerLigne(*Base->XiRelationStageMaitreDeStage(), relation);
  }

  TBaseCouranteEssai& Base;
};

Chaine Nom(uint32_t AMaitre) {
  return TChaineMaitreDeStage::StrNomEtPrenoms(AMaitre, MNP_PremierPrenomFormatte_Nom, false);
}

TEST(TChaineRelationStageMaitreDeStage, NomsParRangTelephonesParNumero) {
  TBaseCouranteEssai base(0);
  TStagesEssai stages(base);
  const uint32_t a = stages.Maitre(u"Arnaud", u"0102030405");
  const uint32_t b = stages.Maitre(u"Bernard", u"0607080910");
  ASSERT_LT(a, b);
  const uint32_t stage = stages.Stage(base.Eleve(u"Durand"));
  stages.Relation(stage, a, 2);
  stages.Relation(stage, b, 1);
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrNomPrenomMDS(stage, u", ")), Texte(Nom(b) + u", " + Nom(a)));
  EXPECT_NE(Texte(Nom(a)), "");
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrTelFixeMDS(stage, false, u" / ")), "0102030405 / 0607080910");
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrNomPrenomMDS(0, u", ")), "");
}

TEST(TChaineRelationStageMaitreDeStage, TelephoneManquant) {
  TBaseCouranteEssai base(0);
  TStagesEssai stages(base);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t seul = stages.Stage(eleve);
  stages.Relation(seul, stages.Maitre(u"Arnaud", nullptr), 1);
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrTelFixeMDS(seul, false, u" / ")), "");
  const uint32_t deux = stages.Stage(eleve);
  stages.Relation(deux, stages.Maitre(u"Bernard", nullptr), 1);
  stages.Relation(deux, stages.Maitre(u"Claude", u"0607080910"), 2);
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrTelFixeMDS(deux, false, u" / ")), "- / 0607080910");
}

TEST(TRelationStageMaitreDeStage, ElevesDUnMaitre) {
  TBaseCouranteEssai base(0);
  TStagesEssai stages(base);
  const uint32_t durand = base.Eleve(u"Durand");
  const uint32_t petit = base.Eleve(u"Petit");
  const uint32_t maitre = stages.Maitre(u"Arnaud", nullptr);
  const uint32_t premier = stages.Stage(durand);
  stages.Relation(premier, maitre, 1, u"Très bien\r\nsérieux");
  stages.Relation(stages.Stage(durand), maitre, 1);
  stages.Relation(stages.Stage(petit), maitre, 1);
  EXPECT_EQ(TexteTableauEssai(TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(maitre).VersTableau()),
            TexteTableauEssai({durand, petit}));
  EXPECT_TRUE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(petit, maitre));
  EXPECT_FALSE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(0, maitre));
  EXPECT_FALSE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(petit, 0));
  EXPECT_NE(TRelationStageMaitreDeStage::GetArticleNumero(premier, maitre), 0u);
  EXPECT_EQ(TRelationStageMaitreDeStage::GetArticleNumero(premier, maitre + 1), 0u);
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrAppreciationDeStageEtMaitreDeStage(premier, maitre, true)),
            "Très bien sérieux");
  EXPECT_EQ(Texte(TChaineRelationStageMaitreDeStage::StrAppreciationDeStageEtMaitreDeStage(premier, 0, true)), "");
}

TEST(TChaineMaitreDeStage, IdentifiantsMasques) {
  TBaseCouranteEssai base(0);
  TStagesEssai stages(base);
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_Tarvik;
  authentifiant.GenreConnexion = GConnex_MaitresStages;
  authentifiant.Login.SetLogin(u"JARNAUD");
  authentifiant.MotDePasse.SetMotDePasse(u"secret");
  const uint32_t avec = stages.Maitre(u"Arnaud", nullptr, CreerLigne(*base->XiAuthentifiant(), authentifiant));
  const uint32_t sans = stages.Maitre(u"Bernard", nullptr);
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrLogin(avec, false)), "*****");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrLogin(avec, true)), "JARNAUD");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrLoginEnClair(avec)), "JARNAUD");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrLogin(sans, false)), "");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrMotDePasse(avec, true)), "*****");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrMotDePasse(avec, false)), "SECRET");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrMotDePasse(sans, true)), "");
  EXPECT_EQ(Texte(TChaineMaitreDeStage::StrMotDePasse(99, true)), "");
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroParLogin(authentifiant.Login), avec);
  // By number, an absent master raises.
  EXPECT_ANY_THROW(TChaineMaitreDeStage::StrLogin(99, true));
}

TEST(TMaitreDeStage, RechercheParEntrepriseEtNoms) {
  TBaseCouranteEssai base(0);
  TStagesEssai stages(base);
  const uint32_t arnaud = stages.Maitre(u"Arnaud", nullptr);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumero(1, u"Arnaud", u"Jean"), arnaud);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumero(1, u"ARNAUD", u"jean"), arnaud);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumero(2, u"Arnaud", u"Jean"), 0u);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroPourParseur(1, u"Ar"), arnaud);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroPourParseur(0, u"Ar"), arnaud);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroPourParseur(0, u"Zz"), 0u);
}

TEST(ServiceTrv_MaitreDeStage, Enveloppes) {
  TBaseCouranteEssai base(0);
  TServicesVieScolaireEssai services(base.Base);
  TypeLoginCrypte login;
  login.SetLogin(u"cas");
  EXPECT_TRUE(ServiceTrv_MaitreDeStage::ModifierDestinataireCourrier(3, true));
  EXPECT_TRUE(ServiceTrv_MaitreDeStage::ModifierDestinataireBulletin(3, false));
  EXPECT_TRUE(ServiceTrv_MaitreDeStage::ModifierSMSAutorise(3, true));
  EXPECT_TRUE(ServiceTrv_MaitreDeStage::ModifierLoginCAS(3, login));
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  EXPECT_FALSE(ServiceTrv_MaitreDeStage::ModifierSMSAutorise(3, false));
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"MaitreDeStage.ModifierDestinataireCourrier 3 1",
                                      "MaitreDeStage.ModifierDestinataireBulletin 3 0",
                                      "MaitreDeStage.ModifierSMSAutorise 3 1", "MaitreDeStage.ModifierLoginCAS 3 136",
                                      "MaitreDeStage.ModifierSMSAutorise 3 0"}));
}

}  // namespace VlmMaitreDeStageTest
