// The follow-ups of absences and lateness: the element found in the table of
// its kind, the optional templates, media and staff, the key that keeps two
// rows of an element apart, the parent row and the finders.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/teaching/tests/SuivisEssai.h"

namespace TableTrv_SuiviAbsenceRetardTest {

namespace {

std::vector<uint32_t> Suivis(TXiSuiviAbsenceRetard& ATable, uint32_t AElement, TypeGenreAbsenceRetard AGenre) {
  TCardinalDynArray numeros;
  ATable.NumerosSuivisDElement(AElement, AGenre, numeros);
  return Vecteur(numeros);
}

}  // namespace

TEST(TableTrv_SuiviAbsenceRetard, NouvelleLigne) {
  TSuivisEssai essai;
  TypeSuiviAbsenceRetard suivi;
  suivi.NumeroLettreType = 3;
  suivi.NumeroSMSType = 4;
  suivi.Envoi.Interlocuteur = u"x";
  suivi.Deploye = true;
  essai.Suivis->InitialiserArticle(suivi);
  EXPECT_EQ(uint32_t{suivi.NumeroLettreType}, 0u);
  EXPECT_EQ(uint32_t{suivi.NumeroSMSType}, 0u);
  EXPECT_TRUE(suivi.Envoi.Interlocuteur.empty());
  EXPECT_FALSE(suivi.Deploye);
  EXPECT_EQ(suivi.GenreAbsenceRetard, GAR_Absence);
}

TEST(TableTrv_SuiviAbsenceRetard, ElementSelonSonGenre) {
  TSuivisEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t absence1 = essai.CreerAbsence(eleve);
  const uint32_t absence2 = essai.A.CreerAbsence(eleve, 5, 6);
  const uint32_t retard = essai.CreerRetard(eleve);
  const uint32_t repas = essai.CreerAbsenceRepas(eleve, EncodeDate(2024, 9, 10));
  const uint32_t internat = essai.CreerAbsenceInternat(eleve, EncodeDate(2024, 9, 11));
  EXPECT_NE(essai.CreerSuivi(GAR_Absence, absence2), 0u);
  EXPECT_NE(essai.CreerSuivi(GAR_Retard, retard), 0u);
  EXPECT_NE(essai.CreerSuivi(GAR_AbsenceRepas, repas), 0u);
  EXPECT_NE(essai.CreerSuivi(GAR_AbsenceInternat, internat), 0u);
  // The number is looked for in the table of the kind only.
  EXPECT_THROW(essai.CreerSuivi(GAR_Retard, absence2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSuivi(GAR_Absence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSuivi(GAR_AbsenceRepas, 0), EExceptionReferencementInvalide);
  // A followed element cannot be deleted while its follow-ups remain.
  EXPECT_THROW(essai.A.Retards->Supprimer(retard), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.A.Absences->Supprimer(absence1));
}

TEST(TableTrv_SuiviAbsenceRetard, ReferencesFacultatives) {
  TSuivisEssai essai;
  const uint32_t absence = essai.CreerAbsence(essai.CreerEleve(u"Martin"));
  auto creer = [&](void (*AChangement)(TypeSuiviAbsenceRetard&, uint32_t), uint32_t AValeur) {
    TypeSuiviAbsenceRetard suivi = essai.NouveauSuivi(GAR_Absence, absence, 0);
    AChangement(suivi, AValeur);
    return essai.Suivis->Creer(suivi);
  };
  const struct {
    const char* nom;
    void (*changement)(TypeSuiviAbsenceRetard&, uint32_t);
  } cas[] = {{"lettre", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.NumeroLettreType = v; }},
             {"sms", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.NumeroSMSType = v; }},
             {"media envoi", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.Envoi.NumeroMedia = v; }},
             {"media reponse", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.Reponse.NumeroMedia = v; }},
             {"personnel envoi", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.Envoi.NumeroPersonnel = v; }},
             {"personnel reponse", [](TypeSuiviAbsenceRetard& s, uint32_t v) { s.Reponse.NumeroPersonnel = v; }}};
  for (const auto& c : cas) EXPECT_THROW(creer(c.changement, 77), EExceptionReferencementInvalide) << c.nom;
  // Every reference at 0: accepted.
  EXPECT_NE(essai.CreerSuivi(GAR_Absence, absence), 0u);
}

TEST(TableTrv_SuiviAbsenceRetard, CleDesSuivis) {
  TSuivisEssai essai;
  const uint32_t absence = essai.CreerAbsence(essai.CreerEleve(u"Martin"));
  const uint32_t courrier = essai.CreerMedia(u"Courrier", true);
  essai.CreerSuivi(GAR_Absence, absence);
  // Display flags are not part of the key.
  TypeSuiviAbsenceRetard suivi = essai.NouveauSuivi(GAR_Absence, absence);
  suivi.Deploye = true;
  suivi.PublicationWeb = true;
  EXPECT_THROW(essai.Suivis->Creer(suivi), EExceptionCreationImpossible);
  suivi.Envoi.NumeroMedia = courrier;
  EXPECT_NE(essai.Suivis->Creer(suivi), 0u);
  suivi.Reponse.Interlocuteur = u"La mère";
  EXPECT_NE(essai.Suivis->Creer(suivi), 0u);
  suivi.Reponse.Interlocuteur = u"LA MÈRE";
  EXPECT_THROW(essai.Suivis->Creer(suivi), EExceptionCreationImpossible);
}

