// The forecast on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list, which
// announces the forecast's, the teachers' and the classes' link services as
// the program registers them. The base's forecast of the 6th level: two
// MEFs, a forecast class each, subject-MEF links with their forecast
// services and structures. Every link's weighting changed there and back:
// each time the forecast services that follow the links take it, here as
// there, and the structures and the links between them stay; at the end
// the forecast is the one the base had. Bad input there: a link given
// weighting 0 is refused as a missing article, nothing changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/TypeListe.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/reference/TableTrv_MEF.h"
#include "tables/reference/TableTrv_Matiere.h"
#include "tables/teaching/TableTrv_ClassePrev.h"
#include "tables/teaching/TableTrv_Ponderation.h"
#include "tables/teaching/TableTrv_RelationClassePrevMEF.h"
#include "tables/teaching/TableTrv_RelationMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/teaching/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/teaching/TableTrv_ServicePrevisionnel.h"
#include "tables/teaching/TableTrv_StructurePRV.h"

namespace PrevisionnelServeurSimuleTest {

using ResultatsServicesEssai::MessageDe;

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

template <class T>
std::vector<uint32_t> Numeros(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

std::string Duree(const TypeDuree& ADuree) { return std::to_string(static_cast<double>(ADuree) * 24); }

class PrevisionnelServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiRelationMatiereMEF& Liens() const { return *FBase->XiRelationMatiereMEF(); }
  TXiServicePrevisionnel& Services() const { return *FBase->XiServicePrevisionnel(); }

  template <class T>
  std::string Ident(TXiClientServeur<T>& ATable, uint32_t ANumero) const {
    return ANumero == 0 ? "0" : std::to_string(ATable.GetIdentDeNumero(ANumero));
  }
  std::string Ponderation(uint32_t ANumero) const { return Ident(*FBase->XiPonderation(), ANumero); }

  // The weighting of that value (numerator over 60); 0 when none.
  uint32_t PonderationDe(double ANumerateur) const {
    for (const uint32_t numero : Numeros(*FBase->XiPonderation())) {
      const TypePonderation ligne = LignesEssai::Lire(*FBase->XiPonderation(), numero);
      if (ligne.Numerateur == ANumerateur && ligne.Denominateur == 60) return numero;
    }
    return 0;
  }

  // The forecast of the client's copy, row by row, by idents: the links,
  // the forecast classes and their MEFs, the forecast services, the
  // structures and the links between them.
  std::map<std::string, std::string> Previsionnel() const {
    std::map<std::string, std::string> lignes;
    TBaseXiVlm& b = *FBase;
    for (const uint32_t numero : Numeros(Liens())) {
      const TypeRelationMatiereMEF l = LignesEssai::Lire(Liens(), numero);
      lignes["lien " + Ident(Liens(), numero)] =
          Ident(Liens(), l.NumeroRelationMere) + " " + Ident(*b.XiMatiere(), l.NumeroMatiere) + " " +
          Ident(*b.XiMEF(), l.NumeroMEF) + " " + Ponderation(l.NumeroPonderation) + " " + std::to_string(l.Effectif) +
          " " + Duree(l.DureeClasseEtablissement) + " " + Duree(l.DureeDedoubleeEtablissement) + " " +
          Duree(l.DureeReduiteEtablissement) + (l.Desactivee ? " désactivé" : "");
    }
    for (const uint32_t numero : Numeros(*b.XiRelationClassePrevMEF())) {
      const TypeRelationClassePrevMEF l = LignesEssai::Lire(*b.XiRelationClassePrevMEF(), numero);
      lignes["classe-mef " + Ident(*b.XiRelationClassePrevMEF(), numero)] =
          Ident(*b.XiClassePrev(), l.NumeroClassePrev) + " " + Ident(*b.XiMEF(), l.NumeroMEF) + " " +
          std::to_string(l.Effectif);
    }
    for (const uint32_t numero : Numeros(Services())) {
      const TypeServicePrevisionnel s = LignesEssai::Lire(Services(), numero);
      lignes["service " + Ident(Services(), numero)] =
          Ident(*b.XiClassePrev(), s.NumeroClassePrev) + " " + Ident(*b.XiMatiere(), s.NumeroMatiere) + " " +
          Ponderation(s.NumeroPonderation) + " " + Ident(Services(), s.NumeroServicePere) + " " +
          std::to_string(s.Effectif) + " " + Duree(s.DureeClasse) + " " + Duree(s.DureeDedoublee) + " " +
          Duree(s.DureeReduite) + (s.EstPere ? " père" : "") + (s.Desactive ? " désactivé" : "");
    }
    for (const uint32_t numero : Numeros(*b.XiRelationServicePrevisionnelMatiereMEF())) {
      const TypeRelationServicePrevisionnelMatiereMEF l =
          LignesEssai::Lire(*b.XiRelationServicePrevisionnelMatiereMEF(), numero);
      lignes["service-lien " + Ident(*b.XiRelationServicePrevisionnelMatiereMEF(), numero)] =
          Ident(Services(), l.NumeroServicePrev) + " " + Ident(Liens(), l.NumeroRelationMatiereMEF);
    }
    for (const uint32_t numero : Numeros(*b.XiStructurePRV())) {
      const TypeStructurePRV s = LignesEssai::Lire(*b.XiStructurePRV(), numero);
      lignes["structure " + Ident(*b.XiStructurePRV(), numero)] =
          Ident(*b.XiMatiere(), s.NumeroMatiere) + " " + Ident(*b.XiMatiere(), s.NumeroSousMatiere) + " " +
          Ponderation(s.NumeroPonderation) + " " + Duree(s.DureeMEF) + " " +
          std::to_string(static_cast<int>(s.GenreDuree)) + " " + std::to_string(s.NombreClasses) + " " +
          std::to_string(s.NombreGroupes);
    }
    for (const uint32_t numero : Numeros(*b.XiRelationStructureMatiereMEF())) {
      const TypeRelationStructureMatiereMEF l = LignesEssai::Lire(*b.XiRelationStructureMatiereMEF(), numero);
      lignes["structure-lien " + Ident(*b.XiRelationStructureMatiereMEF(), numero)] =
          Ident(*b.XiStructurePRV(), l.NumeroStructure) + " " + Ident(Liens(), l.NumeroRelationMatiereMEF);
    }
    return lignes;
  }

  // Each link's weighting changed to APonderation through the client's
  // list: its forecast service takes it there, as the service calls it, and
  // both changes come back.
  void ChangerPonderations(uint32_t APonderation) {
    LignesServeur();
    for (const uint32_t lien : Numeros(Liens())) {
      SCOPED_TRACE(Liens().GetIdentDeNumero(lien));
      const std::vector<uint32_t> services = ServicesDuLien(lien);
      ASSERT_EQ(services.size(), 1u);
      Service<IServiceRelationMatiereMEF>()->ModifierPonderation(lien, APonderation);
      const V lignes = LignesServeur();
      EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceRelationMatiereMEF.ModifierPonderation " +
                                                Ident(Liens(), lien) + " " + Ponderation(APonderation)})
          << ::testing::PrintToString(lignes);
      EXPECT_EQ(Debutant(lignes, "DOUBLE ").size(), 1u) << ::testing::PrintToString(lignes);
      EXPECT_EQ(Debutant(lignes, "DOUBLE IServiceServicePrevisionnel.ModifierPonderation(").size(), 1u)
          << ::testing::PrintToString(lignes);
      EXPECT_TRUE(Notifie(lignes, &Liens(), GMA_Modification, Liens().GetIdentDeNumero(lien)))
          << ::testing::PrintToString(lignes);
      EXPECT_TRUE(Notifie(lignes, &Services(), GMA_Modification, Services().GetIdentDeNumero(services[0])))
          << ::testing::PrintToString(lignes);
      EXPECT_EQ(LignesEssai::Lire(Liens(), lien).NumeroPonderation, APonderation);
      EXPECT_EQ(LignesEssai::Lire(Services(), services[0]).NumeroPonderation, APonderation);
    }
  }

  std::vector<uint32_t> ServicesDuLien(uint32_t ALien) const {
    const TypeListeCardinal services =
        FBase->XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(ALien);
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < services.Count(); ++i) numeros.push_back(services.Element(i));
    return numeros;
  }
};

