// The levels: defaults of a new level, protection of the built-in levels,
// their registered numbers (codes, positions, rollbacks, clearing), finders
// and the display order.
#include "tables/structure/TableTrv_Niveau.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/reference/tests/BaseNiveauxEssai.h"

namespace TableTrv_NiveauTest {

namespace {

using enum TypeOrigineCreationNiveau;

const std::initializer_list<TypeOrigineCreationNiveau> kOrdreNaturel = {
    OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE};

TEST(TableTrv_Niveau, UnNouveauNiveauAOptionsDeDemandeEtDeDecisionParDefaut) {
  TBaseNiveauxEssai base;
  TypeNiveau niveau;
  niveau.OrigineCreation = OCN_Pre_3EME;
  niveau.Libelle = u"reste";
  niveau.NombreMaxDemandeFamille = 4;
  base.Niveaux->InitialiserArticle(niveau);
  EXPECT_EQ(niveau.OrigineCreation, OCN_Utilisateur);
  EXPECT_TRUE(niveau.Libelle.empty());
  EXPECT_EQ(niveau.NombreMaxDemandeFamille, 0);
  EXPECT_FALSE(niveau.PublierTexteInformatif);
  EXPECT_TRUE(niveau.OptionsDemandeFamille.Contient(ODF_AvecSpecialite));
  EXPECT_TRUE(niveau.OptionsDemandeFamille.Contient(ODF_AvecOptions));
  EXPECT_TRUE(niveau.OptionsDemandeFamille.Contient(ODF_AvecCommentaireFamille));
  EXPECT_FALSE(niveau.OptionsDemandeFamille.Contient(ODF_AvecEtablissementDAccueil));
  EXPECT_FALSE(niveau.OptionsDemandeFamille.Contient(ODF_AvecAvisConseil));
  // Bits 0, 1 and 3; every decision option, bits 0 to 3.
  EXPECT_EQ(TMethodesOptionsDemandeFamille::EnsembleEnCardinal(niveau.OptionsDemandeFamille), 0x0Bu);
  EXPECT_EQ(TMethodesOptionsDecisionOrientation::EnsembleEnCardinal(niveau.OptionsDecisionOrientation), 0x0Fu);
}

TEST(TableTrv_Niveau, LesImagesDesOptionsNeGardentQueLeursElements) {
  EXPECT_EQ(TMethodesOptionsDemandeFamille::EnsembleEnCardinal(
                TMethodesOptionsDemandeFamille::CardinalEnEnsemble(0xFFFFFFFF)),
            0x1Fu);
  EXPECT_TRUE(TMethodesOptionsDecisionOrientation::CardinalEnEnsemble(0x04).Contient(ODO_AvecEtablissementDAcceuil));
  EXPECT_FALSE(TMethodesOptionsDecisionOrientation::CheckValue(0x10));
}

TEST(TableTrv_Niveau, LesNiveauxPredefinisNeSontNiModifiablesNiSupprimables) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  const uint32_t sixieme = base.Niveaux->GetNiveau6EME();
  ASSERT_NE(sixieme, 0u);
  EXPECT_FALSE(base.Niveaux->EstSupprimable(sixieme));
  EXPECT_FALSE(base.Niveaux->EstModifiable(sixieme));
  const uint32_t cm2 = base.CreerNiveau(u"CM2");
  EXPECT_TRUE(base.Niveaux->EstSupprimable(cm2));
  EXPECT_TRUE(base.Niveaux->EstModifiable(cm2));
  // A number that designates no level.
  EXPECT_FALSE(base.Niveaux->EstModifiable(99));
  EXPECT_FALSE(base.Niveaux->EstSupprimable(0));
}

TEST(TableTrv_Niveau, LibellesEtOriginesPredefiniesSontUniques) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  EXPECT_THROW(base.CreerNiveau(u"6EME"), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerNiveau(u"Sixième", OCN_Pre_6EME), EExceptionCreationImpossible);
  EXPECT_NE(base.CreerNiveau(u"CM1"), 0u);
  EXPECT_NE(base.CreerNiveau(u"CM2"), 0u);
  EXPECT_EQ(NumerosIndexNiveaux(base.Niveaux->FIndexOrigineCreation), "[1, 2, 3, 4, 5, 6, 7]");
}

