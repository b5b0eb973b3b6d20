#include "domain/ServiceTrv_Groupe.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "tables/structure/TableTrv_Groupe.h"

namespace ServiceTrv_Groupe {

bool SupprimerGroupe(uint32_t ANumeroGroupe) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceGroupe,
                               u"ServiceTrv_Groupe.SupprimerGroupe",
                               [&](IServiceGroupe& S) { S.Supprimer(ANumeroGroupe); });
}

bool ModifierNomQEL(uint32_t ANumeroGroupe, const Chaine& ANom) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceGroupe,
                               u"ServiceTrv_Groupe.ModifierNomQEL",
                               [&](IServiceGroupe& S) { S.ModifierNomQEL(ANumeroGroupe, ANom); });
}

bool ModifierNomVIRAMEL(uint32_t ANumeroGroupe, const Chaine& ANom) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceGroupe,
                               u"ServiceTrv_Groupe.ModifierNomVIRAMEL",
                               [&](IServiceGroupe& S) { S.ModifierNomVIRAMEL(ANumeroGroupe, ANom); });
}

bool ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceGroupe,
                               u"ServiceTrv_Groupe.ModifierGenreNotation",
                               [&](IServiceGroupe& S) { S.ModifierGenreNotation(ANumeroGroupe, AGenreNotation); });
}

bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenreNotation) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return ModifierGenreNotation(base != nullptr ? OutilsCurseur::NumeroCourant(base->XiGroupe()) : 0, AGenreNotation);
}

}  // namespace ServiceTrv_Groupe

namespace ServiceTrv_Niveau {

bool SupprimerNiveau(uint32_t ANumeroNiveau) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceNiveau,
                               u"ServiceTrv_Niveau.SupprimerNiveau",
                               [&](IServiceNiveau& S) { S.Supprimer(ANumeroNiveau); });
}

}  // namespace ServiceTrv_Niveau
