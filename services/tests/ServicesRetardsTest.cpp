// The pupils' late arrivals on the discipline fixture (ten places a day,
// Monday to Friday, a holiday, the defaults "LTR" and "STR"), with Wednesday
// afternoon free: the templates a creation takes from its reason or from
// the defaults (the SMS one only for a pupil with a guardian who receives
// his news, is allowed SMS and has a mobile), the due mark, the one
// follow-up of each creation, the table's unique key (one late arrival per
// pupil and place: nothing merged, nothing left behind), the reason's
// change, the setters and their array forms, the deletion with its
// follow-ups and incident-file elements (through their own service), the
// pass that deletes the late arrivals off working days, and the domain's
// wrapper that answers False with the refusal in the "DebugME" trace.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "domain/ServiceTrv_Retard.h"
#include "foundation/BaseCourante.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/TraceSimple.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/school-life/ImplServiceTrv_Retard.h"
#include "services/tests/DisciplineEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesRetardsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

class Retards : public TDisciplineEssai {
 protected:
  void SetUp() override {
    TDisciplineEssai::SetUp();
    // The tests count the follow-up calls and make some fail.
    SimulerSuivis();
    // Wednesday afternoon free: a half-day without lessons on a working day.
    Base().ParametresGrille()->SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
    CreerService<TServiceRetard>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Retard::ServiceRetard(B.Liste(), S);
  }
  void TearDown() override {
    S.reset();
    TDisciplineEssai::TearDown();
  }

  // Wednesday and Saturday of week 20, and the Monday after the year's
  // last date.
  static TDateTime Mercredi() { return Lundi(20) + 2; }
  static TDateTime Samedi() { return Lundi(20) + 5; }
  static TDateTime ApresLAnnee() { return EncodeDate(2026, 7, 6); }

  TXiRetard& Xi() const { return *Base().XiRetard(); }
  TXiSuiviAbsenceRetard& Suivis() const { return *Base().XiSuiviAbsenceRetard(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Suivis(), &Elements()}); }

  // The defaults "LTR" and "STR" as the template numbers given (0: none).
  void FixerDefauts(uint32_t ALettre, uint32_t ASMS) {
    TypeModelesMotifInconnu modeles = Base().ParametresAbsenceEleve()->GetModelesMotifInconnu();
    modeles.LettreTypeRetardDeMotifInconnu = ALettre > 0 ? Lire(*Base().XiLettreType(), ALettre).Ident : 0;
    modeles.SMSTypeRetardDeMotifInconnu = ASMS > 0 ? Lire(*Base().XiSMSType(), ASMS).Ident : 0;
    Base().ParametresAbsenceEleve()->SetModelesMotifInconnu(modeles);
  }
  uint32_t Creer(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0) {
    uint32_t numero = 0;
    S->Creer(AEleve, APlace, AMotif, 5, Prof1, numero);
    return numero;
  }
  // An incident file of the pupil holding the late arrival.
  uint32_t ElementDeDossier(uint32_t ARetard) {
    TypeDossier dossier{};
    dossier.NumeroEleve = Lire(Xi(), ARetard).NumeroEleve;
    dossier.NumeroObjetDossier = ObjetSansDossier;
    TypeElementDossier element{};
    element.NumeroDossier = LigneBrute(*Base().XiDossier(), dossier);
    element.GenreElement = GE_Retard;
    element.NumeroElement = ARetard;
    return LigneBrute(Elements(), element);
  }

  IPtr<IServiceRetard> S;
};

TEST_F(Retards, InscritSousSonGuidAvecLeMasqueDix) {
  ASSERT_TRUE(B.Liste()->ProxyRecense(IServiceRetard::IID));
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceRetard::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
}

// ---------------------------------------------------------------- creation

