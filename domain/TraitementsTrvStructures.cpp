#include "domain/TraitementsTrvStructures.h"

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

using AppelService::ListeServicesBaseOuverte;

namespace {

TBaseXiTrv* BaseStructuresCourante() { return VlmSituation::GetBaseXiTrv(Stockage::BaseCourante); }

// A creation through the service, then the new row made current in the
// cursor of its table on the current base: a remote creation's row arrives
// with the call's reply, so the cursor finds it there too.
template <class I, class TCreation>
bool AppelStructureCreation(void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&), const Chaine& ANomAppel,
                            TXiCourant* (*ATable)(const TBaseXiTrv&), TCreation&& ACreation) {
  bool courant = false;
  const bool appele = AppelService::Appeler(ListeServicesBaseOuverte(), AGetter, ANomAppel, [&](I& AService) {
    uint32_t numero = 0;
    ACreation(AService, numero);
    TBaseXiTrv* base = BaseStructuresCourante();
    courant = base != nullptr && ATable(*base)->GestionCourant()->Acceder(numero);
  });
  return appele && courant;
}

template <class I, class TOperation>
bool AppelStructure(void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&), const Chaine& ANomAppel,
                    TOperation&& AOperation) {
  return AppelService::Appeler(ListeServicesBaseOuverte(), AGetter, ANomAppel, std::forward<TOperation>(AOperation));
}

template <class I, class TOperation>
bool AppelStructureTableau(void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&), const Chaine& ANomAppel,
                           TOpenArray<uint32_t> ANumeros, TOperation&& AOperation) {
  return AppelService::AppelerTableau(ListeServicesBaseOuverte(), AGetter, ANomAppel, ANumeros,
                                      std::forward<TOperation>(AOperation));
}

}  // namespace

// ---- forecast teacher entries

bool TraitementsTrv_ProfesseurPrevisionnel::Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel,
                                                  uint32_t ANumeroProfSouhaite) {
  return AppelStructureCreation(
      ServiceTrv_ProfesseurPrevisionnel::ServiceProfesseurPrevisionnel, u"TraitementsTrv_ProfesseurPrevisionnel.Creer",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiProfesseurPrevisionnel(); },
      [&](IServiceProfesseurPrevisionnel& S, uint32_t& ANumeroCree) {
        S.Creer(ANumeroAlignementMatiere, ANumeroCoursPrevisionnel, ANumeroProfSouhaite, ANumeroCree);
      });
}

bool TraitementsTrv_ProfesseurPrevisionnel::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_ProfesseurPrevisionnel::ServiceProfesseurPrevisionnel,
                        u"TraitementsTrv_ProfesseurPrevisionnel.Supprimer",
                        [&](IServiceProfesseurPrevisionnel& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_ProfesseurPrevisionnel::InitialiserDuree(uint32_t ANumero, const TypeDuree& ADuree) {
  return AppelStructure(ServiceTrv_ProfesseurPrevisionnel::ServiceProfesseurPrevisionnel,
                        u"TraitementsTrv_ProfesseurPrevisionnel.InitialiserDuree",
                        [&](IServiceProfesseurPrevisionnel& S) { S.InitialiserDuree(ANumero, ADuree); });
}

// ---- teachers of the administrative import

bool TraitementsTrv_ProfesseurGEP::Supprimer(uint32_t ANumero, bool ADeleteRelationsGEP) {
  return AppelStructure(ServiceTrv_ProfesseurGEP::ServiceProfesseurGEP, u"TraitementsTrv_ProfesseurGEP.Supprimer",
                        [&](IServiceProfesseurGEP& S) { S.Supprimer(ANumero, ADeleteRelationsGEP); });
}

bool TraitementsTrv_ProfesseurGEP::ModifierNom(uint32_t ANumero, const Chaine& ANom) {
  return AppelStructure(ServiceTrv_ProfesseurGEP::ServiceProfesseurGEP, u"TraitementsTrv_ProfesseurGEP.ModifierNom",
                        [&](IServiceProfesseurGEP& S) { S.ModifierNom(ANumero, ANom); });
}

bool TraitementsTrv_ProfesseurGEP::ModifierPrenom(uint32_t ANumero, const Chaine& APrenom) {
  return AppelStructure(ServiceTrv_ProfesseurGEP::ServiceProfesseurGEP, u"TraitementsTrv_ProfesseurGEP.ModifierPrenom",
                        [&](IServiceProfesseurGEP& S) { S.ModifierPrenom(ANumero, APrenom); });
}

// ---- forecast teaching services

bool TraitementsTrv_ServicePrevisionnel::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.Supprimer",
                        [&](IServiceServicePrevisionnel& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_ServicePrevisionnel::SupprimerTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelStructureTableau(
      ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
      u"TraitementsTrv_ServicePrevisionnel.SupprimerTableau", ANumeros,
      [&](IServiceServicePrevisionnel& S) { return S.SupprimerTableau(ANumeros, OOT_ContinuerSiErreur); });
}

bool TraitementsTrv_ServicePrevisionnel::ModifierSurModele(uint32_t ANumero,
                                                           TypeServicePrevisionnel& AServicePrevisionnel) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.ModifierSurModele",
                        [&](IServiceServicePrevisionnel& S) { S.ModifierSurModele(ANumero, AServicePrevisionnel); });
}

