// The pupils' absence service on a grid open from Monday to Friday, ten
// places a day (a morning of four places), Wednesday afternoon free and a
// holiday on Tuesday 19 January 2027; today is Sunday 10 January. The
// follow-up, incident-file element and meal services are recording doubles
// (the first two apply their deletions to the rows). Covered: the merge of
// continuous absences, the creation's defaults and follow-up, the deletion's
// cascade, the reason's exemption, the closing of open absences, and the
// conversion to open days and holidays.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_AbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_AbsenceRepas.h"
#include "services/school-life/ImplServiceTrv_ControleDemiPension.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesAbsenceEleveTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

constexpr uint32_t cParJour = 10;
constexpr uint32_t cMatin = 4;
constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;

const TDateTime cLundi = EncodeDate(2027, 1, 11);
const TDateTime cMercredi = EncodeDate(2027, 1, 13);
const TDateTime cJeudi = EncodeDate(2027, 1, 14);
const TDateTime cVendredi = EncodeDate(2027, 1, 15);
const TDateTime cSamedi = EncodeDate(2027, 1, 16);
const TDateTime cLundiSuivant = EncodeDate(2027, 1, 18);
const TDateTime cFerie = EncodeDate(2027, 1, 19);

class AbsenceEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& b = B.Base();
    TypeValeursParDefautGrille valeurs;
    for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
    valeurs.PremierJourSemaine = 2;  // Monday: rank 0
    valeurs.PlacesParSequence = 1;
    valeurs.SequencesParJour = cParJour;
    valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
    TParametresGrille& grille = *b.ParametresGrille();
    grille.AppliquerValeursParDefaut(valeurs);
    grille.SetPlaceDemiJourneeAbsence(cMatin);
    for (uint32_t jour = 0; jour <= 6; ++jour) {
      grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
      grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
    }
    grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));  // Wednesday
    b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), Boolean(true));
    TypeJourFerie ferie{};
    ferie.DateDebut = cFerie;
    ferie.DateFin = cFerie;
    ferie.Libelle = u"Férié";
    LigneBrute(*b.XiJourFerie(), ferie);
    FixerHorloge(EncodeDate(2027, 1, 10) + 10.0 / 24);

    CreerService<TServiceAbsenceEleve>(B.Liste(), &b, B.NetBase());
    ServiceTrv_AbsenceEleve::ServiceAbsenceEleve(B.Liste(), S);
    Doubles.Simuler(DescriptionServiceSuiviAbsenceRetard, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceSuiviAbsenceRetard, ASlot, u"Creer"))
        Suivis.push_back(ArgumentService<TypeSuiviAbsenceRetard>(A, 0));
      if (Methode(DescriptionServiceSuiviAbsenceRetard, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) B.Base().XiSuiviAbsenceRetard()->Supprimer(numero);
    });
    Doubles.Simuler(DescriptionServiceElementDossier, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceElementDossier, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) B.Base().XiElementDossier()->Supprimer(numero);
    });
    Doubles.Simuler(DescriptionServiceAbsenceRepas);

    Eleve = B.CreerEleve(u"DUPONT", 0);
    Motif = CreerMotif(false);
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Place(TDateTime ADate, uint32_t ATranche) const {
    return Base().RequetesPlaces()->PlaceDeDate(ADate) + ATranche;
  }
  uint32_t CreerMotif(bool ADispense) {
    TypeMotifAbsenceEleve motif{};
    motif.Libelle = ADispense ? u"Dispense" : u"Maladie";
    motif.Sante = Boolean(true);
    motif.Recevable = Boolean(true);
    motif.Dispense = Boolean(ADispense);
    return LigneBrute(*Base().XiMotifAbsenceEleve(), motif);
  }
  // A row made straight in the table (no service involved).
  uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AMotif, uint32_t AProfesseur = 0) {
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    absence.NumeroMotif = AMotif;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    absence.NumeroProfesseur = AProfesseur;
    return LigneBrute(*Base().XiAbsenceEleve(), absence);
  }
  std::vector<uint32_t> Absences() const {
    const TDynArray<uint32_t> numeros = Base().XiAbsenceEleve()->NumerosAbsencesDEleve(Eleve).VersTableau();
    return {numeros.begin(), numeros.end()};
  }
  // The journal's calls of one interface's method.
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    std::vector<std::string> appels;
    for (const std::string& appel : Doubles.Journal())
      if (appel.rfind(APrefixe, 0) == 0) appels.push_back(appel);
    return appels;
  }
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceAbsenceEleve> S;
  std::vector<TypeSuiviAbsenceRetard> Suivis;
  uint32_t Eleve = 0;
  uint32_t Motif = 0;
};

