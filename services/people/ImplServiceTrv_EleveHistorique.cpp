#include "services/people/ImplServiceTrv_EleveHistorique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/people/TableTrv_EleveHistorique.h"

MK_DEFINIR_CLASSE(TServiceEleveHistorique, TServiceLocal, nullptr)

TServiceEleveHistorique::TServiceEleveHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                 TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceEleveHistorique::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceEleveHistorique, cMasqueClientsTrvEtVlm);
}

TXiEleveHistorique& TServiceEleveHistorique::Xi() const { return *BaseTrv().XiEleveHistorique(); }

void TServiceEleveHistorique::Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance,
                                    const Chaine& ANumeroNational, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeEleveHistorique>(Xi(), [&](TypeEleveHistorique& AEleve) {
    AEleve.Nom = ANom;
    AEleve.Prenom = APrenom;
    AEleve.DateDeNaissance = ADateDeNaissance;
    AEleve.NumeroNational = ANumeroNational;
  });
}

void TServiceEleveHistorique::Supprimer(uint32_t ANumeroEleveHistorique) {
  Suppression(Xi(), ANumeroEleveHistorique, Controle::Supprimable);
}

bool TServiceEleveHistorique::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEleveHistorique, IServiceEleveHistorique>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_EleveHistorique_Operations.inc"