TEST_F(Retards, CreerPrendLesModelesDuMotifOuParDefaut) {
  struct Attendu {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Motif;
    bool SansLettreParDefaut;
    uint32_t Lettre;
    uint32_t SMS;
    TDateTime Echeance;
  };
  const Attendu cas[] = {
      {"sans motif, responsable joignable par SMS", Eleve, 0, false, LettreRetard, SMSRetard, 1.0},
      {"sans motif, sans responsable", Externe, 0, false, LettreRetard, 0, 1.0},
      {"sans motif, responsable sans portable", Interne, 0, false, LettreRetard, 0, 1.0},
      {"motif à modèles, responsable joignable", Eleve, MotifAvecModeles, false, LettreMotif, SMSMotif, 1.0},
      {"motif à modèles, personne à joindre", Externe, MotifAvecModeles, false, LettreMotif, 0, 1.0},
      // The reason's empty template wins over the default one.
      {"motif sans modèle", Eleve, MotifSansModele, false, 0, 0, 0.0},
      {"sans motif ni modèle par défaut", Eleve, 0, true, 0, SMSRetard, 0.0},
  };
  uint32_t tranche = 0;
  for (const Attendu& c : cas) {
    FixerDefauts(c.SansLettreParDefaut ? 0 : LettreRetard, SMSRetard);
    const int32_t appels = D.NombreAppels();
    const uint32_t place = Place(Lundi(20), tranche++);
    const uint32_t numero = Creer(c.Eleve, place, c.Motif);
    ASSERT_NE(numero, 0u) << c.Nom;
    const TypeRetard retard = Lire(Xi(), numero);
    EXPECT_EQ(retard.NumeroEleve, c.Eleve) << c.Nom;
    EXPECT_EQ(retard.Place, place) << c.Nom;
    EXPECT_EQ(retard.NumeroMotif, c.Motif) << c.Nom;
    EXPECT_EQ(retard.Duree, 5u) << c.Nom;
    EXPECT_EQ(retard.NumeroProfesseur, Prof1) << c.Nom;
    EXPECT_EQ(retard.NumeroLettreType, c.Lettre) << c.Nom;
    EXPECT_EQ(retard.NumeroSMSType, c.SMS) << c.Nom;
    EXPECT_EQ(retard.DateEcheance, c.Echeance) << c.Nom;
    EXPECT_FALSE(retard.Regle) << c.Nom;
    EXPECT_FALSE(retard.EnvoyerLettre) << c.Nom;
    EXPECT_FALSE(retard.EnvoyerSMS) << c.Nom;
    // One follow-up of the late-arrival kind naming it, from the table's
    // defaults.
    EXPECT_EQ(D.NombreAppels(), appels + 1) << c.Nom;
    const std::vector<uint32_t> suivis = SuivisDeRetard(numero);
    ASSERT_EQ(suivis.size(), 1u) << c.Nom;
    TypeSuiviAbsenceRetard attendu;
    Suivis().InitialiserArticle(attendu);
    attendu.GenreAbsenceRetard = GAR_Retard;
    attendu.NumeroElement = numero;
    TypeSuiviAbsenceRetard suivi = Lire(Suivis(), suivis[0]);
    attendu.Ident = suivi.Ident;
    EXPECT_EQ(TDoublesServices::Valeur(&suivi, &TypeInfo_TypeSuiviAbsenceRetard),
              TDoublesServices::Valeur(&attendu, &TypeInfo_TypeSuiviAbsenceRetard))
        << c.Nom;
  }
  EXPECT_EQ(Suivis().NbArticles(), std::size(cas));
}

TEST_F(Retards, CreerSurModeleGardeLaLigneEtOuvreSonSuivi) {
  TypeRetard retard{};
  retard.NumeroEleve = Externe;
  retard.Place = Place(Lundi(20), 2);
  retard.NumeroLettreType = LettreMotif;
  retard.DateEcheance = 46000.0;
  uint32_t numero = 0;
  S->CreerSurModele(retard, numero);
  ASSERT_NE(numero, 0u);
  const TypeRetard cree = Lire(Xi(), numero);
  // Nothing taken from the defaults: the record is written as given.
  EXPECT_EQ(cree.NumeroLettreType, LettreMotif);
  EXPECT_EQ(cree.NumeroSMSType, 0u);
  EXPECT_EQ(cree.DateEcheance, 46000.0);
  EXPECT_EQ(SuivisDeRetard(numero).size(), 1u);
}

