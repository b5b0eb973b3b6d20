// The exemptions' and the communications' services on the real path: the
// simulated main server serves a generated base with the program's own
// services in place of its former stand-ins, and the client's copy calls
// them through the published base's proxy. The generated pupil's sport
// exemption and his phone call, each the element of one of his files, are
// deleted there by idents: each takes its element with it through the
// elements' service, the files stay, the deletions come back before each
// reply, and both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

namespace CommunicationsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class CommunicationsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiElementDossier& Elements() const { return *FBase->XiElementDossier(); }
  // The first row of the kind that an element of a file names, and that
  // element.
  void PremierElement(TypeGenreElementDossier AGenre, uint32_t& ANumero, uint32_t& AElement) const {
    TDynArray<uint32_t> numeros;
    Elements().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeElementDossier element;
      Elements().LireArticle(numero, element);
      if (element.GenreElement != AGenre) continue;
      ANumero = element.NumeroElement;
      AElement = numero;
      return;
    }
  }
};

TEST_F(CommunicationsServeurSimule, SuppressionsAvecLeursElementsDeDossier) {
  uint32_t dispense = 0, elementDispense = 0, appel = 0, elementAppel = 0;
  PremierElement(GE_Dispense, dispense, elementDispense);
  PremierElement(GE_Communication, appel, elementAppel);
  ASSERT_NE(dispense, 0u);
  ASSERT_NE(appel, 0u);
  const uint32_t identDispense = FBase->XiDispense()->GetIdentDeNumero(dispense);
  const uint32_t identAppel = FBase->XiCommunication()->GetIdentDeNumero(appel);
  const uint32_t identElementDispense = Elements().GetIdentDeNumero(elementDispense);
  const uint32_t identElementAppel = Elements().GetIdentDeNumero(elementAppel);
  const uint32_t dossiers = FBase->XiDossier()->NbArticles();
  LignesServeur();

  ServicesInvocables::Service<IServiceDispense>(FListe)->Supprimer(dispense);
  std::vector<std::string> lignes = LignesServeur();
  // The call the client made comes first; the elements' service, called
  // there, follows.
  ASSERT_FALSE(Debutant(lignes, "SERVICE ").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE ")[0], "SERVICE IServiceDispense.Supprimer " + std::to_string(identDispense));
  EXPECT_TRUE(Notifie(lignes, FBase->XiDispense(), 2, identDispense)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Elements(), 2, identElementDispense)) << ::testing::PrintToString(lignes);
  EXPECT_FALSE(FBase->XiDispense()->ArticleExiste(dispense));
  EXPECT_FALSE(Elements().ArticleExiste(elementDispense));

  ServicesInvocables::Service<IServiceCommunication>(FListe)->SupprimerTableau({appel}, OOT_AnnulerSiErreur);
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, FBase->XiCommunication(), 2, identAppel)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Elements(), 2, identElementAppel)) << ::testing::PrintToString(lignes);
  EXPECT_FALSE(FBase->XiCommunication()->ArticleExiste(appel));
  EXPECT_FALSE(Elements().ArticleExiste(elementAppel));

  EXPECT_EQ(FBase->XiDossier()->NbArticles(), dossiers);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace CommunicationsServeurSimuleTest
