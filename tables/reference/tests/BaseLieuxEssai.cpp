#include "tables/reference/tests/BaseLieuxEssai.h"

#include "tables/settings/NomsGroupesParametres.h"

MK_DEFINIR_CLASSE(TBaseXiLieuxEssai, TBaseXi, nullptr)
MK_DEFINIR_CLASSE(TBaseXiContactEssai, TBaseXi, nullptr)

void TBaseXiLieuxEssai::CreerParametres() {
  Contact = new TParametresContact();
  AjouterParametres(Contact);
}

void TBaseXiLieuxEssai::CreerTables() {
  Departements = new TXiDepartement();
  AjouterTable(Departements);
  Pays = new TXiPays();
  AjouterTable(Pays);
  Villes = new TXiVille(Departements);
  AjouterTable(Villes);
  Coordonnees = new TXiCoordonnees(Contact, Departements, Pays, Villes);
  AjouterTable(Coordonnees);
}

TBaseLieuxEssai::TBaseLieuxEssai() : Base(TBaseXi::Creer<TBaseXiLieuxEssai>(0)) {
  Contact = Base->Contact;
  Departements = Base->Departements;
  Pays = Base->Pays;
  Villes = Base->Villes;
  Coordonnees = Base->Coordonnees;
  Contact->Initialiser();
}

uint32_t TBaseLieuxEssai::CreerDepartement(const char16_t* ACode, const char16_t* ALibelle) {
  TypeDepartement departement;
  Departements->InitialiserArticle(departement);
  departement.Code = TXiDepartement::FormaterCode(ACode);
  departement.Libelle = ALibelle;
  return Departements->Creer(departement);
}

uint32_t TBaseLieuxEssai::CreerPays(const char16_t* ACode, const char16_t* ANom, const char16_t* ANationalite) {
  TypePays pays;
  Pays->InitialiserArticle(pays);
  pays.Code = ACode;
  pays.Nom = ANom;
  pays.Nationalite = ANationalite;
  return Pays->Creer(pays);
}

uint32_t TBaseLieuxEssai::CreerVille(const char16_t* ALibelle, uint32_t ANumeroDepartement,
                                     const char16_t* ACodeInsee) {
  TypeVille ville;
  Villes->InitialiserArticle(ville);
  ville.Libelle = ALibelle;
  ville.NumeroDepartement = ANumeroDepartement;
  ville.CodeCommuneInsee = ACodeInsee;
  return Villes->Creer(ville);
}

uint32_t TBaseLieuxEssai::CreerCoordonnees(uint32_t ANumeroVille, uint32_t ANumeroDepartement, uint32_t ANumeroPays,
                                           const char16_t* ACodePostal) {
  TypeCoordonnees coordonnees;
  Coordonnees->InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = ANumeroVille;
  coordonnees.NumeroDepartement = ANumeroDepartement;
  coordonnees.NumeroPays = ANumeroPays;
  coordonnees.CodePostal = ACodePostal;
  return Coordonnees->Creer(coordonnees);
}

void TBaseXiContactEssai::CreerParametres() {
  Contact = new TParametresContact();
  AjouterParametres(Contact);
}

TContexteContact::TContexteContact() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiContactEssai>(0)) {
  Contact = static_cast<TBaseXiContactEssai*>(BaseXi)->Contact;
  Contact->Initialiser();
  Attacher({{Contact, cNomGroupeParametresContact}});
}