TEST(TableTrv_Niveau, TrouveLesNiveauxParLibelleEtParOrigine) {
  TBaseNiveauxEssai base;
  EXPECT_EQ(base.Niveaux->GetNiveauTERMINALE(), 0u);
  base.CreerNiveauxPredefinis({OCN_Pre_TERMINALE, OCN_Pre_6EME, OCN_Pre_2ND});
  const uint32_t vide = base.CreerNiveau(u"");
  EXPECT_EQ(base.Niveaux->GetNiveauTERMINALE(), 1u);
  EXPECT_EQ(base.Niveaux->GetNiveau6EME(), 2u);
  EXPECT_EQ(base.Niveaux->GetNiveau2ND(), 3u);
  EXPECT_EQ(base.Niveaux->GetNiveau5EME(), 0u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeOrigine(OCN_Pre_2ND), 3u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeOrigine(OCN_Utilisateur), 0u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeOrigine(static_cast<TypeOrigineCreationNiveau>(8)), 0u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeLibelle(u"6EME"), 2u);
  // Labels compare as the index does: case ignored, accents kept.
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeLibelle(u"6eme"), 2u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeLibelle(u"6ème"), 0u);
  EXPECT_EQ(base.Niveaux->GetNiveauSansLibelle(), vide);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeLibelleNonVide(u""), 0u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeLibelleNonVide(u"TERMINALE"), 1u);
}

TEST(TableTrv_Niveau, CollegeEtLyceeSelonLesNiveauxPredefinis) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  const uint32_t autre = base.CreerNiveau(u"BTS");
  const struct {
    uint32_t Numero;
    bool College;
    bool Lycee;
  } kCas[] = {{base.Niveaux->GetNiveau6EME(), true, false},
              {base.Niveaux->GetNiveau3EME(), true, false},
              {base.Niveaux->GetNiveau2ND(), false, true},
              {base.Niveaux->GetNiveauTERMINALE(), false, true},
              {autre, false, false},
              {0, false, false},
              {42, false, false}};
  for (const auto& c : kCas) {
    EXPECT_EQ(base.Niveaux->EstNiveauCollege(c.Numero), c.College) << c.Numero;
    EXPECT_EQ(base.Niveaux->EstNiveauLycee(c.Numero), c.Lycee) << c.Numero;
  }
}

TEST(TableTrv_Niveau, UnCodeDesigneUnNiveauPredefiniEnregistre) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  const uint32_t seconde = base.Niveaux->GetNiveau2ND();
  const uint32_t terminale = base.Niveaux->GetNiveauTERMINALE();
  const struct {
    const char16_t* Code;
    uint32_t Attendu;
  } kCas[] = {{u"2NDE", seconde},
              {u"Seconde", seconde},
              {u"SEC", seconde},
              {u"sec", seconde},
              {u"Terminale", terminale},
              {u"t", terminale},
              {u"6EME", base.Niveaux->GetNiveau6EME()},
              {u"5", base.Niveaux->GetNiveau5EME()},
              {u"4e", base.Niveaux->GetNiveau4EME()},
              {u"3", base.Niveaux->GetNiveau3EME()},
              {u"1ERE", base.Niveaux->GetNiveau1ERE()},
              {u"SE", 0},
              {u"X", 0},
              {u"", 0}};
  for (const auto& c : kCas) EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(c.Code), c.Attendu) << Utf8Niveaux(c.Code);
}

TEST(TableTrv_Niveau, LeCodeSuitLesNumerosEnregistresNonLOrigine) {
  TBaseNiveauxEssai base;
  // Created but not registered: codes do not find it.
  base.CreerNiveau(u"6EME", OCN_Pre_6EME);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"6"), 0u);
  base.Niveaux->SetNumeroNiveauPredefini(1, 1);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"6"), 1u);
}

TEST(TableTrv_Niveau, LibelleAvecLaPositionDuNiveauPredefini) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  const uint32_t troisieme = base.Niveaux->GetNiveau3EME();
  const uint32_t bts = base.CreerNiveau(u"BTS");
  Chaine libelle = u"avant";
  base.Niveaux->GetLibelleNiveau(troisieme, true, libelle);
  EXPECT_EQ(Utf8Niveaux(libelle), "3EME (4)");
  base.Niveaux->GetLibelleNiveau(troisieme, false, libelle);
  EXPECT_EQ(Utf8Niveaux(libelle), "3EME");
  base.Niveaux->GetLibelleNiveau(bts, true, libelle);
  EXPECT_EQ(Utf8Niveaux(libelle), "BTS");
  base.Niveaux->GetLibelleNiveau(77, true, libelle);
  EXPECT_EQ(Utf8Niveaux(libelle), "");
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(base.Niveaux->GetNiveauTERMINALE()), 7);
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(bts), 0);
}

