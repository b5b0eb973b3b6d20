// The year settings service on the small test base (Monday to Friday,
// 2025-09-01 to 2026-07-03) with a grid of 10 places a day: registration;
// the forwarding methods; the marking window kept ordered; an official end
// carrying the class closures; moving the first date (rows shifted, cut or
// deleted, courses and lesson-book entries moved by whole weeks,
// memberships, exemptions and marking dates following) and the last date
// (rows cut, the first date pulled after a year of 53 weeks), for the
// example base too; the retries of absences and lateness (their order, and
// the error when none can move); a grid without a valid first day refused;
// and a failure part-way leaving every table and the block as they were.
// The services called are recording doubles; where a test reads the tables
// their action has the callee's effect (an absence or a lateness refused by
// its table's unique index raises, as the real service would).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceVlm_Cours.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/structure/ImplServiceTrv_ParametresAnnee.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

namespace ServicesParametresAnneeTest {

using namespace ResultatsServicesEssai;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using P = TypePeriodeNotationOfficielle;

std::string N(int64_t AValeur) { return std::to_string(AValeur); }
std::string T(const Chaine& ATexte) { return VersUtf8(ATexte); }
// A date, a week set or a record as the journal prints them.
std::string D(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }
std::string Dom(const TypeDomaine& ADomaine) { return TDoublesServices::Valeur(&ADomaine, &TypeInfo_TypeDomaine); }
template <class TRecord>
std::string R(const TRecord& ARecord, const TTypeInfo& AType) {
  return TDoublesServices::Valeur(&ARecord, &AType);
}

const TDateTime cPremiere = EncodeDate(2025, 9, 1);  // a Monday
const TDateTime cDerniere = EncodeDate(2026, 7, 3);  // a Friday
const TDateTime cFinGrille = EncodeDate(2026, 7, 5);
const TDateTime cSemaineSuivante = EncodeDate(2025, 9, 8);

// The name of the method of rank ASlot.
bool Est(const TDescriptionService& ADescription, int32_t ASlot, const char16_t* ANom) {
  return Chaine(ADescription.Methodes[ASlot].Nom) == ANom;
}

class ParametresAnnee : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Essai.RecenserParametres();
    TBaseXiTrv& x = X();
    x.ParametresGrille()->SetPlacesParSequence(1);
    x.ParametresGrille()->SetSequencesParJour(10);
    ASSERT_EQ(x.ParametresGrille()->GetPlacesParJour(), 10u);
    ASSERT_EQ(Bloc().GetPremiereDate(), cPremiere);
    ASSERT_EQ(Bloc().GetDerniereDate(), cDerniere);
    ASSERT_EQ(Bloc().GetDerniereDateGrille(), cFinGrille);
    // Marking dates from the year's dates, a label of its own.
    Bloc().SetDateNotationDebut(cPremiere);
    Bloc().SetDateNotationFin(cDerniere);
    const int64_t jours = static_cast<int64_t>(cDerniere - cPremiere);
    const TDateTime fins[] = {cPremiere + static_cast<double>(jours / 4),
                              cPremiere + static_cast<double>(jours / 4 * 2),
                              cDerniere,
                              cPremiere + static_cast<double>(jours / 2),
                              cDerniere,
                              cDerniere};
    for (int p = 0; p <= static_cast<int>(P::PeriodeContinue); ++p)
      Bloc().SetDateFinPeriodeNotationOfficielle(static_cast<P>(p), fins[p]);
    Bloc().SetAnneeScolaire(u"année de départ");
    ASSERT_EQ(x.XiPeriodeNotation()->NbArticles(), 0u);
    // Rows without the other rows they refer to.
    for (TXiClientServeur_* table : std::initializer_list<TXiClientServeur_*>{
             x.XiClasse(), x.XiCahierDeTexte(), x.XiDispense(), x.XiRelationPeriodeNotationClasse()})
      table->SetToleranceReferencesNulles(true);
    SimulerServices();
    CreerService<TServiceParametresAnnee>(Essai.Liste(), &Essai.Base(), Essai.NetBase());
    ServiceTrv_ParametresAnnee::ServiceParametresAnnee(Essai.Liste(), Annee);
  }
  void TearDown() override { Annee.reset(); }

  // The doubles of the ten services called; the absences, lateness,
  // punishments, exemptions and marking periods change in their tables.
  void SimulerServices() {
    TBaseXiTrv& x = X();
    Doubles.Simuler(DescriptionServiceAbsenceEleve, [this, &x](int32_t ASlot, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (Est(DescriptionServiceAbsenceEleve, ASlot, u"Supprimer")) x.XiAbsenceEleve()->Supprimer(numero);
      if (!Est(DescriptionServiceAbsenceEleve, ASlot, u"Modifier")) return;
      if (AbsencesBloquees.count(numero) != 0) throw Exception(u"absence verrouillée");
      TypeAbsenceEleve absence = ArgumentService<TypeAbsenceEleve>(AArguments, 1);
      if (!x.XiAbsenceEleve()->Modifier(numero, absence)) throw Exception(u"place déjà prise");
    });
    Doubles.Simuler(DescriptionServiceRetard, [this, &x](int32_t ASlot, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (Est(DescriptionServiceRetard, ASlot, u"Supprimer")) x.XiRetard()->Supprimer(numero);
      if (!Est(DescriptionServiceRetard, ASlot, u"ModifierPlace")) return;
      if (RetardsBloques.count(numero) != 0) throw Exception(u"retard verrouillé");
      TypeRetard retard = Lire(*x.XiRetard(), numero);
      retard.Place = ArgumentService<uint32_t>(AArguments, 1);
      if (!x.XiRetard()->Modifier(numero, retard)) throw Exception(u"place déjà prise");
    });
    Doubles.Simuler(DescriptionServicePunition, [&x](int32_t ASlot, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (Est(DescriptionServicePunition, ASlot, u"Supprimer")) x.XiPunition()->Supprimer(numero);
      if (!Est(DescriptionServicePunition, ASlot, u"ModifierPlaceExclusion")) return;
      TypePunition punition = Lire(*x.XiPunition(), numero);
      punition.PlaceExclusion = ArgumentService<uint32_t>(AArguments, 1);
      x.XiPunition()->Modifier(numero, punition);
    });
    Doubles.Simuler(DescriptionServiceDispense, [&x](int32_t ASlot, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      if (Est(DescriptionServiceDispense, ASlot, u"Supprimer")) x.XiDispense()->Supprimer(numero);
      if (Est(DescriptionServiceDispense, ASlot, u"Modifier"))
        x.XiDispense()->Modifier(numero, ArgumentService<TypeDispense>(AArguments, 1));
    });
    Doubles.Simuler(DescriptionServicePeriodeNotation, [&x](int32_t ASlot, void* const* AArguments) {
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      const TDateTime date = ArgumentService<TDateTime>(AArguments, 1);
      TypePeriodeNotation periode = Lire(*x.XiPeriodeNotation(), numero);
      if (Est(DescriptionServicePeriodeNotation, ASlot, u"ModifierDateDebut")) periode.DateDebut = date;
      if (Est(DescriptionServicePeriodeNotation, ASlot, u"ModifierDateFin")) periode.DateFin = date;
      x.XiPeriodeNotation()->Modifier(numero, periode);
    });
    Doubles.Simuler(DescriptionServiceCahierDeTexte, [this](int32_t ASlot, void* const* AArguments) {
      if (Est(DescriptionServiceCahierDeTexte, ASlot, u"ModifierDomaineSurModificationPremierLundi") &&
          CahiersBloques.count(ArgumentService<uint32_t>(AArguments, 0)) != 0)
        throw Exception(u"cahier verrouillé");
    });
    for (const TDescriptionService* description :
         {&DescriptionServiceCoursVlm, &DescriptionServiceRelationRessourceEleve, &DescriptionServiceJourFerie,
          &DescriptionServiceRelationPeriodeNotationClasse})
      Doubles.Simuler(*description);
  }

  TBaseXiTrv& X() const { return Essai.Base(); }
  TParametresAnnee& Bloc() const { return *X().ParametresAnnee(); }

  uint32_t Eleve(const char16_t* ANom) {
    if (FModeleEleve == 0) return FModeleEleve = Essai.CreerEleve(ANom, 0);
    TypeEleve eleve = Lire(*X().XiEleve(), FModeleEleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = Essai.CreerAuthentifiant(Chaine(ANom) + u".eleve");
    eleve.NumeroAuthentifiantENT = Essai.CreerAuthentifiant(Chaine(ANom) + u".ent");
    return X().XiEleve()->Creer(eleve);
  }
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    const uint32_t numero = CreerLigne<TypeAbsenceEleve>(*X().XiAbsenceEleve(), [&](TypeAbsenceEleve& A) {
      A.NumeroEleve = AEleve;
      A.PlaceDebut = ADebut;
      A.PlaceFin = AFin;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Retard(uint32_t AEleve, uint32_t APlace) {
    const uint32_t numero = CreerLigne<TypeRetard>(*X().XiRetard(), [&](TypeRetard& R) {
      R.NumeroEleve = AEleve;
      R.Place = APlace;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Nature(const char16_t* ALibelle, TypeGenrePunition AGenre) {
    const uint32_t numero = CreerLigne<TypeNaturePunition>(*X().XiNaturePunition(), [&](TypeNaturePunition& N) {
      N.Libelle = ALibelle;
      N.GenrePunition = AGenre;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Punition(uint32_t AEleve, uint32_t ANature, TDateTime ADemande, uint32_t APlace) {
    const uint32_t numero = CreerLigne<TypePunition>(*X().XiPunition(), [&](TypePunition& P) {
      P.NumeroEleve = AEleve;
      P.NumeroNaturePunition = ANature;
      P.DateDemande = ADemande;
      P.PlaceExclusion = APlace;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Dispense(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    const uint32_t numero = CreerLigne<TypeDispense>(*X().XiDispense(), [&](TypeDispense& D) {
      D.NumeroEleve = AEleve;
      D.DateDebut = ADebut;
      D.DateFin = AFin;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Cahier() {
    const uint32_t numero = CreerLigne<TypeCahierDeTexte>(*X().XiCahierDeTexte(), [](TypeCahierDeTexte&) {});
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
    const uint32_t numero =
        CreerLigne<TypeRelationRessourceEleve>(*X().XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& R) {
          R.GenreRessource = AGenre;
          R.NumeroRessource = ARessource;
          R.NumeroEleve = AEleve;
          R.DateDebut = ADebut;
          R.DateFin = AFin;
        });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t PeriodeNotation(const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin) {
    const uint32_t numero = CreerLigne<TypePeriodeNotation>(*X().XiPeriodeNotation(), [&](TypePeriodeNotation& P) {
      P.Libelle = ALibelle;
      P.DateDebut = ADebut;
      P.DateFin = AFin;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // The rows the moves change (the exemptions aside, or not).
  std::string Lignes(bool AvecDispenses = true) const {
    TBaseXiTrv& x = X();
    return TBaseServicesEssai::Etat({x.XiAbsenceEleve(), x.XiRetard(), x.XiPunition(), x.XiCahierDeTexte(),
                                     x.XiRelationRessourceEleve(), x.XiPeriodeNotation()}) +
           (AvecDispenses ? TBaseServicesEssai::Etat({x.XiDispense()}) : std::string());
  }
  // The journal from call AApres on.
  std::vector<std::string> Appels(size_t AApres = 0) const {
    const std::vector<std::string>& journal = Doubles.Journal();
    return {journal.begin() + static_cast<std::ptrdiff_t>(std::min(AApres, journal.size())), journal.end()};
  }
  std::string Places(uint32_t AAbsence) const {
    const TypeAbsenceEleve a = Lire(*X().XiAbsenceEleve(), AAbsence);
    return N(a.PlaceDebut) + "-" + N(a.PlaceFin);
  }
  // The year's dates and marking dates.
  std::string Dates() const {
    const TParametresAnnee& b = Bloc();
    std::string texte = D(b.GetPremiereDate()) + " " + D(b.GetDerniereDate()) + " | " + D(b.GetDateNotationDebut()) +
                        " " + D(b.GetDateNotationFin()) + " |";
    for (int p = 0; p <= static_cast<int>(P::PeriodeContinue); ++p)
      texte += " " + D(b.GetDateFinPeriodeNotationOfficielle(static_cast<P>(p)));
    return texte + " | " + T(b.GetAnneeScolaire());
  }
  // The marking dates expected from a first and a last date.
  static std::string Notation(TDateTime F, TDateTime L) {
    const int64_t n = static_cast<int64_t>(L - F);
    const auto q = static_cast<TDateTime>(n / 4);
    const auto h = static_cast<TDateTime>(n / 2);
    return D(F) + " " + D(L) + " | " + D(F) + " " + D(L) + " | " + D(F + q) + " " + D(F + 2 * q) + " " + D(L) + " " +
           D(F + h) + " " + D(L) + " " + D(L);
  }

  TBaseServicesEssai Essai;
  TDoublesServices Doubles{Essai.Liste()};
  IPtr<IServiceParametresAnnee> Annee;
  // The absences, lateness and lesson-book entries whose modification
  // always raises.
  std::set<uint32_t> AbsencesBloquees;
  std::set<uint32_t> RetardsBloques;
  std::set<uint32_t> CahiersBloques;

 private:
  uint32_t FModeleEleve = 0;
};

TEST_F(ParametresAnnee, EnregistreSousSonGuidAvecLeMasque10) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(Essai.Liste()->Proxy(IServiceParametresAnnee::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceParametresAnnee*>(Annee.get()));
}

// Each forwarding method reaches its setter with its arguments.
TEST_F(ParametresAnnee, MethodesTransmisesAuBloc) {
  TParametresAnnee& b = Bloc();
  Annee->ModifierNombreSemaines(b.GetNombreSemaines() + 3);
  const uint32_t semaines = b.GetNombreSemaines();
  TypeDomaine domaine;
  domaine.InclurePlage(3, 9);
  Annee->ModifierDomainesFrequences(TypeFrequencePlace::QZ2, domaine, true);
  Annee->ModifierCouleursFrequences(TParametresAnnee::cNumerateurAlternance, 3, 0x123456);
  Annee->ModifierFrequencesActives(TParametresAnnee::cNumerateurAlternance, !b.GetFrequenceActive(2));
  const bool active = b.GetFrequenceActive(2);
  Annee->ModifierAnneeScolaire(u"2031-2032");
  EXPECT_EQ(Dom(b.GetDomaineFrequence(TypeFrequencePlace::QZ2)), Dom(domaine));
  EXPECT_EQ(b.GetCouleurFrequence(2, 3), 0x123456);
  EXPECT_EQ(T(b.GetAnneeScolaire()), "2031-2032");
  EXPECT_EQ(b.GetFrequenceActive(2), active);
  EXPECT_EQ(semaines, b.GetNombreSemaines());

  // Both dates; the marking dates follow only a new last date.
  Annee->ModifierDateNotationFin(cDerniere + 20);
  Annee->ModifierPremiereEtDerniereDate(cPremiere + 1, cDerniere, false);
  EXPECT_EQ(b.GetPremiereDate(), cPremiere + 1);
  EXPECT_EQ(b.GetDateNotationFin(), cDerniere + 20);
  Annee->ModifierPremiereEtDerniereDate(cPremiere + 1, cDerniere - 10, false);
  EXPECT_EQ(b.GetDerniereDate(), cDerniere - 10);
  EXPECT_EQ(b.GetDateNotationFin(), cDerniere - 10);
  EXPECT_TRUE(Doubles.Journal().empty());
}

TEST_F(ParametresAnnee, FenetreDeNotationToujoursOrdonnee) {
  const TDateTime d = cPremiere + 30, f = cPremiere + 60;
  const struct {
    const char* Nom;
    bool Fin;  // ModifierDateNotationFin, else ModifierDateNotationDebut
    TDateTime Valeur;
    TDateTime Debut, FinAttendue;
  } cas[] = {
      {"début dans la fenêtre", false, d + 5, d + 5, f},
      {"début égal à la fin", false, f, f, f},
      {"début après la fin : échangés", false, f + 7, f, f + 7},
      {"fin dans la fenêtre", true, f - 5, d, f - 5},
      {"fin égale au début", true, d, d, d},
      {"fin avant le début : échangés", true, d - 7, d - 7, d},
  };
  for (const auto& c : cas) {
    Bloc().SetDateNotationDebut(d);
    Bloc().SetDateNotationFin(f);
    if (c.Fin)
      Annee->ModifierDateNotationFin(c.Valeur);
    else
      Annee->ModifierDateNotationDebut(c.Valeur);
    EXPECT_EQ(D(Bloc().GetDateNotationDebut()) + " " + D(Bloc().GetDateNotationFin()),
              D(c.Debut) + " " + D(c.FinAttendue))
        << c.Nom;
  }
}

// An official end carries the class closures of every trimester's and
// semester's predefined marking period that fell on its old end (to the
// day), whichever end moved; the continuous period's end included.
TEST_F(ParametresAnnee, FinOfficielleReporteLesCloturesDeClasse) {
  TBaseXiTrv& x = X();
  const TDateTime ancienne = cPremiere + 90, nouvelle = cPremiere + 95;
  Bloc().SetDateFinPeriodeNotationOfficielle(P::SecondTrimestre, ancienne);
  Bloc().SetDateFinPeriodeNotationOfficielle(P::PeriodeContinue, ancienne);
  const uint32_t periode = PeriodeNotation(u"Trimestre 2", cPremiere, ancienne);
  const uint32_t autre = PeriodeNotation(u"Trimestre 1", cPremiere, ancienne);
  const uint32_t libre = PeriodeNotation(u"Bilan", cPremiere, ancienne);
  x.XiPeriodeNotation()->SetNumeroPeriodePredefinie(periode, pnTrimestre2);
  x.XiPeriodeNotation()->SetNumeroPeriodePredefinie(autre, pnTrimestre1);
  std::vector<uint32_t> classes;
  for (const char16_t* nom : {u"6A", u"6B", u"6C", u"6D", u"6E", u"6F"})
    classes.push_back(CreerLigne<TypeClasse>(*x.XiClasse(), [&](TypeClasse& C) { C.Nom = nom; }));
  const auto relation = [&](uint32_t APeriode, uint32_t AClasse, TDateTime ACloture) {
    return CreerLigne<TypeRelationPeriodeNotationClasse>(*x.XiRelationPeriodeNotationClasse(),
                                                         [&](TypeRelationPeriodeNotationClasse& R) {
                                                           R.NumeroPeriodeNotation = APeriode;
                                                           R.NumeroClasse = AClasse;
                                                           R.DateClotureVS = ACloture;
                                                         });
  };
  const uint32_t memeJour = relation(periode, classes[0], ancienne + 0.75);
  relation(periode, classes[1], ancienne + 1);
  const uint32_t exacte = relation(periode, classes[2], ancienne);
  const uint32_t duPremier = relation(autre, classes[3], ancienne);
  // A marking period that is no official one's is not followed.
  relation(libre, classes[4], ancienne);
  const auto attendus = [&](std::vector<uint32_t> ARelations) {
    std::vector<std::string> lignes;
    for (const uint32_t r : ARelations) {
      EXPECT_NE(r, 0u);
      lignes.push_back("IServiceRelationPeriodeNotationClasse.ModifierDateClotureVS(" + N(r) + "," + D(nouvelle) +
                       ")");
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  };
  const auto appels = [&] {
    std::vector<std::string> lignes = Appels();
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  };

  Annee->ModifierDateFinPeriodeNotationOfficielle(P::SecondTrimestre, nouvelle);
  EXPECT_EQ(Bloc().GetDateFinPeriodeNotationOfficielle(P::SecondTrimestre), nouvelle);
  EXPECT_EQ(appels(), attendus({memeJour, exacte, duPremier}));

  // The doubles change no row: the same closures still lie on the
  // continuous period's old end.
  Annee->ModifierDateFinPeriodeNotationOfficielle(P::PeriodeContinue, nouvelle);
  EXPECT_EQ(Bloc().GetDateFinPeriodeNotationOfficielle(P::PeriodeContinue), nouvelle);
  std::vector<std::string> deuxFois = attendus({memeJour, exacte, duPremier, memeJour, exacte, duPremier});
  EXPECT_EQ(appels(), deuxFois);

  // An end moved from a day no closure lies on moves none.
  const size_t deja = Doubles.Journal().size();
  Annee->ModifierDateFinPeriodeNotationOfficielle(P::PremierSemestre, nouvelle);
  EXPECT_EQ(Doubles.Journal().size(), deja);
}

// ---- the first date one week later

class UneSemainePlusTard : public ParametresAnnee {
 protected:
  void SetUp() override {
    ParametresAnnee::SetUp();
    TBaseXiTrv& x = X();
    Paul = Eleve(u"Paul");
    Lea = Eleve(u"Léa");
    // Absences: inside, open, wholly before the new first place, straddling
    // it.
    Dedans = Absence(Paul, 100, 120);
    Ouverte = Absence(Paul, 200, TXiAbsenceEleve::cPlaceFinAbsenceOuverte);
    Avant = Absence(Paul, 10, 40);
    AChevalAbs = Absence(Lea, 50, 90);
    RetardDedans = Retard(Paul, 75);
    RetardAvant = Retard(Lea, 30);
    const uint32_t exclusion = Nature(u"Exclusion", GP_ExclusionCours);
    const uint32_t retenue = Nature(u"Retenue", GP_Retenues);
    DemandeAvant = Punition(Paul, retenue, cPremiere + 2, 0);
    ExclusionDedans = Punition(Paul, exclusion, cPremiere + 10, 150);
    RetenueDedans = Punition(Lea, retenue, cPremiere + 20, 0);
    ExclusionAvant = Punition(Lea, exclusion, cPremiere + 12, 50);
    Cahiers = {Cahier(), Cahier()};
    // Exemptions (created out of their index's order): clipped at the
    // start, overflowing both ends, wholly before, inside.
    DispenseDebut = Dispense(Paul, cPremiere, cPremiere + 30);
    DispenseDeborde = Dispense(Paul, cPremiere - 10, cDerniere + 10);
    DispenseAvant = Dispense(Paul, cPremiere, cPremiere + 3);
    DispenseDedans = Dispense(Paul, cSemaineSuivante + 5, cSemaineSuivante + 10);
    Classe = CreerLigne<TypeClasse>(*x.XiClasse(), [](TypeClasse& C) { C.Nom = u"5A"; });
    Groupe = CreerLigne<TypeGroupe>(*x.XiGroupe(), [](TypeGroupe& G) { G.NomQEL = u"Latin"; });
    ASSERT_NE(Classe, 0u);
    ASSERT_NE(Groupe, 0u);
    Membre(Paul, TypeGenreRessource::Classe, Classe, cPremiere, cDerniere);
    Membre(Paul, TypeGenreRessource::Groupe, Groupe, cPremiere, cDerniere);
  }

  // The membership calls of the year starting one week later: each pupil
  // leaves his groups and classes over the week that left; a pupil with a
  // class at the last date gets it again after the unchanged last date (an
  // empty span the membership service deals with).
  std::vector<std::string> AppelsAffectations() const {
    std::vector<std::string> attendus;
    TDynArray<uint32_t> eleves;
    X().XiEleve()->GetNumerosArticles(eleves);
    const std::string semaine = D(cPremiere) + "," + D(cSemaineSuivante - 1) + ")";
    for (const uint32_t eleve : eleves) {
      if (eleve == Paul)
        attendus.push_back("IServiceRelationRessourceEleve.SupprimerEleveDuGroupe(" + N(eleve) + "," + N(Groupe) + "," +
                           semaine);
      attendus.push_back("IServiceRelationRessourceEleve.AffecterEleveALaClasse(" + N(eleve) + ",0," + semaine);
      if (eleve == Paul)
        attendus.push_back("IServiceRelationRessourceEleve.AffecterEleveALaClasse(" + N(eleve) + "," + N(Classe) + "," +
                           D(cDerniere + 1) + "," + D(cDerniere) + ")");
    }
    return attendus;
  }
  std::string AbsenceModifiee(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) const {
    TypeAbsenceEleve a = Lire(*X().XiAbsenceEleve(), ANumero);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return "IServiceAbsenceEleve.Modifier(" + N(ANumero) + "," + R(a, TypeInfo_TypeAbsenceEleve) + ")";
  }
  std::string DispenseModifiee(uint32_t ANumero, TDateTime ADebut, TDateTime AFin) const {
    TypeDispense d = Lire(*X().XiDispense(), ANumero);
    d.DateDebut = ADebut;
    d.DateFin = AFin;
    return "IServiceDispense.Modifier(" + N(ANumero) + "," + R(d, TypeInfo_TypeDispense) + ")";
  }

  // The weeks of the year moved one week later.
  static std::string Semaines() {
    TypeDomaine d;
    d.InclurePlage(1, 43);
    return Dom(d);
  }
  // The calls of the first date moved one week later.
  std::vector<std::string> Attendus() const {
    const uint32_t ouverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
    // The new year: origin 2025-09-08, first place 0, places drop by 70,
    // courses and entries move by one week back.
    std::vector<std::string> attendus = {
        AbsenceModifiee(Dedans, 30, 50),
        AbsenceModifiee(Ouverte, 130, ouverte),
        "IServiceAbsenceEleve.Supprimer(" + N(Avant) + ")",
        AbsenceModifiee(AChevalAbs, 0, 20),
        "IServiceRetard.ModifierPlace(" + N(RetardDedans) + ",5)",
        "IServiceRetard.Supprimer(" + N(RetardAvant) + ")",
        "IServicePunition.Supprimer(" + N(DemandeAvant) + ")",
        "IServicePunition.ModifierPlaceExclusion(" + N(ExclusionDedans) + ",80)",
        "IServicePunition.Supprimer(" + N(ExclusionAvant) + ")",
    };
    const std::string semaines = Semaines();
    attendus.push_back("IServiceCoursVlm.DecalerTousCoursPourAnneeScolaire(-1," + semaines + ")");
    for (const uint32_t c : Cahiers)
      attendus.push_back("IServiceCahierDeTexte.ModifierDomaineSurModificationPremierLundi(" + N(c) + ",-1," +
                         semaines + ")");
    for (const std::string& a : AppelsAffectations()) attendus.push_back(a);
    attendus.push_back("IServiceJourFerie.VerifierPourAnnee()");
    // The exemptions in their index's order (pupil, subject, dates).
    attendus.push_back(DispenseModifiee(DispenseDeborde, cSemaineSuivante, cDerniere + 10));
    attendus.push_back("IServiceDispense.Supprimer(" + N(DispenseAvant) + ")");
    attendus.push_back(DispenseModifiee(DispenseDebut, cSemaineSuivante, cPremiere + 30));
    return attendus;
  }

  uint32_t Paul = 0, Lea = 0;
  uint32_t Dedans = 0, Ouverte = 0, Avant = 0, AChevalAbs = 0;
  uint32_t RetardDedans = 0, RetardAvant = 0;
  uint32_t DemandeAvant = 0, ExclusionDedans = 0, RetenueDedans = 0, ExclusionAvant = 0;
  std::vector<uint32_t> Cahiers;
  uint32_t DispenseDebut = 0, DispenseDeborde = 0, DispenseAvant = 0, DispenseDedans = 0;
  uint32_t Classe = 0, Groupe = 0;
};

TEST_F(UneSemainePlusTard, LignesDecaleesCoupeesOuSupprimees) {
  const uint32_t ouverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
  const std::vector<std::string> attendus = Attendus();
  const std::string semaines = Semaines();
  EXPECT_EQ(Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false), nullptr);
  EXPECT_EQ(Appels(), attendus);
  EXPECT_EQ(Dom(Bloc().GetDomaineAnnee()), semaines);
  // The first date stored is the one given; the marking dates reset from
  // the new year; the label unchanged.
  EXPECT_EQ(Dates(), Notation(cSemaineSuivante, cDerniere) + " | année de départ");
  EXPECT_EQ(Places(Dedans), "30-50");
  EXPECT_EQ(Places(Ouverte), "130-" + N(ouverte));
  EXPECT_EQ(Places(AChevalAbs), "0-20");
  EXPECT_FALSE(X().XiAbsenceEleve()->ArticleExiste(Avant));
  EXPECT_EQ(Lire(*X().XiRetard(), RetardDedans).Place, 5u);
  EXPECT_EQ(Lire(*X().XiPunition(), ExclusionDedans).PlaceExclusion, 80u);
  EXPECT_TRUE(X().XiPunition()->ArticleExiste(RetenueDedans));
  EXPECT_EQ(Lire(*X().XiDispense(), DispenseDeborde).DateFin, cDerniere + 10);
}

// The first date on a Wednesday: the origin is the Monday before, the first
// place that of the Wednesday; the date stored is the Wednesday.
TEST_F(UneSemainePlusTard, PremiereDateEnMilieuDeSemaine) {
  const TDateTime mercredi = cSemaineSuivante + 2;
  Annee->AffecterPremiereDate(mercredi, false, false, false, false);
  EXPECT_EQ(Bloc().GetPremiereDate(), mercredi);
  EXPECT_EQ(Bloc().GetPremiereDateGrille(), cSemaineSuivante);
  // First place 20: the absence inside keeps its time, the straddling one
  // starts at the first place, the open one keeps its open end.
  EXPECT_EQ(Places(Dedans), "30-50");
  EXPECT_EQ(Places(AChevalAbs), "20-20");
  EXPECT_EQ(Places(Ouverte), "130-" + N(TXiAbsenceEleve::cPlaceFinAbsenceOuverte));
  EXPECT_EQ(Dates(), Notation(mercredi, cDerniere) + " | année de départ");
}

// For the example base: the dates, exemptions, holidays and marking dates
// only.
TEST_F(UneSemainePlusTard, PourLaBaseExempleDatesDispensesFeriesEtNotationSeulement) {
  const std::string avant = Lignes(false);
  Annee->AffecterPremiereDate(cSemaineSuivante, false, true, true, false);
  EXPECT_EQ(Appels(), (std::vector<std::string>{
                          "IServiceJourFerie.VerifierPourAnnee()",
                          DispenseModifiee(DispenseDeborde, cSemaineSuivante, cDerniere + 10),
                          "IServiceDispense.Supprimer(" + N(DispenseAvant) + ")",
                          DispenseModifiee(DispenseDebut, cSemaineSuivante, cPremiere + 30),
                      }));
  EXPECT_EQ(Lignes(false), avant);
  // The label forced.
  EXPECT_EQ(Dates(), Notation(cSemaineSuivante, cDerniere) + " | 2025-2026");
}

// The memberships as the year's ends move, Paul being in a class and a
// group all year, Léa in none.
class Affectations : public UneSemainePlusTard {
 protected:
  std::vector<std::string> Appels() const {
    std::vector<std::string> appels;
    for (const std::string& a : ParametresAnnee::Appels())
      if (a.rfind("IServiceRelationRessourceEleve.", 0) == 0) appels.push_back(a);
    return appels;
  }
  std::string AppelClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const {
    return "IServiceRelationRessourceEleve.AffecterEleveALaClasse(" + N(AEleve) + "," + N(AClasse) + "," + D(ADebut) +
           "," + D(AFin) + ")";
  }
  std::string AppelGroupe(const char* AVerbe, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
    return std::string("IServiceRelationRessourceEleve.") + AVerbe + "(" + N(AEleve) + "," + N(Groupe) + "," +
           D(ADebut) + "," + D(AFin) + ")";
  }
  // Every pupil but Paul gets AAutres.
  std::vector<std::string> PourChacun(const std::vector<std::string>& APaul,
                                      const std::function<std::vector<std::string>(uint32_t)>& AAutres) const {
    std::vector<std::string> attendus;
    TDynArray<uint32_t> eleves;
    X().XiEleve()->GetNumerosArticles(eleves);
    for (const uint32_t eleve : eleves)
      for (const std::string& a : eleve == Paul ? APaul : AAutres(eleve)) attendus.push_back(a);
    return attendus;
  }
};

// One week earlier: Paul keeps his first class and groups over the week
// gained (and gets his last class after the unchanged last date, an empty
// span).
TEST_F(Affectations, AnneeCommencantPlusTot) {
  const TDateTime premiere = cPremiere - 7;
  Annee->AffecterPremiereDate(premiere, false, false, false, false);
  EXPECT_EQ(Appels(), PourChacun({AppelClasse(Paul, Classe, cDerniere + 1, cDerniere),
                                  AppelClasse(Paul, Classe, premiere, cPremiere - 1),
                                  AppelGroupe("AjouterEleveAuGroupe", Paul, premiere, cPremiere - 1)},
                                 [](uint32_t) { return std::vector<std::string>{}; }));
  // The rows keep their time: places up by 70.
  EXPECT_EQ(Places(Dedans), "170-190");
}

// One week later and a whole year from the new origin: the week that left
// removed, the class and groups of the last date carried to the new end.
TEST_F(Affectations, AnneeCommencantPlusTardEtProlongee) {
  const TDateTime derniere = cSemaineSuivante + 363;
  Annee->AffecterPremiereDate(cSemaineSuivante, true, false, false, false);
  EXPECT_EQ(Bloc().GetDerniereDate(), derniere);
  const TDateTime veille = cSemaineSuivante - 1;
  EXPECT_EQ(
      Appels(),
      PourChacun({AppelGroupe("SupprimerEleveDuGroupe", Paul, cPremiere, veille),
                  AppelClasse(Paul, 0, cPremiere, veille), AppelClasse(Paul, Classe, cDerniere + 1, derniere),
                  AppelGroupe("AjouterEleveAuGroupe", Paul, cDerniere + 1, derniere)},
                 [&](uint32_t AEleve) { return std::vector<std::string>{AppelClasse(AEleve, 0, cPremiere, veille)}; }));
}

// A last date before the first: the first date pulled back a year, the days
// after the new end removed, the first class and groups over the new year.
TEST_F(Affectations, AnneeRameneeAvantSonDebut) {
  const TDateTime derniere = cPremiere - 10;  // Friday 2025-08-22
  const TDateTime premiere = EncodeDate(2025, 8, 24) - 363;
  Annee->AffecterDerniereDate(derniere);
  EXPECT_EQ(Bloc().GetPremiereDate(), premiere);
  EXPECT_EQ(T(Bloc().GetAnneeScolaire()), "2024-2025");
  EXPECT_EQ(Appels(),
            PourChacun({AppelGroupe("SupprimerEleveDuGroupe", Paul, derniere + 1, cDerniere),
                        AppelClasse(Paul, 0, derniere + 1, cDerniere), AppelClasse(Paul, Classe, premiere, derniere),
                        AppelGroupe("AjouterEleveAuGroupe", Paul, premiere, derniere)},
                       [&](uint32_t AEleve) {
                         return std::vector<std::string>{AppelClasse(AEleve, 0, derniere + 1, cDerniere)};
                       }));
}

// A failure part-way through a move (a deletion, the courses, the
// memberships, the holidays, the last exemption) leaves every table and the
// block as they were, and goes on to the caller.
TEST_F(UneSemainePlusTard, UnEchecEnCoursNeLaisseRienDeChange) {
  const std::vector<std::string> attendus = Attendus();
  const std::string lignes = Lignes();
  const std::string dates = Dates();
  for (const char* appel :
       {"IServiceAbsenceEleve.Supprimer", "IServiceCoursVlm.", "IServiceRelationRessourceEleve.AffecterEleveALaClasse",
        "IServiceJourFerie.", "IServiceDispense.Modifier("}) {
    const auto trouve =
        std::find_if(attendus.rbegin(), attendus.rend(), [&](const std::string& A) { return A.rfind(appel, 0) == 0; });
    ASSERT_NE(trouve, attendus.rend()) << appel;
    const auto rang = static_cast<int32_t>(attendus.rend() - trouve);
    const size_t deja = Doubles.Journal().size();
    Doubles.EchouerAuAppel(Doubles.NombreAppels() + rang, [] { throw EArgumentInvalide(u"refusé"); });
    EXPECT_EQ(T(MessageDe([&] { Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false); })),
              "refusé")
        << appel;
    EXPECT_EQ(Appels(deja), std::vector<std::string>(attendus.begin(), attendus.begin() + rang)) << appel;
    EXPECT_EQ(Lignes(), lignes) << appel;
    EXPECT_EQ(Dates(), dates) << appel;
  }
}

// An entry whose week shift raises is shifted once more at the end; a
// second failure stops the move, which leaves nothing changed.
TEST_F(UneSemainePlusTard, EntreeDeCahierReprisePuisEchecArrete) {
  const std::string premier = "IServiceCahierDeTexte.ModifierDomaineSurModificationPremierLundi(" + N(Cahiers[0]);
  const std::vector<std::string> attendus = Attendus();
  const auto rang = static_cast<int32_t>(
      std::find_if(attendus.begin(), attendus.end(), [&](const std::string& A) { return A.rfind(premier, 0) == 0; }) -
      attendus.begin() + 1);
  const std::string lignes = Lignes();
  const std::string dates = Dates();
  const auto cahiers = [&](size_t ADeja) {
    std::vector<std::string> appels;
    for (const std::string& a : Appels(ADeja))
      if (a.rfind("IServiceCahierDeTexte.", 0) == 0) appels.push_back(a.substr(0, a.find(',')));
    return appels;
  };
  const std::string c1 = premier,
                    c2 = "IServiceCahierDeTexte.ModifierDomaineSurModificationPremierLundi(" + N(Cahiers[1]);

  // Twice refused: the move stops with the second refusal.
  CahiersBloques = {Cahiers[0]};
  EXPECT_EQ(T(MessageDe([&] { Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false); })),
            "cahier verrouillé");
  EXPECT_EQ(cahiers(0), (std::vector<std::string>{c1, c2, c1}));
  EXPECT_EQ(Lignes(), lignes);
  EXPECT_EQ(Dates(), dates);

  // Refused once: shifted again after the others, the move goes on.
  CahiersBloques.clear();
  const size_t deja = Doubles.Journal().size();
  Doubles.EchouerAuAppel(Doubles.NombreAppels() + rang, [] { throw Exception(u"occupé"); });
  Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false);
  EXPECT_EQ(cahiers(deja), (std::vector<std::string>{c1, c2, c1}));
  EXPECT_EQ(Bloc().GetPremiereDate(), cSemaineSuivante);
}

// ---- the last date

TEST_F(UneSemainePlusTard, DerniereDateAvanceeCoupeSansToucherAuxOuvertes) {
  TBaseXiTrv& x = X();
  const TDateTime derniere = cDerniere - 14;  // Friday 2026-06-19
  // The new last place: 292 days of 10 places from the origin, minus one.
  const uint32_t b = 2919;
  const uint32_t finCoupee = Absence(Lea, 2900, 2950);
  const uint32_t finApres = Absence(Paul, 2930, 2960);
  const uint32_t retardApres = Retard(Lea, b + 1);
  const uint32_t retardDernier = Retard(Paul, b);
  const uint32_t exclusion = x.XiNaturePunition()->NumeroNatureExclusionCours() != 0
                                 ? x.XiNaturePunition()->NumeroNatureExclusionCours()
                                 : Lire(*x.XiPunition(), ExclusionDedans).NumeroNaturePunition;
  const uint32_t exclusionApres = Punition(Paul, exclusion, derniere - 1, b + 5);
  const uint32_t demandeApres =
      Punition(Lea, Lire(*x.XiPunition(), RetenueDedans).NumeroNaturePunition, derniere + 3, 0);
  const uint32_t dispenseFin = Dispense(Paul, derniere - 5, cDerniere);
  // Marking periods: ending after, starting after, inside.
  const uint32_t finitApres = PeriodeNotation(u"P1", cPremiere, cDerniere);
  const uint32_t commenceApres = PeriodeNotation(u"P2", derniere + 2, cDerniere);
  PeriodeNotation(u"P3", cPremiere, cPremiere + 50);

  TypeDomaine d;
  d.InclurePlage(1, 42);
  const std::string semaines = Dom(d);
  const std::vector<std::string> attendus = {
      "IServicePeriodeNotation.ModifierDateFin(" + N(finitApres) + "," + D(derniere) + ")",
      "IServicePeriodeNotation.ModifierDateDebut(" + N(commenceApres) + "," + D(derniere) + ")",
      "IServicePeriodeNotation.ModifierDateFin(" + N(commenceApres) + "," + D(derniere) + ")",
      // Every closed absence goes through the service, cut or not; the
      // open one is left alone.
      AbsenceModifiee(Dedans, 100, 120),
      AbsenceModifiee(Avant, 10, 40),
      AbsenceModifiee(AChevalAbs, 50, 90),
      AbsenceModifiee(finCoupee, 2900, b),
      "IServiceAbsenceEleve.Supprimer(" + N(finApres) + ")",
      "IServiceRetard.Supprimer(" + N(retardApres) + ")",
      "IServicePunition.Supprimer(" + N(exclusionApres) + ")",
      "IServicePunition.Supprimer(" + N(demandeApres) + ")",
      "IServiceCoursVlm.DecalerTousCoursPourAnneeScolaire(0," + semaines + ")",
      "IServiceCahierDeTexte.VerifierTableauSurModificationDerniereDate([" + N(Cahiers[0]) + "," + N(Cahiers[1]) +
          "]," + semaines + ",1)",
      "IServiceJourFerie.VerifierPourAnnee()",
      // Overflowing both ends: only its start clamped.
      DispenseModifiee(DispenseDeborde, cPremiere, cDerniere + 10),
      DispenseModifiee(dispenseFin, derniere - 5, derniere),
  };

  EXPECT_EQ(Annee->AffecterDerniereDate(derniere), nullptr);
  EXPECT_EQ(Appels(), attendus);
  EXPECT_EQ(Places(Ouverte), "200-" + N(TXiAbsenceEleve::cPlaceFinAbsenceOuverte));
  EXPECT_EQ(Places(finCoupee), "2900-2919");
  EXPECT_EQ(Lire(*x.XiRetard(), retardDernier).Place, b);
  // The marking end and the official ends after the new end follow it.
  const int64_t jours = static_cast<int64_t>(cDerniere - cPremiere);
  EXPECT_EQ(Dates(), D(cPremiere) + " " + D(derniere) + " | " + D(cPremiere) + " " + D(derniere) + " | " +
                         D(cPremiere + static_cast<double>(jours / 4)) + " " +
                         D(cPremiere + static_cast<double>(jours / 4 * 2)) + " " + D(derniere) + " " +
                         D(cPremiere + static_cast<double>(jours / 2)) + " " + D(derniere) + " " + D(derniere) +
                         " | année de départ");
}

// 400 days after the first date: the year would pass 52 weeks, so the first
// date becomes 363 days before the end of the new last week, and the rows
// move to its origin.
TEST_F(UneSemainePlusTard, DerniereDate400JoursApresTireLaPremiere) {
  const TDateTime derniere = cPremiere + 400;  // Tuesday 2026-10-06
  const TDateTime finSemaine = EncodeDate(2026, 10, 11);
  Annee->AffecterDerniereDate(derniere);
  EXPECT_EQ(Bloc().GetPremiereDate(), finSemaine - 363);
  EXPECT_EQ(Bloc().GetDerniereDate(), derniere);
  EXPECT_EQ(Bloc().GetDerniereDateGrille(), finSemaine);
  EXPECT_EQ(Dates(), Notation(finSemaine - 363, derniere) + " | année de départ");
  // Six weeks later: courses six weeks back, places down by 420.
  const std::vector<std::string> appels = Appels();
  EXPECT_TRUE(std::any_of(appels.begin(), appels.end(), [](const std::string& A) {
    return A.rfind("IServiceCoursVlm.DecalerTousCoursPourAnneeScolaire(-6,", 0) == 0;
  }));
  EXPECT_FALSE(X().XiAbsenceEleve()->ArticleExiste(Dedans));
}

// The trimesters' and first semester's ends from the span's quarter and
// half (100 days: + 25 and + 50).
TEST_F(ParametresAnnee, FinsOfficiellesAuQuartEtALaMoitie) {
  // A first date 100 days before the last: every marking date reset.
  const TDateTime premiere = cDerniere - 100;
  Annee->AffecterPremiereDate(premiere, false, false, true, false);
  EXPECT_EQ(Dates(), D(premiere) + " " + D(cDerniere) + " | " + D(premiere) + " " + D(cDerniere) + " | " +
                         D(premiere + 25) + " " + D(premiere + 50) + " " + D(cDerniere) + " " + D(premiere + 50) + " " +
                         D(cDerniere) + " " + D(cDerniere) + " | 2026-2027");
}

TEST_F(ParametresAnnee, DerniereDateCentJoursApresAjusteLesFinsQuiDepassent) {
  // A last date 100 days after the first: only the ends after it move (the
  // first trimester's, at + 76, stays).
  const TDateTime derniere = cPremiere + 100;
  Annee->AffecterDerniereDate(derniere);
  EXPECT_EQ(Dates(), D(cPremiere) + " " + D(derniere) + " | " + D(cPremiere) + " " + D(derniere) + " | " +
                         D(cPremiere + 76) + " " + D(cPremiere + 50) + " " + D(derniere) + " " + D(cPremiere + 50) +
                         " " + D(derniere) + " " + D(derniere) + " | année de départ");
}

// ---- retries

// Each absence's new start is the current start of another one: the first
// pass moves only the last; the retries go from the last failed one down,
// wrapping to the last again.
TEST_F(ParametresAnnee, ReprisesDuDernierVersLePremierEnBouclant) {
  const uint32_t eleve = Eleve(u"Hugo");
  // a waits for d, c for a, b for c.
  const uint32_t a = Absence(eleve, 150, 155);
  const uint32_t b = Absence(eleve, 290, 295);
  const uint32_t c = Absence(eleve, 220, 225);
  const uint32_t d = Absence(eleve, 80, 85);
  const auto modifier = [&](uint32_t ANumero) { return "IServiceAbsenceEleve.Modifier(" + N(ANumero); };
  Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false);
  std::vector<std::string> absences;
  for (const std::string& appel : Appels())
    if (appel.rfind("IServiceAbsenceEleve.", 0) == 0) absences.push_back(appel.substr(0, appel.find(',')));
  EXPECT_EQ(absences, (std::vector<std::string>{modifier(a), modifier(b), modifier(c), modifier(d), modifier(c),
                                                modifier(b), modifier(a), modifier(c), modifier(b)}));
  EXPECT_EQ(Places(a) + " " + Places(b) + " " + Places(c) + " " + Places(d), "80-85 220-225 150-155 10-15");
}

// A row that no retry can move: the move stops after a pass without any
// success, with an error naming the rows left, and leaves nothing changed.
TEST_F(ParametresAnnee, LigneJamaisDeplaceeArreteEtNeChangeRien) {
  const uint32_t eleve = Eleve(u"Hugo");
  const uint32_t absenceLibre = Absence(eleve, 100, 110);
  const uint32_t absenceBloquee = Absence(eleve, 200, 210);
  const uint32_t retardLibre = Retard(eleve, 100);
  const uint32_t retardBloque = Retard(eleve, 200);
  const struct {
    const char* Nom;
    std::set<uint32_t>* Bloquees;
    uint32_t Numero;
    std::string Modification;
    std::string Message;
  } cas[] = {
      {"absence", &AbsencesBloquees, absenceBloquee, "IServiceAbsenceEleve.Modifier(" + N(absenceBloquee),
       "Déplacement de l'année impossible : 1 absence(s) ne peuvent pas être déplacé(e)s sur la nouvelle année"},
      {"retard", &RetardsBloques, retardBloque, "IServiceRetard.ModifierPlace(" + N(retardBloque),
       "Déplacement de l'année impossible : 1 retard(s) ne peuvent pas être déplacé(e)s sur la nouvelle année"},
  };
  const std::string lignes = Lignes();
  const std::string dates = Dates();
  for (const auto& c : cas) {
    *c.Bloquees = {c.Numero};
    const size_t deja = Doubles.Journal().size();
    IPtr<IResultat> resultat;
    Chaine message;
    try {
      Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false);
    } catch (EResultat& e) {
      message = e.Message();
      resultat = e.GetResultat();
    }
    EXPECT_EQ(T(message), c.Message) << c.Nom;
    const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{c.Numero}) << c.Nom;
    // Tried on the first pass and once more; nothing after.
    const std::vector<std::string> appels = Appels(deja);
    ASSERT_GE(appels.size(), 2u) << c.Nom;
    EXPECT_EQ(appels.back().substr(0, appels.back().find(',')), c.Modification) << c.Nom;
    EXPECT_EQ(std::count_if(appels.begin(), appels.end(),
                            [&](const std::string& A) { return A.rfind(c.Modification + ",", 0) == 0; }),
              2)
        << c.Nom;
    EXPECT_EQ(Lignes(), lignes) << c.Nom;
    EXPECT_EQ(Dates(), dates) << c.Nom;
    c.Bloquees->clear();
  }
  // Free again, both move.
  Annee->AffecterPremiereDate(cSemaineSuivante, false, false, false, false);
  EXPECT_EQ(Places(absenceLibre) + " " + Places(absenceBloquee), "30-40 130-140");
  EXPECT_EQ(Lire(*X().XiRetard(), retardLibre).Place, 30u);
}

// A grid whose first day of the week is outside 1..7 (here a base whose
// settings were never initialised): both moves refuse at once, nothing
// called, nothing changed.
TEST(ParametresAnneeSansGrille, PremierJourHorsSemaineRefuse) {
  DeclarerServicesInterfaces();
  const std::unique_ptr<TBaseXiTrvEssai> base(TBaseXi::Creer<TBaseXiTrvEssai>(7));
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  TDoublesServices doubles(&liste);
  for (const TDescriptionService* description :
       {&DescriptionServiceAbsenceEleve, &DescriptionServiceJourFerie, &DescriptionServiceDispense})
    doubles.Simuler(*description);
  CreerService<TServiceParametresAnnee>(&liste, base.get(), nullptr);
  IPtr<IServiceParametresAnnee> annee;
  ServiceTrv_ParametresAnnee::ServiceParametresAnnee(&liste, annee);
  const TParametresAnnee& bloc = *base->ParametresAnnee();
  const TDateTime premiere = bloc.GetPremiereDate(), derniere = bloc.GetDerniereDate();
  const std::string message =
      "Premier jour de la semaine de la grille invalide (0) : il doit être compris entre 1 et 7";
  EXPECT_EQ(T(MessageDe([&] { annee->AffecterPremiereDate(EncodeDate(2025, 9, 3), false, false, false, false); })),
            message);
  EXPECT_THROW(annee->AffecterPremiereDate(EncodeDate(2025, 9, 3), true, true, true, true), EArgumentInvalide);
  EXPECT_EQ(T(MessageDe([&] { annee->AffecterDerniereDate(EncodeDate(2026, 6, 3)); })), message);
  EXPECT_TRUE(doubles.Journal().empty());
  EXPECT_EQ(bloc.GetPremiereDate(), premiere);
  EXPECT_EQ(bloc.GetDerniereDate(), derniere);
  annee.reset();
  liste.Vider();
  base->SetServices(nullptr);
}

}  // namespace ServicesParametresAnneeTest
