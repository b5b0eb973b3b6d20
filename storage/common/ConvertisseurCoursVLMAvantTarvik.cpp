#include "storage/common/ConvertisseurCoursVLMAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TConvertisseurCoursVLMAvantTarvik, TObjetInterfacable, nullptr)

TConvertisseurCoursVLMAvantTarvik::TConvertisseurCoursVLMAvantTarvik(TBaseXiTrv* ABaseXi) : FBaseXi(ABaseXi) {}

bool TConvertisseurCoursVLMAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurCoursVLMAvantTarvik, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurCoursVLMAvantTarvik::AjouterRessources(uint32_t AIdentCours, uint32_t ANoClasse,
                                                          const Chaine& ALibelleSalle, uint32_t ANoGroupe) {
  if (ANoClasse == 0 && ANoGroupe == 0) return;
  if (FEntrees.contains(AIdentCours)) throw EListError(LoadResString(rsDoublonsNonAutorises));
  FEntrees.emplace(AIdentCours, TypeRessourcesCoursVLMLues{ANoClasse, ANoGroupe, ALibelleSalle});
}

void TConvertisseurCoursVLMAvantTarvik::TraiterPostLecture() {
  if (FBaseXi == nullptr || FEntrees.empty()) return;
  TXiCours* cours = FBaseXi->XiCours();
  if (cours == nullptr) return;
  // One failure must not cost the other courses their links: each one is
  // kept under the pass's error and the pass goes on.
  auto signaler = [this](uint32_t AIdentCours, const Exception& AException) {
    IPtr<IErreur> erreur(new TErreur(
        Format(LoadResString(rsStockageLienRessourceCoursNonCree), {AIdentCours, AException.Message()})));
    erreur->AjouterDansErreur(FErreur, LoadResString(rsStockageLiensRessourcesCoursNonCrees));
  };
  IPtr<IServiceRelationCoursRessource> service;
  for (const auto& [ident, ressources] : FEntrees) {
    const uint32_t numeroCours = cours->GetNumeroDIdent(ident);
    if (numeroCours == 0) continue;
    if (!service) {
      try {
        ServiceVlm_RelationCoursRessource::ServiceRelationCoursRessource(FBaseXi->Services(), service);
      } catch (const Exception& e) {
        // Without the service no course can be linked.
        signaler(ident, e);
        return;
      }
    }
    uint32_t numeroCree = 0;
    if (ressources.NoClasse != 0) {
      try {
        service->Creer(numeroCours, ressources.NoClasse, TypeGenreRessource::Classe, numeroCree);
      } catch (const Exception& e) {
        signaler(ident, e);
      }
    }
    if (ressources.NoGroupe != 0) {
      try {
        service->Creer(numeroCours, ressources.NoGroupe, TypeGenreRessource::Groupe, numeroCree);
      } catch (const Exception& e) {
        signaler(ident, e);
      }
    }
    if (!ressources.LibelleSalle.empty()) {
      try {
        service->CreerPourLibelleSalle(numeroCours, ressources.LibelleSalle);
      } catch (const Exception& e) {
        signaler(ident, e);
      }
    }
  }
}
