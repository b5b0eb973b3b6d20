// Lesson-book questions: dates and visibility of entries (a Tuesday course
// at the third and fourth 55-minute places, 9:50 to 11:40), deletable
// categories, progressions of attached documents and content titles.
#include "queries/Requetes_CahierDeTexte.h"

#include <gtest/gtest.h>

#include <memory>

#include "queries/tests/CalendrierRequetesEssai.h"
#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

namespace Requetes_CahierDeTexteTest {

namespace {

class Requetes_CahierDeTexteTest : public ::testing::Test {
 protected:
  Requetes_CahierDeTexteTest() {
    TBaseXiTrvEssai& b = *Essai.Base;
    Requetes = std::make_unique<TRequetesCahierDeTexte>(
        b.XiCahierDeTexte(), b.XiContenuDeCours(), b.XiCategorieCahierDeTexte(), b.XiTravailAFaire(),
        b.XiRelationCahierDeTexteElement(), b.XiDocumentJoint(), b.XiRelationDocumentJointTAF(),
        b.XiVisaCahierDeTexte(), b.XiCours(), b.XiRelationCoursRessource(), b.XiRelationDossierProgressionElement(),
        b.XiProgression(), b.XiDossierProgression(), b.XiRelationDossierProgression(),
        b.XiRelationProgressionProfesseur(), b.ParametresConfiguration(), nullptr, Essai.Places.get());
    TypeCours cours{};
    cours.Place = 12;  // Tuesday, third place
    cours.Duree = 2;
    cours.Etat = TypeEtatCours::Pose;
    cours.Parente = CoursSimple;
    cours.DomaineCours = DomaineComplet;
    Cours = CreerLigne(*b.XiCours(), cours);
  }

  uint32_t Cahier(const TypeDomaine& ADomaine, bool APublie, uint32_t ACours) {
    TypeCahierDeTexte cahier{};
    cahier.NumeroCours = ACours;
    cahier.Domaine = ADomaine;
    cahier.Publie = Boolean(APublie);
    return CreerLigne(*Essai.Base->XiCahierDeTexte(), cahier);
  }
  uint32_t Contenu(const char16_t* ATitre, uint32_t ACategorie = 0) {
    TypeContenuDeCours contenu{};
    contenu.Titre = ATitre;
    contenu.NumeroCategorie = ACategorie;
    return CreerLigne(*Essai.Base->XiContenuDeCours(), contenu);
  }
  uint32_t Dossier(const char16_t* ATitre, uint32_t AProgression) {
    TypeDossierProgression dossier{};
    dossier.Titre = ATitre;
    dossier.NumeroProgression = AProgression;
    return CreerLigne(*Essai.Base->XiDossierProgression(), dossier);
  }
  void Ranger(uint32_t ADossier, uint32_t AContenu) {
    TypeRelationDossierProgressionElement relation{};
    relation.NumeroDossierProgression = ADossier;
    relation.GenreElementCDT = tGECDT_ContenuDeCours;
    relation.NumeroElementCDT = AContenu;
    CreerLigne(*Essai.Base->XiRelationDossierProgressionElement(), relation);
  }
  void SousDossier(uint32_t APere, uint32_t AFils) {
    TypeRelationDossierProgression relation{};
    relation.NumeroPere = APere;
    relation.NumeroFils = AFils;
    CreerLigne(*Essai.Base->XiRelationDossierProgression(), relation);
  }

