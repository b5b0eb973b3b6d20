#include "services/people/ImplServiceTrv_CorrespondanceENT.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"

MK_DEFINIR_CLASSE(TServiceCorrespondanceENT, TServiceLocal, nullptr)

TServiceCorrespondanceENT::TServiceCorrespondanceENT(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                     TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceCorrespondanceENT::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceCorrespondanceENT, cMasqueClientsTrvEtVlm);
}

TXiCorrespondanceENT& TServiceCorrespondanceENT::Xi() const { return *BaseTrv().XiCorrespondanceENT(); }

void TServiceCorrespondanceENT::CreerSurModele(TypeCorrespondanceENT& ACorrespondanceENT, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeCorrespondanceENT>(Xi(), ACorrespondanceENT);
}

void TServiceCorrespondanceENT::Creer(TypeGenreRessourceCorrespondanceENT AGenreRessource,
                                      const Chaine& AIdentVIRAMEL, const Chaine& AIdentENT, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeCorrespondanceENT>(Xi(), [&](TypeCorrespondanceENT& ACorrespondance) {
    ACorrespondance.GenreRessource = AGenreRessource;
    ACorrespondance.IdentVIRAMEL.DepuisHexa(AIdentVIRAMEL);
    ACorrespondance.IdentENT = AIdentENT;
  });
}

void TServiceCorrespondanceENT::ModifierIdentENT(uint32_t ANumeroCorrespondanceENT, const Chaine& AIdentENT) {
  ModificationChamp<TypeCorrespondanceENT>(Xi(), ANumeroCorrespondanceENT, &TypeCorrespondanceENT::IdentENT,
                                           AIdentENT);
}

void TServiceCorrespondanceENT::Supprimer(uint32_t ANumeroCorrespondanceENT) {
  Suppression(Xi(), ANumeroCorrespondanceENT, Controle::Supprimable);
}

bool TServiceCorrespondanceENT::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceCorrespondanceENT, IServiceCorrespondanceENT>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_CorrespondanceENT_Operations.inc"
