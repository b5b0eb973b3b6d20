#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "domain/ServiceTrv_AbsenceInternat.h"
#include "domain/ServiceTrv_AbsenceRepas.h"
#include "domain/ServiceTrv_Retard.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/tests/AbsencesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableCP_LettreType.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace SuivisAbsencesTest {

using AbsencesEssai::Place;
const TDateTime cLundi = EncodeDate(2025, 10, 13);

struct TEcoleSuivis : AbsencesEssai::TEcoleAbsences {
  TEcoleSuivis() {
    E = B.Eleve(u"Eleve");
    Absence1 = Absence(E, Place(cLundi, 0), Place(cLundi, 1));
    MediaSMS = B->XiMedia()->NumeroMediaSMS();
    if (MediaSMS == 0) {
      TypeMedia media{};
      media.OrigineCreation = OCM_Pre_SMS;
      media.Libelle = u"SMS";
      media.Envoi = Boolean(true);
      MediaSMS = CreerLigne(*B->XiMedia(), media);
    }
    TypeMedia telephone{};
    telephone.OrigineCreation = OCM_Utilisateur;
    telephone.Libelle = u"Téléphone portable";
    telephone.Envoi = Boolean(true);
    AutreMedia = CreerLigne(*B->XiMedia(), telephone);
  }
  uint32_t Lettre(int32_t AGenreDestinataire) {
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Lettre " + DepuisUtf8(std::to_string(++FLettres));
    lettre._GenreDestinataire = AGenreDestinataire;
    return CreerLigne(*B->XiLettreType(), lettre);
  }
  uint32_t Suivi(uint32_t AElement, uint32_t ALettre, uint32_t ASMS, uint32_t AMedia) {
    TypeSuiviAbsenceRetard suivi{};
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = AElement;
    suivi.NumeroLettreType = ALettre;
    suivi.NumeroSMSType = ASMS;
    suivi.Envoi.NumeroMedia = AMedia;
    return CreerLigne(*B->XiSuiviAbsenceRetard(), suivi);
  }
  uint32_t E, Absence1, MediaSMS, AutreMedia;

 private:
  int FLettres = 0;
};

TEST(SuivisAbsences, LettreDontLeModeleADisparu) {
  TEcoleSuivis e;
  const uint32_t auxResponsables = e.Lettre(2);
  const uint32_t horsResponsables = e.Lettre(4);
  e.Suivi(e.Absence1, auxResponsables, 0, 0);
  e.Suivi(e.Absence1, horsResponsables, 0, 0);
  e.Suivi(e.Absence1, 999, 0, 0);
  e.Suivi(e.Absence1, 0, 0, 0);
  EXPECT_EQ(ServiceTrv_SuiviAbsenceRetard::NombreLettresEnvoyees(GAR_Absence, e.Absence1, false), 3);
  EXPECT_EQ(ServiceTrv_SuiviAbsenceRetard::NombreLettresEnvoyees(GAR_Absence, e.Absence1, true), 1);
  EXPECT_EQ(ServiceTrv_SuiviAbsenceRetard::NombreLettresEnvoyees(GAR_Absence, 999, false), 0);
  EXPECT_TRUE(TGestionAbsenceEleve::AUneLettreEnvoyee(e.Absence1, true));
}

TEST(SuivisAbsences, SMSParUnAutreMediaNeComptePas) {
  TEcoleSuivis e;
  e.Suivi(e.Absence1, 0, 3, e.AutreMedia);
  EXPECT_EQ(ServiceTrv_SuiviAbsenceRetard::NombreSMSEnvoyes(GAR_Absence, e.Absence1), 0);
  EXPECT_FALSE(TGestionAbsenceEleve::AUnSMSEnvoye(e.Absence1));
  e.Suivi(e.Absence1, 0, 3, e.MediaSMS);
  e.Suivi(e.Absence1, 0, 0, e.MediaSMS);
  EXPECT_EQ(ServiceTrv_SuiviAbsenceRetard::NombreSMSEnvoyes(GAR_Absence, e.Absence1), 1);
}

