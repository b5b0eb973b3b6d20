// The course labels: the unique reason and built-in origin, the finders by
// reason (exact and without accents) and origin, the texts per kind of
// resource, the label of a reason status and the protected labels.
#include "tables/timetable/TableTrv_EtiquetteCours.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/teaching/tests/DisponibilitesEssai.h"

namespace TableTrv_EtiquetteCoursTest {

TEST(TableTrv_EtiquetteCours, RaisonEtOrigineUniques) {
  TDisponibilitesEssai essai;
  TypeEtiquetteCours etiquette;
  etiquette.OrigineCreation = OCEC_Pre_Annule;
  essai.Etiquettes->InitialiserArticle(etiquette);
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Utilisateur);

  const uint32_t annule = essai.CreerEtiquette(u"Annulé", OCEC_Pre_Annule);
  const uint32_t a = essai.CreerEtiquette(u"Sortie");
  const uint32_t b = essai.CreerEtiquette(u"Visite");
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_THROW(essai.CreerEtiquette(u"Sortie"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerEtiquette(u"Autre annulation", OCEC_Pre_Annule), EExceptionCreationImpossible);
  // User labels stay out of the origin index.
  EXPECT_EQ(essai.Etiquettes->FIndexOrigineCreation->NbArticles(), 1);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDOrigine(OCEC_Pre_Annule), annule);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDOrigine(OCEC_Pre_Deplace), 0u);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDOrigine(OCEC_Utilisateur), 0u);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaison(u"Visite"), b);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaison(u"visite"), b);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaison(u"Absent"), 0u);
}

TEST(TableTrv_EtiquetteCours, RaisonsEtLibellesParOrigineEtGenre) {
  TDisponibilitesEssai essai;
  const uint32_t deplace = essai.CreerEtiquette(u"Déplacé", OCEC_Pre_Deplace, u"Cours déplacé");
  essai.CreerEtiquette(u"Libre", OCEC_Utilisateur, u"Texte de l'utilisateur");
  Chaine texte = u"x";
  essai.Etiquettes->RaisonEtiquette(deplace, texte);
  EXPECT_EQ(texte, u"Déplacé");
  essai.Etiquettes->RaisonEtiquette(99, texte);
  EXPECT_EQ(texte, u"");
  texte = u"x";
  essai.Etiquettes->RaisonEtiquetteDOrigine(OCEC_Pre_Deplace, texte);
  EXPECT_EQ(texte, u"Déplacé");
  texte = u"x";
  essai.Etiquettes->RaisonEtiquetteDOrigine(OCEC_Utilisateur, texte);
  EXPECT_EQ(texte, u"");
  texte = u"x";
  essai.Etiquettes->RaisonEtiquetteDOrigine(OCEC_Pre_Report, texte);
  EXPECT_EQ(texte, u"");

  essai.Etiquettes->LibelleEtiquettePourGenre(deplace, TypeGenreRessource::Professeur, texte);
  EXPECT_EQ(texte, u"Cours déplacé");
  essai.Etiquettes->LibelleEtiquettePourGenre(deplace, TypeGenreRessource::Salle, texte);
  EXPECT_EQ(texte, u"");
  texte = u"x";
  essai.Etiquettes->LibelleEtiquettePourGenre(deplace, static_cast<TypeGenreRessource>(7), texte);
  EXPECT_EQ(texte, u"");
  texte = u"x";
  essai.Etiquettes->LibelleEtiquettePourGenre(0, TypeGenreRessource::Professeur, texte);
  EXPECT_EQ(texte, u"");
  essai.Etiquettes->LibelleEtiquetteDOriginePourGenre(OCEC_Pre_Deplace, TypeGenreRessource::Professeur, texte);
  EXPECT_EQ(texte, u"Cours déplacé");
  texte = u"x";
  essai.Etiquettes->LibelleEtiquetteDOriginePourGenre(OCEC_Utilisateur, TypeGenreRessource::Professeur, texte);
  EXPECT_EQ(texte, u"");
}

TEST(TableTrv_EtiquetteCours, RaisonSansAccents) {
  TDisponibilitesEssai essai;
  const uint32_t deplace = essai.CreerEtiquette(u"Cours déplacé");
  essai.CreerEtiquette(u"Absent");
  essai.CreerEtiquette(u"Visite");
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"cours deplace ", true), deplace);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"  COURS DÉPLACÉ", true), deplace);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"absent", true), essai.Etiquettes->NumeroEtiquetteDeRaison(u"Absent"));
  // Only the label at the place of the text is compared.
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"cours annule", true), 0u);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"zzz", true), 0u);
  // Without the option: the exact finder.
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"cours deplace", false), 0u);
  EXPECT_EQ(essai.Etiquettes->NumeroEtiquetteDeRaisonSansAccents(u"Cours déplacé", false), deplace);
}

TEST(TableTrv_EtiquetteCours, OrigineDeStatutMotif) {
  using S = TypeStatutMotif;
  const struct {
    S Statut;
    TypeOrigineCreationEtiquetteCours Origine;
  } cas[] = {{S::Administratif, OCEC_Pre_AbsProfMotifAdmn},
             {S::Personnel, OCEC_Pre_AbsProfMotifPerso},
             {S::Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
             {S::AbsEleve, OCEC_Pre_AbsenceClasse},
             {S::SMAucun, OCEC_Pre_ATraiter},
             {static_cast<S>(42), OCEC_Pre_ATraiter}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(c.Statut), c.Origine)
        << static_cast<int>(c.Statut);
}

TEST(TableTrv_EtiquetteCours, EtiquettesProtegees) {
  TDisponibilitesEssai essai;
  const uint32_t utilisateur = essai.CreerEtiquette(u"Sortie");
  const uint32_t annule = essai.CreerEtiquette(u"Annulé", OCEC_Pre_Annule);
  EXPECT_TRUE(essai.Etiquettes->EstSupprimable(utilisateur));
  EXPECT_TRUE(essai.Etiquettes->AjouterEtiquetteProtegee(annule));
  EXPECT_FALSE(essai.Etiquettes->AjouterEtiquetteProtegee(annule));
  EXPECT_FALSE(essai.Etiquettes->EstSupprimable(annule));
  // Every label may be modified.
  EXPECT_TRUE(essai.Etiquettes->EstModifiable(annule));

  // A protection made inside a transaction that is rolled back is undone.
  essai.Etiquettes->DebuterTransaction();
  EXPECT_TRUE(essai.Etiquettes->AjouterEtiquetteProtegee(utilisateur));
  EXPECT_FALSE(essai.Etiquettes->EstSupprimable(utilisateur));
  essai.Etiquettes->Rollback();
  EXPECT_TRUE(essai.Etiquettes->EstSupprimable(utilisateur));
  EXPECT_FALSE(essai.Etiquettes->EstSupprimable(annule));
  EXPECT_TRUE(essai.Etiquettes->Supprimer(utilisateur));

  // Emptying the table empties the protected set.
  essai.Etiquettes->Vider();
  EXPECT_FALSE(essai.Etiquettes->EstEtiquetteProtegee(annule));
}

}  // namespace TableTrv_EtiquetteCoursTest