bool TraitementsTrv_ServicePrevisionnel::ActualisationDuree(uint32_t ANumero, const TypeDuree& ADureeClasse,
                                                            const TypeDuree& ADureeDedoublee,
                                                            const TypeDuree& ADureeReduite) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.ActualisationDuree", [&](IServiceServicePrevisionnel& S) {
                          S.ActualisationDuree(ANumero, ADureeClasse, ADureeDedoublee, ADureeReduite);
                        });
}

bool TraitementsTrv_ServicePrevisionnel::CreerAlignement(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.CreerAlignement",
                        [&](IServiceServicePrevisionnel& S) { S.CreerAlignement(ANumero); });
}

bool TraitementsTrv_ServicePrevisionnel::SupprimerAlignement(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.SupprimerAlignement",
                        [&](IServiceServicePrevisionnel& S) { S.SupprimerAlignement(ANumero); });
}

bool TraitementsTrv_ServicePrevisionnel::DetacherDAlignement(uint32_t ANumero, bool AConserverProfesseurs) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.DetacherDAlignement",
                        [&](IServiceServicePrevisionnel& S) { S.DetacherDAlignement(ANumero, AConserverProfesseurs); });
}

bool TraitementsTrv_ServicePrevisionnel::CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF,
                                                                                    uint32_t ANumeroClassePrev,
                                                                                    bool ADesactive) {
  return AppelStructureCreation(
      ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
      u"TraitementsTrv_ServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiServicePrevisionnel(); },
      [&](IServiceServicePrevisionnel& S, uint32_t& ANumeroCree) {
        S.CreerSelonRelationMatiereMEFPourClassePrev(ANumeroRelationMatiereMEF, ANumeroClassePrev, ADesactive,
                                                     ANumeroCree);
      });
}

bool TraitementsTrv_ServicePrevisionnel::CreerFilsDePere(uint32_t ANumero, bool ACreationManuelle) {
  return AppelStructure(ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel,
                        u"TraitementsTrv_ServicePrevisionnel.CreerFilsDePere",
                        [&](IServiceServicePrevisionnel& S) { S.CreerFilsDePere(ANumero, ACreationManuelle); });
}

// ---- subject-MEF relations

bool TraitementsTrv_RelationMatiereMEF::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_RelationMatiereMEF::ServiceRelationMatiereMEF,
                        u"TraitementsTrv_RelationMatiereMEF.Supprimer",
                        [&](IServiceRelationMatiereMEF& S) { S.Supprimer(ANumero); });
}

