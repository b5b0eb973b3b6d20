#include "domain/ServiceTrv_Classe.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "tables/structure/TableTrv_Classe.h"

namespace ServiceTrv_Classe {

namespace {

uint32_t ClasseCouranteWrapper() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiClasse()) : 0;
}

}  // namespace

bool ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceClasse,
                               u"ServiceTrv_Classe.ModifierProfPrincipal",
                               [&](IServiceClasse& S) { S.ModifierProfPrincipal(ANumeroClasse, ANumeroProfesseur); });
}

bool ModifierProfPrincipalClasseCourante(uint32_t ANumeroProfesseur) {
  return ModifierProfPrincipal(ClasseCouranteWrapper(), ANumeroProfesseur);
}

bool ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceClasse,
                               u"ServiceTrv_Classe.ModifierProfPrincipal2",
                               [&](IServiceClasse& S) { S.ModifierProfPrincipal2(ANumeroClasse, ANumeroProfesseur); });
}

bool ModifierProfPrincipal2ClasseCourante(uint32_t ANumeroProfesseur) {
  return ModifierProfPrincipal2(ClasseCouranteWrapper(), ANumeroProfesseur);
}

bool ModifierDatePublierBrevet(uint32_t ANumeroClasse, TDateTime ADate) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceClasse,
                               u"ServiceTrv_Classe.ModifierDatePublierBrevet",
                               [&](IServiceClasse& S) { S.ModifierDatePublierBrevet(ANumeroClasse, ADate); });
}

bool ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve) {
  return AppelService::Appeler(
      AppelService::ListeServicesCourante(), ServiceClasse, u"ServiceTrv_Classe.ModifierMaquetteReleve",
      [&](IServiceClasse& S) { S.ModifierMaquetteReleve(ANumeroClasse, ANumeroMaquetteReleve); });
}

bool SupprimerClasse(uint32_t ANumeroClasse) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceClasse,
                               u"ServiceTrv_Classe.SupprimerClasse",
                               [&](IServiceClasse& S) { S.Supprimer(ANumeroClasse); });
}

int32_t InitialiserDatesPublierBrevet(TBaseXiTrv* ABase) {
  if (ABase == nullptr || ABase->XiClasse() == nullptr) return 0;
  TXiClasse* classes = ABase->XiClasse();
  int32_t nombre = 0;
  TDynArray<uint32_t> numeros;
  classes->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeClasse classe;
    if (!classes->TryLireArticle(numero, classe) || !classes->EstClasseDeTroisieme(numero)) continue;
    const TDateTime date = classes->GetDateDebutDernierePeriode(classe);
    if (AppelService::Appeler(ABase->Services(), ServiceClasse, u"ServiceTrv_Classe.InitialiserDatesPublierBrevet",
                              [&](IServiceClasse& S) { S.ModifierDatePublierBrevet(numero, date); }))
      ++nombre;
  }
  return nombre;
}

}  // namespace ServiceTrv_Classe
