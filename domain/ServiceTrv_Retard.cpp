#include "domain/ServiceTrv_Retard.h"

#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_Retard.h"

using AppelService::Appeler;
using AppelService::ListeServicesCourante;

namespace ServiceTrv_Retard {

bool CreerEtAcceder(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                    uint32_t ANumeroProfesseur) {
  uint32_t cree = 0;
  if (!Appeler(ListeServicesCourante(), ServiceRetard, u"ServiceTrv_Retard.CreerEtAcceder", [&](IServiceRetard& S) {
        S.Creer(ANumeroEleve, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, cree);
      }))
    return false;
  return OutilsAbsences::BaseCourante().XiRetard()->GestionCourant()->Acceder(cree);
}

bool Supprimer(uint32_t ANumero) {
  return Appeler(ListeServicesCourante(), ServiceRetard, u"ServiceTrv_Retard.Supprimer",
                 [&](IServiceRetard& S) { S.Supprimer(ANumero); });
}

bool SupprimerCourant() { return Supprimer(OutilsCurseur::NumeroCourant(OutilsAbsences::BaseCourante().XiRetard())); }

bool SupprimerTableau(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      ListeServicesCourante(), ServiceRetard, u"ServiceTrv_Retard.SupprimerTableau", ATableau,
      [&](IServiceRetard& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

bool ConvertirSuivantJoursOuvresEtFeries() {
  return Appeler(ListeServicesCourante(), ServiceRetard, u"ServiceTrv_Retard.ConvertirSuivantJoursOuvresEtFeries",
                 [&](IServiceRetard& S) { S.ConvertirSuivantJoursOuvresEtFeries(); });
}

bool PourChaqueRetard(const TypeFonctionParcours& ARoutine) {
  TXiRetard* retards = OutilsAbsences::BaseCourante().XiRetard();
  std::vector<uint32_t> numeros;
  for (uint32_t n = 1; n <= retards->PlusGrandNumero(); ++n)
    if (retards->ArticleExiste(n)) numeros.push_back(n);
  return OutilsAbsences::PourChaque(retards, numeros, ARoutine);
}

bool PourChaqueRetardDeLEleveCourant(const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeListeCardinal numeros = base.XiRetard()->NumerosRetardsDEleve(OutilsCurseur::NumeroCourant(base.XiEleve()));
  return OutilsAbsences::PourChaque(base.XiRetard(), numeros.VersTableau(), ARoutine);
}

int32_t NombreRetardsDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  int32_t nombre = 0;
  PourChaqueRetardDeLEleveCourant([&] {
    const TypeRetard& retard = base.XiRetard()->GestionCourant()->Contenu;
    const TDateTime jour = base.RequetesPlaces()->DateDePlace(retard.Place);
    if (jour >= std::trunc(ADateDebut) && jour <= ADateFin && !base.XiRetard()->EstMotifDispense(OutilsCurseur::NumeroCourant(base.XiRetard())))
      ++nombre;
    return false;
  });
  return nombre;
}

}  // namespace ServiceTrv_Retard
