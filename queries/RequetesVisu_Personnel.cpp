#include "queries/RequetesVisu_Personnel.h"

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"

MK_DEFINIR_CLASSE(TRequetesVisuPersonnel, TRequetesVisu, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// A missing staff member has no address: every part is empty.
Chaine PersonnelPartieAdresse(TXiPersonnel& APersonnels, TRequetesVisuCoordonnees& ACoordonnees, uint32_t ANumero,
                              TypePartieAdresse APartie) {
  const TypePersonnel* personnel = RecordSiExiste(APersonnels, ANumero);
  if (personnel == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(ACoordonnees, personnel->NumeroCoordonnees, APartie);
}

}  // namespace

TRequetesVisuPersonnel::TRequetesVisuPersonnel(TXiAutorisationPersonnel* AAutorisationsPersonnel, TXiClasse* AClasses,
                                               TXiFonctionPersonnel* AFonctionsPersonnel, TXiNiveau* ANiveaux,
                                               TXiPersonnel* APersonnels,
                                               TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                               TRequetesVisuCivilite* ARequetesVisuCivilite,
                                               TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : FAutorisationsPersonnel(AAutorisationsPersonnel),
      FClasses(AClasses),
      FFonctionsPersonnel(AFonctionsPersonnel),
      FNiveaux(ANiveaux),
      FPersonnels(APersonnels),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuPersonnel::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuPersonnel, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuPersonnel::NomSelonMode(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(FRequetesVisuCivilite->CiviliteDeNumero(APersonnel.NumeroCivilite),
                                                   APersonnel.Nom, APersonnel.Prenom, AMode);
}

Chaine TRequetesVisuPersonnel::NomPersonnelDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  return personnel != nullptr ? NomSelonMode(*personnel, AMode) : Chaine();
}

Chaine TRequetesVisuPersonnel::CivilitePersonnel(uint32_t ANumero) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  return personnel != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(personnel->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuPersonnel::FonctionPersonnel(uint32_t ANumero) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  if (personnel == nullptr) return Chaine();
  const TypeFonctionPersonnel* fonction = RecordSiExiste(*FFonctionsPersonnel, personnel->NumeroFonction);
  return fonction != nullptr ? fonction->Nom : Chaine();
}

Chaine TRequetesVisuPersonnel::NomEtFonctionPersonnel(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  if (personnel == nullptr) return Chaine();
  Chaine resultat = NomSelonMode(*personnel, AMode);
  if (personnel->NumeroFonction != 0) resultat += u" (" + FonctionPersonnel(ANumero) + u")";
  return resultat;
}

Chaine TRequetesVisuPersonnel::TelephonePortablePersonnel(uint32_t ANumero, int32_t AMode) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  return personnel != nullptr ? FRequetesVisuCoordonnees->TelephonePortable(personnel->NumeroCoordonnees, AMode)
                              : Chaine();
}

Chaine TRequetesVisuPersonnel::IndicatifPortablePersonnel(uint32_t ANumero) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  return personnel != nullptr ? FRequetesVisuCoordonnees->IndicatifPortable(personnel->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuPersonnel::EmailPersonnel(uint32_t ANumero) {
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, ANumero);
  return personnel != nullptr ? FRequetesVisuCoordonnees->Email(personnel->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuPersonnel::GetCivilite(uint32_t ANumero) { return CivilitePersonnel(ANumero); }

Chaine TRequetesVisuPersonnel::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomPersonnelDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuPersonnel::GetAdresse1(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuPersonnel::GetAdresse2(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuPersonnel::GetAdresse3(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuPersonnel::GetAdresse4(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuPersonnel::GetCodePostal(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuPersonnel::GetVille(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Ville);
}

Chaine TRequetesVisuPersonnel::GetCodeDepartement(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodeDepartement);
}

Chaine TRequetesVisuPersonnel::GetPays(uint32_t ANumero) {
  return PersonnelPartieAdresse(*FPersonnels, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Pays);
}
