#include "tables/marks/TableTrv_Bulletin.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_BulletinTest {

namespace {

std::string Texte(const Chaine& AChaine) { return VersUtf8(AChaine); }

struct TBulletinsEssai : TServicesEtPeriodesEssai {
  TBulletinsEssai() {
    EntetePrincipal = CreerEntetePrincipal();
    Standard = CreerBulletinStandard();
  }
  uint32_t EntetePrincipal = 0;
  uint32_t Standard = 0;
};

}  // namespace

TEST(TableTrv_Bulletin, NouveauBulletinAvecLesValeursParDefaut) {
  TBulletinsEssai essai;
  TypeBulletin b;
  essai.Bulletins->LireArticle(essai.CreerBulletin(u"Mon bulletin"), b);
  EXPECT_EQ(b.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(Texte(b.Titre), "Bulletin du <<Période>>");
  EXPECT_TRUE(b.AfficherEnTete);
  EXPECT_EQ(Texte(b.NomEntete), "MORVANE KELSA");
  EXPECT_TRUE(b.AfficherNaissance);
  EXPECT_FALSE(b.Afficher2ndPrenom);
  EXPECT_TRUE(b.AfficherEffectif);
  EXPECT_TRUE(b.AfficherProfPrincipal);
  EXPECT_EQ(b.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(b.DestinataireFormatEnveloppe);
  EXPECT_TRUE(b.AfficherMoyenneEleve);
  EXPECT_TRUE(b.AfficherMoyenneEleveEnGras);
  EXPECT_TRUE(b.AfficherMoyenneClasse);
  EXPECT_TRUE(b.AfficherMoyenneGenerale);
  EXPECT_FALSE(b.EvolutionEleve.Affiche);
  EXPECT_EQ(b.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ASaisir);
  EXPECT_EQ(uint32_t{b.EvolutionEleve.Tolerance}, 0u);
  EXPECT_EQ(uint32_t{b.NombreAppreciations}, 3u);
  EXPECT_EQ(Texte(b.Appreciations[0].IntituleBulletin), "Appréciations");
  EXPECT_TRUE(b.Appreciations[0].Affiche);
  EXPECT_EQ(Texte(b.Appreciations[1].IntituleBulletin), "Progression");
  EXPECT_FALSE(b.Appreciations[1].Affiche);
  EXPECT_EQ(Texte(b.Appreciations[2].IntituleBulletin), "Conseil");
  EXPECT_FALSE(b.Appreciations[2].Affiche);
  EXPECT_TRUE(b.AfficherAbsences_Pied);
  EXPECT_TRUE(b.AfficherRetards_Pied);
  EXPECT_FALSE(b.AfficherAbsencesInjustifiees_Pied);
  const bool orientations[] = {false, true, true, true, true, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bool(b.OrientationVisible[i]), orientations[i]) << i;
  EXPECT_EQ(uint32_t{b.NombreAppreciationsGenerales}, 3u);
  const struct {
    const char* Intitule;
    bool Affiche;
  } generales[] = {{"Assiduité", false},
                   {"Autonomie", false},
                   {"Appréciation globale", true},
                   {"Compliments - Encouragements - Félicitations", false},
                   {"Avertissement - Blâme", false},
                   {"Commentaire", false},
                   {"Appréciation CPE", true},
                   {"Mentions", false}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Texte(b.AppreciationsGenerales[i].IntituleBulletin), generales[i].Intitule) << i;
    EXPECT_EQ(bool(b.AppreciationsGenerales[i].Affiche), generales[i].Affiche) << i;
  }
  EXPECT_EQ(Texte(b.ASSR.IntituleBulletin), "Attestation Scolaire de Sécurité Routière ");
  EXPECT_EQ(Texte(b.B2I.IntituleBulletin), "Brevet Informatique et Internet");
  EXPECT_EQ(Texte(b.AFPS.IntituleBulletin),
            "Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
  EXPECT_FALSE(b.ASSR.Affiche);
  EXPECT_FALSE(b.B2I.Affiche);
  EXPECT_FALSE(b.AFPS.Affiche);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(b.AffichageCompetence.AfficherPilier[i]) << i;
  EXPECT_EQ(Texte(b.NomSignataire), "Le Chef d'Etablissement");
  EXPECT_FALSE(b.AfficherNomCoSignataire);
  EXPECT_EQ(Texte(b.NomCoSignataire), "Le Chef d'Etablissement-Adjoint");
  EXPECT_FALSE(b.AfficherCoSignature);
  EXPECT_TRUE(b.OrientationPortrait);
  for (const TypeEsthetiqueBulletin& bloc : b.EsthetiqueBulletin) {
    EXPECT_FALSE(bloc.AvecCadre);
    EXPECT_EQ(int32_t{bloc.CouleurFond}, 0xFFFFFF);
  }
  EXPECT_FALSE(b.AfficherECTS);
  EXPECT_EQ(uint32_t{b.NumeroEntete}, essai.EntetePrincipal);
}

TEST(TableTrv_Bulletin, RefuseLesDoublonsEtLesEntetesInvalides) {
  TBulletinsEssai essai;
  essai.CreerBulletin(u"Collège");
  EXPECT_THROW(essai.CreerBulletin(u"COLLÈGE"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerBulletin(u"Standard"), EExceptionCreationImpossible);
  TypeBulletin second;
  essai.Bulletins->InitialiserArticle(second);
  second.Nom = u"Autre standard";
  second.OrigineCreation = OCB_Pre_Standard;
  EXPECT_THROW(essai.Bulletins->Creer(second), EExceptionCreationImpossible);
  TypeBulletin sansEntete;
  essai.Bulletins->InitialiserArticle(sansEntete);
  sansEntete.Nom = u"Sans en-tête";
  sansEntete.NumeroEntete = 0;
  EXPECT_THROW(essai.Bulletins->Creer(sansEntete), EExceptionReferencementInvalide);
  sansEntete.NumeroEntete = 99;
  EXPECT_THROW(essai.Bulletins->Creer(sansEntete), EExceptionReferencementInvalide);
  EXPECT_EQ(essai.Bulletins->NbArticles(), 2u);
}

TEST(TableTrv_Bulletin, LeBulletinStandardEstProtege) {
  TBulletinsEssai essai;
  const uint32_t ecole = essai.CreerBulletin(u"Lycée");
  EXPECT_FALSE(essai.Bulletins->EstModifiable(essai.Standard));
  EXPECT_FALSE(essai.Bulletins->EstSupprimable(essai.Standard));
  EXPECT_TRUE(essai.Bulletins->EstModifiable(ecole));
  EXPECT_TRUE(essai.Bulletins->EstSupprimable(ecole));
  EXPECT_EQ(essai.Bulletins->NumeroBulletinParDefaut(), essai.Standard);
}

TEST(TableTrv_Bulletin, NumeroBulletinPredefini) {
  TServicesEtPeriodesEssai essai;
  essai.CreerEntetePrincipal();
  essai.CreerBulletin(u"Lycée");
  EXPECT_EQ(essai.Bulletins->NumeroBulletinPredefini(OCB_Pre_Standard), 0u);
  const uint32_t standard = essai.CreerBulletinStandard();
  EXPECT_EQ(essai.Bulletins->NumeroBulletinPredefini(OCB_Pre_Standard), standard);
  EXPECT_EQ(essai.Bulletins->NumeroBulletinPredefini(OCB_Utilisateur), 0u);
}

TEST(TableTrv_Bulletin, EstNomStandard) {
  const struct {
    const char16_t* Nom;
    bool Attendu;
  } cas[] = {{u"Standard", true}, {u"STANDARD", true}, {u"standard", true},
             {u"Standard 2", false}, {u"", false}, {u"Standar", false}};
  for (const auto& c : cas) EXPECT_EQ(TXiBulletin::EstNomStandard(c.Nom), c.Attendu) << VersUtf8(c.Nom);
}

TEST(TableTrv_Bulletin, ViderOublieLeBulletinParDefautEtLesProteges) {
  TBulletinsEssai essai;
  essai.Bulletins->Vider();
  EXPECT_EQ(essai.Bulletins->NumeroBulletinParDefaut(), 0u);
  EXPECT_EQ(essai.Bulletins->FBulletinsProteges->Count(), 0);
  const uint32_t standard = essai.CreerBulletinStandard();
  EXPECT_EQ(essai.Bulletins->NumeroBulletinParDefaut(), standard);
}

TEST(TableTrv_Bulletin, OrientationEtECTS) {
  TBulletinsEssai essai;
  const uint32_t ecole = essai.CreerBulletin(u"Lycée");
  EXPECT_TRUE(essai.Bulletins->EstOrientationVisible(ecole, CO_AvisConseil));
  EXPECT_FALSE(essai.Bulletins->EstOrientationVisible(ecole, CO_DecisionDefinitive));
  EXPECT_FALSE(essai.Bulletins->EstOrientationVisible(ecole, CO_Aucune));
  EXPECT_FALSE(essai.Bulletins->EstOrientationVisible(99, CO_AvisConseil));
  EXPECT_TRUE(essai.Bulletins->AucunBulletinAvecECTS());
  EXPECT_FALSE(essai.Bulletins->EstAvecECTS(ecole));
  TypeBulletin b;
  essai.Bulletins->LireArticle(ecole, b);
  b.AfficherECTS = true;
  essai.Bulletins->Modifier(ecole, b);
  EXPECT_TRUE(essai.Bulletins->EstAvecECTS(ecole));
  EXPECT_FALSE(essai.Bulletins->EstAvecECTS(99));
  EXPECT_FALSE(essai.Bulletins->AucunBulletinAvecECTS());
  essai.Bulletins->Vider();
  EXPECT_TRUE(essai.Bulletins->AucunBulletinAvecECTS());
}

}  // namespace TableTrv_BulletinTest
