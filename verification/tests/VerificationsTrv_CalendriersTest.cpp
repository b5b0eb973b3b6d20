#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/VerificationsTrv_Calendriers.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_CalendriersTest {

namespace {

using namespace BaseScolaireVerifieeEssai;

class Calendriers : public ::testing::Test {
 protected:
  // The generated base: its periods in the school year's calendar.
  Calendriers() : FBase() {}

  TBaseXiVlm& B() { return FBase.Base(); }
  std::string Verifier(const char16_t* ATable, TypeOptionsVerification AOptions) {
    return FBase.Metier(ATable, AOptions);
  }
  uint32_t AnneeComplete() { return B().XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(); }
  uint32_t AlternanceVide() { return B().XiAlternance()->NumeroAlternancePredefinie(OCA_Vide); }
  uint32_t Calendrier(const char16_t* ALibelle) {
    TypeCalendrier calendrier;
    B().XiCalendrier()->InitialiserArticle(calendrier);
    calendrier.Libelle = ALibelle;
    calendrier.Rang = 9;
    return B().XiCalendrier()->Creer(calendrier);
  }
  uint32_t Periode(const char16_t* ALibelle, const TypeDomaine& ADomaine) {
    TypePeriodeCalendrier periode;
    B().XiPeriodeCalendrier()->InitialiserArticle(periode);
    periode.OrigineCreation = OCPC_Utilisateur;
    periode.Libelle = ALibelle;
    periode.LibelleRacine = ALibelle;
    periode.DomainePeriode = ADomaine;
    return B().XiPeriodeCalendrier()->Creer(periode);
  }
  uint32_t Lien(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier lien;
    B().XiRelationAlternancePeriodeCalendrierCalendrier()->InitialiserArticle(lien);
    lien.OrigineCreation = AOrigine;
    lien.NumeroAlternance = AAlternance;
    lien.NumeroPeriodeCalendrier = APeriode;
    lien.NumeroCalendrier = ACalendrier;
    return B().XiRelationAlternancePeriodeCalendrierCalendrier()->Creer(lien);
  }
  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const char16_t* ACode, TypeChoixFrequencePlace AChoix,
                      const TypeDomaine& ADomaine, uint32_t ANumerateur = 0) {
    TypeAlternance alternance;
    B().XiAlternance()->InitialiserArticle(alternance);
    alternance.OrigineCreation = AOrigine;
    alternance.Code = ACode;
    alternance.ChoixFrequence = AChoix;
    alternance.DomaineAlternance = ADomaine;
    alternance.Numerateur = ANumerateur;
    const uint32_t numero = Ecrire(B().XiAlternance(), alternance);
    if (AOrigine != OCA_Utilisateur) B().XiAlternance()->SetNumeroAlternancePredefinie(AOrigine, numero);
    return numero;
  }

  BaseScolaireVerifieeEssai::TVerificationEnCours FBase;
};

}  // namespace

// The generated base has nothing the calendar checks object to: its one
// calendar holds every period of the year, each tied to it by the default
// alternance, and the whole year's link.
TEST(CalendriersBaseGeneree, SansFaute) {
  BaseScolaireVerifieeEssai::TVerificationEnCours declares;
  TBaseXiVlm& b = declares.Base();
  ASSERT_EQ(b.XiCalendrier()->NbArticles(), 1u);
  const uint32_t calendrier = b.XiCalendrier()->NumeroCalendrierParDefaut();
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = b.XiRelationAlternancePeriodeCalendrierCalendrier();
  const uint32_t vide = b.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
  TDynArray<uint32_t> periodes;
  b.XiPeriodeCalendrier()->GetNumerosArticles(periodes);
  ASSERT_GT(periodes.Length(), 1);
  for (int32_t i = 0; i < periodes.Length(); ++i)
    EXPECT_NE(liens->NumeroRelation(vide, periodes[i], calendrier), 0u) << periodes[i];
  for (const char16_t* table : {u"TXiCalendrier", u"TXiPeriodeCalendrier", u"TXiJourFerie", u"TXiAlternance",
                                u"TXiRelationAlternancePeriodeCalendrierCalendrier", u"TXiHistorique"}) {
    EXPECT_EQ(declares.Metier(table, cDetection), "") << Utf8V(table);
    EXPECT_EQ(declares.Metier(table, cCorrection), "") << Utf8V(table);
  }
  EXPECT_EQ(b.XiPeriodeCalendrier()->NbArticles(), static_cast<uint32_t>(periodes.Length()));
}

