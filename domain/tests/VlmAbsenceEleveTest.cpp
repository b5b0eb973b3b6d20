#include <gtest/gtest.h>

#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/ServiceTrv_AbsenceEleve.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmMotifAbsenceEleve.h"
#include "domain/tests/AbsencesEssai.h"
#include "platform/Exceptions.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

namespace VlmAbsenceEleveTest {

using AbsencesEssai::Place;
using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;

constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;

std::vector<uint32_t> Liste(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

// Wednesday 2025-10-15 (week 7): the clock at 08h30, in the day's first
// place.
struct TEcoleAbsence : AbsencesEssai::TEcoleAbsences {
  TEcoleAbsence() : AbsencesEssai::TEcoleAbsences(EncodeDate(2025, 10, 15) + 8.5 / 24) {
    C = B.Classe(u"6A");
    E = B.Eleve(u"Eleve");
    B.Appartenance(TGenre::Classe, C, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  }
  uint32_t C, E;
};

const TDateTime cLundi = EncodeDate(2025, 10, 13);

TEST(VlmAbsenceEleve, AbsenceOuverteAtteintToutesLesPlacesSuivantes) {
  TEcoleAbsence e;
  const uint32_t ouverte = e.Absence(e.E, Place(cLundi, 2), cOuverte);
  const uint32_t fermee = e.Absence(e.E, Place(cLundi - 7, 2), Place(cLundi - 7, 4));
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleveEntreLesPlaces(e.E, Place(cLundi + 100, 0), Place(cLundi + 100, 5))),
            (std::vector<uint32_t>{ouverte}));
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleveEntreLesPlaces(e.E, 0, Place(cLundi, 2))),
            (std::vector<uint32_t>{fermee, ouverte}));
  EXPECT_TRUE(TAbsence::ListeAbsencesDEleveEntreLesPlaces(e.E, 0, Place(cLundi, 1)).Count() == 1);
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleve(e.E, EncodeDate(2026, 5, 1), EncodeDate(2026, 5, 2))),
            (std::vector<uint32_t>{ouverte}));
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleve(e.E, cLundi - 7, cLundi - 7)), (std::vector<uint32_t>{fermee}));
  // The start date keeps its time of day: the closed absence ended on its
  // day, which is before the same day at noon.
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleve(e.E, cLundi - 7 + 0.5, cLundi - 7 + 0.75)),
            (std::vector<uint32_t>{}));
  EXPECT_EQ(Liste(TAbsence::ListeAbsencesDEleve(e.E, cLundi - 8 + 0.5, cLundi - 7 + 0.5)),
            (std::vector<uint32_t>{fermee}));
  TypeDatePeriode periode{EncodeDate(2026, 6, 1), EncodeDate(2026, 6, 30)};
  EXPECT_TRUE(TAbsence::AbsenceSurPeriode(ouverte, periode));
  EXPECT_FALSE(TAbsence::AbsenceSurPeriode(fermee, periode));
  EXPECT_THROW(TAbsence::AbsenceSurPeriode(999, periode), Exception);
}

TEST(VlmAbsenceEleve, FinReelleALaPremierePlaceDuJour) {
  TEcoleAbsence e;
  const uint32_t ouverte = e.Absence(e.E, Place(cLundi + 1, 3), cOuverte);
  // The present place counts when it is worked; the place in progress never.
  EXPECT_EQ(TAbsence::PlaceFinReelle(ouverte), Place(cLundi + 2, 0));
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(ouverte), Place(cLundi + 1, 9));
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(999), 0u);
  const uint32_t fermee = e.Absence(e.E, Place(cLundi, 3), Place(cLundi, 6));
  EXPECT_EQ(TAbsence::PlaceFinReelle(fermee), Place(cLundi, 6));
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(fermee), Place(cLundi, 6));
  EXPECT_TRUE(TGestionAbsenceEleve::EstUneAbsenceOuverte(ouverte));
  EXPECT_FALSE(TGestionAbsenceEleve::EstUneAbsenceOuverte(fermee));
  EXPECT_FALSE(TGestionAbsenceEleve::EstUneAbsenceOuverte(999));
  EXPECT_TRUE(TGestionAbsenceEleve::EstDuJour(fermee, cLundi + 0.7));
  EXPECT_FALSE(TGestionAbsenceEleve::EstDuJour(fermee, cLundi + 1));
}