// ---------------------------------------------------------------- setters

struct CasSetter {
  const char* Nom;
  std::function<void(IServiceAbsenceEleve&, uint32_t)> Appel;
  std::function<bool(const TypeAbsenceEleve&)> Ecrit;
};

// Each plain setter writes its field alone; the three checked ones refuse a
// row that does not exist (0 accepted); a missing absence raises.
TEST_F(AbsenceEleve, SettersSimples) {
  TBaseXiTrv& b = Base();
  TypeLettreTypeCP modele{};
  modele.Libelle = u"Lettre";
  const uint32_t lettre = LigneBrute(*b.XiLettreType(), modele);
  TypeSMSTypeCP sms{};
  sms.Libelle = u"SMS";
  const uint32_t texto = LigneBrute(*b.XiSMSType(), sms);
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  const CasSetter cas[] = {
      {"debut", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierPlaceDebut(N, 3); },
       [](const TypeAbsenceEleve& A) { return A.PlaceDebut == 3; }},
      {"compte", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierDJBulletin(N, uint32_t(-1)); },
       [](const TypeAbsenceEleve& A) { return A.DemiJourneesBulletin == -1; }},
      {"sante", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierCauseSante(N, true); },
       [](const TypeAbsenceEleve& A) { return bool(A.CauseSante); }},
      {"recevable", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierRecevabiliteMotif(N, true); },
       [](const TypeAbsenceEleve& A) { return bool(A.MotifRecevable); }},
      {"hors etablissement", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierHorsEtablissement(N, false); },
       [](const TypeAbsenceEleve& A) { return !A.HorsEtablissement; }},
      {"reglee", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierReglement(N, true); },
       [](const TypeAbsenceEleve& A) { return bool(A.Reglee); }},
      {"lettre", [&](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierLettreType(N, lettre); },
       [&](const TypeAbsenceEleve& A) { return A.NumeroLettreType == lettre; }},
      {"lettre entreprise", [&](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierLettreTypeEntreprise(N, lettre); },
       [&](const TypeAbsenceEleve& A) { return A.NumeroLettreTypeEntreprise == lettre; }},
      {"professeur", [&](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierProfesseur(N, professeur); },
       [&](const TypeAbsenceEleve& A) { return A.NumeroProfesseur == professeur; }},
      {"sms", [&](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierSMSType(N, texto); },
       [&](const TypeAbsenceEleve& A) { return A.NumeroSMSType == texto; }},
      {"echeance", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierDateEcheance(N, 46000.0); },
       [](const TypeAbsenceEleve& A) { return A.DateEcheance == 46000.0; }},
      {"envoyer lettre", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierEnvoyerLettre(N, true); },
       [](const TypeAbsenceEleve& A) { return bool(A.EnvoyerLettre); }},
      {"envoyer sms", [](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierEnvoyerSMS(N, true); },
       [](const TypeAbsenceEleve& A) { return bool(A.EnvoyerSMS); }},
      {"publipostage",
       [&](IServiceAbsenceEleve& S, uint32_t N) { S.ModifierPourPublipostage(N, lettre, 46001.0, true); },
       [&](const TypeAbsenceEleve& A) {
         return A.NumeroLettreType == lettre && A.DateEcheance == 46001.0 && A.EnvoyerLettre;
       }},
  };
  for (const CasSetter& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t absence = Absence(Place(cLundi, 0), Place(cLundi, 3), Motif);
    TypeAbsenceEleve avant = Lire(*b.XiAbsenceEleve(), absence);
    avant.HorsEtablissement = Boolean(true);
    LignesEssai::Changer(*b.XiAbsenceEleve(), absence, [&](TypeAbsenceEleve& A) { A = avant; });
    c.Appel(*S, absence);
    const TypeAbsenceEleve apres = Lire(*b.XiAbsenceEleve(), absence);
    EXPECT_TRUE(c.Ecrit(apres));
    EXPECT_THROW(c.Appel(*S, absence + 100), EExceptionArticleInexistant);
    b.XiAbsenceEleve()->Supprimer(absence);
  }
  const uint32_t absence = Absence(Place(cLundi, 0), Place(cLundi, 3), Motif);
  EXPECT_THROW(S->ModifierLettreTypeEntreprise(absence, lettre + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierProfesseur(absence, professeur + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSMSType(absence, texto + 50), EExceptionArticleInexistant);
  S->ModifierSMSType(absence, 0);
  EXPECT_EQ(Lire(*b.XiAbsenceEleve(), absence).NumeroSMSType, 0u);
}

// The array forms count their successes; a missing absence is the failing
// element, the others done.
TEST_F(AbsenceEleve, FormesTableau) {
  const uint32_t a = Absence(Place(cLundi, 0), Place(cLundi, 3), Motif);
  const uint32_t c = Absence(Place(cMercredi, 0), Place(cMercredi, 3), Motif);
  const uint32_t absente = c + 100;
  const IPtr<IResultat> resultat = S->ModifierReglementTableau({a, absente, c}, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(ResultatsServicesEssai::Partiel(resultat)->NombreReussites(), 2);
  EXPECT_TRUE(Lire(*Base().XiAbsenceEleve(), a).Reglee);
  EXPECT_TRUE(Lire(*Base().XiAbsenceEleve(), c).Reglee);
  EXPECT_EQ(S->ModifierEnvoyerSMSTableau({a, c}, true, OOT_AnnulerSiErreur).get(), nullptr);
  EXPECT_THROW(S->ModifierEnvoyerLettreTableau({a, absente, c}, true, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Lire(*Base().XiAbsenceEleve(), a).EnvoyerLettre);
  EXPECT_FALSE(Lire(*Base().XiAbsenceEleve(), c).EnvoyerLettre);
  // The recount as raw half-days or hundredths.
  EXPECT_EQ(S->AffecterDJBulletinAbsenceTableau({a, c}, true, OOT_AnnulerSiErreur).get(), nullptr);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a).DemiJourneesBulletin, 100);
  EXPECT_EQ(S->SupprimerTableau({a, c}, OOT_AnnulerSiErreur).get(), nullptr);
  EXPECT_TRUE(Absences().empty());
}

// ---------------------------------------------------------------- merges

struct CasRegroupement {
  const char* Nom;
  // The two absences as (day, first slot, day, last slot), the second's end
  // open when ASecondeOuverte.
  TDateTime JourDebut1;
  uint32_t Debut1;
  TDateTime JourFin1;
  uint32_t Fin1;
  TDateTime JourDebut2;
  uint32_t Debut2;
  TDateTime JourFin2;
  uint32_t Fin2;
  bool AutreMotif;
  bool SecondeOuverte;
  bool Regroupees;
};

TEST_F(AbsenceEleve, RegrouperContinues) {
  const CasRegroupement cas[] = {
      {"vendredi soir puis lundi matin", cVendredi, 0, cVendredi, 9, cLundiSuivant, 0, cLundiSuivant, 3, false, false,
       true},
      {"autre motif", cVendredi, 0, cVendredi, 9, cLundiSuivant, 0, cLundiSuivant, 3, true, false, false},
      {"une place de cours entre", cVendredi, 0, cVendredi, 8, cLundiSuivant, 0, cLundiSuivant, 3, false, false, false},
      {"mercredi matin, apres-midi libre, jeudi matin", cMercredi, 0, cMercredi, cMatin - 1, cJeudi, 0, cJeudi, 5,
       false, false, true},
      {"mercredi matin puis jeudi deuxieme place", cMercredi, 0, cMercredi, cMatin - 1, cJeudi, 1, cJeudi, 5, false,
       false, false},
      {"suite ouverte", cVendredi, 0, cVendredi, 9, cLundiSuivant, 0, cLundiSuivant, 3, false, true, true},
  };
  const uint32_t autreMotif = CreerMotif(false);
  for (const CasRegroupement& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const uint32_t numero : Absences()) Base().XiAbsenceEleve()->Supprimer(numero);
    const uint32_t premiere = Absence(Place(c.JourDebut1, c.Debut1), Place(c.JourFin1, c.Fin1), Motif);
    const uint32_t finSeconde = c.SecondeOuverte ? cOuverte : Place(c.JourFin2, c.Fin2);
    const uint32_t seconde = Absence(Place(c.JourDebut2, c.Debut2), finSeconde, c.AutreMotif ? autreMotif : Motif);
    EXPECT_EQ(S->RegrouperContinues(Eleve).get(), nullptr);
    if (c.Regroupees) {
      EXPECT_EQ(Absences(), (std::vector<uint32_t>{premiere}));
      EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), premiere).PlaceFin, finSeconde);
    } else {
      EXPECT_EQ(Absences(), (std::vector<uint32_t>{premiere, seconde}));
      EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), premiere).PlaceFin, Place(c.JourFin1, c.Fin1));
    }
  }
}