namespace {

// The six changes of one duration of a relation differ by the method only.
bool ModifierDureeRelation(const Chaine& ANomAppel,
                           void (IServiceRelationMatiereMEF::*AMethode)(uint32_t, const TypeDuree&), uint32_t ANumero,
                           const TypeDuree& ADuree) {
  return AppelStructure(ServiceTrv_RelationMatiereMEF::ServiceRelationMatiereMEF, ANomAppel,
                        [&](IServiceRelationMatiereMEF& S) { (S.*AMethode)(ANumero, ADuree); });
}

}  // namespace

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeMinimum(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeMinimum",
                               &IServiceRelationMatiereMEF::ModifierDureeMinimum, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeMaximum(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeMaximum",
                               &IServiceRelationMatiereMEF::ModifierDureeMaximum, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeDedoublee(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeDedoublee",
                               &IServiceRelationMatiereMEF::ModifierDureeDedoublee, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeClasseEtablissement(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeClasseEtablissement",
                               &IServiceRelationMatiereMEF::ModifierDureeClasseEtablissement, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeDedoubleeEtablissement(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeDedoubleeEtablissement",
                               &IServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::ModifierDureeReduiteEtablissement(uint32_t ANumero, const TypeDuree& ADuree) {
  return ModifierDureeRelation(u"TraitementsTrv_RelationMatiereMEF.ModifierDureeReduiteEtablissement",
                               &IServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement, ANumero, ADuree);
}

bool TraitementsTrv_RelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(
    uint32_t ANumero, TypeGenresDureePrev AGenresDureePrev) {
  return AppelStructure(ServiceTrv_RelationMatiereMEF::ServiceRelationMatiereMEF,
                        u"TraitementsTrv_RelationMatiereMEF.CreerSiNecessaireStructurePRVPourDureesDuGenre",
                        [&](IServiceRelationMatiereMEF& S) {
                          S.CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumero, AGenresDureePrev);
                        });
}

bool TraitementsTrv_RelationMatiereMEF::ModifierRelationMere(uint32_t ANumero, uint32_t ANumeroRelationMere) {
  return AppelStructure(ServiceTrv_RelationMatiereMEF::ServiceRelationMatiereMEF,
                        u"TraitementsTrv_RelationMatiereMEF.ModifierRelationMere",
                        [&](IServiceRelationMatiereMEF& S) { S.ModifierRelationMere(ANumero, ANumeroRelationMere); });
}

// ---- mother-daughter pairs of subject-MEF relations

bool TraitementsTrv_RelationRelationsMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille) {
  return AppelStructureCreation(
      ServiceTrv_RelationRelationsMatiereMEF::ServiceRelationRelationsMatiereMEF,
      u"TraitementsTrv_RelationRelationsMatiereMEF.Creer",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationRelationsMatiereMEF(); },
      [&](IServiceRelationRelationsMatiereMEF& S, uint32_t& ANumeroCree) {
        S.Creer(ANumeroRelationMere, ANumeroRelationFille, ANumeroCree);
      });
}

bool TraitementsTrv_RelationRelationsMatiereMEF::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_RelationRelationsMatiereMEF::ServiceRelationRelationsMatiereMEF,
                        u"TraitementsTrv_RelationRelationsMatiereMEF.Supprimer",
                        [&](IServiceRelationRelationsMatiereMEF& S) { S.Supprimer(ANumero); });
}

// ---- forecast structures

bool TraitementsTrv_StructurePRV::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_StructurePRV::ServiceStructurePRV, u"TraitementsTrv_StructurePRV.Supprimer",
                        [&](IServiceStructurePRV& S) { S.Supprimer(ANumero); });
}

void TraitementsTrv_StructurePRV::CreerRelationsMatiereMEF(uint32_t ANumeroStructure) {
  TBaseXiTrv* base = BaseStructuresCourante();
  if (base == nullptr) return;
  const TypeStructurePRV* structure = RecordSiExiste(*base->XiStructurePRV(), ANumeroStructure);
  if (structure == nullptr) return;
  // Copied: each link changes the base, and with it the row's storage.
  const TypeStructurePRV lue = *structure;
  const TypeListeCardinal mefs = base->XiMEF()->GetMEFsDeNiveau(lue.NumeroNiveau);
  for (int32_t i = 0; i < mefs.Count(); ++i) {
    const TypeListeCardinal candidates = ListeNumerosDeCle(base->XiRelationMatiereMEF()->FIndexMEFMatiereModaliteMere,
                                                           {mefs.Element(i), lue.NumeroMatiere, lue.Modalite});
    // The query refuses the daughters (the relations with a mother of their
    // own) with the rest.
    for (int32_t k = 0; k < candidates.Count(); ++k) {
      const uint32_t relation = candidates.Element(k);
      if (base->RequetesRelationMatiereMEF()->EstRelationPrevisionnelle(relation))
        TraitementsTrv_RelationStructureMatiereMEF::Creer(ANumeroStructure, relation);
    }
  }
}

