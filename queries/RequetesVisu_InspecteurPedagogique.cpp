#include "queries/RequetesVisu_InspecteurPedagogique.h"

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"

MK_DEFINIR_CLASSE(TRequetesVisuInspecteurPedagogique, TRequetesVisu, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// A missing inspector has no address: every part is empty.
Chaine InspecteurPartieAdresse(TXiInspecteurPedagogique& AInspecteurs, TRequetesVisuCoordonnees& ACoordonnees,
                               uint32_t ANumero, TypePartieAdresse APartie) {
  const TypeInspecteurPedagogique* inspecteur = RecordSiExiste(AInspecteurs, ANumero);
  if (inspecteur == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(ACoordonnees, inspecteur->NumeroCoordonnees, APartie);
}

}  // namespace

TRequetesVisuInspecteurPedagogique::TRequetesVisuInspecteurPedagogique(
    TXiInspecteurPedagogique* AInspecteurs, TRequetesVisuCivilite* ARequetesVisuCivilite,
    TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : FInspecteurs(AInspecteurs),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuInspecteurPedagogique::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuInspecteurPedagogique, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuInspecteurPedagogique::NomSelonMode(const TypeInspecteurPedagogique& AInspecteur,
                                                        TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(FRequetesVisuCivilite->CiviliteDeNumero(AInspecteur.NumeroCivilite),
                                                   AInspecteur.Nom, AInspecteur.Prenom, AMode);
}

Chaine TRequetesVisuInspecteurPedagogique::NomInspecteurDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeInspecteurPedagogique* inspecteur = RecordSiExiste(*FInspecteurs, ANumero);
  return inspecteur != nullptr ? NomSelonMode(*inspecteur, AMode) : Chaine();
}

Chaine TRequetesVisuInspecteurPedagogique::CiviliteInspecteur(uint32_t ANumero) {
  const TypeInspecteurPedagogique* inspecteur = RecordSiExiste(*FInspecteurs, ANumero);
  return inspecteur != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(inspecteur->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuInspecteurPedagogique::EmailInspecteur(uint32_t ANumero) {
  const TypeInspecteurPedagogique* inspecteur = RecordSiExiste(*FInspecteurs, ANumero);
  return inspecteur != nullptr ? FRequetesVisuCoordonnees->Email(inspecteur->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuInspecteurPedagogique::GetCivilite(uint32_t ANumero) { return CiviliteInspecteur(ANumero); }

Chaine TRequetesVisuInspecteurPedagogique::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomInspecteurDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuInspecteurPedagogique::GetAdresse1(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuInspecteurPedagogique::GetAdresse2(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuInspecteurPedagogique::GetAdresse3(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuInspecteurPedagogique::GetAdresse4(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuInspecteurPedagogique::GetCodePostal(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuInspecteurPedagogique::GetVille(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Ville);
}

Chaine TRequetesVisuInspecteurPedagogique::GetCodeDepartement(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodeDepartement);
}

Chaine TRequetesVisuInspecteurPedagogique::GetPays(uint32_t ANumero) {
  return InspecteurPartieAdresse(*FInspecteurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Pays);
}