TEST(TableTrv_Niveau, ZeroNAJamaisDePosition) {
  TBaseNiveauxEssai base;
  // Nothing registered: the positions hold 0, which names no level.
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(0), 0);
  Chaine libelle;
  base.Niveaux->GetLibelleNiveau(0, true, libelle);
  EXPECT_EQ(Utf8Niveaux(libelle), "");
}

TEST(TableTrv_Niveau, UnePositionHorsDeUnASeptEstRefusee) {
  TBaseNiveauxEssai base;
  EXPECT_THROW(base.Niveaux->SetNumeroNiveauPredefini(0, 1), ERangeError);
  EXPECT_THROW(base.Niveaux->SetNumeroNiveauPredefini(8, 1), ERangeError);
  base.Niveaux->SetNumeroNiveauPredefini(7, 3);
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(3), 7);
}

TEST(TableTrv_Niveau, ViderOublieLesNiveauxPredefinis) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis(kOrdreNaturel);
  base.Niveaux->Vider();
  for (uint32_t numero = 1; numero <= 7; ++numero) EXPECT_EQ(base.Niveaux->RangNiveauPredefini(numero), 0);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"TERMINALE"), 0u);
  EXPECT_EQ(NumerosIndexNiveaux(base.Niveaux->FIndexOrdreAffichage), "[]");
}

TEST(TableTrv_Niveau, LesNumerosEnregistresSuiventLesTransactions) {
  TBaseNiveauxEssai base;
  base.CreerNiveauxPredefinis({OCN_Pre_6EME});
  base.Niveaux->DebuterTransaction();
  const uint32_t cinquieme = base.CreerNiveau(u"5EME", OCN_Pre_5EME);
  base.Niveaux->SetNumeroNiveauPredefini(2, cinquieme);
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(cinquieme), 2);
  base.Niveaux->Rollback();
  EXPECT_EQ(base.Niveaux->RangNiveauPredefini(cinquieme), 0);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"5"), 0u);
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"6"), 1u);

  base.Niveaux->DebuterTransaction();
  const uint32_t quatrieme = base.CreerNiveau(u"4EME", OCN_Pre_4EME);
  base.Niveaux->SetNumeroNiveauPredefini(3, quatrieme);
  base.Niveaux->Commit();
  EXPECT_EQ(base.Niveaux->NumeroNiveauDeCode(u"4"), quatrieme);
}

TEST(TableTrv_Niveau, OrdreDAffichagePredefinisParOriginePuisLibelles) {
  TBaseNiveauxEssai base;
  const uint32_t zeta = base.CreerNiveau(u"zeta");
  base.CreerNiveauxPredefinis({OCN_Pre_3EME, OCN_Pre_TERMINALE, OCN_Pre_6EME});
  const uint32_t alpha = base.CreerNiveau(u"Alpha");
  const uint32_t beta = base.CreerNiveau(u"béta");
  base.CreerNiveauxPredefinis({OCN_Pre_5EME});
  const std::string attendu =
      "[" + std::to_string(base.Niveaux->GetNiveau6EME()) + ", " + std::to_string(base.Niveaux->GetNiveau5EME()) +
      ", " + std::to_string(base.Niveaux->GetNiveau3EME()) + ", " + std::to_string(base.Niveaux->GetNiveauTERMINALE()) +
      ", " + std::to_string(alpha) + ", " + std::to_string(beta) + ", " + std::to_string(zeta) + "]";
  EXPECT_EQ(NumerosIndexNiveaux(base.Niveaux->FIndexOrdreAffichage), attendu);

  // A renamed level moves to its new place.
  TypeNiveau niveau;
  base.Niveaux->LireArticle(zeta, niveau);
  niveau.Libelle = u"AAA";
  base.Niveaux->Modifier(zeta, niveau);
  TDynArray<uint32_t> numeros;
  base.Niveaux->FIndexOrdreAffichage->GetNumeros(numeros);
  ASSERT_EQ(numeros.Length(), 7);
  EXPECT_EQ(numeros[4], zeta);
}

TEST(TableTrv_Niveau, LesLibellesPredefinisSontDesTextesTraduits) {
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsNiveau6EME)), "6EME");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsNiveau2NDE)), "2NDE");
  EXPECT_EQ(Utf8Niveaux(LoadResString(rsNiveauTERMINALE)), "TERMINALE");
}

}  // namespace

}  // namespace TableTrv_NiveauTest