TEST(VlmAbsenceEleve, FinReelleRecouleAuDernierJourTravaille) {
  // Wednesday 2025-11-12 at 08h30: the day before is a holiday.
  AbsencesEssai::TEcoleAbsences e(EncodeDate(2025, 11, 12) + 8.5 / 24);
  const uint32_t eleve = e.B.Eleve(u"Eleve");
  const uint32_t ouverte = e.Absence(eleve, Place(EncodeDate(2025, 11, 10), 3), cOuverte);
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(ouverte), Place(EncodeDate(2025, 11, 10), 9));
}

struct CasTexte {
  const char* nom;
  uint32_t debut;
  uint32_t fin;
  bool court;
  const char16_t* attendu;
};

TEST(VlmAbsenceEleve, TextesDesDatesEtHeures) {
  const CasTexte cas[] = {
      {"un jour fermée", Place(cLundi, 2), Place(cLundi, 4), false, u"le 13/10 de 10h00 à 13h00"},
      {"un jour fermée, court", Place(cLundi, 2), Place(cLundi, 4), true, u"13/10 de 10h00 à 13h00"},
      {"un jour ouverte", Place(EncodeDate(2025, 10, 15), 0), cOuverte, false, u"le 15/10 depuis 08h00"},
      {"un jour ouverte, court", Place(EncodeDate(2025, 10, 15), 0), cOuverte, true, u"15/10 depuis 08h00"},
      {"jusqu'à la dernière place", Place(cLundi, 7), Place(cLundi, 9), false, u"le 13/10 de 15h00 à 18h00"},
      {"plusieurs jours", Place(cLundi, 7), Place(cLundi + 1, 1), false, u"du 13/10 à 15h00 au 14/10 à 10h00"},
      {"plusieurs jours, court", Place(cLundi, 7), Place(cLundi + 1, 1), true, u"13/10 à 15h00 au 14/10 à 10h00"},
      {"plusieurs jours ouverte", Place(cLundi, 7), cOuverte, false, u"du 13/10 à 15h00"},
  };
  for (const CasTexte& c : cas) {
    // The clock at 10h30 on Wednesday 2025-10-15: an open absence of that
    // day ends at 10h00's place.
    TEcoleAbsence e;
    FixerHorloge(EncodeDate(2025, 10, 15) + 10.5 / 24);
    const uint32_t absence = e.Absence(e.E, c.debut, c.fin);
    EXPECT_EQ(VersUtf8(TAbsence::StrDatesEtHeures(absence, c.court)), VersUtf8(c.attendu)) << c.nom;
  }
}

TEST(VlmAbsenceEleve, HeureDeFinDeLaDernierePlace) {
  TEcoleAbsence e;
  const uint32_t absence = e.Absence(e.E, Place(cLundi, 8), Place(cLundi, 9));
  EXPECT_EQ(VersUtf8(TAbsence::StrHeureFin(absence)), "18h00");
  EXPECT_EQ(VersUtf8(TAbsence::StrHeureDebut(absence)), "16h00");
  EXPECT_EQ(VersUtf8(TAbsence::StrDateJourFin(absence)), "13/10");
}

TEST(VlmAbsenceEleve, MatieresManqueesUneFoisParOrdreAlphabetique) {
  TEcoleAbsence e;
  const uint32_t physique = e.Matiere(u"Sciences physiques");
  const uint32_t anglais = e.Matiere(u"Anglais");
  const uint32_t sport = e.Matiere(u"E,P,S");
  // Monday: physics at 8h and 10h, English at 9h, sport at 14h.
  for (auto [matiere, place] : std::vector<std::pair<uint32_t, uint32_t>>{
           {physique, 0}, {anglais, 1}, {physique, 2}, {sport, 6}})
    e.Lien(e.Cours(matiere, place, 1, Semaines(1, 44)), TGenre::Classe, e.C);
  const uint32_t matin = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 4));
  EXPECT_EQ(Liste(TAbsence::ListeMatieresAbsence(matin)), (std::vector<uint32_t>{physique, anglais}));
  EXPECT_EQ(VersUtf8(TAbsence::StrMatieresAbsence(matin)), "Anglais, Sciences  physiques ");
  const uint32_t journee = e.Absence(e.E, Place(cLundi - 7, 0), Place(cLundi - 7, 9));
  EXPECT_EQ(VersUtf8(TAbsence::StrMatieresAbsence(journee)), "Anglais, E  P  S , Sciences  physiques ");
}