TEST_F(AbsenceEleve, RegroupementCopieLeProfesseurAuDelaDeUn) {
  TypeProfesseur professeur{};
  professeur.Nom = u"MARTIN";
  const uint32_t un = LigneBrute(*Base().XiProfesseur(), professeur);
  professeur.Nom = u"DURAND";
  const uint32_t deux = LigneBrute(*Base().XiProfesseur(), professeur);
  ASSERT_EQ(un, 1u);
  ASSERT_EQ(deux, 2u);
  for (const uint32_t professeurSeconde : {un, deux}) {
    for (const uint32_t numero : Absences()) Base().XiAbsenceEleve()->Supprimer(numero);
    const uint32_t premiere = Absence(Place(cLundi, 0), Place(cLundi, 9), Motif);
    Absence(Place(cLundi + 1, 0), Place(cLundi + 1, 9), Motif, professeurSeconde);
    S->RegrouperContinues(Eleve);
    ASSERT_EQ(Absences(), (std::vector<uint32_t>{premiere}));
    const TypeAbsenceEleve survivante = Lire(*Base().XiAbsenceEleve(), premiere);
    EXPECT_EQ(survivante.NumeroProfesseur, professeurSeconde > 1 ? professeurSeconde : 0u);
    EXPECT_EQ(survivante.DemiJourneesBulletin, Base().RequetesAbsenceEleve()->DemiJourneesBulletin(premiere));
  }
}

