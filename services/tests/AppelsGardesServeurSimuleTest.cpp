// The guarded routines on the links of class parts and group components,
// on the published base's list from the simulated main server, which
// announces neither interface: each routine answers False (the creation
// 0), writes one line of the trace with the getter's text, sends nothing,
// and neither copy of the base changes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "domain/TraitementsTrv.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/TraceSimple.h"
#include "platform/Conversions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/teaching/TableTrv_RelationPartiesDeClasse.h"

namespace AppelsGardesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class AppelsGardesServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(AppelsGardesServeurSimule, SansLInterfaceFauxUneLigneEtCopiesEgales) {
  ASSERT_FALSE(FListe->ProxyRecense(IServiceRelationPartiesDeClasse::IID));
  ASSERT_FALSE(FListe->ProxyRecense(IServiceRelationGroupeComposante::IID));
  LignesServeur();
  // The trace as the link's client made it (inactive), read where it writes.
  std::unique_ptr<TTraceSimple> propre;
  TTraceSimple* trace = TTraceSimple::Trouver(u"DebugME");
  if (trace == nullptr) {
    propre = std::make_unique<TTraceSimple>(u"DebugME", false, 1, false, DepuisUtf8(FCopies.Dossier + "/DebugME.log"));
    trace = propre.get();
  }
  trace->Effacer();
  trace->Activer(1);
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
  for (const auto& c : cas) EXPECT_FALSE(c.Appel()) << c.Nom;
  trace->Desactiver();
  std::ifstream lecture(VersUtf8(trace->GetNomFichier()));
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(lecture, ligne);)
    if (ligne.find("TraitementsTrv_") != std::string::npos) lignes.push_back(ligne);
  trace->Effacer();
  ASSERT_EQ(lignes.size(), std::size(cas));
  for (size_t i = 0; i < lignes.size(); ++i)
    EXPECT_NE(lignes[i].find(std::string(cas[i].Nom) + " : Service non recensé " + cas[i].Guid), std::string::npos)
        << lignes[i];
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AppelsGardesServeurSimuleTest
