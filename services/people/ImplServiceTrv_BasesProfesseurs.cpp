#include "services/people/ImplServiceTrv_BasesProfesseurs.h"

#include "base/BaseXiTrv.h"
#include "platform/TableauDynamique.h"
#include "services/framework/Archetypes.h"

MK_DEFINIR_CLASSE(TServiceBasesProfesseurs, TServiceLocal, nullptr)

TServiceBasesProfesseurs::TServiceBasesProfesseurs(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                   TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceBasesProfesseurs::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceBasesProfesseurs, cMasqueClientsTrvEtVlm);
}

TXiBasesProfesseurs& TServiceBasesProfesseurs::Xi() const { return *BaseTrv().XiBasesProfesseurs(); }

void TServiceBasesProfesseurs::CreerBaseTessarinProfesseurSurModele(TypeBasesProfesseurs& ABaseTessarinProfesseur,
                                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeBasesProfesseurs>(Xi(), ABaseTessarinProfesseur);
}

void TServiceBasesProfesseurs::CreerInfosBaseProf(uint32_t ANumeroProfesseur, uint32_t ANoGeneration,
                                                  TypeVecteurBaseProfesseur AVecteur,
                                                  TypeGenreImportExport AGenreAction, uint32_t ANbDevoirs,
                                                  uint32_t ANbNotes, uint32_t ANbAppreciations,
                                                  uint32_t ANbOrientationsEleve, const Chaine& ANomExecuteur,
                                                  TDateTime ADate, uint32_t& ANumeroCree) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
  // The action kind comes from the caller's bytes: a value beyond the kinds
  // would index outside the record's two elements.
  if (AGenreAction > ExportBaseProfesseur) LeverErreurVerificationEtendue();
  ANumeroCree = CreationInitialisee<TypeBasesProfesseurs>(Xi(), [&](TypeBasesProfesseurs& ABase) {
    ABase.NumeroProfesseur = ANumeroProfesseur;
    ABase.NoGeneration = ANoGeneration;
    ABase.Vecteur = AVecteur;
    TypeNbInfosRecuperees& infos = ABase.InfosRecuperees[AGenreAction];
    infos.NbDevoirs = ANbDevoirs;
    infos.NbNotes = ANbNotes;
    infos.NbAppreciations = ANbAppreciations;
    infos.NbOrientationsEleve = ANbOrientationsEleve;
    infos.NomExecuteur = ANomExecuteur;
    infos.Date = ADate;
  });
}

void TServiceBasesProfesseurs::ModifierInfosBaseProf(uint32_t ANumeroBasesProfesseurs,
                                                     TypeBasesProfesseurs& ABaseTessarinProfesseur) {
  RemplacementSurModele<TypeBasesProfesseurs>(Xi(), ANumeroBasesProfesseurs, ABaseTessarinProfesseur);
}

void TServiceBasesProfesseurs::SupprimerInfosBaseProf(uint32_t ANumeroBasesProfesseurs) {
  Suppression(Xi(), ANumeroBasesProfesseurs, Controle::Existence);
}

bool TServiceBasesProfesseurs::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceBasesProfesseurs, IServiceBasesProfesseurs>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_BasesProfesseurs_Operations.inc"
