#include "domain/ServiceTrv_SousMatiere.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace ServiceTrv_SousMatiere {

bool CreerSousMatiere(uint32_t ANumeroMatiereMere, const Chaine& ALibelle) {
  uint32_t numero = 0;
  if (!AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceSousMatiere,
                             u"ServiceTrv_SousMatiere.CreerSousMatiere",
                             [&](IServiceSousMatiere& S) { S.Creer(ANumeroMatiereMere, ALibelle, numero); }))
    return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiSousMatiere()->GestionCourant()->Acceder(numero);
}

}  // namespace ServiceTrv_SousMatiere

namespace ServiceTrv_RelationMatiereEleve {

bool SupprimerRelation(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceRelationMatiereEleve,
                               u"ServiceTrv_RelationMatiereEleve.SupprimerRelation",
                               [&](IServiceRelationMatiereEleve& S) { S.Supprimer(ANumero); });
}

}  // namespace ServiceTrv_RelationMatiereEleve

namespace ServiceTrv_RelationProfMetaMatiere {

bool CreerRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau) {
  uint32_t numero = 0;
  if (!AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceRelationProfMetaMatiere,
                             u"ServiceTrv_RelationProfMetaMatiere.CreerRelation",
                             [&](IServiceRelationProfMetaMatiere& S) {
                               S.Creer(ANumeroProfesseur, ANumeroMetaMatiere, ANumeroNiveau, numero);
                             }))
    return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiRelationProfMetaMatiere()->GestionCourant()->Acceder(numero);
}

bool ModifierRelation(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceRelationProfMetaMatiere,
                               u"ServiceTrv_RelationProfMetaMatiere.ModifierRelation",
                               [&](IServiceRelationProfMetaMatiere& S) { S.Modifier(ANumero, ARelation); });
}

bool SupprimerRelation(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceRelationProfMetaMatiere,
                               u"ServiceTrv_RelationProfMetaMatiere.SupprimerRelation",
                               [&](IServiceRelationProfMetaMatiere& S) { S.Supprimer(ANumero); });
}

}  // namespace ServiceTrv_RelationProfMetaMatiere

namespace ServiceTrv_Matiere {

bool SupprimerMatiere(uint32_t ANumeroMatiere) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMatiere,
                               u"ServiceTrv_Matiere.SupprimerMatiere",
                               [&](IServiceMatiere& S) { S.Supprimer(ANumeroMatiere); });
}

bool ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMatiere,
                               u"ServiceTrv_Matiere.ModifierCodeEtLibelle",
                               [&](IServiceMatiere& S) { S.ModifierCodeEtLibelle(ANumeroMatiere, ACode, ALibelle); });
}

bool AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMatiere,
                               u"ServiceTrv_Matiere.AffecterMetaMatiereParDefaut",
                               [&](IServiceMatiere& S) { S.AffecterMetaMatiereParDefaut(ANumeroMatiere, ACouleur); });
}

uint32_t CreerMatiere(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
                      bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes) {
  uint32_t numero = 0;
  if (!AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMatiere, u"ServiceTrv_Matiere.CreerMatiere",
                             [&](IServiceMatiere& S) {
                               S.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AAvecSousMatieresParDefaut,
                                       AAvecInitContraintes, numero);
                             }))
    return 0;
  MarquerMatiereExtraite(numero);
  return numero;
}

void MarquerMatiereExtraite(uint32_t ANumeroMatiere) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMatiere matiere;
  if (base == nullptr || !base->XiMatiere()->TryLireArticle(ANumeroMatiere, matiere)) return;
  matiere.EstExtraite = true;
  base->XiMatiere()->ModifierArticle(ANumeroMatiere, matiere);
}

}  // namespace ServiceTrv_Matiere

namespace ServiceTrv_MetaMatiere {

bool ModifierMetaMatiere(uint32_t ANumero, TypeMetaMatiere& AMetaMatiere, bool AForcer) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMetaMatiere,
                               u"ServiceTrv_MetaMatiere.ModifierMetaMatiere",
                               [&](IServiceMetaMatiere& S) { S.Modifier(ANumero, AMetaMatiere, AForcer); });
}

bool ModifierPilierDeCompetence(uint32_t ANumero, uint32_t ANumeroPilier) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceMetaMatiere,
                               u"ServiceTrv_MetaMatiere.ModifierPilierDeCompetence",
                               [&](IServiceMetaMatiere& S) { S.ModifierPilierDeCompetence(ANumero, ANumeroPilier); });
}

}  // namespace ServiceTrv_MetaMatiere