// ---- links of the forecast structures to the subject-MEF relations

bool TraitementsTrv_RelationStructureMatiereMEF::Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation) {
  return AppelStructureCreation(
      ServiceTrv_RelationStructureMatiereMEF::ServiceRelationStructureMatiereMEF,
      u"TraitementsTrv_RelationStructureMatiereMEF.Creer",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationStructureMatiereMEF(); },
      [&](IServiceRelationStructureMatiereMEF& S, uint32_t& ANumeroCree) {
        S.Creer(ANumeroStructure, ANumeroRelation, ANumeroCree);
      });
}

bool TraitementsTrv_RelationStructureMatiereMEF::DetacherStructuresTableau(TOpenArray<uint32_t> ANumeros) {
  return AppelStructureTableau(ServiceTrv_RelationStructureMatiereMEF::ServiceRelationStructureMatiereMEF,
                               u"TraitementsTrv_RelationStructureMatiereMEF.DetacherStructuresTableau", ANumeros,
                               [&](IServiceRelationStructureMatiereMEF& S) {
                                 return S.DetacherStructuresTableau(ANumeros, OOT_ContinuerSiErreur);
                               });
}

// ---- administrative-import teachers' links, guardians and rooms

bool TraitementsTrv_RelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_RelationProfesseurProfesseurGEP::ServiceRelationProfesseurProfesseurGEP,
                        u"TraitementsTrv_RelationProfesseurProfesseurGEP.Supprimer",
                        [&](IServiceRelationProfesseurProfesseurGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_ResponsableGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_ResponsableGEP::ServiceResponsableGEP, u"TraitementsTrv_ResponsableGEP.Supprimer",
                        [&](IServiceResponsableGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_ResponsableGEP::ModifierSurModele(uint32_t ANumero, TypeResponsableGEP& AResponsableGEP) {
  return AppelStructure(ServiceTrv_ResponsableGEP::ServiceResponsableGEP,
                        u"TraitementsTrv_ResponsableGEP.ModifierSurModele",
                        [&](IServiceResponsableGEP& S) { S.ModifierSurModele(ANumero, AResponsableGEP); });
}

bool TraitementsTrv_SalleGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_SalleGEP::ServiceSalleGEP, u"TraitementsTrv_SalleGEP.Supprimer",
                        [&](IServiceSalleGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_SalleGEP::ModifierNom(uint32_t ANumero, const Chaine& ANom) {
  return AppelStructure(ServiceTrv_SalleGEP::ServiceSalleGEP, u"TraitementsTrv_SalleGEP.ModifierNom",
                        [&](IServiceSalleGEP& S) { S.ModifierNom(ANumero, ANom); });
}

// ---- forecast services' tree, class structures, structures' disciplines

bool TraitementsTrv_RelationServicesPrevisionnels::Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils) {
  return AppelStructureCreation(
      ServiceTrv_RelationServicesPrevisionnels::ServiceRelationServicesPrevisionnels,
      u"TraitementsTrv_RelationServicesPrevisionnels.Creer",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationServicesPrevisionnels(); },
      [&](IServiceRelationServicesPrevisionnels& S, uint32_t& ANumeroCree) {
        S.Creer(ANumeroServicePere, ANumeroServiceFils, ANumeroCree);
      });
}

bool TraitementsTrv_StructureClassePrev::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_StructureClassePrev::ServiceStructureClassePrev,
                        u"TraitementsTrv_StructureClassePrev.Supprimer",
                        [&](IServiceStructureClassePrev& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_StructureClassePrev::ModifierNombreStructures(uint32_t ANumero, uint32_t ANombreStructures) {
  return AppelStructure(
      ServiceTrv_StructureClassePrev::ServiceStructureClassePrev,
      u"TraitementsTrv_StructureClassePrev.ModifierNombreStructures",
      [&](IServiceStructureClassePrev& S) { S.ModifierNombreStructures(ANumero, ANombreStructures); });
}

bool TraitementsTrv_RelationDisciplineStructurePRV::Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure,
                                                          uint32_t ANumeroDiscipline,
                                                          TypeGenreStructure AGenreStructure) {
  return AppelStructureCreation(
      ServiceTrv_RelationDisciplineStructurePRV::ServiceRelationDisciplineStructurePRV,
      u"TraitementsTrv_RelationDisciplineStructurePRV.Creer",
      [](const TBaseXiTrv& B) -> TXiCourant* { return B.XiRelationDisciplineStructurePRV(); },
      [&](IServiceRelationDisciplineStructurePRV& S, uint32_t& ANumeroCree) {
        S.Creer(ANumeroStructure, AIndiceStructure, ANumeroDiscipline, AGenreStructure, ANumeroCree);
      });
}

bool TraitementsTrv_RelationDisciplineStructurePRV::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_RelationDisciplineStructurePRV::ServiceRelationDisciplineStructurePRV,
                        u"TraitementsTrv_RelationDisciplineStructurePRV.Supprimer",
                        [&](IServiceRelationDisciplineStructurePRV& S) { S.Supprimer(ANumero); });
}

