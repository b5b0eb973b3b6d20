// The replacement requests: one row per cancellation, week and teacher,
// the references, the finders and the rows of a set of weeks.
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_InfosDemandeRemplacementTest {

TEST(TableTrv_InfosDemandeRemplacement, ReferencesEtListes) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t b = essai.CreerProfesseur(u"B");
  const uint32_t annulation = essai.CreerAnnulation();
  const uint32_t autre = essai.CreerAnnulation();
  const uint32_t lettre = essai.CreerLettreEnvoyee();
  const uint32_t d1 = essai.CreerDemande(annulation, 5, b, lettre);
  const uint32_t d2 = essai.CreerDemande(annulation, 3, b);
  const uint32_t d3 = essai.CreerDemande(annulation, 5, a, lettre);
  const uint32_t d4 = essai.CreerDemande(autre, 5, a);
  EXPECT_THROW(essai.CreerDemande(annulation, 5, b), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerDemande(0, 5, b), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDemande(annulation, 6, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDemande(annulation, 6, b, lettre + 1), EExceptionReferencementInvalide);

  TXiInfosDemandeRemplacement& demandes = *essai.Demandes;
  TCardinalDynArray numeros;
  demandes.NumerosInfosDAnnulation(annulation, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({d2, d3, d1}));
  demandes.NumerosInfosDeLettreEnvoyee(lettre, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({d1, d3}));
  demandes.NumerosInfosDeProfesseur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({d3, d4}));
  EXPECT_THROW(essai.Annulations->Supprimer(autre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InfosDemandeRemplacement, DemandesDUnDomaine) {
  TRelationsProfesseursEssai essai;
  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t annulation = essai.CreerAnnulation();
  const uint32_t s3 = essai.CreerDemande(annulation, 3, a);
  const uint32_t s10 = essai.CreerDemande(annulation, 10, a);
  const uint32_t s52 = essai.CreerDemande(annulation, 52, a);
  // Weeks outside 1 to 52, as the main server may send them.
  essai.CreerDemande(annulation, 0, a);
  essai.CreerDemande(annulation, 53, a);
  essai.CreerDemande(annulation, 259, a);  // 259 = 256 + 3

  TXiInfosDemandeRemplacement& demandes = *essai.Demandes;
  TCardinalDynArray numeros;
  TypeDomaine domaine;
  domaine.InclurePlage(1, 10);
  demandes.NumerosInfosDAnnulationDansDomaine(annulation, domaine, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({s3, s10}));
  demandes.NumerosInfosDAnnulationDansDomaine(annulation, DomaineComplet, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({s3, s10, s52}));
  demandes.NumerosInfosDAnnulationDansDomaine(annulation, DomaineVide, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  TypeDomaine tout = TypeDomaine::DepuisImage(~0ull);
  demandes.NumerosInfosDAnnulationDansDomaine(annulation, tout, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({s3, s10, s52}));
}

}  // namespace TableTrv_InfosDemandeRemplacementTest
