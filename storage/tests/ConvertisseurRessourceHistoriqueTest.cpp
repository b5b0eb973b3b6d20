#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"

namespace ConvertisseurRessourceHistoriqueTest {

TEST(ConvertisseurRessourceHistorique, TranslaterHistorique) {
  TConvertisseurRessourceHistorique convertisseur;
  convertisseur.AjouterTranslationHistorique(10, 100, true);
  convertisseur.AjouterTranslationHistorique(11, 110, false);
  convertisseur.AjouterTranslationHistorique(12, 0, true);
  convertisseur.AjouterTranslationHistorique(0, 7, true);
  convertisseur.AjouterTranslation(13, 130);  // no flag recorded
  struct {
    uint32_t Ancien, Numero;
    bool Historique;
  } const cas[] = {
      {10, 100, true},  {11, 110, false}, {12, 0, false},  // a new number 0 is never "moved"
      {0, 0, false},                                       // 0 stays 0 even when recorded
      {13, 130, false}, {99, 0, false},
  };
  for (const auto& c : cas) {
    const auto resultat = convertisseur.TranslaterHistorique(c.Ancien);
    EXPECT_EQ(resultat.Numero, c.Numero) << c.Ancien;
    EXPECT_EQ(resultat.Historique, c.Historique) << c.Ancien;
  }
  // The plain translator sees the same pairs.
  EXPECT_EQ(convertisseur.Translater(10), 100u);
}

TEST(ConvertisseurRessourceHistorique, DoublonRefuseModifierRemplace) {
  TConvertisseurRessourceHistorique convertisseur;
  convertisseur.AjouterTranslationHistorique(10, 100, true);
  EXPECT_THROW(convertisseur.AjouterTranslationHistorique(10, 101, false), EListError);
  auto resultat = convertisseur.TranslaterHistorique(10);
  EXPECT_EQ(resultat.Numero, 100u);
  EXPECT_TRUE(resultat.Historique);

  convertisseur.ModifierTranslationHistorique(10, 101, false);
  convertisseur.ModifierTranslationHistorique(20, 200, true);
  resultat = convertisseur.TranslaterHistorique(10);
  EXPECT_EQ(resultat.Numero, 101u);
  EXPECT_FALSE(resultat.Historique);
  EXPECT_TRUE(convertisseur.TranslaterHistorique(20).Historique);
}

TEST(ConvertisseurRessourceHistorique, DansLeDictionnaire) {
  TDictionnaireConvertisseurs dictionnaire;
  auto* classes = new TConvertisseurClasseHistorique;
  dictionnaire.AjouterTranslateur(u"SeparationClasseHistoriqueVLM", classes);
  // A history converter is a cardinal translator to the dictionary.
  dictionnaire.AjouterTranslation(u"SeparationClasseHistoriqueVLM", 5, 50);
  EXPECT_EQ(classes->TranslaterHistorique(5).Numero, 50u);
  EXPECT_FALSE(classes->TranslaterHistorique(5).Historique);
}

TEST(ConvertisseurClasseHistorique, InfosResurrection) {
  TConvertisseurClasseHistorique convertisseur;
  convertisseur.AjouterInfosResurrection(3, 30);
  EXPECT_EQ(convertisseur.NumeroNiveau(3), 30u);
  EXPECT_EQ(convertisseur.NumeroNiveau(4), 0u);
  EXPECT_THROW(convertisseur.AjouterInfosResurrection(3, 31), EListError);
  EXPECT_EQ(convertisseur.NumeroNiveau(3), 30u);
}

TEST(ConvertisseurEleveHistorique, InfosEtListesSupprimees) {
  TConvertisseurEleveHistorique convertisseur;
  EXPECT_EQ(convertisseur.InfosEleve(1).NumeroVille, 0u);
  EXPECT_FALSE(convertisseur.InfosEleve(1).Sexe);
  convertisseur.ModifierInfosEleve(1, TypeInfosEleveHistorique{0, 4, 5, 6, true});
  auto infos = convertisseur.InfosEleve(1);
  infos.NumeroResponsable = 9;
  convertisseur.ModifierInfosEleve(1, infos);
  EXPECT_EQ(convertisseur.InfosEleve(1).NumeroResponsable, 9u);
  EXPECT_EQ(convertisseur.InfosEleve(1).NumeroPaysNat, 6u);
  EXPECT_TRUE(convertisseur.InfosEleve(1).Sexe);

  convertisseur.AjouterSanctionSupprimee(8);
  convertisseur.AjouterSanctionSupprimee(8);
  convertisseur.AjouterDossierSupprime(2);
  convertisseur.AjouterCommunicationSupprimee(3);
  EXPECT_TRUE(convertisseur.SanctionSupprimee(8));
  EXPECT_FALSE(convertisseur.SanctionSupprimee(2));
  EXPECT_TRUE(convertisseur.DossierSupprime(2));
  EXPECT_FALSE(convertisseur.DossierSupprime(3));
  EXPECT_TRUE(convertisseur.CommunicationSupprimee(3));
  EXPECT_FALSE(convertisseur.CommunicationSupprimee(8));
}

TEST(ConvertisseurEleveHistorique, NumeroResponsableDeEleveHistorique) {
  TConvertisseurEleveHistorique convertisseur;
  // Old pupil 1 went to history pupil 40; old pupil 2 stayed as main pupil 40.
  convertisseur.AjouterTranslationHistorique(1, 40, true);
  convertisseur.AjouterTranslationHistorique(2, 41, false);
  convertisseur.AjouterTranslationHistorique(3, 0, true);
  convertisseur.ModifierInfosEleve(1, TypeInfosEleveHistorique{77, 0, 0, 0, false});
  convertisseur.ModifierInfosEleve(2, TypeInfosEleveHistorique{88, 0, 0, 0, false});
  convertisseur.ModifierInfosEleve(3, TypeInfosEleveHistorique{99, 0, 0, 0, false});
  EXPECT_EQ(convertisseur.NumeroResponsableDeEleveHistorique(40), 77u);
  EXPECT_EQ(convertisseur.NumeroResponsableDeEleveHistorique(41),
            0u);  // kept in the main table
  EXPECT_EQ(convertisseur.NumeroResponsableDeEleveHistorique(0), 0u);
  EXPECT_EQ(convertisseur.NumeroResponsableDeEleveHistorique(50), 0u);
}

}  // namespace ConvertisseurRessourceHistoriqueTest
