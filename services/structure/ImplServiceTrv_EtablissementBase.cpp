#include "services/structure/ImplServiceTrv_EtablissementBase.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TServiceEtablissementBase, TServiceLocal, nullptr)

TServiceEtablissementBase::TServiceEtablissementBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                     TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceEtablissementBase::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceEtablissementBase, cMasqueClientsTrvEtVlm);
}

TXiEtablissementBase& TServiceEtablissementBase::Xi() const { return *BaseTrv().XiEtablissementBase(); }

void TServiceEtablissementBase::Creer(TypeRangEtablissement ARang, const Chaine& ANom, const Chaine& ANumeroRNE,
                                      uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TypeEtablissementBase record;
    Xi().InitialiserArticle(record);
    record.Rang = ARang;
    // The empty national number designates no establishment.
    record.NumeroEtablissement = BaseTrv().XiEtablissement()->NumeroEtablissementDeRNE(ANumeroRNE);
    if (record.NumeroEtablissement == 0)
      ServiceListeBase<IServiceEtablissement>()->Creer(ANom, ANumeroRNE, TypeUtilisationsEtablissement(),
                                                       record.NumeroEtablissement);
    ANumeroCree = Creation<TypeEtablissementBase>(Xi(), record);
  });
}

IPtr<IResultat> TServiceEtablissementBase::ModifierOrigineConstructionTableau(
    TOpenArray<uint32_t> ATableauEtablissements, TypeOrigineConstruction AOrigineConstruction,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauEtablissements, AOption,
                          [&](uint32_t ANumero) { ModifierOrigineConstruction(ANumero, AOrigineConstruction); });
}

IPtr<IResultat> TServiceEtablissementBase::ModifierEnteteParDefautTableau(
    TOpenArray<uint32_t> ATableauEtablissementsBase, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauEtablissementsBase, AOption,
                          [&](uint32_t ANumero) { ModifierEnteteParDefaut(ANumero, ANumeroEntete); });
}

void TServiceEtablissementBase::Supprimer(uint32_t ANumeroEtablissementBase) {
  Suppression(Xi(), ANumeroEtablissementBase, Controle::Supprimable);
}

bool TServiceEtablissementBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEtablissementBase, IServiceEtablissementBase>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_EtablissementBase_Operations.inc"
