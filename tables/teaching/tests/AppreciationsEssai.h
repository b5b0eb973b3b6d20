#pragma once
// Test stand-in for the appreciations, yearly appreciations, canned texts
// and mentions: the services fixture (classes, pupils, levels, teachers,
// services, grading periods) and subjects of the report (plain rows made
// without their tables' defaults), then the five tables with their
// references declared.
#include <cstdint>
#include <memory>

#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

struct TAppreciationsEssai {
  TAppreciationsEssai();
  ~TAppreciationsEssai();

  // Plain rows of the tables of others (a service's subject is a number of
  // no row: its references are not checked).
  uint32_t CreerServicePlain();
  uint32_t CreerPeriodePlain(const char16_t* ALibelle);
  uint32_t CreerMetaMatiere(const char16_t* ALibelle);

  // Through the client/server creation, with the tables' defaults.
  uint32_t CreerAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode, uint32_t ARang,
                             const char16_t* AIntitule = u"");
  uint32_t CreerAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMetaMatiere, uint32_t AService);
  uint32_t CreerFamille(TypeGenreFamilleGenerique AGenre, const char16_t* ALibelle, uint32_t AProfesseur = 0);
  uint32_t CreerTexte(uint32_t AFamille, const char16_t* ALibelle, uint32_t AProfesseur = 0);
  uint32_t CreerMention(const char16_t* ALibelle, TypeOrigineCreationMention AOrigine = OCMent_Utilisateur);

  TServicesEtPeriodesEssai SP;
  std::unique_ptr<TXiMetaMatiere> MetaMatieres;
  std::unique_ptr<TXiAppreciation> Appreciations;
  std::unique_ptr<TXiAppreciationAnnuelle> AppreciationsAnnuelles;
  std::unique_ptr<TXiFamilleGenerique> Familles;
  std::unique_ptr<TXiAppreciationGenerique> Textes;
  std::unique_ptr<TXiMention> Mentions;
};