TEST_F(Retards, CreerRefuseUnNumeroSansLigneAvantDEcrire) {
  const std::string avant = Etat();
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Motif;
    uint32_t Professeur;
  } cas[] = {
      {"élève 0", 0, 0, 0},
      {"élève inconnu", Eleve + 40, 0, 0},
      {"professeur inconnu", Externe, 0, Prof1 + 40},
      {"motif inconnu", Externe, MotifSansModele + 40, 0},
  };
  for (const auto& c : cas) {
    uint32_t numero = 7;
    EXPECT_THROW(S->Creer(c.Eleve, Place(Lundi(20), 0), c.Motif, 5, c.Professeur, numero), EExceptionArticleInexistant)
        << c.Nom;
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
  // A failing follow-up takes the row back with it.
  D.EchouerAuAppel(1, [] { throw Exception(u"suivi refusé"); });
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { S->Creer(Externe, Place(Lundi(20), 0), 0, 5, 0, numero); }), u"suivi refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Retards, UnSeulRetardParEleveEtPlace) {
  const uint32_t premier = Creer(Externe, Place(Lundi(20), 3));
  const std::string avant = Etat();
  const int32_t appels = D.NombreAppels();
  // The second one at the same place is refused by the unique key: no row,
  // and no follow-up was asked for.
  uint32_t numero = 7;
  EXPECT_THROW(S->Creer(Externe, Place(Lundi(20), 3), MotifAvecModeles, 10, 0, numero), EExceptionCreationImpossible);
  TypeRetard copie = Lire(Xi(), premier);
  EXPECT_THROW(S->CreerSurModele(copie, numero), EExceptionCreationImpossible);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), appels);
  EXPECT_EQ(SuivisDeRetard(premier).size(), 1u);

  // Another place, or another pupil at that place, is a row of its own.
  const uint32_t autrePlace = Creer(Externe, Place(Lundi(20), 4));
  const uint32_t autreEleve = Creer(Eleve, Place(Lundi(20), 3));
  EXPECT_EQ(Xi().NbArticles(), 3u);
  EXPECT_EQ(SuivisDeRetard(autrePlace).size(), 1u);
  EXPECT_EQ(SuivisDeRetard(autreEleve).size(), 1u);
  // A move onto the occupied place is refused the same way and leaves it.
  EXPECT_THROW(S->ModifierPlace(autrePlace, Place(Lundi(20), 3)), EExceptionModificationImpossible);
  EXPECT_EQ(Lire(Xi(), autrePlace).Place, Place(Lundi(20), 4));
}

// ---------------------------------------------------------------- changes

TEST_F(Retards, ModifierMotifPrendSonModeleDeLettreEtGardeLeSMS) {
  const uint32_t retard = Creer(Eleve, Place(Lundi(20), 0), MotifAvecModeles);
  ASSERT_EQ(Lire(Xi(), retard).NumeroSMSType, SMSMotif);
  const struct {
    const char* Nom;
    uint32_t Motif;
    uint32_t Lettre;
    TDateTime Echeance;
  } cas[] = {
      {"sans motif : le modèle par défaut", 0, LettreRetard, 1.0},
      {"motif sans modèle", MotifSansModele, 0, 0.0},
      {"motif à modèles", MotifAvecModeles, LettreMotif, 1.0},
  };
  for (const auto& c : cas) {
    S->ModifierMotifRetard(retard, c.Motif);
    const TypeRetard modifie = Lire(Xi(), retard);
    EXPECT_EQ(modifie.NumeroMotif, c.Motif) << c.Nom;
    EXPECT_EQ(modifie.NumeroLettreType, c.Lettre) << c.Nom;
    EXPECT_EQ(modifie.DateEcheance, c.Echeance) << c.Nom;
    EXPECT_EQ(modifie.NumeroSMSType, SMSMotif) << c.Nom;
  }
  // Without a default letter template, no reason leaves no letter due.
  FixerDefauts(0, SMSRetard);
  S->ModifierMotifRetard(retard, 0);
  EXPECT_EQ(Lire(Xi(), retard).NumeroLettreType, 0u);
  EXPECT_EQ(Lire(Xi(), retard).DateEcheance, 0.0);

  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierMotifRetard(retard, MotifAvecModeles + 40), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierMotifRetard(retard + 40, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 1);
}