// ---- the corrections' calls on the permissions, civilities, competences and
// the administrative-import divisions, pupils and groups

bool TraitementsTrv_AutorisationProfesseur::ModifierSurModele(uint32_t ANumero,
                                                              TypeAutorisationProfesseur& AAutorisationProfesseur) {
  return AppelStructure(
      ServiceTrv_AutorisationProfesseur::ServiceAutorisationProfesseur,
      u"TraitementsTrv_AutorisationProfesseur.ModifierSurModele",
      [&](IServiceAutorisationProfesseur& S) { S.ModifierSurModele(ANumero, AAutorisationProfesseur); });
}

bool TraitementsTrv_Civilite::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_Civilite::ServiceCivilite, u"TraitementsTrv_Civilite.Supprimer",
                        [&](IServiceCivilite& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_Competence::Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const Chaine& ALibelle,
                                      const Chaine& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  uint32_t cree = 0;
  const bool appele = AppelStructure(
      ServiceTrv_Competence::ServiceCompetence, u"TraitementsTrv_Competence.Creer", [&](IServiceCompetence& S) {
        S.Creer(ANumeroElementPilierDeCompetence, AOrdre, ALibelle, AIdCompetence, ADepuisXML, cree);
      });
  if (appele) ANumeroCree = cree;
  return appele;
}

bool TraitementsTrv_DivisionGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_DivisionGEP::ServiceDivisionGEP, u"TraitementsTrv_DivisionGEP.Supprimer",
                        [&](IServiceDivisionGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_DivisionGEP::ModifierNom(uint32_t ANumero, const Chaine& ANom) {
  return AppelStructure(ServiceTrv_DivisionGEP::ServiceDivisionGEP, u"TraitementsTrv_DivisionGEP.ModifierNom",
                        [&](IServiceDivisionGEP& S) { S.ModifierNom(ANumero, ANom); });
}

bool TraitementsTrv_EleveGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_EleveGEP::ServiceEleveGEP, u"TraitementsTrv_EleveGEP.Supprimer",
                        [&](IServiceEleveGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_EleveGEP::ModifierSurModele(uint32_t ANumero, const TypeEleveGEP& AEleveGEP) {
  return AppelStructure(ServiceTrv_EleveGEP::ServiceEleveGEP, u"TraitementsTrv_EleveGEP.ModifierSurModele",
                        [&](IServiceEleveGEP& S) { S.ModifierSurModele(ANumero, AEleveGEP); });
}

bool TraitementsTrv_GroupeGEP::Supprimer(uint32_t ANumero) {
  return AppelStructure(ServiceTrv_GroupeGEP::ServiceGroupeGEP, u"TraitementsTrv_GroupeGEP.Supprimer",
                        [&](IServiceGroupeGEP& S) { S.Supprimer(ANumero); });
}

bool TraitementsTrv_GroupeGEP::ModifierNom(uint32_t ANumero, const Chaine& ANom) {
  return AppelStructure(ServiceTrv_GroupeGEP::ServiceGroupeGEP, u"TraitementsTrv_GroupeGEP.ModifierNom",
                        [&](IServiceGroupeGEP& S) { S.ModifierNom(ANumero, ANom); });
}
