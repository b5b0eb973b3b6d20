// The import reports: the outside file may be none, must exist otherwise,
// and cannot go while a report names it; the report's file name.
#include "tables/administrative-import/TableCP_RapportDImport.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace TableCP_RapportDImportTest {

TEST(TableCP_RapportDImport, FichierExterneEtNomXML) {
  TXiFichierExterne fichiers;
  TXiRapportDImport rapports(&fichiers);
  rapports.DeclarerReferences();
  TypeFichierExterne fichier;
  fichiers.InitialiserArticle(fichier);
  fichier.Ident = fichiers.NouvelIdent();
  const uint32_t numeroFichier = fichiers.CreerArticle(fichier);

  auto creer = [&](const char16_t* ALibelle, uint32_t AFichier) {
    TypeRapportDImport rapport;
    rapports.InitialiserArticle(rapport);
    rapport.Libelle = ALibelle;
    rapport.NumeroFichierExterne = AFichier;
    rapport.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL, PMK_GK};
    return rapports.Creer(rapport);
  };
  const uint32_t sansFichier = creer(u"Import 1", 0);
  const uint32_t avecFichier = creer(u"Import 1", numeroFichier);
  EXPECT_NE(sansFichier, avecFichier);
  EXPECT_THROW(creer(u"Import 2", numeroFichier + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(fichiers.Supprimer(numeroFichier), EExceptionReferencementArticleSurSuppression);
  TypeRapportDImport lu;
  rapports.LireArticle(avecFichier, lu);
  EXPECT_TRUE(lu.ProduitsUtilisateurs.Contient(PMK_GK));
  EXPECT_FALSE(lu.ProduitsUtilisateurs.Contient(PMK_QEL));
  EXPECT_EQ(TXiRapportDImport::NomFichierXML(u"Import élèves"), u"Import élèves.xml");
}

}  // namespace TableCP_RapportDImportTest
