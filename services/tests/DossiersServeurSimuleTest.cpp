// The incident files on the real path: the simulated main server serves a
// generated base with the program's file services (--services-base). The
// unpublished health file of ESSAI.ELEVE ("Malaise en EPS", its absence
// element unpublished too), published with its elements through the
// published base's proxy, runs on the server by idents and comes back
// ("MA") before the reply: the client's copy then has the file and its
// element published, which is what the parents' files page shows; both
// copies agree afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

namespace DossiersServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class DossiersServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiDossier& Dossiers() const { return *FBase->XiDossier(); }
  TXiElementDossier& Elements() const { return *FBase->XiElementDossier(); }
};

TEST_F(DossiersServeurSimule, PublicationAvecSesElementsSurLeServeur) {
  const uint32_t eleve = EleveEssai();
  ASSERT_NE(eleve, 0u);
  uint32_t dossier = 0;
  for (const uint32_t numero : Dossiers().NumerosDossiersDEleve(eleve)) {
    TypeDossier ligne;
    Dossiers().LireArticle(numero, ligne);
    if (ligne.Commentaire == u"Malaise en EPS") dossier = numero;
  }
  ASSERT_NE(dossier, 0u);
  TypeDossier avant;
  Dossiers().LireArticle(dossier, avant);
  ASSERT_FALSE(avant.PublicationWeb);
  const TCardinalDynArray elements = Elements().NumerosElementsDeDossier(dossier);
  ASSERT_EQ(elements.Length(), 1);
  TypeElementDossier element;
  Elements().LireArticle(elements[0], element);
  ASSERT_FALSE(element.PublicationWeb);
  const IPtr<IServiceDossier> service = ServicesInvocables::Service<IServiceDossier>(FListe);
  LignesServeur();

  service->ModifierPublicationWeb(dossier, true, true);
  const std::vector<std::string> lignes = LignesServeur();
  const std::vector<std::string> appels = Debutant(lignes, "SERVICE IServiceDossier.");
  ASSERT_EQ(appels.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(appels[0], "SERVICE IServiceDossier.ModifierPublicationWeb " + std::to_string(avant.Ident))
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Dossiers(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Elements(), 1, element.Ident)) << ::testing::PrintToString(lignes);
  // The client's copy: what the parents' files page lists, the file and its
  // element both published.
  TypeDossier apres;
  Dossiers().LireArticle(dossier, apres);
  EXPECT_TRUE(apres.PublicationWeb);
  Elements().LireArticle(elements[0], element);
  EXPECT_TRUE(element.PublicationWeb);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace DossiersServeurSimuleTest