// The forecast's services, the teachers' and the classes' link services
// are announced to the client as the program registers them (mask 10); the
// forecast services' double, which only the program's services call there,
// is not.
TEST_F(PrevisionnelServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceProfesseurPrevisionnel),
      MK_ANNONCE(IServiceRelationClasseMEF),
      MK_ANNONCE(IServiceRelationClasseMatiere),
      MK_ANNONCE(IServiceRelationClassePrevMEF),
      MK_ANNONCE(IServiceRelationClasseSessionRencontre),
      MK_ANNONCE(IServiceRelationClasseSimulation),
      MK_ANNONCE(IServiceRelationDisciplineStructurePRV),
      MK_ANNONCE(IServiceRelationMatiereMEF),
      MK_ANNONCE(IServiceRelationProfAHE),
      MK_ANNONCE(IServiceRelationProfPoleDisciplinaire),
      MK_ANNONCE(IServiceRelationProfesseurPrevisionnel),
      MK_ANNONCE(IServiceRelationProfesseurProfesseurGEP),
      MK_ANNONCE(IServiceRelationProfsIncompatibles),
      MK_ANNONCE(IServiceRelationProgressionProfesseur),
      MK_ANNONCE(IServiceRelationRelationsMatiereMEF),
      MK_ANNONCE(IServiceRelationServicePrevisionnelMatiereMEF),
      MK_ANNONCE(IServiceRelationServicesPrevisionnels),
      MK_ANNONCE(IServiceRelationSpecialiteEtablissement),
      MK_ANNONCE(IServiceRelationSpecialiteOption),
      MK_ANNONCE(IServiceRelationStructureMatiereMEF),
      MK_ANNONCE(IServiceRelationStructureServiceClassePrev),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
  EXPECT_FALSE(FListe->ProxyRecense(IServiceServicePrevisionnel::IID));
}