// A merge changes when the pupil is absent in nothing: the meals neither
// absence covered stay as they are, and the meal service is not called,
// neither for the absence that goes nor for the one that stays.
TEST_F(AbsenceEleve, RegroupementLaisseLesRepasCommeIlsSont) {
  const uint32_t premiere = Absence(Place(cLundi, 0), Place(cLundi, 9), Motif);
  const uint32_t seconde = Absence(Place(cLundi + 1, 0), Place(cLundi + 1, 9), Motif);
  S->RegrouperContinues(Eleve);
  EXPECT_EQ(Appels("IServiceAbsenceRepas."), std::vector<std::string>{});
  EXPECT_FALSE(Base().XiAbsenceEleve()->ArticleExiste(seconde));
  EXPECT_TRUE(Base().XiAbsenceEleve()->ArticleExiste(premiere));
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), premiere).PlaceFin, Place(cLundi + 1, 9));
  // Its deletion by itself still tells the meal service.
  S->Supprimer(premiere);
  EXPECT_EQ(Appels("IServiceAbsenceRepas.").size(), 1u);
}

// Only the follow-ups that hold something are copied to the survivor.
TEST_F(AbsenceEleve, DupliquerSuivisNonVides) {
  const uint32_t ancienne = Absence(Place(cLundi, 0), Place(cLundi, 3), Motif);
  const uint32_t nouvelle = Absence(Place(cJeudi, 0), Place(cJeudi, 3), Motif);
  TXiSuiviAbsenceRetard& suivis = *Base().XiSuiviAbsenceRetard();
  for (const uint32_t lettre : {0u, 7u}) {
    TypeSuiviAbsenceRetard suivi;
    suivis.InitialiserArticle(suivi);
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = ancienne;
    suivi.NumeroLettreType = lettre;
    LigneBrute(suivis, suivi);
  }
  S->DupliquerSuivisAbsenceRetardFils(ancienne, nouvelle);
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(Suivis[0].NumeroElement, nouvelle);
  EXPECT_EQ(Suivis[0].NumeroLettreType, 7u);
  EXPECT_EQ(Suivis[0].GenreAbsenceRetard, GAR_Absence);
}