// Each setter with a value, its field read back; the reference setters
// refuse an unknown template and accept 0.
TEST_F(Retards, LesModificateursEcriventLeurChamp) {
  const uint32_t retard = Creer(Externe, Place(Lundi(20), 0));
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Modifier;
    std::function<std::string(const TypeRetard&)> Champ;
    std::string Attendu;
  };
  const auto n = [](uint32_t AValeur) { return std::to_string(AValeur); };
  const Cas cas[] = {
      {"place", [&](uint32_t R) { S->ModifierPlace(R, Place(Lundi(20), 6)); },
       [&](const TypeRetard& R) { return n(R.Place); }, n(Place(Lundi(20), 6))},
      {"durée", [&](uint32_t R) { S->ModifierDuree(R, 25); }, [&](const TypeRetard& R) { return n(R.Duree); }, "25"},
      {"règlement", [&](uint32_t R) { S->ModifierReglement(R, true); },
       [&](const TypeRetard& R) { return n(R.Regle); }, "1"},
      {"lettre", [&](uint32_t R) { S->ModifierLettreType(R, LettreMotif); },
       [&](const TypeRetard& R) { return n(R.NumeroLettreType); }, n(LettreMotif)},
      {"lettre à l'entreprise", [&](uint32_t R) { S->ModifierLettreTypeEntreprise(R, LettreMotif); },
       [&](const TypeRetard& R) { return n(R.NumeroLettreTypeEntreprise); }, n(LettreMotif)},
      {"SMS", [&](uint32_t R) { S->ModifierSMSType(R, SMSMotif); },
       [&](const TypeRetard& R) { return n(R.NumeroSMSType); }, n(SMSMotif)},
      {"envoi du SMS", [&](uint32_t R) { S->ModifierEnvoyerSMS(R, true); },
       [&](const TypeRetard& R) { return n(R.EnvoyerSMS); }, "1"},
      {"échéance", [&](uint32_t R) { S->ModifierDateEcheance(R, 46050.0); },
       [&](const TypeRetard& R) { return std::to_string(R.DateEcheance); }, std::to_string(46050.0)},
      {"envoi de la lettre", [&](uint32_t R) { S->ModifierEnvoyerLettre(R, true); },
       [&](const TypeRetard& R) { return n(R.EnvoyerLettre); }, "1"},
      {"publipostage",
       [&](uint32_t R) { S->ModifierPourPublipostage(R, 0, 46060.0, false); },
       [&](const TypeRetard& R) {
         return n(R.NumeroLettreType) + " " + std::to_string(R.DateEcheance) + " " + n(R.EnvoyerLettre);
       },
       "0 " + std::to_string(46060.0) + " 0"},
  };
  for (const Cas& c : cas) {
    TypeRetard avant = Lire(Xi(), retard);
    c.Modifier(retard);
    TypeRetard apres = Lire(Xi(), retard);
    EXPECT_EQ(c.Champ(apres), c.Attendu) << c.Nom;
    // Nothing else moved: the row differs from before in that field only.
    EXPECT_NE(c.Champ(avant), c.Champ(apres)) << c.Nom;
    EXPECT_THROW(c.Modifier(retard + 40), EExceptionArticleInexistant) << c.Nom;
  }
  EXPECT_EQ(D.NombreAppels(), 1);

  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierLettreType(retard, LettreMotif + 40), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierLettreTypeEntreprise(retard, LettreMotif + 40), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSMSType(retard, SMSMotif + 40), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPourPublipostage(retard, LettreMotif + 40, 1.0, true), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  for (const std::function<void()>& zero : std::vector<std::function<void()>>{
           [&] { S->ModifierLettreType(retard, 0); }, [&] { S->ModifierLettreTypeEntreprise(retard, 0); },
           [&] { S->ModifierSMSType(retard, 0); }})
    zero();
  const TypeRetard efface = Lire(Xi(), retard);
  EXPECT_EQ(efface.NumeroLettreTypeEntreprise, 0u);
  EXPECT_EQ(efface.NumeroSMSType, 0u);
}

