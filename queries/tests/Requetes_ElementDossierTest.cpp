// Dates, teachers, staff members and media of the elements of school-life
// files, element by element and on records already read.
#include "queries/Requetes_ElementDossier.h"

#include <gtest/gtest.h>

#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace Requetes_ElementDossierTest {

namespace {

const TDateTime cMercredi = EncodeDate(2025, 9, 3);

class Requetes_ElementDossierTest : public ::testing::Test {
 protected:
  TDossierVieScolaireEssai Essai;
  TRequetesElementDossier& Requetes = *Essai.ElementDossier;
};

TEST_F(Requetes_ElementDossierTest, ChaqueGenreDeSesChamps) {
  TBaseXiTrvEssai& b = *Essai.Base;
  TypeAbsenceEleve absence{};
  absence.PlaceDebut = Essai.Place(cMercredi, 3);
  absence.PlaceFin = absence.PlaceDebut;
  absence.NumeroProfesseur = 7;
  const uint32_t eAbsence = Essai.CreerElementDossier(GE_Absence, CreerLigne(*b.XiAbsenceEleve(), absence));
  TypeRetard retard{};
  retard.Place = Essai.Place(cMercredi + 1, 8);
  retard.NumeroProfesseur = 8;
  const uint32_t eRetard = Essai.CreerElementDossier(GE_Retard, CreerLigne(*b.XiRetard(), retard));
  TypeDispense dispense{};
  dispense.DateDebut = cMercredi + 2;
  dispense.DateFin = cMercredi + 9;
  const uint32_t eDispense = Essai.CreerElementDossier(GE_Dispense, CreerLigne(*b.XiDispense(), dispense));
  TypePunition punition{};
  punition.DateDemande = cMercredi + 5 + EncodeTime(14, 30, 0, 0);
  punition.NumeroProfesseurDemandeur = 9;
  punition.NumeroPersonnelDemandeur = 3;
  const uint32_t ePunition = Essai.CreerElementDossier(GE_Punition, CreerLigne(*b.XiPunition(), punition));
  TypeSanction sanction{};
  sanction.DateDemande = cMercredi + 6;
  sanction.NumeroPersonnel = 4;
  const uint32_t eSanction = Essai.CreerElementDossier(GE_Sanction, CreerLigne(*b.XiSanction(), sanction));
  TypeCommunication communication{};
  communication.Date = cMercredi + 7;
  communication.NumeroPersonnel = 5;
  communication.NumeroMedia = 6;
  const uint32_t eCommunication =
      Essai.CreerElementDossier(GE_Communication, CreerLigne(*b.XiCommunication(), communication));

  struct Cas {
    const char* nom;
    uint32_t element;
    TDateTime date;
    uint32_t professeur, personnel, media;
  };
  const Cas cas[] = {
      {"absence", eAbsence, cMercredi, 7, 0, 0},
      {"retard", eRetard, cMercredi + 1, 8, 0, 0},
      {"dispense", eDispense, cMercredi + 2, 0, 0, 0},
      {"punition", ePunition, cMercredi + 5, 9, 3, 0},
      {"sanction", eSanction, cMercredi + 6, 0, 4, 0},
      {"communication", eCommunication, cMercredi + 7, 0, 5, 6},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Requetes.DateElement(c.element), c.date) << c.nom;
    EXPECT_EQ(Requetes.ProfesseurElement(c.element), c.professeur) << c.nom;
    EXPECT_EQ(Requetes.PersonnelElement(c.element), c.personnel) << c.nom;
    EXPECT_EQ(Requetes.MediaElement(c.element), c.media) << c.nom;
    TypeElementDossier lu;
    b.XiElementDossier()->LireArticle(c.element, lu);
    EXPECT_EQ(Requetes.DateElement(lu), c.date) << c.nom;
    EXPECT_EQ(Requetes.ProfesseurElement(lu), c.professeur) << c.nom;
    EXPECT_EQ(Requetes.PersonnelElement(lu), c.personnel) << c.nom;
    EXPECT_EQ(Requetes.MediaElement(lu), c.media) << c.nom;
  }
}

TEST_F(Requetes_ElementDossierTest, ElementOuCibleInexistantDonneZero) {
  EXPECT_EQ(Requetes.DateElement(42), 0);
  EXPECT_EQ(Requetes.ProfesseurElement(42), 0u);
  EXPECT_EQ(Requetes.PersonnelElement(42), 0u);
  EXPECT_EQ(Requetes.MediaElement(42), 0u);
  const uint32_t orphelin = Essai.CreerElementDossier(GE_Communication, 12);
  EXPECT_EQ(Requetes.DateElement(orphelin), 0);
  EXPECT_EQ(Requetes.PersonnelElement(orphelin), 0u);
  EXPECT_EQ(Requetes.MediaElement(orphelin), 0u);
}

}  // namespace

}  // namespace Requetes_ElementDossierTest