// ---------------------------------------------------------------- creation

TEST_F(AbsenceEleve, CreerCompteLesDemiJourneesSurDemande) {
  for (const int32_t donne : {-1, 150}) {
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    absence.NumeroMotif = Motif;
    absence.PlaceDebut = Place(cLundi + 7 * (donne == -1 ? 1 : 2), 0);
    absence.PlaceFin = absence.PlaceDebut + cParJour - 1;
    absence.DemiJourneesBulletin = donne;
    uint32_t numero = 0;
    S->Creer(absence, true, numero);
    const int32_t attendu = donne == -1 ? Base().RequetesAbsenceEleve()->DemiJourneesBulletin(numero) : donne;
    EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), numero).DemiJourneesBulletin, attendu);
    if (donne == -1) EXPECT_EQ(attendu, 200);
  }
}

TEST_F(AbsenceEleve, CreerSansMotifPrendLesModelesDuMotifInconnu) {
  TBaseXiTrv& b = Base();
  // Idents apart from the numbers, as in a base that lived.
  b.XiLettreType()->SetDernierIdent(100);
  b.XiSMSType()->SetDernierIdent(200);
  TypeLettreTypeCP modele{};
  modele.Libelle = u"Absence";
  const uint32_t lettre = LigneBrute(*b.XiLettreType(), modele);
  TypeSMSTypeCP sms{};
  sms.Libelle = u"Absence";
  const uint32_t texto = LigneBrute(*b.XiSMSType(), sms);
  TypeModelesMotifInconnu modeles;
  modeles.LettreTypeAbsenceDeMotifInconnu = Lire(*b.XiLettreType(), lettre).Ident;
  modeles.SMSTypeAbsenceDeMotifInconnu = Lire(*b.XiSMSType(), texto).Ident;
  b.ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);

  // A second pupil whose one guardian receives its news and SMS.
  const uint32_t joignable = B.CreerEleve(u"DURAND", 0);
  TypeCoordonnees coordonnees;
  b.XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.SMSAutorise = Boolean(true);
  coordonnees.TelephonePortable.Numero = u"0601020304";
  TypeResponsable responsable{};
  responsable.Nom = u"DURAND";
  responsable.NumeroCoordonnees = LigneBrute(*b.XiCoordonnees(), coordonnees);
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = joignable;
  relation.NumeroResponsable = LigneBrute(*b.XiResponsable(), responsable);
  relation.DestinataireInfosEleve = Boolean(true);
  LigneBrute(*b.XiRelationEleveResponsable(), relation);

  for (const uint32_t eleve : {Eleve, joignable}) {
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = eleve;
    absence.PlaceDebut = Place(cLundi, 0);
    absence.PlaceFin = Place(cLundi, 3);
    uint32_t numero = 0;
    S->Creer(absence, true, numero);
    const TypeAbsenceEleve creee = Lire(*b.XiAbsenceEleve(), numero);
    EXPECT_EQ(creee.NumeroLettreType, lettre);
    EXPECT_EQ(creee.DateEcheance, 1.0);
    EXPECT_EQ(creee.NumeroSMSType, eleve == joignable ? texto : 0u);
    ASSERT_FALSE(Suivis.empty());
    EXPECT_EQ(Suivis.back().GenreAbsenceRetard, GAR_Absence);
    EXPECT_EQ(Suivis.back().NumeroElement, numero);
    EXPECT_EQ(Suivis.back().NumeroLettreType, 0u);
  }
  EXPECT_EQ(Suivis.size(), 2u);
  const std::string repas =
      "IServiceAbsenceRepas.CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(";
  EXPECT_EQ(Appels(repas).size(), 2u);
  EXPECT_EQ(Appels(repas)[0], repas + N(Eleve) + "," + N(Place(cLundi, 0)) + "," + N(Place(cLundi, 3)) + ",1)");

  // Without letter template: no due date.
  modeles.LettreTypeAbsenceDeMotifInconnu = 0;
  b.ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);
  TypeAbsenceEleve absence{};
  absence.NumeroEleve = Eleve;
  absence.PlaceDebut = Place(cMercredi, 0);
  absence.PlaceFin = Place(cMercredi, 3);
  absence.DateEcheance = 5.0;
  uint32_t numero = 0;
  S->Creer(absence, false, numero);
  EXPECT_EQ(Lire(*b.XiAbsenceEleve(), numero).NumeroLettreType, 0u);
  EXPECT_EQ(Lire(*b.XiAbsenceEleve(), numero).DateEcheance, 0.0);
}

