// The forecast on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list, which
// announces the forecast's, the teachers' and the classes' link services as
// the program registers them. The base's forecast of the 6th level: two
// MEFs, a forecast class each, subject-MEF links with their forecast
// services and structures. Every link's weighting changed there and back:
// each time the forecast services that follow the links take it, here as
// there, and the structures and the links between them stay; at the end
// the forecast is the one the base had. The whole-class duration of each
// father with a whole-class son raised an hour there, then lowered back:
// its son, its son's course and teacher entry follow it each time, the
// structures stay, and at the end the forecast is the one the base had.
// Bad input there: a link given weighting 0 is refused as a missing
// article, a grouping of one class structure as an invalid argument,
// nothing changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Previsionnels.h"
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
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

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
  // the forecast classes and their MEFs, the forecast services and their
  // father/son links, the structures, the class structures and the links
  // between them, the alignments and their subject links, the forecast
  // courses and the forecast teacher entries.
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
          Duree(s.DureeReduite) + (s.EstPere ? " père" : "") + (s.Desactive ? " désactivé" : "") + " fils=" +
          std::to_string(s.NombreDeFils) + " alignement=" + Ident(*b.XiAlignementMatierePrevisionnel(), s.NumeroAlignementMatiere) +
          (s.CreationManuelle ? " manuel" : "");
    }
    for (const uint32_t numero : Numeros(*b.XiRelationServicesPrevisionnels())) {
      const TypeRelationServicesPrevisionnels l = LignesEssai::Lire(*b.XiRelationServicesPrevisionnels(), numero);
      lignes["pere-fils " + Ident(*b.XiRelationServicesPrevisionnels(), numero)] =
          Ident(Services(), l.NumeroServicePere) + " " + Ident(Services(), l.NumeroServiceFils);
    }
    for (const uint32_t numero : Numeros(*b.XiAlignementPrevisionnel())) {
      const TypeAlignementPrevisionnel a = LignesEssai::Lire(*b.XiAlignementPrevisionnel(), numero);
      lignes["alignement " + Ident(*b.XiAlignementPrevisionnel(), numero)] =
          Ident(*b.XiMatiere(), a.NumeroMatiere) + " " + std::to_string(a.Couleur);
    }
    for (const uint32_t numero : Numeros(*b.XiAlignementMatierePrevisionnel())) {
      const TypeAlignementMatierePrevisionnel a = LignesEssai::Lire(*b.XiAlignementMatierePrevisionnel(), numero);
      lignes["alignement-matiere " + Ident(*b.XiAlignementMatierePrevisionnel(), numero)] =
          Ident(*b.XiMatiere(), a.NumeroMatiere) + " " + Ident(*b.XiAlignementPrevisionnel(), a.NumeroAlignementPrev);
    }
    for (const uint32_t numero : Numeros(*b.XiCoursPrevisionnel())) {
      const TypeCoursPrevisionnel c = LignesEssai::Lire(*b.XiCoursPrevisionnel(), numero);
      std::string ligne = Ident(*b.XiNiveau(), c.NumeroNiveau) + " " + Ident(Services(), c.NumeroServicePrev) + " " +
                          Ident(*b.XiAlignementPrevisionnel(), c.NumeroAlignementPrev);
      for (int32_t i = 0; i < c.ListeCompositions.Count(); ++i) {
        const TypeCompositionCoursPrev& k = c.ListeCompositions.Element(i);
        ligne += " " + std::to_string(k.NombreCours) + "x" + Duree(k.DureeCours) + (k.Quinzaine ? "q" : "") +
                 (k.Dedoublement ? "d" : "");
      }
      lignes["cours " + Ident(*b.XiCoursPrevisionnel(), numero)] = ligne;
    }
    for (const uint32_t numero : Numeros(*b.XiProfesseurPrevisionnel())) {
      const TypeProfesseurPrevisionnel p = LignesEssai::Lire(*b.XiProfesseurPrevisionnel(), numero);
      lignes["professeur " + Ident(*b.XiProfesseurPrevisionnel(), numero)] =
          Ident(*b.XiAlignementMatierePrevisionnel(), p.NumeroAlignementMatiere) + " " + Duree(p.Duree) + " " +
          Ident(*b.XiDiscipline(), p.NumeroDiscipline);
    }
    for (const uint32_t numero : Numeros(*b.XiStructureClassePrev())) {
      const TypeStructureClassePrev s = LignesEssai::Lire(*b.XiStructureClassePrev(), numero);
      lignes["structure-classe " + Ident(*b.XiStructureClassePrev(), numero)] =
          Ident(*b.XiDiscipline(), s.NumeroDiscipline) + " " + std::to_string(static_cast<int>(s.GenreDuree)) + " " +
          std::to_string(s.NombreStructures) + " " + std::to_string(s.Effectif);
    }
    for (const uint32_t numero : Numeros(*b.XiRelationStructureServiceClassePrev())) {
      const TypeRelationStructureServiceClassePrev l =
          LignesEssai::Lire(*b.XiRelationStructureServiceClassePrev(), numero);
      lignes["structure-service " + Ident(*b.XiRelationStructureServiceClassePrev(), numero)] =
          Ident(*b.XiStructureClassePrev(), l.NumeroStructure) + " " + Ident(Services(), l.NumeroService);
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
      // The forecast services are the program's own there, called inside
      // the server: no line of their own, their rows in the call's.
      EXPECT_EQ(Debutant(lignes, "DOUBLE "), V{}) << ::testing::PrintToString(lignes);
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

  // The fathers with a whole-class son, each with that son.
  std::vector<std::pair<uint32_t, uint32_t>> PeresAvecFilsClasse() const {
    std::vector<std::pair<uint32_t, uint32_t>> peres;
    for (const uint32_t numero : Numeros(Services())) {
      if (!LignesEssai::Lire(Services(), numero).EstPere) continue;
      TypeEnsembleCardinal fils;
      FBase->XiRelationServicesPrevisionnels()->NumerosServicesFils(numero, false, fils);
      for (const uint32_t f : fils.VersTableau())
        if (TypeDuree::EstSuperieureAReel(LignesEssai::Lire(Services(), f).DureeClasse, 0))
          peres.emplace_back(numero, f);
    }
    return peres;
  }

  // Each father's whole-class duration moved by ADecalage hours through the
  // client's list: its whole-class son moves by as much, its son's course
  // and teacher entry follow, and the changes come back.
  void DecalerDureesClasse(const std::vector<std::pair<uint32_t, uint32_t>>& APeres, double ADecalage) {
    LignesServeur();
    for (const auto& [pere, fils] : APeres) {
      SCOPED_TRACE(Services().GetIdentDeNumero(pere));
      const TypeDuree avantPere = LignesEssai::Lire(Services(), pere).DureeClasse;
      const TypeDuree avantFils = LignesEssai::Lire(Services(), fils).DureeClasse;
      const uint32_t cours = FBase->RequetesPrevisionnels()->CoursPrevisionnelDuService(fils);
      ASSERT_NE(cours, 0u);
      Service<IServiceServicePrevisionnel>()->ActualisationDureeClasseEntiere(
          pere, TypeDuree::DepuisReel(static_cast<double>(avantPere) + ADecalage / 24));
      const V lignes = LignesServeur();
      EXPECT_EQ(Debutant(lignes, "SERVICE "),
                V{"SERVICE IServiceServicePrevisionnel.ActualisationDureeClasseEntiere " + Ident(Services(), pere)})
          << ::testing::PrintToString(lignes);
      EXPECT_TRUE(Notifie(lignes, &Services(), GMA_Modification, Services().GetIdentDeNumero(pere)))
          << ::testing::PrintToString(lignes);
      EXPECT_TRUE(Notifie(lignes, &Services(), GMA_Modification, Services().GetIdentDeNumero(fils)))
          << ::testing::PrintToString(lignes);
      EXPECT_TRUE(Notifie(lignes, FBase->XiCoursPrevisionnel(), GMA_Modification,
                          FBase->XiCoursPrevisionnel()->GetIdentDeNumero(cours)))
          << ::testing::PrintToString(lignes);
      EXPECT_EQ(Duree(LignesEssai::Lire(Services(), pere).DureeClasse),
                Duree(TypeDuree::DepuisReel(static_cast<double>(avantPere) + ADecalage / 24)));
      EXPECT_EQ(Duree(LignesEssai::Lire(Services(), fils).DureeClasse),
                Duree(TypeDuree::DepuisReel(static_cast<double>(avantFils) + ADecalage / 24)));
      // The son's course keeps its row; its teacher entry its duration.
      EXPECT_EQ(FBase->RequetesPrevisionnels()->CoursPrevisionnelDuService(fils), cours);
      TypeDuree dureeCours;
      FBase->RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, false, dureeCours);
      const TypeListeCardinal professeurs = FBase->XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(
          LignesEssai::Lire(Services(), fils).NumeroAlignementMatiere);
      ASSERT_EQ(professeurs.Count(), 1);
      EXPECT_EQ(Duree(LignesEssai::Lire(*FBase->XiProfesseurPrevisionnel(), professeurs.Element(0)).Duree),
                Duree(dureeCours));
    }
  }
};

