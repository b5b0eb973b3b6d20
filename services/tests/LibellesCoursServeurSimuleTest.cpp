// The course titles' service on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy calls them through the published base's proxies. Deleting a built-in
// title there comes back as the server's refusal, whole, and changes
// nothing on either side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/timetable/TableTrv_LibelleCours.h"

namespace LibellesCoursServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class LibellesCoursServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiLibelleCours& Xi() const { return *FBase->XiLibelleCours(); }
  IPtr<IServiceLibelleCours> Service() const { return ServicesInvocables::Service<IServiceLibelleCours>(FListe); }
};

TEST_F(LibellesCoursServeurSimule, SuppressionDUnTitrePredefiniRefusee) {
  // The generated base has no built-in title: the server makes one, whose
  // row comes back before the reply.
  TypeLibelleCours td{};
  td.OrigineCreation = OCLC_Pre_TD;
  td.Libelle = u"TD";
  uint32_t titre = 0;
  Service()->CreerSurModele(td, titre);
  ASSERT_TRUE(Xi().ArticleExiste(titre));
  TypeLibelleCours lu;
  Xi().LireArticle(titre, lu);
  EXPECT_EQ(lu.OrigineCreation, OCLC_Pre_TD);
  const uint32_t ident = Xi().GetIdentDeNumero(titre);
  LignesServeur();

  try {
    Service()->Supprimer(titre);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_TRUE(Xi().ArticleExiste(titre));
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceLibelleCours.Supprimer " + std::to_string(ident)});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace LibellesCoursServeurSimuleTest