TEST_F(AbsenceEleve, CreerRefuseUnElevePerduSansRienEcrire) {
  TypeAbsenceEleve absence{};
  absence.PlaceDebut = Place(cLundi, 0);
  absence.PlaceFin = Place(cLundi, 3);
  uint32_t numero = 0;
  EXPECT_ANY_THROW(S->Creer(absence, true, numero));
  EXPECT_EQ(Base().XiAbsenceEleve()->NbArticles(), 0);
  EXPECT_TRUE(Doubles.Journal().empty());
}

// ---------------------------------------------------------------- meals

struct CasRepas {
  const char* Nom;
  uint32_t DebutLundi;  // slot of Monday
  TDateTime JourFin;
  uint32_t Fin;
  bool AvecRegime;
  // The sets expected on Monday to Wednesday, midday then evening; an
  // empty one for a meal left alone.
  bool Midi[3];
  bool Soir[3];
};

// The program's meal service on the canteen's real rows: a pupil who takes
// both meals every day, planned absences in use for both meals, nothing
// locked, the absences created before Monday.
TEST_F(AbsenceEleve, LesRepasCouvertsSontAnnonces) {
  TBaseXiTrv& b = Base();
  CreerService<TServiceAbsenceRepas>(B.Liste(), &b, B.NetBase());
  CreerService<TServiceControleDemiPension>(B.Liste(), &b, B.NetBase());
  b.ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, Boolean(true));
  b.ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, Boolean(true));
  TypeRegimeEleve regime{};
  regime.LibelleLong = u"Demi-pensionnaire";
  regime.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
  const uint32_t deuxRepas = LigneBrute(*b.XiRegimeEleve(), regime);
  const CasRepas cas[] = {
      {"lundi premiere place a mercredi derniere",
       0,
       cMercredi,
       cParJour - 1,
       true,
       {true, true, true},
       {true, true, true}},
      {"jusqu'au milieu de l'apres-midi de mercredi", 0, cMercredi, 6, true, {true, true, true}, {true, true, false}},
      {"l'apres-midi de lundi seul", cMatin, cLundi, cParJour - 1, true, {false, false, false}, {true, false, false}},
      {"sans regime", 0, cMercredi, cParJour - 1, false, {false, false, false}, {false, false, false}},
  };
  const TypeSetEtatAbsenceRepas annonce{EAR_Prevue, EAR_Effective};
  int32_t rang = 0;
  for (const CasRepas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t eleve = B.CreerEleve(u"REPAS" + DepuisUtf8(std::to_string(++rang)), 0);
    LignesEssai::Changer(*b.XiEleve(), eleve, [&](TypeEleve& AEleve) {
      AEleve.ScolariteActive.NumeroRegimeEleve = c.AvecRegime ? deuxRepas : 0;
      for (TypeRepasEleve& jour : AEleve.RegimeHebdomadaire) jour = TypeRepasEleve{RepasMidi, RepasSoir};
    });
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = eleve;
    absence.NumeroMotif = Motif;
    absence.PlaceDebut = Place(cLundi, c.DebutLundi);
    absence.PlaceFin = Place(c.JourFin, c.Fin);
    uint32_t numero = 0;
    S->Creer(absence, true, numero);
    for (int32_t jour = 0; jour < 3; ++jour) {
      const uint32_t ligne = b.XiAbsenceRepas()->NumeroAbsenceRepasDEleveALaDate(eleve, cLundi + jour);
      TypeAbsenceRepas repas{};
      if (ligne != 0) b.XiAbsenceRepas()->LireArticle(ligne, repas);
      EXPECT_EQ(repas.GenreAbsenceRepas[RepasMidi], c.Midi[jour] ? annonce : TypeSetEtatAbsenceRepas{}) << jour;
      EXPECT_EQ(repas.GenreAbsenceRepas[RepasSoir], c.Soir[jour] ? annonce : TypeSetEtatAbsenceRepas{}) << jour;
    }
  }

  // Two continuous absences merged once their days are past, the canteen
  // having validated and settled Tuesday's midday absence: every meal row
  // stays as the school left it.
  const uint32_t eleve = B.CreerEleve(u"FUSION", 0);
  LignesEssai::Changer(*b.XiEleve(), eleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.NumeroRegimeEleve = deuxRepas;
    for (TypeRepasEleve& jour : AEleve.RegimeHebdomadaire) jour = TypeRepasEleve{RepasMidi, RepasSoir};
  });
  for (const TDateTime jour : {cLundi, cLundi + 1}) {
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = eleve;
    absence.NumeroMotif = Motif;
    absence.PlaceDebut = Place(jour, 0);
    absence.PlaceFin = Place(jour, cParJour - 1);
    uint32_t numero = 0;
    S->Creer(absence, true, numero);
  }
  const uint32_t mardi = b.XiAbsenceRepas()->NumeroAbsenceRepasDEleveALaDate(eleve, cLundi + 1);
  ASSERT_NE(mardi, 0u);
  LignesEssai::Changer(*b.XiAbsenceRepas(), mardi, [](TypeAbsenceRepas& ARepas) {
    ARepas.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Effective, EAR_Validee};
    ARepas.Reglee = Boolean(true);
  });
  FixerHorloge(cMercredi + 10.0 / 24);
  const std::string repas = TBaseServicesEssai::Etat({b.XiAbsenceRepas()});
  S->RegrouperContinues(eleve);
  EXPECT_EQ(b.XiAbsenceEleve()->NumerosAbsencesDEleve(eleve).Count(), 1);
  EXPECT_EQ(TBaseServicesEssai::Etat({b.XiAbsenceRepas()}), repas);
  for (const TDateTime jour : {cLundi, cLundi + 1}) {
    TypeAbsenceRepas lu{};
    b.XiAbsenceRepas()->TryLireArticle(b.XiAbsenceRepas()->NumeroAbsenceRepasDEleveALaDate(eleve, jour), lu);
    EXPECT_TRUE(lu.GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue));
    EXPECT_TRUE(lu.GenreAbsenceRepas[RepasSoir].Contient(EAR_Prevue));
  }
}