// Every link to the 50/60 weighting, then back to 60/60: the services
// follow each time, everything else stays, and the copies agree.
TEST_F(PrevisionnelServeurSimule, PonderationDeChaqueLienEtRetour) {
  const uint32_t pleine = PonderationDe(60);
  const uint32_t reduite = PonderationDe(50);
  ASSERT_NE(pleine, 0u);
  ASSERT_NE(reduite, 0u);
  ASSERT_EQ(Liens().NbArticles(), 23u);
  const std::map<std::string, std::string> avant = Previsionnel();
  for (const uint32_t lien : Numeros(Liens())) ASSERT_EQ(LignesEssai::Lire(Liens(), lien).NumeroPonderation, pleine);

  ChangerPonderations(reduite);
  // Only the weightings of the links and their services changed.
  std::map<std::string, std::string> attendu = avant;
  const std::string ancienne = " " + Ponderation(pleine) + " ";
  const std::string nouvelle = " " + Ponderation(reduite) + " ";
  for (auto& [cle, ligne] : attendu) {
    if (cle.rfind("lien ", 0) != 0 && cle.rfind("service ", 0) != 0) continue;
    // The weighting follows the subject (links) or the subject and class
    // (services): the first " <ident> " after two words.
    size_t p = ligne.find(' ');
    p = ligne.find(' ', p + 1);
    if (cle.rfind("lien ", 0) == 0) p = ligne.find(' ', p + 1);
    ASSERT_EQ(ligne.compare(p, ancienne.size(), ancienne), 0) << cle << ": " << ligne;
    ligne.replace(p, ancienne.size(), nouvelle);
  }
  EXPECT_EQ(Previsionnel(), attendu);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  ChangerPonderations(pleine);
  EXPECT_EQ(Previsionnel(), avant);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// Weighting 0: the missing weighting's refusal comes back, the link and its
// service keep theirs, nothing is sent.
TEST_F(PrevisionnelServeurSimule, PonderationZeroRefusee) {
  const std::vector<uint32_t> liens = Numeros(Liens());
  ASSERT_FALSE(liens.empty());
  const uint32_t lien = liens[0];
  const std::map<std::string, std::string> avant = Previsionnel();
  LignesServeur();

  // The server's missing-article exception is no serialisable one: it
  // travels as the plain serialisable exception with its message.
  EXPECT_EQ(MessageDe([&] { Service<IServiceRelationMatiereMEF>()->ModifierPonderation(lien, 0); }),
            u"Article inexistant");
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceRelationMatiereMEF.ModifierPonderation " + Ident(Liens(), lien) + " 0"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Previsionnel(), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace PrevisionnelServeurSimuleTest
