#pragma once
// The two sample tables in a base object, as a school base holds them: the
// base creates them in dependency order and declares their references; the
// initial-articles manager of the qualities inserts and protects the built-in
// rows; forbidden values are declared once the built-in rows exist.
#include <memory>
#include <string>

#include "datacore/BaseXi.h"
#include "tables/reference/tests/TableTrv_PersonneEssai.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"

class TBaseXiTrvEssai : public TBaseXi {
  MK_CLASSE(TBaseXiTrvEssai);

 public:
  explicit TBaseXiTrvEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  TXiQualiteEssai* Qualites = nullptr;    // owned by the base
  TXiPersonneEssai* Personnes = nullptr;  // owned by the base

 protected:
  void CreerTables() override;
};

// The built-in qualities Monsieur, Madame and Docteur (labels "M.", "Mme",
// "Dr"), created when missing through the table's client/server creation, and
// protected.
class TGestionnaireQualitesEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireQualitesEssai(TXiQualiteEssai* AQualites) : FQualites(AQualites) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiQualiteEssai* FQualites;
};

// The empty person (empty names, no date), found or created, kept as the
// table's reserved row.
class TGestionnairePersonnesEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnairePersonnesEssai(TXiPersonneEssai* APersonnes) : FPersonnes(APersonnes) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiPersonneEssai* FPersonnes;
};

struct TBaseTrvEssai {
  TBaseTrvEssai();

  // Runs the qualities' manager, then declares the forbidden values.
  void CreerArticlesInitiaux();
  // A new person with the table's defaults and these fields, created through
  // the client/server creation; its number.
  uint32_t CreerPersonne(const char16_t* ANom, const char16_t* APrenom, TDateTime ADate,
                         const char16_t* AIdentifiant = u"");
  uint32_t CreerQualite(const char16_t* ALibelle);

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TXiQualiteEssai* Qualites;
  TXiPersonneEssai* Personnes;
};

std::string Utf8Trv(const Chaine& ATexte);
// The numbers of an index in its order, as "[1, 2]".
std::string NumerosIndexTrv(TIndexXi* AIndex);