// ---------------------------------------------------------------- deletion

TEST_F(AbsenceEleve, SupprimerEnleveSuivisEtElementsDeDossier) {
  const uint32_t absence = Absence(Place(cLundi, 0), Place(cLundi, 3), Motif);
  TypeSuiviAbsenceRetard suivi;
  Base().XiSuiviAbsenceRetard()->InitialiserArticle(suivi);
  suivi.GenreAbsenceRetard = GAR_Absence;
  suivi.NumeroElement = absence;
  const uint32_t numeroSuivi = LigneBrute(*Base().XiSuiviAbsenceRetard(), suivi);
  TypeElementDossier element{};
  element.GenreElement = GE_Absence;
  element.NumeroElement = absence;
  const uint32_t numeroElement = LigneBrute(*Base().XiElementDossier(), element);

  S->Supprimer(absence);
  EXPECT_FALSE(Base().XiAbsenceEleve()->ArticleExiste(absence));
  EXPECT_FALSE(Base().XiSuiviAbsenceRetard()->ArticleExiste(numeroSuivi));
  EXPECT_FALSE(Base().XiElementDossier()->ArticleExiste(numeroElement));
  const std::string repas =
      "IServiceAbsenceRepas.CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(";
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{
                                   "IServiceElementDossier.SupprimerTableau([" + N(numeroElement) + "],0)",
                                   "IServiceSuiviAbsenceRetard.SupprimerTableau([" + N(numeroSuivi) + "],0)",
                                   repas + N(Eleve) + "," + N(Place(cLundi, 0)) + "," + N(Place(cLundi, 3)) + ",0)"}));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

