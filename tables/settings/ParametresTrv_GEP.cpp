#include "tables/settings/ParametresTrv_GEP.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresGEP, TParametresBase, nullptr)

TParametresGEP::TParametresGEP() { Initialiser(); }

void TParametresGEP::Initialiser() {
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
  FVersionImportGEP = PROSEC;
}

void TParametresGEP::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationConformiteMEFSDepuisGEP:
      SetConformiteMEFSDepuisGEP(AParametres.GetBoolean(u""));
      break;
    case cOperationNumeroServiceGEPAGenerer:
      SetNumeroServiceGEPAGenerer(AParametres.GetCardinal(u""));
      break;
    case cOperationBaseCreeeAPartirDePROECO:
      SetBaseCreeeAPartirDePROECO(AParametres.GetBoolean(u""));
      break;
    case cOperationVersionImportGEP: {
      const uint32_t version = AParametres.GetCardinal(u"");
      if (version > GEP13)
        throw ERangeError(Format(LoadResString(rsGEPVersionIncorrecte), {static_cast<long long>(version)}));
      SetVersionImportGEP(static_cast<TypeVersionImportGEP>(version));
      break;
    }
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresGEP::SetConformiteMEFSDepuisGEP(Boolean AValeur) {
  ChangerBooleen(FConformiteMEFSDepuisGEP, AValeur, cOperationConformiteMEFSDepuisGEP);
}

void TParametresGEP::SetNumeroServiceGEPAGenerer(uint32_t AValeur) {
  ChangerCardinal(FNumeroServiceGEPAGenerer, AValeur, cOperationNumeroServiceGEPAGenerer);
}

void TParametresGEP::SetBaseCreeeAPartirDePROECO(Boolean AValeur) {
  ChangerBooleen(FBaseCreeeAPartirDePROECO, AValeur, cOperationBaseCreeeAPartirDePROECO);
}

void TParametresGEP::SetVersionImportGEP(TypeVersionImportGEP AValeur) {
  uint32_t version = FVersionImportGEP;
  if (version == AValeur) return;
  ChangerCardinal(version, AValeur, cOperationVersionImportGEP);
  FVersionImportGEP = AValeur;
}