TEST(VlmAbsenceEleve, MotifsEtCouleurs) {
  TEcoleAbsence e;
  const uint32_t motif = e.Motif(u"Malade");
  const uint32_t dispense = e.Motif(u"Dispense", true);
  const uint32_t absence = e.Absence(e.E, Place(cLundi, 0), Place(cLundi, 1), motif);
  EXPECT_EQ(TGestionAbsenceEleve::GetCouleurMotif(absence), 0x0000FF);
  EXPECT_EQ(TGestionAbsenceEleve::GetCouleurMotif(999), VlmMotifAbsenceEleve::cCouleurBlanche);
  EXPECT_EQ(TMotifAbsenceEleve::GetCouleur(0), VlmMotifAbsenceEleve::cCouleurBlanche);
  EXPECT_TRUE(VlmMotifAbsenceEleve::MotifEstDispense(dispense));
  EXPECT_FALSE(VlmMotifAbsenceEleve::MotifEstDispense(motif));
  EXPECT_FALSE(VlmMotifAbsenceEleve::MotifEstDispense(0));
  TypeMotifAbsenceEleve cherche{};
  cherche.Libelle = u"  Malade ";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(cherche), motif);
  cherche.Libelle = u"malade";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(cherche), 0u);
  TypeAbsenceEleve cle{};
  cle.NumeroEleve = e.E;
  cle.PlaceDebut = Place(cLundi, 0);
  EXPECT_EQ(TAbsence::GetArticleNumero(cle), absence);
  cle.PlaceDebut = Place(cLundi, 1);
  EXPECT_EQ(TAbsence::GetArticleNumero(cle), 0u);
}

TEST(ServiceTrvAbsenceEleve, AppelsDirects) {
  TEcoleAbsence e;
  AbsencesEssai::TServicesAbsencesEssai services(e.B.Base);
  TypeAbsenceEleve nouvelle{};
  nouvelle.NumeroEleve = e.E;
  nouvelle.PlaceDebut = Place(cLundi, 3);
  nouvelle.PlaceFin = cOuverte;
  ASSERT_TRUE(ServiceTrv_AbsenceEleve::CreerEtAcceder(nouvelle, Boolean(true)));
  const uint32_t creee = e.B->XiAbsenceEleve()->GestionCourant()->NumeroArticleCourant();
  ASSERT_NE(creee, 0u);
  EXPECT_TRUE(ServiceTrv_AbsenceEleve::ModifierPlaceFinCourante(Place(cLundi, 5)));
  EXPECT_TRUE(ServiceTrv_AbsenceEleve::ModifierDJBulletinCourante(100));
  EXPECT_EQ(e.LireAbsence(creee).PlaceFin, Place(cLundi, 5));
  EXPECT_EQ(e.LireAbsence(creee).DemiJourneesBulletin, 100);
  EXPECT_TRUE(ServiceTrv_AbsenceEleve::SupprimerTableau({}));
  services.Journal.Reponse = TypeReponseServiceEssai::ResultatErreur;
  EXPECT_FALSE(ServiceTrv_AbsenceEleve::SupprimerTableau({creee}));
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  EXPECT_FALSE(ServiceTrv_AbsenceEleve::SupprimerCourante());
  services.Journal.Reponse = TypeReponseServiceEssai::Normale;
  EXPECT_TRUE(ServiceTrv_AbsenceEleve::SupprimerCourante());
  EXPECT_FALSE(e.B->XiAbsenceEleve()->ArticleExiste(creee));
  const std::string n = std::to_string(creee);
  EXPECT_EQ(services.Appels(),
            (std::vector<std::string>{"AbsenceEleve.Creer " + std::to_string(e.E) + " " + std::to_string(Place(cLundi, 3)),
                                      "AbsenceEleve.ModifierPlaceFin " + n + " " + std::to_string(Place(cLundi, 5)),
                                      "AbsenceEleve.ModifierDJBulletin " + n + " 100",
                                      "AbsenceEleve.SupprimerTableau [" + n + "] 1", "AbsenceEleve.Supprimer " + n,
                                      "AbsenceEleve.Supprimer " + n}));
}

}  // namespace VlmAbsenceEleveTest
