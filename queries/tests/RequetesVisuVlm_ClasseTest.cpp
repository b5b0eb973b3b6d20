#include "queries/RequetesVisuVlm_Classe.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisuVlm_ClasseTest {

namespace {

TEST(RequetesVisuVlm_Classe, NomClasse) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuClasse requetes(base->XiClasse());
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numero = CreerLigne(*base->XiClasse(), classe);
  EXPECT_EQ(requetes.NomClasseDeNumero(numero), u"3A");
  EXPECT_EQ(requetes.NomClasse(RecordDe(*base->XiClasse(), numero)), u"3A");
  EXPECT_EQ(requetes.NomClasseDeNumero(0), u"");
  EXPECT_EQ(requetes.NomClasseDeNumero(numero + 1), u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_ClasseTest
