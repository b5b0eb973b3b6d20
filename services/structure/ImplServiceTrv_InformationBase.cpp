#include "services/structure/ImplServiceTrv_InformationBase.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/structure/TableTrv_InformationBase.h"

MK_DEFINIR_CLASSE(TServiceInformationBase, TServiceLocal, nullptr)

TServiceInformationBase::TServiceInformationBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                 TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceInformationBase::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceInformationBase, cMasqueClientsTrvEtVlm);
}

TXiInformationBase& TServiceInformationBase::Xi() const { return *BaseTrv().XiInformationBase(); }

void TServiceInformationBase::CreerSurModele(TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                                             uint32_t& ANumeroCree) {
  if (AVraimentSurModele) {
    ANumeroCree = Creation<TypeInformationBase>(Xi(), AInformationBase);
    return;
  }
  ANumeroCree = CreationInitialisee<TypeInformationBase>(Xi(), [&](TypeInformationBase& AInformation) {
    AInformation.Operation = AInformationBase.Operation;
    AInformation.ResultatOperation = AInformationBase.ResultatOperation;
    AInformation.ComplementInfo = AInformationBase.ComplementInfo;
    AInformation.BaseInfo = AInformationBase.BaseInfo;
  });
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeInformationBase>(
      Xi(), [&](TypeInformationBase& AInformation) { AInformation.Operation = AOperation; });
}

void TServiceInformationBase::Supprimer(uint32_t ANumeroInformationBase) {
  Suppression(Xi(), ANumeroInformationBase, Controle::Existence);
}

IPtr<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The table gives its numbers in ascending order.
  TDynArray<uint32_t> numeros;
  Xi().GetNumerosArticles(numeros);
  return SupprimerTableau(numeros, AOption);
}

bool TServiceInformationBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceInformationBase, IServiceInformationBase>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InformationBase_Operations.inc"
