#include "services/structure/ImplServiceTrv_RelationRessourceEleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "queries/Requetes_Competence.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

namespace {
// The code the change notification gives to the pupils of the variable-size
// groups.
constexpr int32_t cChangementElevesGAEV = 2;
}  // namespace

MK_DEFINIR_CLASSE(TServiceRelationRessourceEleveTrv, TServiceLocal, nullptr)

TServiceRelationRessourceEleveTrv::TServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe,
                                                                     TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceRelationRessourceEleveTrv::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceRelationRessourceEleveTrv, cMasqueClientsTrvEtVlm);
}

bool TServiceRelationRessourceEleveTrv::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRelationRessourceEleveTrv, IServiceRelationRessourceEleveTrv>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiRelationRessourceEleve& TServiceRelationRessourceEleveTrv::Xi() const {
  return *BaseTrv().XiRelationRessourceEleve();
}

uint32_t TServiceRelationRessourceEleveTrv::CreerLigne(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                       TDateTime ADateFin) {
  return CreationInitialisee(Xi(), [&](TypeRelationRessourceEleve& ARelation) {
    ARelation.GenreRessource = AGenre;
    ARelation.NumeroRessource = ANumeroRessource;
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.DateDebut = ADateDebut;
    ARelation.DateFin = ADateFin;
  });
}

void TServiceRelationRessourceEleveTrv::AnnoncerPartieGAEV() const {
  const IPtr<INotificationChgt> notification = I_NotificationChgt::GetNotificationChgt();
  if (notification) notification->NotifierChangement(cChangementElevesGAEV);
}

void TServiceRelationRessourceEleveTrv::CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                       TDateTime ADateFin, uint32_t& ANumeroCree) {
  ANumeroCree = CreerLigne(AGenreRessource, ANumeroRessource, ANumeroEleve, ADateDebut, ADateFin);
  TBaseXiTrv& base = BaseTrv();
  if (AGenreRessource == TypeGenreRessource::Groupe) {
    const uint32_t pilier = base.XiPilierDeCompetence()->GetPilierLVE();
    if (pilier != 0 && base.RequetesCompetence()->EleveAItemsDuPilier(ANumeroRessource, pilier))
      Service<IServiceRelationElevePilierDeCompetence>()->AjouterLVE(ANumeroEleve);
  } else if (AGenreRessource == TypeGenreRessource::PartieDivision) {
    if (base.XiPartieDeClasse()->EstPartieGAEV(ANumeroRessource)) AnnoncerPartieGAEV();
  }
}

void TServiceRelationRessourceEleveTrv::Modifier(uint32_t ANumeroRelationRessourceEleve,
                                                 TypeRelationRessourceEleve& ARelationRessourceEleve) {
  RemplacementSurModele(Xi(), ANumeroRelationRessourceEleve, ARelationRessourceEleve);
}

void TServiceRelationRessourceEleveTrv::Detruire(uint32_t ANumeroRelationRessourceEleve) {
  Verifier(&Xi(), ANumeroRelationRessourceEleve, Controle::Supprimable);
  TypeRelationRessourceEleve relation;
  Xi().LireArticle(ANumeroRelationRessourceEleve, relation);
  const bool partieGAEV = relation.GenreRessource == TypeGenreRessource::PartieDivision &&
                          BaseTrv().XiPartieDeClasse()->EstPartieGAEV(relation.NumeroRessource);
  Suppression(Xi(), ANumeroRelationRessourceEleve, Controle::Aucun);
  if (partieGAEV) AnnoncerPartieGAEV();
}
