#include "services/structure/ImplServiceTrv_EtablissementBase.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "tables/reference/TableTrv_Etablissement.h"
#include "tables/reference/TableTrv_EtablissementBase.h"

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

void TServiceEtablissementBase::ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::Rang, ARang);
}

void TServiceEtablissementBase::ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::Sensible, Boolean(ASensible));
}

void TServiceEtablissementBase::ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                                                        const Chaine& ANumeroRNESconet) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::NumeroRNESconet, ANumeroRNESconet);
}

void TServiceEtablissementBase::ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                                           TDateTime ADateFichiersSconet) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::DateFichiersSconet, ADateFichiersSconet);
}

void TServiceEtablissementBase::ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                                            int32_t AAnneeScolaireSconet) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::AnneeScolaireSconet, AAnneeScolaireSconet);
}

void TServiceEtablissementBase::ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                                            TypeOrigineConstruction AOrigineConstruction) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::OrigineConstruction, AOrigineConstruction);
}

IPtr<IResultat> TServiceEtablissementBase::ModifierOrigineConstructionTableau(
    TOpenArray<uint32_t> ATableauEtablissements, TypeOrigineConstruction AOrigineConstruction,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauEtablissements, AOption,
                          [&](uint32_t ANumero) { ModifierOrigineConstruction(ANumero, AOrigineConstruction); });
}

void TServiceEtablissementBase::ModifierCheminExportViraMel(uint32_t ANumeroEtablissementBase, const Chaine& AChemin) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::CheminExportationViramel, AChemin);
}

void TServiceEtablissementBase::ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                                          const Chaine& ANumeroHebergement) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::NumeroHebergement, ANumeroHebergement);
}

void TServiceEtablissementBase::ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase, const Chaine& AChemin) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::CheminExportationSocleEnt, AChemin);
}

void TServiceEtablissementBase::ModifierEtablissement(uint32_t ANumeroEtablissementBase,
                                                      uint32_t ANumeroEtablissement) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::NumeroEtablissement, ANumeroEtablissement);
}

void TServiceEtablissementBase::ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEntete) {
  ModificationChamp(Xi(), ANumeroEtablissementBase, &TypeEtablissementBase::NumeroEnteteParDefaut, ANumeroEntete);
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
