#include "tables/structure/TableTrv_Ville.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/structure/TableTrv_Departement.h"

MK_DEFINIR_CLASSE(TXiVille_Base, TXiClientServeur<TypeVille>, nullptr)
MK_DEFINIR_CLASSE(TXiVille, TXiVille_Base, nullptr)

TXiVille_Base::TXiVille_Base(TXiDepartement* ADepartements) : FDepartements(ADepartements) {
  FIndexLibelleDepartement = DeclarerIndex(true, {u"Libelle", u"NumeroDepartement"});
  FIndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
}

void TXiVille_Base::DeclarerReferences() {
  TXiClientServeur<TypeVille>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
}

uint32_t TXiVille_Base::ChercherVille(const Chaine& ALibelle, uint32_t ANumeroDepartement) {
  return NumeroDeCle(FIndexLibelleDepartement, {ALibelle, ANumeroDepartement});
}

void TXiVille_Base::InitParcoursVillesDeDepartement(uint32_t ANumeroDepartement, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexDepartement, {ANumeroDepartement});
}

Chaine TXiVille_Base::GetLibelle(uint32_t ANumero) {
  TypeVille ville;
  TryLireArticle(ANumero, ville);
  return ville.Libelle;
}

uint32_t TXiVille_Base::NumeroVilleDeLibelle(const Chaine& ALibelle, bool ASansDepartement) {
  TParcoursIndex parcours;
  InitParcoursSansAccents(parcours, FIndexLibelleDepartement, {ALibelle});
  TypeVille ville;
  if (!ParcoursSuivantEtLire(parcours, ville)) return 0;
  if (!TextesEgauxSansAccents(FIndexLibelleDepartement, parcours.NumeroCourant, {ALibelle}, false)) return 0;
  if (ASansDepartement && ville.NumeroDepartement != 0) return 0;
  const uint32_t numero = parcours.NumeroCourant;
  // A second town of the same name (in another department) makes the name
  // ambiguous.
  if (ParcoursSuivant(parcours) &&
      TextesEgauxSansAccents(FIndexLibelleDepartement, parcours.NumeroCourant, {ALibelle}, false))
    return 0;
  return numero;
}

TXiVille::TXiVille(TXiDepartement* ADepartements) : TXiVille_Base(ADepartements) {}
