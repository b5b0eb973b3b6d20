// The reasons of resource absences: unique labels, built-in reasons unique
// by origin and never deleted, registered numbers following rollbacks and
// cleared with the table, the status per kind of resource.
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/ErreursClasses.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_MotifAbsenceRessourceTest {

using S = TypeStatutMotif;
using G = TypeGenreRessource;

TEST(TableTrv_MotifAbsenceRessource, LibelleUniqueEtOriginesPredefiniesUniques) {
  TAbsencesRessourcesEssai essai;
  essai.CreerMotif(u"Maladie", S::Personnel, OCMAR_Pre_Maladie);
  EXPECT_THROW(essai.CreerMotif(u"Maladie"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerMotif(u"Maladie bis", S::SMAucun, OCMAR_Pre_Maladie), EExceptionCreationImpossible);
  // The school's own reasons stay out of the origin index.
  essai.CreerMotif(u"Réunion");
  essai.CreerMotif(u"Formation");
  EXPECT_EQ(essai.Motifs->FIndexOrigineCreation->NbArticles(), 1);
}

TEST(TableTrv_MotifAbsenceRessource, PredefiniModifiableMaisPasSupprimable) {
  TAbsencesRessourcesEssai essai;
  const uint32_t maladie = essai.CreerMotif(u"Maladie", S::Personnel, OCMAR_Pre_Maladie);
  const uint32_t autre = essai.CreerMotif(u"Autre");
  EXPECT_TRUE(essai.Motifs->EstModifiable(maladie));
  EXPECT_FALSE(essai.Motifs->EstSupprimable(maladie));
  EXPECT_TRUE(essai.Motifs->EstSupprimable(autre));
  EXPECT_TRUE(essai.Motifs->EstMotifPredefini(maladie));
  EXPECT_FALSE(essai.Motifs->EstMotifPredefini(autre));
  EXPECT_FALSE(essai.Motifs->EstMotifPredefini(99));
  TypeMotifAbsenceRessource motif;
  essai.Motifs->LireArticle(maladie, motif);
  motif.Libelle = u"Arrêt maladie";
  EXPECT_TRUE(essai.Motifs->Modifier(maladie, motif));
}

TEST(TableTrv_MotifAbsenceRessource, StatutParGenre) {
  TAbsencesRessourcesEssai essai;
  const uint32_t sortie = essai.CreerMotif(u"Sortie", S::Accompagnateur);
  EXPECT_EQ(essai.Motifs->StatutMotifPourGenre(sortie, G::Professeur), S::Accompagnateur);
  EXPECT_EQ(essai.Motifs->StatutMotifPourGenre(sortie, G::Classe), S::SMAucun);
  EXPECT_EQ(essai.Motifs->StatutMotifPourGenre(42, G::Professeur), S::SMAucun);
}

TEST(TableTrv_MotifAbsenceRessource, NumerosPredefinisSuiventRollbackEtVidage) {
  TAbsencesRessourcesEssai essai;
  TXiMotifAbsenceRessource& motifs = *essai.Motifs;
  EXPECT_EQ(motifs.NumeroMotifPredefini(OCMAR_Pre_Stage), 0u);
  motifs.SetNumeroMotifPredefini(OCMAR_Pre_Stage, 7);
  motifs.DebuterTransaction();
  // Transactions start their backups at the first change of the table.
  const uint32_t stage = essai.CreerMotif(u"Stage", TypeStatutMotif::SMAucun, OCMAR_Pre_Stage);
  motifs.SetNumeroMotifPredefini(OCMAR_Pre_Stage, stage);
  motifs.SetNumeroMotifPredefini(OCMAR_Pre_Maladie, 3);
  motifs.Rollback();
  EXPECT_EQ(motifs.NumeroMotifPredefini(OCMAR_Pre_Stage), 7u);
  EXPECT_EQ(motifs.NumeroMotifPredefini(OCMAR_Pre_Maladie), 0u);
  EXPECT_FALSE(motifs.ArticleExiste(stage));
  motifs.Vider();
  EXPECT_EQ(motifs.NumeroMotifPredefini(OCMAR_Pre_Stage), 0u);
  EXPECT_THROW(motifs.SetNumeroMotifPredefini(static_cast<TypeOrigineCreationMotifAbsenceRessource>(16), 1),
               ERangeError);
}

}  // namespace TableTrv_MotifAbsenceRessourceTest
