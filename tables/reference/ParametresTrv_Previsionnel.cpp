#include "tables/reference/ParametresTrv_Previsionnel.h"

MK_DEFINIR_CLASSE(TParametresPrevisionnel, TParametresBase, nullptr)

namespace {

constexpr char16_t cCleCalculParClasse[] = u"CALCLASSE";
constexpr char16_t cCleColsMasquees[] = u"COLSMASQ";
constexpr char16_t cCleDateRecuperation[] = u"DATERECUP";

IPtr<ICustomParametre> Booleen(Boolean AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreBooleen(AValeur, ANom, parametre);
  return parametre;
}

IPtr<ICustomParametre> Cardinal(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, parametre);
  return parametre;
}

IPtr<ICustomParametre> Reel(double AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreReal(AValeur, ANom, parametre);
  return parametre;
}

IPtr<ICustomParametre> DateHeure(TDateTime AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreDateTime(AValeur, ANom, parametre);
  return parametre;
}

bool Differents(Boolean A, Boolean B) { return bool(A) != bool(B); }

}  // namespace

TParametresPrevisionnel::TParametresPrevisionnel() { Initialiser(); }

void TParametresPrevisionnel::Initialiser() {
  FPreferences.Initialiser();
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FTotalDGH = 0;
  FTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationPreferences: {
      // Only the changed fields travel; the others keep the block's values.
      TypePreferencesPrev preferences = FPreferences;
      AParametres.TryGetBoolean(cCleCalculParClasse, preferences.CalculParClassePrev);
      uint32_t colonnes = 0;
      if (AParametres.TryGetCardinal(cCleColsMasquees, colonnes))
        preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(colonnes);
      AParametres.TryGetDateTime(cCleDateRecuperation, preferences.DateRecuperation);
      SetPreferences(preferences);
      break;
    }
    case cOperationAffecterServicesSansDiscipline:
      SetAffecterServicesSansDiscipline(AParametres.GetBoolean(u""));
      break;
    case cOperationTenirCompteIndisposRepartition:
      SetTenirCompteIndisposRepartition(AParametres.GetBoolean(u""));
      break;
    case cOperationTotalDGH:
      SetTotalDGH(AParametres.GetReal(u""));
      break;
    case cOperationTotalHS:
      SetTotalHS(AParametres.GetReal(u""));
      break;
    case cOperationNombreElevesParClasseParDefaut:
      SetNombreElevesParClasseParDefaut(AParametres.GetCardinal(u""));
      break;
    case cOperationNombreElevesParGroupeParDefaut:
      SetNombreElevesParGroupeParDefaut(AParametres.GetCardinal(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresPrevisionnel::SetPreferences(const TypePreferencesPrev& APreferences) {
  // Compared and recorded in the record's field order.
  TTableauParametres valeurs;
  valeurs.SetLength(3);
  int32_t nombre = 0;
  if (Differents(FPreferences.CalculParClassePrev, APreferences.CalculParClassePrev))
    AjouterParametre(valeurs, Booleen(APreferences.CalculParClassePrev, cCleCalculParClasse), nombre);
  if (!(FPreferences.ColsMasquees == APreferences.ColsMasquees))
    AjouterParametre(
        valeurs, Cardinal(TMethodesOptionsColService::EnsembleEnCardinal(APreferences.ColsMasquees), cCleColsMasquees),
        nombre);
  if (FPreferences.DateRecuperation != APreferences.DateRecuperation)
    AjouterParametre(valeurs, DateHeure(APreferences.DateRecuperation, cCleDateRecuperation), nombre);
  if (nombre == 0) return;
  AvantModification();
  FPreferences = APreferences;
  if (!SansEnregistrement()) {
    valeurs.SetLength(nombre);
    EnregistrerOperation(cOperationPreferences, valeurs, false);
  }
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(Boolean AValeur) {
  if (!Differents(FAffecterServicesSansDiscipline, AValeur)) return;
  AvantModification();
  FAffecterServicesSansDiscipline = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationAffecterServicesSansDiscipline, {Booleen(FAffecterServicesSansDiscipline, u"")},
                         false);
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(Boolean AValeur) {
  if (!Differents(FTenirCompteIndisposRepartition, AValeur)) return;
  AvantModification();
  FTenirCompteIndisposRepartition = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationTenirCompteIndisposRepartition, {Booleen(FTenirCompteIndisposRepartition, u"")},
                         false);
}

void TParametresPrevisionnel::SetTotalDGH(double AValeur) {
  if (AValeur == FTotalDGH) return;
  AvantModification();
  FTotalDGH = AValeur;
  if (!SansEnregistrement()) EnregistrerOperation(cOperationTotalDGH, {Reel(FTotalDGH, u"")}, false);
}

void TParametresPrevisionnel::SetTotalHS(double AValeur) {
  if (AValeur == FTotalHS) return;
  AvantModification();
  FTotalHS = AValeur;
  if (!SansEnregistrement()) EnregistrerOperation(cOperationTotalHS, {Reel(FTotalHS, u"")}, false);
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
  if (AValeur == FNombreElevesParClasseParDefaut) return;
  AvantModification();
  FNombreElevesParClasseParDefaut = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationNombreElevesParClasseParDefaut, {Cardinal(FNombreElevesParClasseParDefaut, u"")},
                         false);
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
  if (AValeur == FNombreElevesParGroupeParDefaut) return;
  AvantModification();
  FNombreElevesParGroupeParDefaut = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationNombreElevesParGroupeParDefaut, {Cardinal(FNombreElevesParGroupeParDefaut, u"")},
                         false);
}