  TVieScolaireEssai Essai;
  std::unique_ptr<TRequetesCahierDeTexte> Requetes;
  uint32_t Cours = 0;
};

TEST_F(Requetes_CahierDeTexteTest, DateDuCahierDeTexte) {
  const uint32_t cahier = Cahier(SemainesDeListeEssai({3, 4}), false, Cours);
  // Week 3 starts on Monday 15 September.
  EXPECT_EQ(Requetes->DateCahierDeTexte(cahier), EncodeDate(2025, 9, 16));
  EXPECT_EQ(Requetes->DateCahierDeTexte(Cahier(SemainesDeListeEssai({3}), false, 0)), 0);
  EXPECT_EQ(Requetes->DateCahierDeTexte(Cahier(SemainesDeListeEssai({3}), false, 40)), 0);
  EXPECT_EQ(Requetes->DateCahierDeTexte(99), 0);
}

TEST_F(Requetes_CahierDeTexteTest, AccessibleALaFinDuCoursOuSiPublie) {
  const uint32_t cahier = Cahier(SemainesDeListeEssai({3}), false, Cours);
  const uint32_t publie = Cahier(SemainesDeListeEssai({4}), true, Cours);
  {
    THorlogeFixeeEssai horloge(EncodeDate(2025, 9, 16) + EncodeTime(11, 39, 0, 0));
    EXPECT_FALSE(Requetes->EstCahierDeTexteAccessible(cahier));
    EXPECT_FALSE(Requetes->EstCahierDeTexteAccessibleSemaine(Cours, 3));
    EXPECT_TRUE(Requetes->EstCahierDeTexteAccessible(publie));
    EXPECT_TRUE(Requetes->EstCahierDeTexteAccessibleSemaine(Cours, 4));
  }
  {
    THorlogeFixeeEssai horloge(EncodeDate(2025, 9, 16) + EncodeTime(11, 40, 0, 0));
    EXPECT_TRUE(Requetes->EstCahierDeTexteAccessible(cahier));
    EXPECT_TRUE(Requetes->EstCahierDeTexteAccessibleSemaine(Cours, 3));
  }
  EXPECT_FALSE(Requetes->EstCahierDeTexteAccessibleSemaine(Cours, 5));
  EXPECT_FALSE(Requetes->EstCahierDeTexteAccessible(99));
  EXPECT_FALSE(Requetes->EstCahierDeTexteAccessible(Cahier(SemainesDeListeEssai({3}), true, 40)));
}

TEST_F(Requetes_CahierDeTexteTest, CategorieSupprimable) {
  TypeCategorieCahierDeTexte categorie{};
  categorie.OrigineCreation = OCCCDT_Utilisateur;
  categorie.Libelle = u"Exposé";
  const uint32_t libre = CreerLigne(*Essai.Base->XiCategorieCahierDeTexte(), categorie);
  categorie.Libelle = u"Sortie";
  const uint32_t utilisee = CreerLigne(*Essai.Base->XiCategorieCahierDeTexte(), categorie);
  Contenu(u"Visite", utilisee);
  EXPECT_TRUE(Requetes->CategorieSupprimable(libre));
  EXPECT_FALSE(Requetes->CategorieSupprimable(utilisee));
  EXPECT_FALSE(Requetes->CategorieSupprimable(99));
}

TEST_F(Requetes_CahierDeTexteTest, ProgressionDUnDocumentJoint) {
  const uint32_t contenu = Contenu(u"Les fractions");
  Ranger(Dossier(u"Nombres", 5), contenu);
  TypeRelationDocumentJointTAF relation{};
  relation.NumeroDocumentJoint = 1;
  relation.GenreElementCDT = tGECDT_ContenuDeCours;
  relation.NumeroElementCDT = contenu;
  const uint32_t rangee = CreerLigne(*Essai.Base->XiRelationDocumentJointTAF(), relation);
  relation.NumeroElementCDT = Contenu(u"Hors dossier");
  const uint32_t seule = CreerLigne(*Essai.Base->XiRelationDocumentJointTAF(), relation);
  EXPECT_EQ(Requetes->ProgressionDeDocumentJoint(rangee), 5u);
  EXPECT_EQ(Requetes->ProgressionDeDocumentJoint(seule), 0u);
  EXPECT_EQ(Requetes->ProgressionDeDocumentJoint(99), 0u);
}

TEST_F(Requetes_CahierDeTexteTest, TitreDUnContenuSelonLeMode) {
  const uint32_t pere = Dossier(u"Algèbre", 1);
  const uint32_t dossier = Dossier(u"Équations", 1);
  SousDossier(pere, dossier);
  const uint32_t contenu = Contenu(u"Premier degré");
  Ranger(dossier, contenu);
  EXPECT_EQ(Requetes->TitreContenu(contenu, 0), u"Premier degré");
  EXPECT_EQ(Requetes->TitreContenu(contenu, 1), u"Équations : Premier degré");
  EXPECT_EQ(Requetes->TitreContenu(contenu, 2), u"Algèbre - Équations : Premier degré");
  // A folder without title adds nothing.
  const uint32_t sansTitre = Dossier(u"", 1);
  const uint32_t autre = Contenu(u"Fonctions");
  Ranger(sansTitre, autre);
  EXPECT_EQ(Requetes->TitreContenu(autre, 1), u"Fonctions");
  const uint32_t seul = Contenu(u"Seul");
  EXPECT_EQ(Requetes->TitreContenu(seul, 2), u"Seul");
  EXPECT_EQ(Requetes->TitreContenu(99, 2), u"");
}

}  // namespace

}  // namespace Requetes_CahierDeTexteTest
