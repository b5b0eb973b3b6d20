#include "datacore/MajGlobalesTablesXi.h"

#include "datacore/BaseXi.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/XiClientServeur.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable, nullptr)

void TMajGlobalesTablesXi::VerifierNumeroBase(int32_t ANumeroBase) {
  if (ANumeroBase < 0) throw EArgumentException(Format(LoadResString(rsNumeroBaseInvalide), {ANumeroBase}));
}

void TMajGlobalesTablesXi::Ajouter(const TypeGlobaleXi& AGlobale) {
  if (AGlobale.Pointeur == nullptr) throw EArgumentException(LoadResString(rsVariableGlobaleAbsente));
  FGlobales.push_back(AGlobale);
}

void TMajGlobalesTablesXi::MettreAJour(int32_t ANumeroBase, TBaseXi* ABaseXi) {
  VerifierNumeroBase(ANumeroBase);
  for (const TypeGlobaleXi& globale : FGlobales) {
    if (globale.Infos == cGlobaleTableauTables) {
      TXiClientServeur_* table = ABaseXi != nullptr ? ABaseXi->GetTable(globale.ClasseXi) : nullptr;
      globale.Affecter(globale.Pointeur, ANumeroBase, table);
    } else if (globale.Infos == cGlobaleTableauBases) {
      globale.Affecter(globale.Pointeur, ANumeroBase, ABaseXi);
    } else if (globale.Infos == ANumeroBase) {
      globale.Affecter(globale.Pointeur, ANumeroBase, ABaseXi);
    }
  }
}

bool TMajGlobalesTablesXi::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMajGlobalesTablesXi, IMajGlobalesTablesXi>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