// The forecast's services, the teachers' and the classes' link services
// are announced to the client as the program registers them (mask 10).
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
      MK_ANNONCE(IServiceServicePrevisionnel),
      MK_ANNONCE(IServiceStructureClassePrev),
      MK_ANNONCE(IServiceStructurePRV),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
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

// The whole-class duration of each father with a whole-class son an hour
// more, then back: the sons and their courses follow each time, the
// structures stay, and at the end the forecast is the one the base had, on
// both sides.
TEST_F(PrevisionnelServeurSimule, DureeClasseDeChaquePereEtRetour) {
  const std::vector<std::pair<uint32_t, uint32_t>> peres = PeresAvecFilsClasse();
  ASSERT_EQ(peres.size(), 11u);
  const std::map<std::string, std::string> avant = Previsionnel();
  const auto structures = [](const std::map<std::string, std::string>& ALignes) {
    std::map<std::string, std::string> lignes;
    for (const auto& [cle, ligne] : ALignes)
      if (cle.rfind("structure", 0) == 0 || cle.rfind("pere-fils ", 0) == 0 || cle.rfind("alignement", 0) == 0)
        lignes[cle] = ligne;
    return lignes;
  };

  DecalerDureesClasse(peres, 1);
  const std::map<std::string, std::string> plus = Previsionnel();
  EXPECT_NE(plus, avant);
  // The same rows, only the durations moved: no son, structure, alignment,
  // course nor teacher entry made or deleted.
  ASSERT_EQ(plus.size(), avant.size());
  for (auto a = avant.begin(), p = plus.begin(); a != avant.end(); ++a, ++p) EXPECT_EQ(a->first, p->first);
  EXPECT_EQ(structures(plus), structures(avant));
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  DecalerDureesClasse(peres, -1);
  EXPECT_EQ(Previsionnel(), avant);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A grouping of one class structure: the invalid argument comes back as
// that class with its message, nothing changed nor sent.
TEST_F(PrevisionnelServeurSimule, RegroupementDUneSeuleStructureRefuse) {
  const std::vector<uint32_t> structures = Numeros(*FBase->XiStructureClassePrev());
  ASSERT_FALSE(structures.empty());
  const std::map<std::string, std::string> avant = Previsionnel();
  LignesServeur();
  uint32_t regroupement = 0;
  try {
    Service<IServiceStructureClassePrev>()->Regrouper(TOpenArray<uint32_t>(structures.data(), 1), regroupement);
    ADD_FAILURE() << "aucune exception";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Ces besoins ne sont pas regroupables");
  }
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceStructureClassePrev.Regrouper " + Ident(*FBase->XiStructureClassePrev(), structures[0])})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Previsionnel(), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace PrevisionnelServeurSimuleTest
