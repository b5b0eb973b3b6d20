#include "tables/settings/ParametresTrv_Previsionnel.h"

#include "tables/settings/OutilsParametresTrv.h"

MK_DEFINIR_CLASSE(TParametresPrevisionnel, TParametresBase, nullptr)

namespace {

constexpr char16_t cCleCalculParClasse[] = u"CALCLASSE";
constexpr char16_t cCleColsMasquees[] = u"COLSMASQ";
constexpr char16_t cCleDateRecuperation[] = u"DATERECUP";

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
  if (BooleensDifferents(FPreferences.CalculParClassePrev, APreferences.CalculParClassePrev))
    AjouterParametre(valeurs, CreerParametreBooleen(APreferences.CalculParClassePrev, cCleCalculParClasse), nombre);
  if (!(FPreferences.ColsMasquees == APreferences.ColsMasquees))
    AjouterParametre(valeurs,
                     CreerParametreCardinal(TMethodesOptionsColService::EnsembleEnCardinal(APreferences.ColsMasquees),
                                            cCleColsMasquees),
                     nombre);
  if (FPreferences.DateRecuperation != APreferences.DateRecuperation)
    AjouterParametre(valeurs, CreerParametreDateTime(APreferences.DateRecuperation, cCleDateRecuperation), nombre);
  if (nombre == 0) return;
  AvantModification();
  FPreferences = APreferences;
  EnregistrerParametres(cOperationPreferences, valeurs, nombre);
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(Boolean AValeur) {
  ChangerBooleen(FAffecterServicesSansDiscipline, AValeur, cOperationAffecterServicesSansDiscipline);
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(Boolean AValeur) {
  ChangerBooleen(FTenirCompteIndisposRepartition, AValeur, cOperationTenirCompteIndisposRepartition);
}

void TParametresPrevisionnel::SetTotalDGH(double AValeur) { ChangerReal(FTotalDGH, AValeur, cOperationTotalDGH); }

void TParametresPrevisionnel::SetTotalHS(double AValeur) { ChangerReal(FTotalHS, AValeur, cOperationTotalHS); }

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
  ChangerCardinal(FNombreElevesParClasseParDefaut, AValeur, cOperationNombreElevesParClasseParDefaut);
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
  ChangerCardinal(FNombreElevesParGroupeParDefaut, AValeur, cOperationNombreElevesParGroupeParDefaut);
}
