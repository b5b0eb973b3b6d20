#include "services/administrative-import/ImplServiceTrv_RelationEleveGEPResponsableGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"

MK_DEFINIR_CLASSE(TServiceRelationEleveGEPResponsableGEP, TServiceLocal, nullptr)

TServiceRelationEleveGEPResponsableGEP::TServiceRelationEleveGEPResponsableGEP(TListeProxiesServicesInvocables* AListe,
                                                                               TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceRelationEleveGEPResponsableGEP::EnregistrerProxies() {
  EnregistrerLocal(IServiceRelationEleveGEPResponsableGEP::IID);
}

bool TServiceRelationEleveGEPResponsableGEP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRelationEleveGEPResponsableGEP, IServiceRelationEleveGEPResponsableGEP>(this, AIID,
                                                                                                            AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiRelationEleveGEPResponsableGEP& TServiceRelationEleveGEPResponsableGEP::Xi() const {
  return *BaseTrv().XiRelationEleveGEPResponsableGEP();
}

void TServiceRelationEleveGEPResponsableGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP,
                                                   uint32_t ALienParente, uint32_t AResponsableLegal,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveGEPResponsableGEP& ARelation) {
    ARelation.NumeroEleveGEP = ANumeroEleveGEP;
    ARelation.NumeroResponsableGEP = ANumeroResponsableGEP;
    ARelation.NumeroLienParente = ALienParente;
    ARelation.ResponsableLegal = AResponsableLegal;
  });
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) {
  Suppression(Xi(), ANumeroRelationEleveGEPResponsableGEP, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEleveGEPResponsableGEP,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(
    TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveGEPResponsableGEP,
                          AOption, [&](uint32_t ANumero) { ModifierResponsableGEP(ANumero, ANumeroresponsableGEP); });
}

IPtr<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveGEPResponsableGEP, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveGEPResponsableGEP,
                          AOption, [&](uint32_t ANumero) { ModifierLienParente(ANumero, ANumeroLienParente); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP_Operations.inc"
