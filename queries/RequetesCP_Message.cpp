#include "queries/RequetesCP_Message.h"

#include "queries/RessourcesRequetes.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"

MK_DEFINIR_CLASSE(TRequetesMessage, TRequetesXi, nullptr)

TRequetesMessage::TRequetesMessage(TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes,
                                   TXiLettreEnvoyee* ALettresEnvoyees, TXiSMSType* ASMSTypes)
    : FFichiersExternes(AFichiersExternes),
      FLettresTypes(ALettresTypes),
      FLettresEnvoyees(ALettresEnvoyees),
      FSMSTypes(ASMSTypes) {}

void TRequetesMessage::LibelleModeleLettre(uint32_t ANumeroLettreType, const Chaine& ADefaut, Chaine& ALibelle) {
  const TypeLettreTypeCP* lettreType = RecordSiExiste(*FLettresTypes, ANumeroLettreType);
  ALibelle = lettreType != nullptr ? lettreType->Libelle : ADefaut;
}

void TRequetesMessage::LibelleModeleLettreOuSupprime(uint32_t ANumeroLettreType, bool ASupprime, Chaine& ALibelle) {
  LibelleModeleLettre(ANumeroLettreType, ASupprime ? LoadResString(rsModeleLettreSupprime) : Chaine(), ALibelle);
}

void TRequetesMessage::LibelleModeleDeLettreEnvoyee(uint32_t ANumeroLettreEnvoyee, Chaine& ALibelle) {
  const TypeLettreEnvoyeeCP* lettre = RecordSiExiste(*FLettresEnvoyees, ANumeroLettreEnvoyee);
  ALibelle = lettre != nullptr ? lettre->LibelleLettreType : Chaine();
}