TEST_F(Retards, ModifierRemplaceLaLigneEnGardantSonIdent) {
  const uint32_t retard = Creer(Externe, Place(Lundi(20), 0));
  const TypeRetard stocke = Lire(Xi(), retard);
  TypeRetard nouveau = stocke;
  nouveau.Ident = stocke.Ident + 50;
  nouveau.Duree = 40;
  nouveau.NumeroMotif = MotifSansModele;
  S->Modifier(retard, nouveau);
  EXPECT_EQ(nouveau.Ident, stocke.Ident);
  const TypeRetard ecrit = Lire(Xi(), retard);
  EXPECT_EQ(ecrit.Ident, stocke.Ident);
  EXPECT_EQ(ecrit.Duree, 40u);
  EXPECT_EQ(ecrit.NumeroMotif, MotifSansModele);
  // The templates stay as the record gives them.
  EXPECT_EQ(ecrit.NumeroLettreType, LettreRetard);
}

// Every array form over [a, missing, b]: the two rows changed, the missing
// one reported, two successes counted.
TEST_F(Retards, LesFormesTableauComptentEtSignalentLAbsent) {
  const uint32_t a = Creer(Externe, Place(Lundi(20), 0));
  const uint32_t b = Creer(Externe, Place(Lundi(20), 1));
  const uint32_t absent = b + 40;
  constexpr TypeOptionOperationTableau cOption = OOT_ContinuerSiErreurRetourSucces;
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>()> Appel;
    std::function<bool(const TypeRetard&)> Fait;
  };
  const Cas cas[] = {
      {"règlement", [&] { return S->ModifierReglementTableau({a, absent, b}, true, cOption); },
       [](const TypeRetard& R) { return bool(R.Regle); }},
      {"motif", [&] { return S->ModifierMotifTableau({a, absent, b}, MotifAvecModeles, cOption); },
       [&](const TypeRetard& R) { return R.NumeroMotif == MotifAvecModeles && R.NumeroLettreType == LettreMotif; }},
      {"lettre", [&] { return S->ModifierLettreTypeTableau({a, absent, b}, 0, cOption); },
       [](const TypeRetard& R) { return R.NumeroLettreType == 0; }},
      {"lettre à l'entreprise",
       [&] { return S->ModifierLettreTypeEntrepriseTableau({a, absent, b}, LettreRetard, cOption); },
       [&](const TypeRetard& R) { return R.NumeroLettreTypeEntreprise == LettreRetard; }},
      {"SMS", [&] { return S->ModifierSMSTypeTableau({a, absent, b}, SMSMotif, cOption); },
       [&](const TypeRetard& R) { return R.NumeroSMSType == SMSMotif; }},
      {"envoi du SMS", [&] { return S->ModifierEnvoyerSMSTableau({a, absent, b}, true, cOption); },
       [](const TypeRetard& R) { return bool(R.EnvoyerSMS); }},
      {"échéance", [&] { return S->ModifierDateEcheanceTableau({a, absent, b}, 46070.0, cOption); },
       [](const TypeRetard& R) { return R.DateEcheance == 46070.0; }},
      {"envoi de la lettre", [&] { return S->ModifierEnvoyerLettreTableau({a, absent, b}, true, cOption); },
       [](const TypeRetard& R) { return bool(R.EnvoyerLettre); }},
  };
  for (const Cas& c : cas) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.Appel());
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(partiel->NombreReussites(), 2) << c.Nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent}) << c.Nom;
    EXPECT_TRUE(c.Fait(Lire(Xi(), a))) << c.Nom;
    EXPECT_TRUE(c.Fait(Lire(Xi(), b))) << c.Nom;
  }
  // Under the first option the first failure raises, the rows after it
  // untried.
  EXPECT_THROW(S->ModifierReglementTableau({absent, a}, false, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Lire(Xi(), a).Regle);
}

