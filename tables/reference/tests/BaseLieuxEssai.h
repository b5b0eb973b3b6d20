#pragma once
// Test stand-ins for the places: a base object that creates the contact
// settings, then the departments, countries, towns and addresses, as the
// school base does, with helpers that create rows through the client/server
// creation; and the contact settings alone in a transactional base.
#include <memory>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/ParametresEssai.h"

class TBaseXiLieuxEssai : public TBaseXi {
  MK_CLASSE(TBaseXiLieuxEssai);

 public:
  explicit TBaseXiLieuxEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresContact* Contact = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

// The base with the contact settings' defaults in place.
struct TBaseLieuxEssai {
  TBaseLieuxEssai();

  uint32_t CreerDepartement(const char16_t* ACode, const char16_t* ALibelle);
  uint32_t CreerPays(const char16_t* ACode, const char16_t* ANom, const char16_t* ANationalite);
  uint32_t CreerVille(const char16_t* ALibelle, uint32_t ANumeroDepartement, const char16_t* ACodeInsee = u"");
  // A new address with the table's defaults and these references.
  uint32_t CreerCoordonnees(uint32_t ANumeroVille, uint32_t ANumeroDepartement = 0, uint32_t ANumeroPays = 0,
                            const char16_t* ACodePostal = u"");

  std::unique_ptr<TBaseXiLieuxEssai> Base;
  TParametresContact* Contact;
  TXiDepartement* Departements;
  TXiPays* Pays;
  TXiVille* Villes;
  TXiCoordonnees* Coordonnees;
};

// The numbers met by a walk until AChamp differs from AValeur.
template <class T, class TTable>
std::vector<uint32_t> NumerosParcourusTant(TTable& ATable, TParcoursIndex& AParcours, uint32_t T::*AChamp,
                                           uint32_t AValeur) {
  std::vector<uint32_t> numeros;
  T article;
  while (ATable.ParcoursSuivantEtLire(AParcours, article) && article.*AChamp == AValeur)
    numeros.push_back(AParcours.NumeroCourant);
  return numeros;
}

class TBaseXiContactEssai : public TBaseXi {
  MK_CLASSE(TBaseXiContactEssai);

 public:
  explicit TBaseXiContactEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresContact* Contact = nullptr;  // owned by the base

 protected:
  void CreerParametres() override;
  // No table: the contact settings alone.
  void CreerTables() override {}
};

// The contact settings (defaults in place) in a transactional base, whose
// "PARAMBASE" datum holds their stored group "CTCT".
class TContexteContact : public TContexteParametresEssai {
 public:
  TContexteContact();

  TParametresContact* Contact;
};