// ---------------------------------------------------------------- reason

TEST_F(AbsenceEleve, MotifDeDispenseAnnuleLeCompte) {
  const uint32_t absence = Absence(Place(cLundi, 0), Place(cLundi, 9), Motif);
  S->ModifierDJBulletin(absence, 200);
  const uint32_t dispense = CreerMotif(true);
  S->ModifierMotifAbsence(absence, dispense, false);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), absence).DemiJourneesBulletin, 0);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), absence).NumeroMotif, dispense);
  EXPECT_THROW(S->ModifierMotifAbsence(absence, 999, false), EExceptionArticleInexistant);
}

// ---------------------------------------------------------------- closing

TEST_F(AbsenceEleve, FermerOuvertesLeDernierJourDeLAnneeNeFaitRien) {
  const uint32_t absence = Absence(Place(cLundi, 0), cOuverte, Motif);
  S->FermerOuvertesDeEleveNumeroALaDate(Eleve, EncodeDate(2027, 7, 4));
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), absence).PlaceFin, cOuverte);
  S->FermerOuvertesDeEleveNumeroALaDate(Eleve, cMercredi);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), absence).PlaceFin, Place(cMercredi, cParJour - 1));
}

// ---------------------------------------------------------------- conversion

TEST_F(AbsenceEleve, ConversionAuxJoursOuvresEtFeries) {
  const uint32_t surFerie = Absence(Place(cFerie, 1), Place(cFerie, 5), Motif);
  const uint32_t depuisSamedi = Absence(Place(cSamedi, 2), Place(cLundiSuivant, 5), Motif);
  const uint32_t jusquAuSamedi = Absence(Place(cJeudi - 7, 0), Place(cSamedi - 7, 4), Motif);
  S->ConvertirSuivantJoursOuvresEtFeries(true);
  EXPECT_FALSE(Base().XiAbsenceEleve()->ArticleExiste(surFerie));
  const TypeAbsenceEleve deplacee = Lire(*Base().XiAbsenceEleve(), depuisSamedi);
  EXPECT_EQ(deplacee.PlaceDebut, Place(cLundiSuivant, 0));
  EXPECT_EQ(deplacee.PlaceFin, Place(cLundiSuivant, 5));
  const TypeAbsenceEleve raccourcie = Lire(*Base().XiAbsenceEleve(), jusquAuSamedi);
  EXPECT_EQ(raccourcie.PlaceFin, Place(cVendredi - 7, cParJour - 1));
  EXPECT_EQ(raccourcie.DemiJourneesBulletin, Base().RequetesAbsenceEleve()->DemiJourneesBulletin(jusquAuSamedi));
}

// A grid without any open day: an open absence has no day to start on; it
// is deleted like one whose start passes its end, without walking the whole
// range of places.
TEST_F(AbsenceEleve, ConversionSansAucunJourOuvre) {
  const uint32_t ouverte = Absence(Place(cLundi, 0), cOuverte, Motif);
  const uint32_t fermee = Absence(Place(cMercredi, 0), Place(cJeudi, 3), Motif);
  Base().ParametresGrille()->SetJoursOuvres(TypeDrapeauxJours{false, false, false, false, false, false, false});
  S->ConvertirSuivantJoursOuvresEtFeries(false);
  EXPECT_FALSE(Base().XiAbsenceEleve()->ArticleExiste(ouverte));
  EXPECT_FALSE(Base().XiAbsenceEleve()->ArticleExiste(fermee));
}

}  // namespace ServicesAbsenceEleveTest
