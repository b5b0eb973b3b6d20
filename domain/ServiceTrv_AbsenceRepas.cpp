#include "domain/ServiceTrv_AbsenceRepas.h"

#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesAbsences.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"

namespace ServiceTrv_AbsenceRepas {

namespace {

constexpr size_t cMidi = 0;
constexpr size_t cSoir = 1;

}  // namespace

bool Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceAbsenceRepas,
                               u"ServiceTrv_AbsenceRepas.Supprimer",
                               [&](IServiceAbsenceRepas& S) { S.Supprimer(ANumero); });
}

bool PourChaqueAbsenceRepasDeLEleveCourant(const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiAbsenceRepas* repas = base.XiAbsenceRepas();
  const TDateTime premiere = std::trunc(base.ParametresAnnee()->GetPremiereDate());
  std::vector<uint32_t> numeros;
  for (uint32_t numero : repas->NumerosAbsencesRepasDEleve(OutilsCurseur::NumeroCourant(base.XiEleve()))) {
    TypeAbsenceRepas absence;
    if (repas->TryLireArticle(numero, absence) && absence.DateRepas >= premiere) numeros.push_back(numero);
  }
  return OutilsAbsences::PourChaque(repas, numeros, ARoutine);
}

int32_t NombreRepasValidesDeLEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  int32_t nombre = 0;
  PourChaqueAbsenceRepasDeLEleveCourant([&] {
    const TypeAbsenceRepas& absence = base.XiAbsenceRepas()->GestionCourant()->Contenu;
    if (absence.DateRepas >= ADateDebut && absence.DateRepas <= ADateFin) {
      if (absence.GenreAbsenceRepas[cMidi].Contient(EAR_Validee)) ++nombre;
      if (absence.GenreAbsenceRepas[cSoir].Contient(EAR_Validee)) ++nombre;
    }
    return false;
  });
  return nombre;
}

Chaine StrAbsenceRepasCourante() {
  TypeAbsenceRepas absence;
  if (!OutilsCurseur::LireCourant(OutilsAbsences::BaseCourante().XiAbsenceRepas(), absence)) return Chaine();
  Chaine texte = FormatDateTime(u"ddd", absence.DateRepas) + u" " + FormatDateTime(u"dd/mm", absence.DateRepas);
  if (absence.GenreAbsenceRepas[cMidi].Contient(EAR_Validee)) texte += u" " + LoadResString(rsAbsenceRepasMidi);
  if (absence.GenreAbsenceRepas[cSoir].Contient(EAR_Validee)) texte += u" " + LoadResString(rsAbsenceRepasSoir) + u" ";
  return texte;
}

}  // namespace ServiceTrv_AbsenceRepas
