#include "storage/settings/NetParametresTrv_AbsenceEleve.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"

MK_DEFINIR_CLASSE(TNetParametresAbsenceEleve, TNetParametresBaseTarvik, nullptr)

TNetParametresAbsenceEleve::TNetParametresAbsenceEleve(TNetBase* ANetBase, TParametresAbsenceEleve* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresAbsenceEleve), FBloc(AParametres) {}

void TNetParametresAbsenceEleve::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetDemiJourneeBruteBulletin(LireB(AFormatter));
  FBloc->SetReglementAbsenceAuto(LireB(AFormatter));
  TypeModelesMotifInconnu modeles;
  modeles.LettreTypeAbsenceDeMotifInconnu = LireC(AFormatter);
  modeles.LettreTypeRetardDeMotifInconnu = LireC(AFormatter);
  modeles.SMSTypeAbsenceDeMotifInconnu = LireC(AFormatter);
  modeles.SMSTypeRetardDeMotifInconnu = LireC(AFormatter);
  FBloc->SetModelesMotifInconnu(modeles);
  FBloc->SetPriseEnCompteCoursCalculDansDJ(LireB(AFormatter));
  FBloc->SetSaisieAbsOuverteAutorisee(LireB(AFormatter));
  FBloc->SetDureeRetardDefaut(LireC(AFormatter));
  FBloc->SetAutorisationProfASupprimerAbsenceVS(LireB(AFormatter));
  if (VersionAvant(21)) return;
  FBloc->SetSaisieAbsDElevesEnStageAutorise(LireB(AFormatter));
  FBloc->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(LireB(AFormatter));
}

void TNetParametresAbsenceEleve::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireB(AFormatter, FBloc->GetDemiJourneeBruteBulletin());
  EcrireB(AFormatter, FBloc->GetReglementAbsenceAuto());
  EcrireC(AFormatter, FBloc->GetLettreTypeAbsenceDeMotifInconnu());
  EcrireC(AFormatter, FBloc->GetLettreTypeRetardDeMotifInconnu());
  EcrireC(AFormatter, FBloc->GetSMSTypeAbsenceDeMotifInconnu());
  EcrireC(AFormatter, FBloc->GetSMSTypeRetardDeMotifInconnu());
  EcrireB(AFormatter, FBloc->GetPriseEnCompteCoursCalculDansDJ());
  EcrireB(AFormatter, FBloc->GetSaisieAbsOuverteAutorisee());
  EcrireC(AFormatter, FBloc->GetDureeRetardDefaut());
  EcrireB(AFormatter, FBloc->GetAutorisationProfASupprimerAbsenceVS());
  EcrireB(AFormatter, FBloc->GetSaisieAbsDElevesEnStageAutorise());
  // The stored setting: the program option only changes how it is used.
  EcrireB(AFormatter, FBloc->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJEnregistree());
}