// A calendar without its whole-year links gets them from the link service
// of the verified base.
TEST_F(Calendriers, RelationsAnneeCompleteDuCalendrier) {
  const uint32_t calendrier = Calendrier(u"Calendrier essai");
  EXPECT_EQ(Verifier(u"TXiCalendrier", cCorrection),
            "Il manque des relation nécessaires entre l'année complète et le calendrier numéro " + N(calendrier) +
                "\r\nCorrection ajout periode annee complete dans calendrier numéro " + N(calendrier));
  EXPECT_EQ(Verifier(u"TXiCalendrier", cDetection), "");
  EXPECT_NE(B().XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelation(AlternanceVide(), AnneeComplete(),
                                                                                  calendrier),
            0u);
}

// A period in no calendar, or outside the school year, is deleted; the
// whole-year period is exempt whatever its calendars and weeks.
TEST_F(Calendriers, PeriodesCalendrier) {
  const uint32_t seule = Periode(u"Période seule", Semaines(3, 5));
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cCorrection),
            "Aucun calendrier n'existe pour le Periode numéro " + N(seule) + cSuppressionEffectuee);
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cDetection), "");
  EXPECT_FALSE(B().XiPeriodeCalendrier()->ArticleExiste(seule));
  // Outside the year: the school year of the generated base ends before
  // week 52.
  ASSERT_FALSE(B().ParametresAnnee()->GetDomaineAnnee().Contient(52));
  const uint32_t horsAnnee = Periode(u"Période d'été", Semaines(51, 52));
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cCorrection),
            "Aucun calendrier n'existe pour le Periode numéro " + N(horsAnnee) + cSuppressionEffectuee);
  const uint32_t calendrier = Calendrier(u"Calendrier des périodes");
  const uint32_t liee = Periode(u"Période d'été liée", Semaines(51, 52));
  TypePeriodeCalendrier periode;
  B().XiPeriodeCalendrier()->LireArticle(liee, periode);
  const uint32_t lien = Lien(OCRAPCC_Utilisateur, AlternanceVide(), liee, calendrier);
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cDetection),
            "Domaine hors année scolaire pour la Periode numéro " + N(liee));
  // The whole-year period, over every week, passes, even taken out of every
  // calendar it is in (the school's, and none).
  TypePeriodeCalendrier annee;
  B().XiPeriodeCalendrier()->LireArticle(AnneeComplete(), annee);
  EXPECT_TRUE(annee.DomainePeriode.Contient(52));
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B().XiRelationAlternancePeriodeCalendrierCalendrier();
  ASSERT_EQ(liens->NumerosCalendriersDePeriode(AnneeComplete()).Length(), 2);
  std::vector<TypeRelationAlternancePeriodeCalendrierCalendrier> liensAnnee;
  for (const uint32_t numero : liens->NumerosRelationsPeriodesDePeriode(AnneeComplete())) {
    liensAnnee.emplace_back();
    liens->LireArticle(numero, liensAnnee.back());
    liens->Supprimer(numero);
  }
  EXPECT_EQ(liens->NumerosCalendriersDePeriode(AnneeComplete()).Length(), 0);
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cDetection),
            "Domaine hors année scolaire pour la Periode numéro " + N(liee));
  for (const TypeRelationAlternancePeriodeCalendrierCalendrier& ligne : liensAnnee) Ecrire(liens, ligne);
  B().XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(lien);
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cCorrection),
            "Aucun calendrier n'existe pour le Periode numéro " + N(liee) + cSuppressionEffectuee);
  EXPECT_EQ(Verifier(u"TXiPeriodeCalendrier", cDetection), "");
}

