#include "queries/RequetesVisu_MaitreDeStage.h"

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_DEFINIR_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisu, nullptr)

TRequetesVisuMaitreDeStage::TRequetesVisuMaitreDeStage(
    TXiMaitreDeStage* AMaitresDeStage, TRequetesVisuAuthentifiantMaitreDeStage* ARequetesVisuAuthentifiantMaitreDeStage,
    TRequetesVisuCivilite* ARequetesVisuCivilite, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
    TRequetesVisuEntreprise* ARequetesVisuEntreprise)
    : FMaitresDeStage(AMaitresDeStage),
      FRequetesVisuAuthentifiantMaitreDeStage(ARequetesVisuAuthentifiantMaitreDeStage),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuEntreprise(ARequetesVisuEntreprise) {}

bool TRequetesVisuMaitreDeStage::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuMaitreDeStage, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

uint32_t TRequetesVisuMaitreDeStage::EntrepriseDe(uint32_t ANumero) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? maitre->NumeroEntreprise : 0;
}

Chaine TRequetesVisuMaitreDeStage::NomSelonMode(const TypeMaitreDeStage& AMaitreDeStage, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(
      FRequetesVisuCivilite->CiviliteDeNumero(AMaitreDeStage.NumeroCivilite), AMaitreDeStage.Nom,
      AMaitreDeStage.Prenoms, AMode);
}

Chaine TRequetesVisuMaitreDeStage::NomMaitreDeStageDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? NomSelonMode(*maitre, AMode) : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::CiviliteMaitreDeStage(uint32_t ANumero) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(maitre->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::TelephoneFixeMaitreDeStage(uint32_t ANumero, bool AFormate) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? FRequetesVisuCoordonnees->TelephoneFixe(maitre->NumeroCoordonnees, AFormate) : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::AutreTelephoneMaitreDeStage(uint32_t ANumero, bool AFormate) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? FRequetesVisuCoordonnees->AutreTelephone(maitre->NumeroCoordonnees, AFormate) : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::TelephonePortableMaitreDeStage(uint32_t ANumero, bool AFormate) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? FRequetesVisuCoordonnees->TelephonePortable(maitre->NumeroCoordonnees, AFormate ? 1 : 0)
                           : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::EmailMaitreDeStage(uint32_t ANumero) {
  const TypeMaitreDeStage* maitre = RecordSiExiste(*FMaitresDeStage, ANumero);
  return maitre != nullptr ? FRequetesVisuCoordonnees->Email(maitre->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuMaitreDeStage::GetCivilite(uint32_t ANumero) { return CiviliteMaitreDeStage(ANumero); }

Chaine TRequetesVisuMaitreDeStage::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomMaitreDeStageDeNumero(ANumero, AMode);
}

// A master's letters go to his company.
Chaine TRequetesVisuMaitreDeStage::GetAdresse1(uint32_t ANumero) {
  return FRequetesVisuEntreprise->Adresse1Entreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetAdresse2(uint32_t ANumero) {
  return FRequetesVisuEntreprise->Adresse2Entreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetAdresse3(uint32_t ANumero) {
  return FRequetesVisuEntreprise->Adresse3Entreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetAdresse4(uint32_t ANumero) {
  return FRequetesVisuEntreprise->Adresse4Entreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetCodePostal(uint32_t ANumero) {
  return FRequetesVisuEntreprise->CodePostalEntreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetVille(uint32_t ANumero) {
  return FRequetesVisuEntreprise->VilleEntreprise(EntrepriseDe(ANumero));
}

Chaine TRequetesVisuMaitreDeStage::GetCodeDepartement(uint32_t) { return Chaine(); }

Chaine TRequetesVisuMaitreDeStage::GetPays(uint32_t ANumero) {
  return FRequetesVisuEntreprise->PaysEntreprise(EntrepriseDe(ANumero));
}
