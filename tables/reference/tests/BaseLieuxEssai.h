#pragma once
// Test stand-ins for the places: a base object that creates the contact
// settings, then the departments, countries, towns and addresses, as the
// school base does, with helpers that create rows through the client/server
// creation; and a transactional base whose "PARAMBASE" datum holds the
// contact settings' stored group "CTCT" and keeps each recorded operation as
// the bytes of its "MP" command.
#include <memory>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "tables/reference/ParametresTrv_Contact.h"
#include "tables/reference/TableTrv_Coordonnees.h"
#include "tables/reference/TableTrv_Departement.h"
#include "tables/reference/TableTrv_Pays.h"
#include "tables/reference/TableTrv_Ville.h"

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

class TNetBaseContactEssai : public TNetBaseTrans {
  MK_CLASSE(TNetBaseContactEssai);

 public:
  // Registers the "PARAMBASE" datum with the companion "CTCT".
  TNetBaseContactEssai(TBaseXiContactEssai* ABaseXi, TNetSessionDeTravailClass AClasseSession);
  // Keeps the operation as its "MP" command in the command-file form, in hex.
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  std::vector<std::string> FCommandes;
};

// The contact settings (defaults in place) in a transactional base; the
// base is freed first.
class TContexteContact {
 public:
  TContexteContact();
  ~TContexteContact();
  TContexteContact(const TContexteContact&) = delete;
  TContexteContact& operator=(const TContexteContact&) = delete;

  // The command read back from its hex form in this base.
  TCommandeModificationParametreBase* LireCommande(const std::string& AHex);

  TBaseXiContactEssai* BaseXi;
  TNetBaseContactEssai* Base;
  TParametresContact* Contact;
};
