#include "queries/RequetesVisu_Entreprise.h"

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_DomaineProfessionnel.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/internships/TableTrv_Entreprise.h"

MK_DEFINIR_CLASSE(TRequetesVisuEntreprise, TRequetesXi, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// The contact person's telephone or fax: with AFormate and a number, the
// groups of digits separated by spaces.
Chaine EntrepriseTelephoneResponsable(const Chaine& ANumero, bool AFormate) {
  if (AFormate && !ANumero.empty())
    return UtilitaireFormatage::TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(ANumero);
  return ANumero;
}

}  // namespace

TRequetesVisuEntreprise::TRequetesVisuEntreprise(TXiEntreprise* AEntreprises,
                                                 TXiRelationEntrepriseMetier* ARelationsEntrepriseMetier,
                                                 TXiCompagnieAssurance* ACompagniesAssurance,
                                                 TRequetesVisuCivilite* ARequetesVisuCivilite,
                                                 TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                                                 TRequetesVisuDomaineProfessionnel* ARequetesVisuDomaineProfessionnel,
                                                 TRequetesVisuMetier* ARequetesVisuMetier,
                                                 TRequetesVisuSiegeSocial* ARequetesVisuSiegeSocial)
    : FEntreprises(AEntreprises),
      FRelationsEntrepriseMetier(ARelationsEntrepriseMetier),
      FCompagniesAssurance(ACompagniesAssurance),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuDomaineProfessionnel(ARequetesVisuDomaineProfessionnel),
      FRequetesVisuMetier(ARequetesVisuMetier),
      FRequetesVisuSiegeSocial(ARequetesVisuSiegeSocial) {}

bool TRequetesVisuEntreprise::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuEntreprise, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesXi::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuEntreprise::PartieAdresse(uint32_t AEntreprise, TypePartieAdresse APartie) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  if (entreprise == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(*FRequetesVisuCoordonnees, entreprise->NumeroCoordonnees, APartie);
}

Chaine TRequetesVisuEntreprise::RaisonSocialeEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? entreprise->RaisonSociale : Chaine();
}

Chaine TRequetesVisuEntreprise::Adresse1Entreprise(uint32_t AEntreprise) {
  return PartieAdresse(AEntreprise, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuEntreprise::Adresse2Entreprise(uint32_t AEntreprise) {
  return PartieAdresse(AEntreprise, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuEntreprise::Adresse3Entreprise(uint32_t AEntreprise) {
  return PartieAdresse(AEntreprise, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuEntreprise::Adresse4Entreprise(uint32_t AEntreprise) {
  return PartieAdresse(AEntreprise, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuEntreprise::CodePostalEntreprise(uint32_t AEntreprise) {
  return PartieAdresse(AEntreprise, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuEntreprise::VilleEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? FRequetesVisuCoordonnees->VilleDeCoordonnees(entreprise->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuEntreprise::PaysEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? FRequetesVisuCoordonnees->PaysDeCoordonnees(entreprise->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuEntreprise::TelephoneFixeEntreprise(uint32_t AEntreprise, bool AFormate) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? FRequetesVisuCoordonnees->TelephoneFixe(entreprise->NumeroCoordonnees, AFormate)
                               : Chaine();
}

Chaine TRequetesVisuEntreprise::AutreTelephoneEntreprise(uint32_t AEntreprise, bool AFormate) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? FRequetesVisuCoordonnees->AutreTelephone(entreprise->NumeroCoordonnees, AFormate)
                               : Chaine();
}

Chaine TRequetesVisuEntreprise::DomaineProfessionnelEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr
             ? FRequetesVisuDomaineProfessionnel->LibelleDomaineProfessionnel(entreprise->NumeroDomaineProfessionnel)
             : Chaine();
}

Chaine TRequetesVisuEntreprise::SiretEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? entreprise->NoSIRET : Chaine();
}

Chaine TRequetesVisuEntreprise::UrssafEntreprise(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? entreprise->NoURSSAF : Chaine();
}

Chaine TRequetesVisuEntreprise::EmailResponsable(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? entreprise->EmailResponsable : Chaine();
}

Chaine TRequetesVisuEntreprise::TelephoneResponsable(uint32_t AEntreprise, bool AFormate) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? EntrepriseTelephoneResponsable(entreprise->TelephoneFixeResponsable, AFormate)
                               : Chaine();
}

Chaine TRequetesVisuEntreprise::FaxResponsable(uint32_t AEntreprise, bool AFormate) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? EntrepriseTelephoneResponsable(entreprise->FaxResponsable, AFormate) : Chaine();
}

Chaine TRequetesVisuEntreprise::CiviliteResponsable(uint32_t AEntreprise) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  return entreprise != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(entreprise->NumeroCiviliteResponsable)
                               : Chaine();
}

Chaine TRequetesVisuEntreprise::NomResponsableDeNumero(uint32_t AEntreprise, TypeModeNomEtPrenom AMode) {
  const TypeEntreprise* entreprise = RecordSiExiste(*FEntreprises, AEntreprise);
  if (entreprise == nullptr) return Chaine();
  return RequetesVisu_Individu::NomAdulteSelonMode(CiviliteResponsable(AEntreprise), entreprise->NomResponsable,
                                                   entreprise->PrenomResponsable, AMode);
}

Chaine TRequetesVisuEntreprise::NomResponsable(uint32_t AEntreprise) {
  return NomResponsableDeNumero(AEntreprise, MNP_Nom);
}

Chaine TRequetesVisuEntreprise::PrenomResponsable(uint32_t AEntreprise) {
  return NomResponsableDeNumero(AEntreprise, MNP_Prenom);
}

Chaine TRequetesVisuEntreprise::GetCivilite(uint32_t ANumero) { return CiviliteResponsable(ANumero); }

Chaine TRequetesVisuEntreprise::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomResponsableDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuEntreprise::GetAdresse1(uint32_t ANumero) { return Adresse1Entreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetAdresse2(uint32_t ANumero) { return Adresse2Entreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetAdresse3(uint32_t ANumero) { return Adresse3Entreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetAdresse4(uint32_t ANumero) { return Adresse4Entreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetCodePostal(uint32_t ANumero) { return CodePostalEntreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetVille(uint32_t ANumero) { return VilleEntreprise(ANumero); }

Chaine TRequetesVisuEntreprise::GetCodeDepartement(uint32_t) { return Chaine(); }

Chaine TRequetesVisuEntreprise::GetPays(uint32_t ANumero) { return PaysEntreprise(ANumero); }
