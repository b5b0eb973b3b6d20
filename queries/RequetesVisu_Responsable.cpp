#include "queries/RequetesVisu_Responsable.h"

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TRequetesVisuResponsable, TRequetesVisu, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// A missing guardian has no address: every part is empty.
Chaine ResponsablePartieAdresse(TXiResponsable& AResponsables, TRequetesVisuCoordonnees& ACoordonnees, uint32_t ANumero,
                                TypePartieAdresse APartie) {
  const TypeResponsable* responsable = RecordSiExiste(AResponsables, ANumero);
  if (responsable == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(ACoordonnees, responsable->NumeroCoordonnees, APartie);
}

}  // namespace

TRequetesVisuResponsable::TRequetesVisuResponsable(TXiResponsable* AResponsables,
                                                   TRequetesVisuCivilite* ARequetesVisuCivilite,
                                                   TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : FResponsables(AResponsables),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuResponsable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuResponsable, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuResponsable::NomSelonMode(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(FRequetesVisuCivilite->CiviliteDeNumero(AResponsable.NumeroCivilite),
                                                   AResponsable.Nom, AResponsable.Prenoms, AMode);
}

Chaine TRequetesVisuResponsable::NomResponsableDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeResponsable* responsable = RecordSiExiste(*FResponsables, ANumero);
  return responsable != nullptr ? NomSelonMode(*responsable, AMode) : Chaine();
}

Chaine TRequetesVisuResponsable::CiviliteResponsable(uint32_t ANumero) {
  const TypeResponsable* responsable = RecordSiExiste(*FResponsables, ANumero);
  return responsable != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(responsable->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuResponsable::EmailResponsable(uint32_t ANumero) {
  const TypeResponsable* responsable = RecordSiExiste(*FResponsables, ANumero);
  return responsable != nullptr ? FRequetesVisuCoordonnees->Email(responsable->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuResponsable::GetCivilite(uint32_t ANumero) { return CiviliteResponsable(ANumero); }

Chaine TRequetesVisuResponsable::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomResponsableDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuResponsable::GetAdresse1(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuResponsable::GetAdresse2(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuResponsable::GetAdresse3(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuResponsable::GetAdresse4(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuResponsable::GetCodePostal(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuResponsable::GetVille(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Ville);
}

Chaine TRequetesVisuResponsable::GetCodeDepartement(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero,
                                  TypePartieAdresse::CodeDepartement);
}

Chaine TRequetesVisuResponsable::GetPays(uint32_t ANumero) {
  return ResponsablePartieAdresse(*FResponsables, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Pays);
}