TEST(TableTrv_SuiviAbsenceRetard, SuiviPere) {
  TSuivisEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t absence = essai.CreerAbsence(eleve);
  const uint32_t retard = essai.CreerRetard(eleve);
  const uint32_t courrier = essai.CreerMedia(u"Courrier", true);
  const uint32_t sms = essai.CreerMedia(u"SMS", true);
  const uint32_t contact2 = essai.CreerSuivi(GAR_Absence, absence, sms);
  const uint32_t contact1 = essai.CreerSuivi(GAR_Absence, absence, courrier);
  // Only contacts: no parent row.
  EXPECT_FALSE(essai.Suivis->ExisteSuiviPere(absence, GAR_Absence));
  const uint32_t pere = essai.CreerSuivi(GAR_Absence, absence);
  EXPECT_TRUE(essai.Suivis->ExisteSuiviPere(absence, GAR_Absence));
  EXPECT_FALSE(essai.Suivis->ExisteSuiviPere(retard, GAR_Retard));
  // The absence and the lateness may share a number: the kind tells them apart.
  EXPECT_FALSE(essai.Suivis->ExisteSuiviPere(absence, GAR_Retard));
  EXPECT_FALSE(essai.Suivis->ExisteSuiviPere(99, GAR_Absence));
  const uint32_t pereRetard = essai.CreerSuivi(GAR_Retard, retard);
  EXPECT_TRUE(essai.Suivis->ExisteSuiviPere(retard, GAR_Retard));
  // The parent row first, then the contacts by medium.
  EXPECT_EQ(Suivis(*essai.Suivis, absence, GAR_Absence), (std::vector<uint32_t>{pere, contact1, contact2}));
  EXPECT_EQ(Suivis(*essai.Suivis, retard, GAR_Retard), (std::vector<uint32_t>{pereRetard}));
  EXPECT_TRUE(Suivis(*essai.Suivis, 99, GAR_AbsenceRepas).empty());
}

TEST(TableTrv_SuiviAbsenceRetard, Recherches) {
  TSuivisEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t absence = essai.CreerAbsence(eleve);
  const uint32_t retard = essai.CreerRetard(eleve);
  const uint32_t courrier = essai.CreerMedia(u"Courrier", true);
  const uint32_t appel = essai.CreerMedia(u"Appel", false);
  const uint32_t cpe = essai.CreerPersonnel(u"Durand");
  const uint32_t lettre = essai.CreerLettreType(u"Convocation");
  const uint32_t modeleSms = essai.CreerSMSType(u"Absence");
  TypeSuiviAbsenceRetard s = essai.NouveauSuivi(GAR_Retard, retard, courrier);
  s.NumeroLettreType = lettre;
  s.Envoi.NumeroPersonnel = cpe;
  const uint32_t r1 = essai.Suivis->Creer(s);
  s = essai.NouveauSuivi(GAR_Absence, absence, courrier);
  s.NumeroSMSType = modeleSms;
  s.Reponse.NumeroMedia = appel;
  s.Reponse.NumeroPersonnel = cpe;
  const uint32_t a1 = essai.Suivis->Creer(s);
  s.Commentaire = u"relance";
  s.NumeroLettreType = lettre;
  const uint32_t a2 = essai.Suivis->Creer(s);
  const uint32_t pere = essai.CreerSuivi(GAR_Absence, absence);
  TXiSuiviAbsenceRetard& t = *essai.Suivis;
  TCardinalDynArray n;
  t.NumerosSuivisDeLettreType(lettre, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1, a2}));
  t.NumerosSuivisDeSMSType(modeleSms, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a1, a2}));
  t.NumerosSuivisDePersonnelEnvoi(cpe, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1}));
  t.NumerosSuivisDePersonnelReponse(cpe, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a1, a2}));
  t.NumerosSuivisDeMediaEnvoi(courrier, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{r1, a1, a2}));
  t.NumerosSuivisDeMediaEnvoi(0, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{pere}));
  t.NumerosSuivisDeMediaReponse(appel, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a1, a2}));
  t.NumerosSuivisDeMediaReponse(courrier, n);
  EXPECT_TRUE(Vecteur(n).empty());
  // A medium still named by follow-ups cannot be deleted.
  EXPECT_THROW(essai.A.M.Medias->Supprimer(appel), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_SuiviAbsenceRetardTest
