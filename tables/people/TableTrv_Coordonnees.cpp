#include "tables/people/TableTrv_Coordonnees.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiCoordonnees_Base, TXiClientServeur<TypeCoordonnees>, nullptr)
MK_DEFINIR_CLASSE(TXiCoordonnees, TXiCoordonnees_Base, nullptr)

TXiCoordonnees_Base::TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements,
                                         TXiPays* APays, TXiVille* AVilles)
    : FParametresContact(AParametresContact), FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  MK_ASSERT(AParametresContact != nullptr, LoadResString(rsCoordonneesSansParametresContact));
  FIndexCodePostal = DeclarerIndex(false, {u"CodePostal"});
  FIndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
  FIndexPays = DeclarerIndex(false, {u"NumeroPays"});
  FIndexVille = DeclarerIndex(false, {u"NumeroVille"});
}

void TXiCoordonnees_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoordonnees>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroVille", FVilles, true);
}

TXiCoordonnees::TXiCoordonnees(TParametresContact* AParametresContact, TXiDepartement* ADepartements, TXiPays* APays,
                               TXiVille* AVilles)
    : TXiCoordonnees_Base(AParametresContact, ADepartements, APays, AVilles) {}

void TXiCoordonnees::InitialiserArticle(TypeCoordonnees& AArticle) {
  TXiCoordonnees_Base::InitialiserArticle(AArticle);
  AArticle.CourrierPapierAutorise = true;
  // Copied: a later change of the setting leaves existing addresses alone.
  AArticle.TelephonePortable.Indicatif = FParametresContact->GetIndicatifTelephonique();
}

uint32_t TXiCoordonnees::NumeroDepartementDeCoordonnees(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  TryLireArticle(ANumero, coordonnees);
  if (coordonnees.NumeroDepartement != 0) return coordonnees.NumeroDepartement;
  TypeVille ville;
  if (FVilles->TryLireArticle(coordonnees.NumeroVille, ville)) return ville.NumeroDepartement;
  return 0;
}

uint32_t TXiCoordonnees::NumeroVilleDeCoordonnees(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  TryLireArticle(ANumero, coordonnees);
  return coordonnees.NumeroVille;
}

void TXiCoordonnees::LibelleVilleDeCoordonnees(uint32_t ANumero, Chaine& ALibelle) {
  ALibelle = FVilles->GetLibelle(NumeroVilleDeCoordonnees(ANumero));
}

void TXiCoordonnees::InitParcoursParDepartement(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexDepartement, {ANumero});
}

void TXiCoordonnees::InitParcoursParPays(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexPays, {ANumero});
}

void TXiCoordonnees::InitParcoursParVille(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexVille, {ANumero});
}