TEST(SuivisAbsences, ReponseRecue) {
  TEcoleSuivis e;
  const uint32_t suivi = e.Suivi(e.Absence1, 0, 3, e.MediaSMS);
  EXPECT_FALSE(ServiceTrv_SuiviAbsenceRetard::AbsenceAUneReponse(e.Absence1));
  TypeSuiviAbsenceRetard ligne{};
  e.B->XiSuiviAbsenceRetard()->LireArticle(suivi, ligne);
  ligne.Reponse.Interlocuteur = u"La mère";
  e.B->XiSuiviAbsenceRetard()->Modifier(suivi, ligne);
  EXPECT_TRUE(ServiceTrv_SuiviAbsenceRetard::AbsenceAUneReponse(e.Absence1));
}

TEST(SuivisAbsences, RepasValidesMidiEtSoir) {
  TEcoleSuivis e;
  TypeAbsenceRepas repas{};
  repas.NumeroEleve = e.E;
  repas.DateRepas = cLundi;
  repas.GenreAbsenceRepas[0].Inclure(EAR_Validee);
  repas.GenreAbsenceRepas[1].Inclure(EAR_Validee);
  const uint32_t deux = CreerLigne(*e.B->XiAbsenceRepas(), repas);
  repas.DateRepas = cLundi + 1;
  repas.GenreAbsenceRepas = {};
  repas.GenreAbsenceRepas[0].Inclure(EAR_Prevue);
  CreerLigne(*e.B->XiAbsenceRepas(), repas);
  e.B->XiEleve()->GestionCourant()->Acceder(e.E);
  EXPECT_EQ(ServiceTrv_AbsenceRepas::NombreRepasValidesDeLEleveCourantSurLaPeriode(cLundi, cLundi + 6), 2);
  EXPECT_EQ(ServiceTrv_AbsenceRepas::NombreRepasValidesDeLEleveCourantSurLaPeriode(cLundi + 1, cLundi + 6), 0);
  e.B->XiAbsenceRepas()->GestionCourant()->Acceder(deux);
  EXPECT_EQ(VersUtf8(ServiceTrv_AbsenceRepas::StrAbsenceRepasCourante()),
            VersUtf8(FormatDateTime(u"ddd", cLundi)) + " 13/10 Midi Soir ");
}

TEST(SuivisAbsences, InternatDUneNuit) {
  TEcoleSuivis e;
  TypeAbsenceInternat internat{};
  internat.NumeroEleve = e.E;
  internat.DateDebut = cLundi;
  internat.DateFin = cLundi;
  const uint32_t nuit = CreerLigne(*e.B->XiAbsenceInternat(), internat);
  internat.DateDebut = cLundi + 1;
  internat.DateFin = cLundi + 3;
  const uint32_t semaine = CreerLigne(*e.B->XiAbsenceInternat(), internat);
  EXPECT_EQ(VersUtf8(ServiceTrv_AbsenceInternat::StrAbsenceInternat(nuit)),
            VersUtf8(FormatDateTime(u"ddd", cLundi)) + " 13/10");
  EXPECT_EQ(VersUtf8(ServiceTrv_AbsenceInternat::StrAbsenceInternat(semaine)), "du 14/10 au 16/10");
  EXPECT_EQ(VersUtf8(ServiceTrv_AbsenceInternat::StrAbsenceInternat(999)), "");
}

TEST(SuivisAbsences, RetardDeMotifDispenseNonCompte) {
  TEcoleSuivis e;
  TypeMotifRetard dispense{};
  dispense.Libelle = u"Dispense";
  dispense.Dispense = Boolean(true);
  const uint32_t motifDispense = CreerLigne(*e.B->XiMotifRetard(), dispense);
  for (auto [place, motif] : std::vector<std::pair<uint32_t, uint32_t>>{
           {Place(cLundi, 0), 0}, {Place(cLundi, 3), motifDispense}, {Place(cLundi + 1, 0), 0}}) {
    TypeRetard retard{};
    retard.NumeroEleve = e.E;
    retard.Place = place;
    retard.NumeroMotif = motif;
    CreerLigne(*e.B->XiRetard(), retard);
  }
  e.B->XiEleve()->GestionCourant()->Acceder(e.E);
  EXPECT_EQ(ServiceTrv_Retard::NombreRetardsDeLEleveCourantSurLaPeriode(cLundi, cLundi), 1);
  EXPECT_EQ(ServiceTrv_Retard::NombreRetardsDeLEleveCourantSurLaPeriode(cLundi, cLundi + 1), 2);
}

}  // namespace SuivisAbsencesTest