// Public holidays: within the 365 days from the year's first date, start not
// after end.
TEST_F(Calendriers, JoursFeries) {
  const TDateTime premiere = B().ParametresAnnee()->GetPremiereDate();
  struct TCas {
    const char* Nom;
    double Debut;  // days after the first date
    double Fin;
    const char* Faute;  // empty: passes
  };
  const TCas cas[] = {{"premier jour", 0, 0, ""},
                      {"dernier jour", 364, 364, ""},
                      {"un an après", 365, 365, "DateDebut incorrect pour le JourFerie numéro "},
                      {"la veille", -1, 0, "DateDebut incorrect pour le JourFerie numéro "},
                      {"fin un an après", 360, 365, "DateFin incorrect pour le JourFerie numéro "},
                      {"fin avant début", 10, 5, "DateDebut > DateFin incorrect pour le JourFerie numéro "}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeJourFerie ferie;
    B().XiJourFerie()->InitialiserArticle(ferie);
    ferie.DateDebut = premiere + c.Debut;
    ferie.DateFin = premiere + c.Fin;
    ferie.Libelle = u"Férié essai";
    const uint32_t numero = Ecrire(B().XiJourFerie(), ferie);
    const std::string faute = c.Faute;
    EXPECT_EQ(Verifier(u"TXiJourFerie", cCorrection), faute.empty() ? "" : faute + N(numero) + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiJourFerie", cDetection), "");
    EXPECT_EQ(B().XiJourFerie()->ArticleExiste(numero), faute.empty());
    if (faute.empty()) B().XiJourFerie()->Supprimer(numero);
  }
  // The one-off correction looks at the dates within the year only.
  TypeJourFerie ferie;
  B().XiJourFerie()->InitialiserArticle(ferie);
  ferie.DateDebut = premiere + 10;
  ferie.DateFin = premiere + 5;
  const uint32_t inverse = Ecrire(B().XiJourFerie(), ferie);
  ferie.DateDebut = premiere + 400;
  ferie.DateFin = premiere + 401;
  const uint32_t horsAnnee = Ecrire(B().XiJourFerie(), ferie);
  IPtr<IErreur> mere;
  VerificateurTrv_JourFerie::VerifierJoursFeriesDansAnneeScolaire(&B(), mere);
  EXPECT_EQ(TexteRapport(mere),
            "RÉSUMÉ CORRECTIONS\r\nDateDebut incorrect pour le JourFerie numéro " + N(horsAnnee) + cSuppressionEffectuee);
  EXPECT_TRUE(B().XiJourFerie()->ArticleExiste(inverse));
}

// Alternances: the numerator, the weeks (none without a code) and the
// fortnight choice, each repaired to the expected value.
TEST_F(Calendriers, Alternances) {
  const uint32_t semaines = B().ParametresAnnee()->GetNombreSemaines();
  {
    SCOPED_TRACE("numérateur");
    const uint32_t numero = Alternance(OCA_Utilisateur, u"NUM", {TypeFrequencePlace::H}, DomaineVide, semaines + 1);
    EXPECT_EQ(Verifier(u"TXiAlternance", cCorrection),
              "Numérateur incorrect pour l'alternance numéro " + N(numero) + cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiAlternance", cDetection), "");
    TypeAlternance alternance;
    B().XiAlternance()->LireArticle(numero, alternance);
    EXPECT_EQ(alternance.Numerateur, semaines);
  }
  {
    SCOPED_TRACE("domaine sans code");
    // The codes are unique: the default alternance is the one without.
    const uint32_t numero = AlternanceVide();
    TypeAlternance vide;
    B().XiAlternance()->LireArticle(numero, vide);
    ASSERT_TRUE(vide.Code.empty());
    vide.DomaineAlternance = Semaines(3, 4);
    B().XiAlternance()->ModifierArticle(numero, vide);
    EXPECT_EQ(Verifier(u"TXiAlternance", cCorrection), "Domaine incorrect pour l'alternance " + N(numero) +
                                                         "\r\ncode : , dom : [3,4], domaine attendu : []" +
                                                         cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiAlternance", cDetection), "");
  }
  {
    SCOPED_TRACE("Q1 liée à l'année");
    // The base's own Q1, linked to the whole year without calendar (and in
    // the school's calendar), given every week.
    const uint32_t numero = B().XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    TypeAlternance alternance;
    ASSERT_TRUE(B().XiAlternance()->TryLireArticle(numero, alternance));
    ASSERT_EQ(Utf8V(alternance.Code), "Q1");
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B().XiRelationAlternancePeriodeCalendrierCalendrier();
    const uint32_t lien = liens->NumeroRelation(numero, AnneeComplete(), 0);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(Verifier(u"TXiAlternance", cDetection), "");
    alternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
    B().XiAlternance()->ModifierArticle(numero, alternance);
    EXPECT_EQ(Verifier(u"TXiAlternance", cCorrection),
              "Frequence incorrecte pour l'alternance " + N(numero) +
                  "\r\n  code : Q1, choixfrequence : [H] - choix calculé : [Qz1]" + cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiAlternance", cDetection), "");
    B().XiAlternance()->LireArticle(numero, alternance);
    EXPECT_TRUE(alternance.ChoixFrequence == TypeChoixFrequencePlace{TypeFrequencePlace::QZ1});
    // Unlinked from the year without calendar, it must hold [H].
    B().XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(lien);
    EXPECT_EQ(Verifier(u"TXiAlternance", cCorrection),
              "Frequence incorrecte pour l'alternance " + N(numero) +
                  "\r\n  code : Q1, choixfrequence : [Qz1] - choix calculé : [H]" + cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiAlternance", cDetection), "");
  }
  EXPECT_EQ(Utf8V(TexteChoixFrequence(TypeChoixFrequencePlace{TypeFrequencePlace::QZ2, TypeFrequencePlace::QZ1})),
            "[Qz1,Qz2]");
  EXPECT_EQ(Utf8V(TexteChoixFrequence(TypeChoixFrequencePlace{})), "[]");
}

// A link without its default-alternance twin gets it, with the origin its
// period and calendar call for.
TEST_F(Calendriers, JumeauxParLAlternanceParDefaut) {
  const uint32_t utilisateur = Alternance(OCA_Utilisateur, u"UTI", {TypeFrequencePlace::H}, DomaineVide);
  const uint32_t calendrier = Calendrier(u"Calendrier jumeaux");
  const uint32_t periode = Periode(u"Période jumeaux", Semaines(3, 5));
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B().XiRelationAlternancePeriodeCalendrierCalendrier();
  // Without calendar, over the whole year: its twin is the default link of
  // the base, taken away with the whole-year alternations' links there,
  // which it would stand for too.
  ASSERT_NE(liens->NumeroRelation(AlternanceVide(), AnneeComplete(), 0), 0u);
  for (const uint32_t lien : liens->NumerosRelationsCalendrierPeriode(AnneeComplete(), 0)) liens->Supprimer(lien);
  ASSERT_EQ(liens->NumerosRelationsCalendrierPeriode(AnneeComplete(), 0).Length(), 0);
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    uint32_t Calendrier;
    TypeOrigineCreationRAPCC OrigineAttendue;
  };
  const TCas cas[] = {{"année, sans calendrier", AnneeComplete(), 0, OCRAPCC_Vide},
                      {"année, calendrier", AnneeComplete(), calendrier, OCRAPCC_Pre_AltVidePeAnnuelle},
                      {"période", periode, calendrier, OCRAPCC_Pre_AltVidePeriode}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t lien = Ecrire(liens, TypeRelationAlternancePeriodeCalendrierCalendrier{
                                            0, OCRAPCC_Utilisateur, utilisateur, c.Periode, c.Calendrier});
    EXPECT_EQ(liens->NumeroRelation(AlternanceVide(), c.Periode, c.Calendrier), 0u);
    EXPECT_EQ(Verifier(u"TXiRelationAlternancePeriodeCalendrierCalendrier", cCorrection),
              "La période calendrier" + N(c.Periode) + "n'est pas liée au calendrier" + N(c.Calendrier) +
                  "par l'alternance par défaut \r\nCorrection standard pour le RelationAlternancePeriodeCalendrier "
                  "numéro " +
                  N(lien));
    EXPECT_EQ(Verifier(u"TXiRelationAlternancePeriodeCalendrierCalendrier", cDetection), "");
    const uint32_t jumeau = liens->NumeroRelation(AlternanceVide(), c.Periode, c.Calendrier);
    ASSERT_NE(jumeau, 0u);
    TypeRelationAlternancePeriodeCalendrierCalendrier cree;
    liens->LireArticle(jumeau, cree);
    EXPECT_EQ(cree.OrigineCreation, c.OrigineAttendue);
  }
}

// History rows: a row attached to itself without being a father is
// attached to the father of its year, level, pupil and subject, whose
// averages take its marks with its occurrences as their weight; a row
// with no such father is reported once and the verification goes on.
TEST_F(Calendriers, EstPereHistorique) {
  TXiHistorique* historiques = B().XiHistorique();
  const uint32_t eleve = Article(B().XiEleve());
  const uint32_t matiere = Article(B().XiMatiere());
  const uint32_t metaMatiere = Article(B().XiMetaMatiere());
  const uint32_t niveau = Article(B().XiNiveau());
  ASSERT_TRUE(eleve != 0 && matiere != 0 && metaMatiere != 0 && niveau != 0);
  const auto ligne = [&](uint32_t AAnnee, uint32_t AMatiere, bool AEstPere, uint32_t AIdentPere, TypeNote AMoyenne,
                         uint32_t AOccurrence) {
    TypeHistorique historique;
    historiques->InitialiserArticle(historique);
    historique.Annee = AAnnee;
    historique.GenreEleveHistorique = EH_Eleve;
    historique.NumeroEleve = eleve;
    historique.NumeroMatiere = AMatiere;
    historique.NumeroMetaMatiere = metaMatiere;
    historique.NumeroNiveau = niveau;
    historique.EstPere = AEstPere;
    historique.Occurrence = AOccurrence;
    historique.MoyenneEleve = AMoyenne;
    historique.MoyenneClasse = AMoyenne;
    historique.IdentHistoriquePere = AIdentPere;
    const uint32_t numero = Ecrire(historiques, historique);
    historiques->LireArticle(numero, historique);
    if (historique.Ident == 0) {
      historique.Ident = historiques->NouvelIdent();
      historiques->ModifierArticle(numero, historique);
    }
    // Its own father when none is given.
    if (AIdentPere == 0) {
      historique.IdentHistoriquePere = historique.Ident;
      historiques->ModifierArticle(numero, historique);
    }
    return numero;
  };
  // 14.00 for the father, 10.00 three times for the row: (3 x 10 + 14) / 4.
  const uint32_t pere = ligne(2019, 0, true, 0, Type_Note::ConstruireNote(14, 0), 1);
  const uint32_t orphelin = ligne(2018, matiere, false, 0, Type_Note::ConstruireNote(8, 0), 1);
  const uint32_t rattachable = ligne(2019, matiere, false, 0, Type_Note::ConstruireNote(10, 0), 3);
  TypeMatiere laMatiere;
  B().XiMatiere()->LireArticle(matiere, laMatiere);
  const std::string texteMatiere = "matiere " + Utf8V(laMatiere.Code) + " /" + Utf8V(laMatiere.Libelle);
  const std::string texteEleve =
      "élève " + Utf8V(B().RequetesVisuEleve()->NomEleveDeNumero(eleve, MNP_Nom_Prenom)) + " ";
  const auto faute = [&](uint32_t AAnnee, uint32_t ANumero) {
    return "Valeur EstPere Incohérente dans l'Historique année " + N(AAnnee) + " " + texteMatiere + " " + texteEleve +
           " (Table TXiHistorique ArticleNumero " + N(ANumero) + ")";
  };
  EXPECT_EQ(Verifier(u"TXiHistorique", cCorrection),
            faute(2018, orphelin) + "\r\n" + faute(2019, rattachable) + "\r\nArticle historique " + N(rattachable) +
                " corrigé année 2019 " + texteMatiere + " :  ajout de l'historique " + N(rattachable) +
                " à l'historique parent " + N(pere) + " année 2019 (Table TXiHistorique ArticleNumero " +
                N(rattachable) + ")");
  // The orphan is still there, reported once per run.
  EXPECT_EQ(Verifier(u"TXiHistorique", cDetection), faute(2018, orphelin));
  TypeHistorique apres;
  historiques->LireArticle(rattachable, apres);
  TypeHistorique lePere;
  historiques->LireArticle(pere, lePere);
  EXPECT_FALSE(apres.EstPere);
  EXPECT_EQ(apres.IdentHistoriquePere, lePere.Ident);
  EXPECT_EQ(lePere.MoyenneEleve, Type_Note::ConstruireNote(11, 0));
  EXPECT_EQ(lePere.MoyenneClasse, Type_Note::ConstruireNote(11, 0));
  EXPECT_EQ(lePere.NumeroMatiere, 0u);
}

// The weighted average of two marks, each weight a mark value (256 is 1).
TEST_F(Calendriers, MoyennePonderee) {
  const TRequetesCalculMoyenne& requetes = *B().RequetesCalculMoyenne();
  struct TCas {
    TypeNote Note1, Coefficient1, Note2, Coefficient2, Attendue;
  };
  const TCas cas[] = {
      {Type_Note::ConstruireNote(10, 0), 256, Type_Note::ConstruireNote(14, 0), 256, Type_Note::ConstruireNote(12, 0)},
      {Type_Note::ConstruireNote(10, 0), 3 * 256, Type_Note::ConstruireNote(14, 0), 256,
       Type_Note::ConstruireNote(11, 0)},
      {cNoteAbsent, 256, Type_Note::ConstruireNote(14, 0), 256, Type_Note::ConstruireNote(14, 0)}};
  for (const TCas& c : cas)
    EXPECT_EQ(
        TVerificateurEstPereHistorique::MoyennePonderee(requetes, c.Note1, c.Coefficient1, c.Note2, c.Coefficient2),
        c.Attendue);
}

namespace {

// Services that refuse every call: none of their operations is given, so
// each raises the abstract-operation error.
class TServicesRefusants : public TObjetInterfacable,
                           public IServiceRelationAlternancePeriodeCalendrierCalendrier,
                           public IServiceHistorique {
 public:
  TServicesRefusants() : TObjetInterfacable(true) {}
  IServiceRelationAlternancePeriodeCalendrierCalendrier* CommeLiens() { return this; }
  IServiceHistorique* CommeHistoriques() { return this; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesRefusants, IServiceRelationAlternancePeriodeCalendrierCalendrier,
                              IServiceHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

// The repairs through services that refuse: each is tried once, the row is
// tested again, and the second pass ends it (the calendar stops with
// "Creation impossible", the link is deleted or its deletion refused, the
// history row is reported once); the verification goes on.
TEST_F(Calendriers, ServicesQuiRefusent) {
  auto* services = new TServicesRefusants();
  const IPtr<IInterface> garde(static_cast<IServiceHistorique*>(services));
  B().Services()->SetProxy(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID, services->CommeLiens());
  B().Services()->SetProxy(IServiceHistorique::IID, services->CommeHistoriques());

  const uint32_t calendrier = Calendrier(u"Calendrier refusé");
  const std::string manque =
      "Il manque des relation nécessaires entre l'année complète et le calendrier numéro " + N(calendrier);
  EXPECT_EQ(Verifier(u"TXiCalendrier", cCorrection),
            manque + "\r\nCorrection ajout periode annee complete dans calendrier numéro " + N(calendrier) + "\r\n" +
                manque + "\r\nCreation impossible");
  EXPECT_EQ(Verifier(u"TXiCalendrier", cDetection), manque);

  const uint32_t lien =
      Lien(OCRAPCC_Utilisateur, Alternance(OCA_Utilisateur, u"REF", {TypeFrequencePlace::H}, DomaineVide),
           AnneeComplete(), calendrier);
  const std::string sansJumeau = "La période calendrier" + N(AnneeComplete()) + "n'est pas liée au calendrier" +
                                 N(calendrier) + "par l'alternance par défaut ";
  EXPECT_EQ(Verifier(u"TXiRelationAlternancePeriodeCalendrierCalendrier", cCorrection),
            sansJumeau + "\r\nCorrection standard pour le RelationAlternancePeriodeCalendrier numéro " + N(lien) +
                "\r\n" + sansJumeau + "\r\nSuppression impossible pour la RelationAlternancePeriodeCalendrier numéro " +
                N(lien));
  EXPECT_TRUE(B().XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(lien));

  // A history row whose writes are refused: the account names nothing done.
  TXiHistorique* historiques = B().XiHistorique();
  TypeHistorique historique;
  historiques->InitialiserArticle(historique);
  historique.Annee = 2017;
  historique.NumeroEleve = Article(B().XiEleve());
  historique.NumeroMetaMatiere = Article(B().XiMetaMatiere());
  historique.NumeroNiveau = Article(B().XiNiveau());
  historique.EstPere = true;
  const uint32_t pere = Ecrire(historiques, historique);
  historiques->LireArticle(pere, historique);
  historique.IdentHistoriquePere = historique.Ident;
  historiques->ModifierArticle(pere, historique);
  historique.EstPere = false;
  historique.NumeroMatiere = Article(B().XiMatiere());
  const uint32_t fils = Ecrire(historiques, historique);
  historiques->LireArticle(fils, historique);
  historique.IdentHistoriquePere = historique.Ident;
  historiques->ModifierArticle(fils, historique);
  const std::string rapport = Verifier(u"TXiHistorique", cCorrection);
  EXPECT_EQ(rapport.find("Valeur EstPere Incohérente dans l'Historique année 2017 "), 0u) << rapport;
  EXPECT_NE(rapport.find(")\r\n (Table TXiHistorique ArticleNumero " + N(fils) + ")"), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("Valeur EstPere", 1), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("Corrections abandonnées"), std::string::npos) << rapport;
}

}  // namespace VerificationsTrv_CalendriersTest