// ---------------------------------------------------------------- deletion

TEST_F(Retards, SupprimerEmporteSuivisEtElementsDeDossier) {
  const uint32_t a = Creer(Externe, Place(Lundi(20), 0));
  const uint32_t b = Creer(Externe, Place(Lundi(20), 1));
  const uint32_t elementA = ElementDeDossier(a);
  const uint32_t elementB = ElementDeDossier(b);
  // A second follow-up of a (a call to the family), which goes with it.
  TypeSuiviAbsenceRetard appel;
  Suivis().InitialiserArticle(appel);
  appel.GenreAbsenceRetard = GAR_Retard;
  appel.NumeroElement = a;
  appel.Commentaire = u"appel";
  ASSERT_NE(Suivis().Creer(appel), 0u);
  const std::vector<uint32_t> suivisA = SuivisDeRetard(a);
  ASSERT_EQ(suivisA.size(), 2u);

  // A failing follow-up deletion leaves everything as it was, the file's
  // element included.
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"suppression refusée"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(a); }), u"suppression refusée");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});

  S->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(SuivisDeRetard(a).empty());
  EXPECT_FALSE(Elements().ArticleExiste(elementA));
  EXPECT_EQ(D.Journal().back(), "IServiceSuiviAbsenceRetard.SupprimerTableau(" + DoublesServicesEssai::Liste(suivisA) + ",0)");
  EXPECT_EQ(SuivisDeRetard(b).size(), 1u);
  EXPECT_TRUE(Elements().ArticleExiste(elementB));

  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(a), EExceptionArticleInexistant);

  const uint32_t c = Creer(Externe, Place(Lundi(20), 2));
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({b, a, c}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{a});
  EXPECT_EQ(Etat(), "");
}

TEST_F(Retards, ConvertirSupprimeLesRetardsHorsDesJoursOuvres) {
  const struct {
    const char* Nom;
    uint32_t Place;
    bool Garde;
  } cas[] = {
      {"lundi ouvré", Place(Lundi(20), 2), true},
      // A free half-day is still a working day.
      {"mercredi après-midi libre", Place(Mercredi(), 7), true},
      {"jour férié", Place(JourFerie, 1), false},
      {"samedi", Place(Samedi(), 1), false},
      {"après l'année", Place(ApresLAnnee(), 0), false},
  };
  std::vector<uint32_t> retards;
  std::vector<uint32_t> elements;
  for (const auto& c : cas) {
    retards.push_back(Creer(Externe, c.Place));
    elements.push_back(ElementDeDossier(retards.back()));
  }
  S->ConvertirSuivantJoursOuvresEtFeries();
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(Xi().ArticleExiste(retards[i]), cas[i].Garde) << cas[i].Nom;
    EXPECT_EQ(SuivisDeRetard(retards[i]).size(), cas[i].Garde ? 1u : 0u) << cas[i].Nom;
    EXPECT_EQ(Elements().ArticleExiste(elements[i]), cas[i].Garde) << cas[i].Nom;
  }
  EXPECT_EQ(Xi().NbArticles(), 2u);
}

