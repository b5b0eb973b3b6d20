#pragma once
// Test stand-in for the history of past years: the teaching services' test
// base (levels, subjects, classes, teachers and pupils as plain rows), a
// meta-subject, establishment and former-teacher table, then the former
// pupils and classes, the previous years and the history rows, with the
// genre values of the history associated with their tables and every
// reference declared. Helpers create rows through the client/server
// creation, with the tables' defaults.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct THistoriqueEssai : TServicesEtPeriodesEssai {
  THistoriqueEssai();
  ~THistoriqueEssai();

  uint32_t CreerMetaMatiere(const char16_t* ALibelle);
  uint32_t CreerEtablissement(const char16_t* ANom);
  uint32_t CreerProfesseurHistorique(const char16_t* ANom);
  uint32_t CreerEleveHistorique(const char16_t* ANom, const char16_t* APrenom, TDateTime ADateDeNaissance,
                                const char16_t* ANumeroNational = u"");
  uint32_t CreerClasseHistorique(const char16_t* ANom, uint32_t ANiveau);
  uint32_t CreerAnneePrecedente(const char16_t* ALibelle, TDateTime APremiereDate, TDateTime ADerniereDate);
  // A history row of a pupil of the base for that year, with the table's
  // defaults, then AModifier's changes.
  uint32_t CreerHistorique(uint32_t AAnnee, uint32_t AEleve,
                           const std::function<void(TypeHistorique&)>& AModifier = {});
  // A summary row (its own ident as summary).
  uint32_t CreerHistoriquePere(uint32_t AAnnee, uint32_t AEleve,
                               const std::function<void(TypeHistorique&)>& AModifier = {});
  // A detail row of the summary row.
  uint32_t CreerHistoriqueDetail(uint32_t APere, const std::function<void(TypeHistorique&)>& AModifier = {});

  uint32_t Niveau = 0;
  std::unique_ptr<TXiMetaMatiere> MetaMatieres;
  std::unique_ptr<TXiEtablissement> Etablissements;
  std::unique_ptr<TXiProfesseurHistorique> ProfesseursHistoriques;
  std::unique_ptr<TXiEleveHistorique> ElevesHistoriques;
  std::unique_ptr<TXiClasseHistorique> ClassesHistoriques;
  std::unique_ptr<TXiAnneePrecedente> AnneesPrecedentes;
  std::unique_ptr<TXiHistorique> Historiques;
};
