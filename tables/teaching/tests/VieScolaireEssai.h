#pragma once
// Test stand-ins for the school-life records: the pupils' absences and
// lateness stand-ins (pupils, staff, teachers, letter and SMS templates,
// absence reasons, communications) and the subjects' base, then the
// incident files (actors, places, objects, files) and the tables of
// exemptions, meal and boarding absences, canteen control, punishments,
// sanctions, their slots and the file elements, linked as a school base
// links them, with the element kinds associated with their tables and every
// reference declared; helpers that create rows through the client/server
// creation with the tables' defaults.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/Referencement.h"
#include "platform/DateHeure.h"
#include "tables/reference/tests/BaseMatieresEssai.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

struct TVieScolaireEssai {
  TVieScolaireEssai();
  ~TVieScolaireEssai();

  uint32_t CreerEleve(const char16_t* ANom);
  uint32_t CreerPersonnel(const char16_t* ANom);
  uint32_t CreerProfesseur(const char16_t* ANom);
  uint32_t CreerMatiere(const char16_t* ALibelle);
  uint32_t CreerLieu(const char16_t* ANom);
  uint32_t CreerObjet(const char16_t* ALibelle, bool ADossierObligatoire = false);
  uint32_t CreerDossier(uint32_t AEleve, uint32_t AObjet, TDateTime ADate = 45000);

  uint32_t CreerDispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin,
                         const char16_t* ACommentaire = u"");
  uint32_t CreerNaturePunition(const char16_t* ALibelle, TypeGenrePunition AGenre,
                               TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur);
  // A punishment with the table's defaults and these fields.
  TypePunition NouvellePunition(uint32_t AEleve, uint32_t ANature, TDateTime ADateDemande);
  uint32_t CreerPunition(uint32_t AEleve, uint32_t ANature, TDateTime ADateDemande, uint32_t AObjet = 0,
                         uint32_t APlaceExclusion = 0);
  uint32_t CreerNatureSanction(
      const char16_t* ALibelle, TypeGenreSanction AGenre,
      TypeOrigineCreationNatureSanction AOrigine = TypeOrigineCreationNatureSanction::OCNS_Utilisateur);
  // A sanction with the table's defaults and these fields.
  TypeSanction NouvelleSanction(uint32_t AEleve, uint32_t ANature, uint32_t AObjet);
  uint32_t CreerSanction(uint32_t AEleve, uint32_t ANature, uint32_t AObjet, TDateTime ADateDemande = 45000);
  uint32_t CreerElement(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement);

  TAbsencesElevesEssai A;
  TBaseMatieresEssai Mat;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiActeurDossier> Acteurs;
  std::unique_ptr<TXiLieuDossier> Lieux;
  std::unique_ptr<TXiObjetDossier> Objets;
  std::unique_ptr<TXiDossier> Dossiers;
  std::unique_ptr<TXiDispense> Dispenses;
  std::unique_ptr<TXiAbsenceRepas> AbsencesRepas;
  std::unique_ptr<TXiControleDemiPension> Controles;
  std::unique_ptr<TXiAbsenceInternat> AbsencesInternat;
  std::unique_ptr<TXiNaturePunition> NaturesPunition;
  std::unique_ptr<TXiPunition> Punitions;
  std::unique_ptr<TXiNatureSanction> NaturesSanction;
  std::unique_ptr<TXiSanction> Sanctions;
  std::unique_ptr<TXiReportPunition> Reports;
  std::unique_ptr<TXiProgrammationPunition> Programmations;
  std::unique_ptr<TXiElementDossier> Elements;

 private:
  int32_t FNbMatieres = 0;
};

// The numbers of an array, for comparisons.
std::vector<uint32_t> VecteurVieScolaire(const TCardinalDynArray& ANumeros);
