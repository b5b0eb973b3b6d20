#include "domain/TraitementsTrv_ContrainteMatiereClasse.h"

#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"

namespace TraitementsTrv_ContrainteMatiereClasse {

using ServiceTrv_ContrainteMatiereClasse::ServiceContrainteMatiereClasse;

bool SupprimerContrainte(uint32_t ANumero, bool ASupprimerSymetrique) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceContrainteMatiereClasse,
                               u"TraitementsTrv_ContrainteMatiereClasse.SupprimerContrainte",
                               [&](IServiceContrainteMatiereClasse& S) { S.Supprimer(ANumero, ASupprimerSymetrique); });
}

bool ModifierMaxHeures(uint32_t ANumero, uint32_t AMaxHeures) {
  return AppelService::Appeler(AppelService::ListeServicesBaseOuverte(), ServiceContrainteMatiereClasse,
                               u"TraitementsTrv_ContrainteMatiereClasse.ModifierMaxHeures",
                               [&](IServiceContrainteMatiereClasse& S) { S.ModifierMaxHeures(ANumero, AMaxHeures); });
}

bool ModifierGenreSuccessionImposee(uint32_t ANumero, TypeGenreSuccessionImposee AGenre) {
  return AppelService::Appeler(
      AppelService::ListeServicesBaseOuverte(), ServiceContrainteMatiereClasse,
      u"TraitementsTrv_ContrainteMatiereClasse.ModifierGenreSuccessionImposee",
      [&](IServiceContrainteMatiereClasse& S) { S.ModifierGenreSuccessionImposee(ANumero, AGenre); });
}

}  // namespace TraitementsTrv_ContrainteMatiereClasse
