#include "tables/settings/ParametresTrv_AbsenceEleve.h"

#include "shell/OptionsProduits.h"

MK_DEFINIR_CLASSE(TParametresAbsenceEleve, TParametresBase, nullptr)

TParametresAbsenceEleve::TParametresAbsenceEleve() { Initialiser(); }

void TParametresAbsenceEleve::Initialiser() {
  FDemiJourneeBruteBulletin = true;
  FReglementAbsenceAuto = false;
  FModelesMotifInconnu = TypeModelesMotifInconnu{};
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
  FSaisieAbsDElevesEnStageAutorise = false;
  FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
}

void TParametresAbsenceEleve::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationDemiJourneeBruteBulletin:
      SetDemiJourneeBruteBulletin(AParametres.GetBoolean(u""));
      break;
    case cOperationReglementAbsenceAuto:
      SetReglementAbsenceAuto(AParametres.GetBoolean(u""));
      break;
    case cOperationModelesMotifInconnu: {
      // Only the changed templates travel; the others keep the block's.
      TypeModelesMotifInconnu modeles = FModelesMotifInconnu;
      AParametres.TryGetCardinal(u"LTA", modeles.LettreTypeAbsenceDeMotifInconnu);
      AParametres.TryGetCardinal(u"LTR", modeles.LettreTypeRetardDeMotifInconnu);
      AParametres.TryGetCardinal(u"STA", modeles.SMSTypeAbsenceDeMotifInconnu);
      AParametres.TryGetCardinal(u"STR", modeles.SMSTypeRetardDeMotifInconnu);
      SetModelesMotifInconnu(modeles);
      break;
    }
    case cOperationPriseEnCompteCoursCalculDansDJ:
      SetPriseEnCompteCoursCalculDansDJ(AParametres.GetBoolean(u""));
      break;
    case cOperationSaisieAbsOuverteAutorisee:
      SetSaisieAbsOuverteAutorisee(AParametres.GetBoolean(u""));
      break;
    case cOperationDureeRetardDefaut:
      SetDureeRetardDefaut(AParametres.GetCardinal(u""));
      break;
    case cOperationAutorisationProfASupprimerAbsenceVS:
      SetAutorisationProfASupprimerAbsenceVS(AParametres.GetBoolean(u""));
      break;
    case cOperationSaisieAbsDElevesEnStageAutorise:
      SetSaisieAbsDElevesEnStageAutorise(AParametres.GetBoolean(u""));
      break;
    case cOperationPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
      SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(Boolean AValeur) {
  ChangerBooleen(FDemiJourneeBruteBulletin, AValeur, cOperationDemiJourneeBruteBulletin);
}

void TParametresAbsenceEleve::SetReglementAbsenceAuto(Boolean AValeur) {
  ChangerBooleen(FReglementAbsenceAuto, AValeur, cOperationReglementAbsenceAuto);
}

void TParametresAbsenceEleve::SetModelesMotifInconnu(const TypeModelesMotifInconnu& AModeles) {
  const struct {
    uint32_t Nouveau;
    uint32_t Actuel;
    const char16_t* Cle;
  } modeles[] = {
      {AModeles.LettreTypeAbsenceDeMotifInconnu, FModelesMotifInconnu.LettreTypeAbsenceDeMotifInconnu, u"LTA"},
      {AModeles.LettreTypeRetardDeMotifInconnu, FModelesMotifInconnu.LettreTypeRetardDeMotifInconnu, u"LTR"},
      {AModeles.SMSTypeAbsenceDeMotifInconnu, FModelesMotifInconnu.SMSTypeAbsenceDeMotifInconnu, u"STA"},
      {AModeles.SMSTypeRetardDeMotifInconnu, FModelesMotifInconnu.SMSTypeRetardDeMotifInconnu, u"STR"},
  };
  TTableauParametres valeurs;
  int32_t nombre = 0;
  for (const auto& modele : modeles)
    if (modele.Nouveau != modele.Actuel) AjouterParametre(valeurs, CreerParametreCardinal(modele.Nouveau, modele.Cle), nombre);
  if (nombre == 0) return;
  AvantModification();
  FModelesMotifInconnu = AModeles;
  EnregistrerParametres(cOperationModelesMotifInconnu, valeurs, nombre);
}

void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(Boolean AValeur) {
  ChangerBooleen(FPriseEnCompteCoursCalculDansDJ, AValeur, cOperationPriseEnCompteCoursCalculDansDJ);
}

void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(Boolean AValeur) {
  ChangerBooleen(FSaisieAbsOuverteAutorisee, AValeur, cOperationSaisieAbsOuverteAutorisee);
}

void TParametresAbsenceEleve::SetDureeRetardDefaut(uint32_t AValeur) {
  ChangerCardinal(FDureeRetardDefaut, AValeur, cOperationDureeRetardDefaut);
}

void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(Boolean AValeur) {
  ChangerBooleen(FAutorisationProfASupprimerAbsenceVS, AValeur, cOperationAutorisationProfASupprimerAbsenceVS);
}

void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(Boolean AValeur) {
  ChangerBooleen(FSaisieAbsDElevesEnStageAutorise, AValeur, cOperationSaisieAbsDElevesEnStageAutorise);
}

void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean AValeur) {
  ChangerBooleen(FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, AValeur,
                 cOperationPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
}

bool TParametresAbsenceEleve::GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const {
  // Without the program option, absences of pupils on internship always count.
  if (!GOptionsTarvik.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences) return true;
  return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
}
