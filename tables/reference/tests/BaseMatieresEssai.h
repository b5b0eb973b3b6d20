#pragma once
// Test stand-ins for what is taught: a base object that creates the forecast
// parameters, then the pillars, meta-subjects, administrative-import
// disciplines, disciplines, subjects and exam series, as the school base
// does; helpers that create rows through the client/server creation; and
// small initial-articles managers standing in for those of the storage
// layer (the blank subject, the built-in exam series).
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/BaseXi.h"
#include "datacore/GestionnaireArticlesInitiaux.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

class TBaseXiMatieresEssai : public TBaseXi {
  MK_CLASSE(TBaseXiMatieresEssai);

 public:
  explicit TBaseXiMatieresEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

  // Owned by the base.
  TParametresPrevisionnel* Previsionnel = nullptr;
  TXiPilierDeCompetence* Piliers = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiExamenScolaire* Examens = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

// The blank subject, found by its empty label and code or created, kept as
// the table's reserved subject.
class TGestionnaireMatieresEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireMatieresEssai(TXiMatiere* AMatieres) : FMatieres(AMatieres) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiMatiere* FMatieres;
};

// The twenty built-in exam series, found by their origin or created from
// the definition's codes and labels, and protected.
class TGestionnaireExamensEssai : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireExamensEssai(TXiExamenScolaire* AExamens) : FExamens(AExamens) {}
  void CreerArticlesInitiaux(bool AFlag) override;

 private:
  TXiExamenScolaire* FExamens;
};

// The base with the forecast parameters' defaults in place (15 pupils per
// group) and the two managers declared.
struct TBaseMatieresEssai {
  TBaseMatieresEssai();

  // Runs the initial-articles managers.
  void CreerArticlesInitiaux();
  uint32_t CreerPilier(const char16_t* ACode, int32_t AOrdre, TypeOrigineCreationPilier AOrigine = OCPIL_Utilisateur);
  // A new meta-subject with the table's defaults and these fields.
  uint32_t CreerMetaMatiere(const char16_t* ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                            uint32_t ANumeroPilier = 0);
  uint32_t CreerDiscipline(const char16_t* ANom);
  // A new subject with the table's defaults and these fields.
  uint32_t CreerMatiere(const char16_t* ALibelle, const char16_t* ACode, uint32_t ANumeroMetaMatiere = 0,
                        uint32_t ANumeroDiscipline = 0);
  uint32_t CreerExamen(const char16_t* AAbreviation, const char16_t* ALibelleLong,
                       TypeOrigineCreationExamenScolaire AOrigine = OCES_Utilisateur);

  std::unique_ptr<TBaseXiMatieresEssai> Base;
  TParametresPrevisionnel* Previsionnel;
  TXiPilierDeCompetence* Piliers;
  TXiMetaMatiere* MetaMatieres;
  TXiDiscipline* Disciplines;
  TXiMatiere* Matieres;
  TXiExamenScolaire* Examens;
};

std::string Utf8Matieres(const Chaine& ATexte);
// The numbers of a list, as "[1, 2]".
std::string NumerosMatieres(const TypeListeCardinal& AListe);
// The numbers of an index in its order, as "[1, 2]".
std::string NumerosIndexMatieres(TIndexXi* AIndex);
