// Display texts of the elements of school-life files, one element of each
// kind.
#include "queries/RequetesVisu_ElementDossier.h"

#include <gtest/gtest.h>

#include "queries/tests/AbsencesVieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace RequetesVisu_ElementDossierTest {

namespace {

class RequetesVisu_ElementDossierTest : public ::testing::Test {
 protected:
  RequetesVisu_ElementDossierTest() {
    TBaseXiTrvEssai& b = *Essai.Base;
    const uint32_t eleve = Essai.CreerEleve();
    Absence = Essai.CreerElementDossier(GE_Absence, Essai.CreerAbsence(eleve, Essai.Place(EncodeDate(2025, 9, 3), 0),
                                                                       Essai.Place(EncodeDate(2025, 9, 5), 9)));
    Retard = Essai.CreerElementDossier(GE_Retard, Essai.CreerRetard(eleve, Essai.Place(EncodeDate(2025, 9, 9), 1), 10));
    TypeDispense dispense{};
    dispense.NumeroEleve = eleve;
    dispense.NumeroMatiere = 1;
    dispense.DateDebut = EncodeDate(2025, 9, 15);
    dispense.DateFin = EncodeDate(2025, 10, 17);
    dispense.Commentaire = u"Certificat médical";
    Dispense = Essai.CreerElementDossier(GE_Dispense, CreerLigne(*b.XiDispense(), dispense));
    TypeNaturePunition naturePunition{};
    naturePunition.Libelle = u"Retenue";
    naturePunition.GenrePunition = GP_Retenues;
    TypePunition punition{};
    punition.NumeroNaturePunition = CreerLigne(*b.XiNaturePunition(), naturePunition);
    punition.DateDemande = EncodeDate(2025, 9, 22);
    punition.Circonstance = u"Retards répétés";
    Punition = Essai.CreerElementDossier(GE_Punition, CreerLigne(*b.XiPunition(), punition));
    TypeNatureSanction natureSanction{};
    natureSanction.Libelle = u"Blâme";
    TypeSanction sanction{};
    sanction.NumeroNatureSanction = CreerLigne(*b.XiNatureSanction(), natureSanction);
    sanction.DateDemande = EncodeDate(2025, 9, 23);
    sanction.Commentaire = u"Insolence\r\ngrave";
    Sanction = Essai.CreerElementDossier(GE_Sanction, CreerLigne(*b.XiSanction(), sanction));
    TypeMedia recu{};
    recu.Libelle = u"Courrier reçu";
    recu.Envoi = Boolean(false);
    TypeMedia envoye{};
    envoye.Libelle = u"Courrier";
    envoye.Envoi = Boolean(true);
    TypeCommunication communication{};
    communication.NumeroEleve = eleve;
    communication.Date = EncodeDate(2025, 9, 24);
    communication.NumeroMedia = CreerLigne(*b.XiMedia(), recu);
    communication.Interlocuteur = u"M. Petit";
    communication.Commentaire = u"Réponse\r\nécrite";
    Reponse = Essai.CreerElementDossier(GE_Communication, CreerLigne(*b.XiCommunication(), communication));
    communication.NumeroMedia = CreerLigne(*b.XiMedia(), envoye);
    Envoi = Essai.CreerElementDossier(GE_Communication, CreerLigne(*b.XiCommunication(), communication));
  }

  TAbsencesVieScolaireEssai Essai;
  TRequetesVisuElementDossier& Visu = *Essai.VisuElementDossier;
  uint32_t Absence = 0, Retard = 0, Dispense = 0, Punition = 0, Sanction = 0, Reponse = 0, Envoi = 0;
};

TEST_F(RequetesVisu_ElementDossierTest, TextesDeChaqueGenre) {
  struct Cas {
    const char* nom;
    uint32_t element;
    int32_t couleur;
    const char16_t* initiale;
    const char16_t* libelle;
    const char16_t* detail;
    const char16_t* date;
  };
  const Cas cas[] = {
      {"absence", Absence, 0xB3DEF5, u"A", u"Absence", u"", u"Du 03/09/2025 au 05/09/2025"},
      {"retard", Retard, 0xFFDEDA, u"R", u"Retard", u"", u"09/09/2025"},
      {"dispense", Dispense, 0x99FFCC, u"D", u"Dispense", u"Certificat médical", u"Du 15/09/2025 au 17/10/2025"},
      {"punition", Punition, 0x3399FF, u"P", u"Retenue", u"Retards répétés", u"Le 22/09/2025"},
      {"sanction", Sanction, 0x3333FF, u"S", u"Blâme", u"Insolence grave", u"Le 23/09/2025"},
      {"communication", Reponse, 0xFFFFCC, u"C", u"Courrier reçu", u"Réponse écrite", u"Le 24/09/2025"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Visu.CouleurElement(c.element), c.couleur) << c.nom;
    EXPECT_EQ(Visu.InitialeGenreElement(c.element), c.initiale) << c.nom;
    EXPECT_EQ(Visu.LibelleElement(c.element), c.libelle) << c.nom;
    EXPECT_EQ(Visu.DetailElement(c.element), c.detail) << c.nom;
    EXPECT_EQ(Visu.ChaineDateElement(c.element), c.date) << c.nom;
  }
}

TEST_F(RequetesVisu_ElementDossierTest, CommunicationsEtReponsesAuxCourriers) {
  EXPECT_EQ(Visu.InterlocuteurElement(Reponse), u"M. Petit");
  EXPECT_EQ(Visu.InterlocuteurElement(Sanction), u"");
  EXPECT_TRUE(Visu.EstReponseCourrier(Reponse));
  EXPECT_FALSE(Visu.EstReponseCourrier(Envoi));
  EXPECT_FALSE(Visu.EstReponseCourrier(Punition));
}

TEST_F(RequetesVisu_ElementDossierTest, ElementInexistant) {
  EXPECT_EQ(Visu.CouleurElement(99), 0xFFFFFF);
  EXPECT_EQ(TRequetesVisuElementDossier::CouleurDeGenre(GE_Retard), 0xFFDEDA);
  EXPECT_EQ(TRequetesVisuElementDossier::CouleurDeGenre(static_cast<TypeGenreElementDossier>(6)), 0xFFFFFF);
  EXPECT_EQ(Visu.InitialeGenreElement(99), u"");
  EXPECT_EQ(Visu.LibelleElement(99), u"");
  EXPECT_EQ(Visu.DetailElement(99), u"");
  EXPECT_EQ(Visu.ChaineDateElement(99), u"");
  EXPECT_EQ(Visu.InterlocuteurElement(99), u"");
  EXPECT_FALSE(Visu.EstReponseCourrier(99));
  // An element whose exemption is gone has no date text.
  EXPECT_EQ(Visu.ChaineDateElement(Essai.CreerElementDossier(GE_Dispense, 50)), u"");
}

}  // namespace

}  // namespace RequetesVisu_ElementDossierTest
