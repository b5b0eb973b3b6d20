// The guarded routines on the links of class parts and group components,
// on the published base's list from the simulated main server, told to
// announce neither interface (it serves both with the program's own
// services): each routine answers False (the creation 0), writes one line
// of the trace with the getter's text, sends nothing, and neither copy of
// the base changes.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "domain/TraitementsTrv.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "platform/Conversions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

namespace AppelsGardesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class AppelsGardesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void AvantListe() override {
    std::vector<std::string> lignes;
    ASSERT_EQ(FCopies.Commander("taire IServiceRelationPartiesDeClasse", lignes), "OK");
    ASSERT_EQ(FCopies.Commander("taire IServiceRelationGroupeComposante", lignes), "OK");
  }
};

TEST_F(AppelsGardesServeurSimule, SansLInterfaceFauxUneLigneEtCopiesEgales) {
  ASSERT_FALSE(FListe->ProxyRecense(IServiceRelationPartiesDeClasse::IID));
  ASSERT_FALSE(FListe->ProxyRecense(IServiceRelationGroupeComposante::IID));
  LignesServeur();
  const std::string parties = VersUtf8(GUIDToString(IServiceRelationPartiesDeClasse::IID));
  const struct {
    const char* Nom;
    std::function<bool()> Appel;
    std::string Guid;
  } cas[] = {
      {"TraitementsTrv_Groupe.SupprimerRelationGroupeComposante",
       [] { return TraitementsTrv_Groupe::SupprimerRelationGroupeComposante(1); },
       VersUtf8(GUIDToString(IServiceRelationGroupeComposante::IID))},
      {"TraitementsTrv_RelationPartiesDeClasse.CreerRelation",
       [] {
         TypeRelationPartiesDeClasse relation{};
         return TraitementsTrv_RelationPartiesDeClasse::CreerRelation(relation) != 0;
       },
       parties},
      {"TraitementsTrv_RelationPartiesDeClasse.SupprimerRelation",
       [] { return TraitementsTrv_RelationPartiesDeClasse::SupprimerRelation(1); }, parties},
      {"TraitementsTrv_RelationPartiesDeClasse.ModifierObligatoire",
       [] { return TraitementsTrv_RelationPartiesDeClasse::ModifierObligatoire(1, true); }, parties},
      {"TraitementsTrv_RelationPartiesDeClasse.ModifierCreationManuelle",
       [] { return TraitementsTrv_RelationPartiesDeClasse::ModifierCreationManuelle(1, true); }, parties},
      {"TraitementsTrv_RelationPartiesDeClasse.LierLesParties",
       [] { return TraitementsTrv_RelationPartiesDeClasse::LierLesParties(1, 2, true, false); }, parties},
  };
  std::vector<std::string> lignes;
  for (const std::string& ligne : LignesTraceDebugME([&] {
         for (const auto& c : cas) EXPECT_FALSE(c.Appel()) << c.Nom;
       }))
    if (ligne.find("TraitementsTrv_") != std::string::npos) lignes.push_back(ligne);
  ASSERT_EQ(lignes.size(), std::size(cas));
  for (size_t i = 0; i < lignes.size(); ++i)
    EXPECT_NE(lignes[i].find(std::string(cas[i].Nom) + " : Service non recensé " + cas[i].Guid), std::string::npos)
        << lignes[i];
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AppelsGardesServeurSimuleTest