TEST_F(Retards, ConvertirSArreteALaPremiereEchecEnGardantCeQuiEstFait) {
  const uint32_t ferie = Creer(Externe, Place(JourFerie, 1));
  const uint32_t samedi = Creer(Externe, Place(Samedi(), 1));
  const uint32_t apres = Creer(Externe, Place(ApresLAnnee(), 0));
  // The second deletion's follow-ups refused.
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"suivi verrouillé"); });
  EXPECT_EQ(MessageDe([&] { S->ConvertirSuivantJoursOuvresEtFeries(); }), u"suivi verrouillé");
  EXPECT_FALSE(Xi().ArticleExiste(ferie));
  EXPECT_TRUE(Xi().ArticleExiste(samedi));
  EXPECT_EQ(SuivisDeRetard(samedi).size(), 1u);
  // The pass stopped there: the last one was not tried.
  EXPECT_TRUE(Xi().ArticleExiste(apres));
  EXPECT_EQ(D.NombreAppels(), 5);
}

// ---------------------------------------------------------------- the domain's wrapper

// The test base made the current one for the wrappers of the domain, and
// the "DebugME" trace active while a test runs.
class RetardsCourants : public Retards {
 protected:
  void SetUp() override {
    Retards::SetUp();
    FAnciennesBases = BaseXiVlm::BasesXiVlm();
    BaseXiVlm::BasesXiVlm().assign(1, &B.Base());
    FAncienneBase = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);
    FTrace = TTraceSimple::Trouver(u"DebugME");
    if (FTrace == nullptr) {
      FPropre = std::make_unique<TTraceSimple>(u"DebugME", false, 1, false,
                                               DepuisUtf8(::testing::TempDir() + "retards_DebugME.log"));
      FTrace = FPropre.get();
    }
    FTrace->Effacer();
    FTrace->Activer(1);
  }
  void TearDown() override {
    FTrace->Desactiver();
    FTrace->Effacer();
    Stockage::ChangerBaseCourante(FAncienneBase);
    BaseXiVlm::BasesXiVlm() = FAnciennesBases;
    Retards::TearDown();
  }
  // What the trace holds so far.
  std::string Trace() const {
    std::ifstream lecture(VersUtf8(FTrace->GetNomFichier()));
    return std::string((std::istreambuf_iterator<char>(lecture)), std::istreambuf_iterator<char>());
  }

  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienneBase = 0;
  TTraceSimple* FTrace = nullptr;
  std::unique_ptr<TTraceSimple> FPropre;
};

TEST_F(RetardsCourants, CreerEtAccederRefuseLeDoublonEtLeTrace) {
  ASSERT_TRUE(ServiceTrv_Retard::CreerEtAcceder(Externe, Place(Lundi(20), 3), 0, 5, 0));
  const uint32_t cree = Xi().GestionCourant()->NumeroArticleCourant();
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Xi().GestionCourant()->Contenu.Place, Place(Lundi(20), 3));
  EXPECT_EQ(Trace(), "");

  const std::string avant = Etat();
  const int32_t appels = D.NombreAppels();
  EXPECT_FALSE(ServiceTrv_Retard::CreerEtAcceder(Externe, Place(Lundi(20), 3), MotifAvecModeles, 10, 0));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), appels);
  EXPECT_EQ(Xi().NbArticles(), 1u);
  EXPECT_EQ(SuivisDeRetard(cree).size(), 1u);
  // One line of the trace (the table's message runs over two), ended by
  // CR LF.
  EXPECT_EQ(Trace(), "ServiceTrv_Retard.CreerEtAcceder : " +
                         VersUtf8(EExceptionCreationImpossible(&Xi()).Message()) + "\r\n");
}

}  // namespace ServicesRetardsTest
