#include "storage/school-life/NetTableTrv_AbsenceRessource.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_AbsenceRessourceTest {

using namespace NetTableEssai;

namespace {

TClass AbsenceRessourceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAbsenceRessource::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ABSENCERESSOURCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_AbsenceRessource, EnregistrementCourantEtGenreInconnu) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMotifAbsenceRessource motif{};
  motif.Libelle = u"M";
  const uint32_t numeroMotif = CreerLigne(*base->XiMotifAbsenceRessource(), motif);
  TypeSalle salle{};
  salle.Nom = u"S";
  const uint32_t numeroSalle = CreerLigne(*base->XiSalle(), salle);
  auto net = Mapping<TNetAbsenceRessource>(base.get(), base->XiAbsenceRessource(), u"ABSENCERESSOURCE");
  TypeAbsenceRessource absence{};
  absence.Ident = 6;
  absence.PlaceDebut = 1;
  absence.PlaceFin = 2;
  absence.NumeroMotif = numeroMotif;
  absence.GenreRessource = TypeGenreRessource::Salle;
  absence.NumeroRessource = numeroSalle;
  absence.MemoAbsence = u"m";
  const std::string hexa = "06000000" "01000000" "02000000" + Hexa32(motif.Ident) + "04" + Hexa32(salle.Ident) +
                           "01000000" "6D";
  EXPECT_EQ(Ecrire(*net, absence), hexa);
  const auto lu = Lire<TypeAbsenceRessource>(*net, hexa);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(lu.NumeroRessource, numeroSalle);
  EXPECT_EQ(lu.MemoAbsence, u"m");
  // A kind beyond the rooms: no resource, one error, the reason still read.
  TypeNetAbsenceRessource stocke{};
  stocke.Ident = 7;
  stocke.IdentMotif = motif.Ident;
  stocke.GenreRessource = 5;
  stocke.IdentRessource = salle.Ident;
  TypeAbsenceRessource inconnue{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, inconnue, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTousLesResultats().Length(), 1) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(inconnue.NumeroRessource, 0u);
  EXPECT_EQ(inconnue.NumeroMotif, numeroMotif);
  TypeNetAbsenceRessource ecrit{};
  erreur.reset();
  net->ConvertirVersNet(inconnue, ecrit, erreur, 0, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(ecrit.IdentRessource, 0u);
}

TEST(NetTableTrv_AbsenceRessource, AbsencesProfesseursNotes) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMotifAbsenceRessource autres{};
  autres.OrigineCreation = OCMAR_Pre_Autres;
  autres.Libelle = u"Autres";
  const uint32_t numeroAutres = CreerLigne(*base->XiMotifAbsenceRessource(), autres);
  base->XiMotifAbsenceRessource()->SetNumeroMotifPredefini(OCMAR_Pre_Autres, numeroAutres);
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetAbsenceProfesseurVLMAvant11_0_0>(base.get(), base->XiAbsenceRessource(), u"ABSENCERESSOURCE");
  TypeNetVLMAbsenceRessourceAvantTarvik stocke{};
  stocke.Ident = 3;
  stocke.PlaceDebut = 4;
  stocke.PlaceFin = 5;
  stocke.IdentMotif = 0;
  stocke.IdentProfesseur = professeur.Ident;
  TypeAbsenceRessource lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lu.NumeroMotif, numeroAutres);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(lu.NumeroRessource, numeroProfesseur);
  // An unknown reason is reported and replaced all the same.
  stocke.IdentMotif = 77;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(lu.NumeroMotif, numeroAutres);
}

TEST(NetTableTrv_AbsenceRessource, ChoixDuFormat) {
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetAbsenceQELAvant1600::StaticClass());
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_QEL, {10, 0, 0, 0}), TNetAbsenceQELAvant1600::StaticClass());
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetAbsenceRessource::StaticClass());
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetAbsenceProfesseurVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetVlmAbsenceRessourceAvantTarvik::StaticClass());
  EXPECT_EQ(AbsenceRessourceEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_AbsenceRessourceTest
