// The links around the marking periods, the four services real on a small
// school base: the class links' dates taken from their period, their
// report-card layout kept while marks or appreciations are closed, the
// council date carrying the closing date, the array forms (counted, or
// plain loops that stop at the first failure); the pupils' distinctions, the
// levels of a period and the pupils' bonuses in a service, with their
// refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "link/ServicesBase.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/marks/ImplServiceTrv_RelationEleveService.h"
#include "services/marks/ImplServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

namespace ServicesRelationsPeriodesNotationTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using TRelation = TypeRelationPeriodeNotationClasse;
using P = TypePeriodeNotationOfficielle;

constexpr TypeOptionOperationTableau cOptions[] = {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                                                   OOT_ContinuerSiErreurRetourSucces};

// The official ends of the year's periods (the year runs from 2025-09-01 to
// 2026-07-03).
const TDateTime cFinT1 = EncodeDate(2025, 11, 29);
const TDateTime cFinT2 = EncodeDate(2026, 3, 7);
const TDateTime cFinT3 = EncodeDate(2026, 7, 3);
const TDateTime cFinS1 = EncodeDate(2026, 1, 31);
const TDateTime cFinS2 = EncodeDate(2026, 7, 2);
const TDateTime cFinAnnee = EncodeDate(2026, 6, 30);

class RelationsPeriodesNotation : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationPeriodeNotationClasse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationPeriodeNotationEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationNiveauPeriodeNotation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEleveService>(B.Liste(), &B.Base(), B.NetBase());
    Classes = ServicesInvocables::Service<IServiceRelationPeriodeNotationClasse>(B.Liste());
    Eleves = ServicesInvocables::Service<IServiceRelationPeriodeNotationEleve>(B.Liste());
    Niveaux = ServicesInvocables::Service<IServiceRelationNiveauPeriodeNotation>(B.Liste());
    Bonus = ServicesInvocables::Service<IServiceRelationEleveService>(B.Liste());
    TParametresAnnee& annee = *Base().ParametresAnnee();
    annee.SetDateFinPeriodeNotationOfficielle(P::PremierTrimestre, cFinT1);
    annee.SetDateFinPeriodeNotationOfficielle(P::SecondTrimestre, cFinT2);
    annee.SetDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, cFinT3);
    annee.SetDateFinPeriodeNotationOfficielle(P::PremierSemestre, cFinS1);
    annee.SetDateFinPeriodeNotationOfficielle(P::SecondSemestre, cFinS2);
    annee.SetDateFinPeriodeNotationOfficielle(P::PeriodeContinue, cFinAnnee);
    PeriodesPredefinies();
    Bilan =
        LigneBrute(*Base().XiPeriodeNotation(),
                   TypePeriodeNotation{
                       0, OCPN_Utilisateur, u"Bilan", u"B", {}, true, EncodeDate(2026, 2, 2), EncodeDate(2026, 2, 27)});
    Standard = NouveauBulletin(u"Standard");
    Base().XiBulletin()->SetNumeroBulletinParDefaut(Standard);
    Autre = NouveauBulletin(u"Brevet");
    C6A = NouvelleClasse(u"6A");
    C6B = NouvelleClasse(u"6B");
    C6C = NouvelleClasse(u"6C");
  }

  // The six predefined periods as the base's initial rows make them.
  void PeriodesPredefinies() {
    static const char16_t* const libelles[6] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                                u"Semestre 1",  u"Semestre 2",  u"Année"};
    for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
      const uint32_t numero = B.CreerPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(genre), libelles[genre]);
      Base().XiPeriodeNotation()->AjouterPeriodePrincipale(numero);
      Predefinies[genre] = numero;
    }
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationPeriodeNotationClasse& Liens() const { return *Base().XiRelationPeriodeNotationClasse(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens()}); }

  uint32_t NouveauBulletin(const Chaine& ANom) {
    TypeBulletin bulletin{};
    bulletin.Nom = ANom;
    return LigneBrute(*Base().XiBulletin(), bulletin);
  }
  uint32_t NouvelleClasse(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // A link made by the service.
  uint32_t Lien(uint32_t APeriode, uint32_t AClasse) {
    uint32_t cree = 0;
    Classes->Creer(APeriode, AClasse, cree);
    EXPECT_NE(cree, 0u);
    return cree;
  }
  // A link with the given closing and council dates.
  uint32_t LienDates(uint32_t AClasse, TDateTime ACloture, TDateTime AConseil) {
    const uint32_t numero = Lien(Bilan, AClasse);
    LignesEssai::Changer(Liens(), numero, [&](TRelation& R) {
      R.DateClotureVS = ACloture;
      R.DateConseilSaisie = AConseil;
    });
    return numero;
  }
  TRelation Relation(uint32_t ANumero) const { return Lire(Liens(), ANumero); }
  // Three links of the period Bilan alone in the table, the second deleted
  // since: an array whose middle element is gone.
  std::array<uint32_t, 3> TroisLiensSansLeSecond() {
    Liens().Vider();
    const std::array<uint32_t, 3> liens = {Lien(Bilan, C6A), Lien(Bilan, C6B), Lien(Bilan, C6C)};
    EXPECT_TRUE(Liens().Supprimer(liens[1]));
    return liens;
  }
  // Every field of a link, to compare two of them whole.
  static std::string Texte(const TRelation& R) {
    const auto d = [](TDateTime ADate) { return std::to_string(ADate); };
    return std::to_string(R.NumeroClasse) + " " + std::to_string(R.NumeroPeriodeNotation) + " " +
           std::to_string(R.NumeroBulletin) + " " + std::to_string(R.Coefficient) + " " +
           std::to_string(static_cast<int>(R.Arrondi)) + " " + std::to_string(R.NoteCloturee.Octet) +
           std::to_string(R.AppCloturee.Octet) + std::to_string(R.B2ICloture.Octet) + " " + d(R.DateClotureVS) + " " +
           d(R.DatePublicationReleve) + " " + d(R.DatePublicationBulletin) + " " +
           std::to_string(R.BulletinPublie.Octet) + std::to_string(R.RelevePublie.Octet) + " " + d(R.DateConseilSaisie);
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationPeriodeNotationClasse> Classes;
  IPtr<IServiceRelationPeriodeNotationEleve> Eleves;
  IPtr<IServiceRelationNiveauPeriodeNotation> Niveaux;
  IPtr<IServiceRelationEleveService> Bonus;
  uint32_t Predefinies[6] = {};
  uint32_t Bilan = 0;
  uint32_t Standard = 0;
  uint32_t Autre = 0;
  uint32_t C6A = 0;
  uint32_t C6B = 0;
  uint32_t C6C = 0;
};

// ---- Declarations and registration

// The methods of the four interfaces in slot order, each registered under
// its GUID with the school layer's mask; the plain loops answer nothing,
// the counted array forms a result.
TEST_F(RelationsPeriodesNotation, DeclarationsEtInscription) {
  struct TCas {
    const TDescriptionService* Description;
    const char* Methodes;
  };
  const TCas cas[] = {
      {&DescriptionServiceRelationPeriodeNotationClasse,
       "CreerSurModele Creer ModifierCoefficient ModifierArrondi ModifierNoteCloture ModifierNoteClotureDuTableau "
       "ModifierApprCloture ModifierApprClotureDuTableau ModifierB2ICloture ModifierB2IClotureDuTableau "
       "ModifierBulletin ModifierBulletinDuTableau ModifierDateClotureVS ModifierDateClotureVSDuTableau "
       "ModifierDateClotureVSDuTableauParLaDateConseil ModifierDateBulletin ModifierTableauDatePublicationBulletin "
       "ModifierPublierBulletin ModifierTableauPublierBulletin ModifierDateReleve "
       "ModifierTableauDatePublicationReleve ModifierPublierReleve ModifierTableauPublierReleve "
       "ModifierDateConseilClasse Supprimer"},
      {&DescriptionServiceRelationPeriodeNotationEleve,
       "CreerSurModele Creer ModifierPeriodeNotation ModifierMention ModifierCommentaire Supprimer SupprimerTableau"},
      {&DescriptionServiceRelationNiveauPeriodeNotation, "CreerSurModele Creer Supprimer"},
      {&DescriptionServiceRelationEleveService,
       "Creer ModifierBonus ModifierRelationPeriodeNotationService Supprimer SupprimerTableau"},
  };
  for (const TCas& c : cas) {
    const TDescriptionService& d = *c.Description;
    std::string noms;
    for (int32_t i = 0; i < d.NombreMethodes; ++i) noms += (i != 0 ? " " : "") + VersUtf8(d.Methodes[i].Nom);
    EXPECT_EQ(noms, c.Methodes) << VersUtf8(d.Nom);
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(d.Guid).get());
    ASSERT_TRUE(proxy) << VersUtf8(d.Nom);
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm) << VersUtf8(d.Nom);
  }
  const TDescriptionMethode* methodes = DescriptionServiceRelationPeriodeNotationClasse.Methodes;
  for (const int32_t boucle : {16, 18, 20, 22}) {
    EXPECT_EQ(methodes[boucle].Resultat, nullptr) << boucle;
    EXPECT_EQ(methodes[boucle].NombreParametres, 3) << boucle;
  }
  for (const int32_t compte : {5, 7, 9, 11, 13, 14}) EXPECT_NE(methodes[compte].Resultat, nullptr) << compte;
  std::string conseil;
  for (int32_t i = 0; i < methodes[23].NombreParametres; ++i) conseil += VersUtf8(methodes[23].Parametres[i].Nom) + " ";
  EXPECT_EQ(conseil, "ANumeroClasse ADateConseil ANumeroPeriodeNotation ADateClotureVS ");
}

// ---- Class links

// A predefined period gives the closing date (its kind's official end) and
// both publication dates (its start and end, from the year); a period of the
// school's own gives its own dates, the closing date staying empty; period
// 0 leaves all three empty. The rest is the table's defaults.
TEST_F(RelationsPeriodesNotation, CreerPrendLesDatesDeLaPeriode) {
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    TDateTime Cloture;
    TDateTime Releve;
    TDateTime Bulletin;
  };
  const TDateTime debut = Base().ParametresAnnee()->GetPremiereDate();
  const TCas cas[] = {
      {"premier trimestre", Predefinies[pnTrimestre1], cFinT1, debut, cFinT1 - 1},
      {"deuxième trimestre", Predefinies[pnTrimestre2], cFinT2, cFinT1, cFinT2 - 1},
      {"second semestre", Predefinies[pnSemestre2], cFinS2, cFinS1, cFinS2},
      {"année", Predefinies[pnAnnuelle], cFinAnnee, debut, cFinAnnee},
      {"période de l'établissement", Bilan, 0, EncodeDate(2026, 2, 2), EncodeDate(2026, 2, 27)},
      {"sans période", 0, 0, 0, 0},
  };
  const uint32_t classes[] = {C6A, C6B, C6C, NouvelleClasse(u"5A"), NouvelleClasse(u"5B"), NouvelleClasse(u"5C")};
  static_assert(std::size(cas) == std::size(classes));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    const TRelation r = Relation(Lien(c.Periode, classes[i]));
    EXPECT_EQ(r.NumeroClasse, classes[i]) << c.Nom;
    EXPECT_EQ(r.NumeroPeriodeNotation, c.Periode) << c.Nom;
    EXPECT_EQ(r.DateClotureVS, c.Cloture) << c.Nom;
    EXPECT_EQ(r.DatePublicationReleve, c.Releve) << c.Nom;
    EXPECT_EQ(r.DatePublicationBulletin, c.Bulletin) << c.Nom;
    EXPECT_EQ(r.NumeroBulletin, Standard) << c.Nom;
    EXPECT_EQ(r.Coefficient, cNoteCoefficientNeutre) << c.Nom;
    EXPECT_TRUE(r.BulletinPublie && r.RelevePublie) << c.Nom;
    EXPECT_EQ(r.DateConseilSaisie, 0) << c.Nom;
  }
}

// The class must exist, the period may be 0 but must exist otherwise; the
// refusals create nothing, and the row as given goes in whole.
TEST_F(RelationsPeriodesNotation, CreerRefuseEtCreerSurModele) {
  uint32_t cree = 0;
  EXPECT_THROW(Classes->Creer(Bilan, 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->Creer(Bilan, 999, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->Creer(999, C6A, cree), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().NbArticles(), 0);

  TRelation modele;
  Liens().InitialiserArticle(modele);
  modele.NumeroClasse = C6A;
  modele.NumeroPeriodeNotation = Predefinies[pnTrimestre2];
  modele.NumeroBulletin = Autre;
  modele.DateConseilSaisie = EncodeDate(2026, 3, 10);
  Classes->CreerSurModele(modele, cree);
  ASSERT_NE(cree, 0u);
  const TRelation r = Relation(cree);
  EXPECT_EQ(r.NumeroBulletin, Autre);
  EXPECT_EQ(r.DateConseilSaisie, EncodeDate(2026, 3, 10));
  EXPECT_EQ(r.DateClotureVS, 0);
  EXPECT_EQ(Liens().NumeroRelation(C6A, Predefinies[pnTrimestre2]), cree);
  // One link per class and period.
  uint32_t double_ = 0;
  EXPECT_THROW(Classes->Creer(Predefinies[pnTrimestre2], C6A, double_), EExceptionCreationImpossible);
  EXPECT_EQ(Liens().NbArticles(), 1);
}

// Each single modifier sets its field and nothing else; a missing link
// raises.
TEST_F(RelationsPeriodesNotation, ModificateursSimples) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
    std::function<void(TRelation&)> Attendu;
  };
  const TDateTime date = EncodeDate(2026, 4, 15);
  const TCas cas[] = {
      {"coefficient", [&](uint32_t N) { Classes->ModifierCoefficient(N, 512); },
       [](TRelation& R) { R.Coefficient = 512; }},
      {"arrondi", [&](uint32_t N) { Classes->ModifierArrondi(N, Type_Arrondi::TypeArrondi::PointSuperieur); },
       [](TRelation& R) { R.Arrondi = Type_Arrondi::TypeArrondi::PointSuperieur; }},
      {"notes", [&](uint32_t N) { Classes->ModifierNoteCloture(N, true); },
       [](TRelation& R) { R.NoteCloturee = true; }},
      {"appréciations", [&](uint32_t N) { Classes->ModifierApprCloture(N, true); },
       [](TRelation& R) { R.AppCloturee = true; }},
      {"B2I", [&](uint32_t N) { Classes->ModifierB2ICloture(N, true); }, [](TRelation& R) { R.B2ICloture = true; }},
      {"clôture vie scolaire", [&](uint32_t N) { Classes->ModifierDateClotureVS(N, date); },
       [&](TRelation& R) { R.DateClotureVS = date; }},
      {"date du bulletin", [&](uint32_t N) { Classes->ModifierDateBulletin(N, date); },
       [&](TRelation& R) { R.DatePublicationBulletin = date; }},
      {"bulletin publié", [&](uint32_t N) { Classes->ModifierPublierBulletin(N, false); },
       [](TRelation& R) { R.BulletinPublie = false; }},
      {"date du relevé", [&](uint32_t N) { Classes->ModifierDateReleve(N, date); },
       [&](TRelation& R) { R.DatePublicationReleve = date; }},
      {"relevé publié", [&](uint32_t N) { Classes->ModifierPublierReleve(N, false); },
       [](TRelation& R) { R.RelevePublie = false; }},
  };
  const uint32_t lien = Lien(Predefinies[pnTrimestre1], C6A);
  for (const TCas& c : cas) {
    TRelation attendu = Relation(lien);
    c.Attendu(attendu);
    c.Appel(lien);
    EXPECT_EQ(Texte(Relation(lien)), Texte(attendu)) << c.Nom;
    EXPECT_THROW(c.Appel(999), EExceptionArticleInexistant) << c.Nom;
  }
}

// The layout changes only while neither marks nor appreciations are
// closed; a closed link keeps its layout without error. The layout must
// exist.
TEST_F(RelationsPeriodesNotation, ModifierBulletinSaufCloture) {
  struct TCas {
    const char* Nom;
    bool Notes;
    bool Appreciations;
  };
  const TCas cas[] = {
      {"ouvert", false, false},
      {"notes closes", true, false},
      {"appréciations closes", false, true},
      {"tout clos", true, true},
  };
  const uint32_t classes[] = {C6A, C6B, C6C, NouvelleClasse(u"5A")};
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    const uint32_t lien = Lien(Bilan, classes[i]);
    Classes->ModifierNoteCloture(lien, c.Notes);
    Classes->ModifierApprCloture(lien, c.Appreciations);
    Classes->ModifierBulletin(lien, Autre);
    EXPECT_EQ(Relation(lien).NumeroBulletin, c.Notes || c.Appreciations ? Standard : Autre) << c.Nom;
  }
  const uint32_t lien = Liens().NumeroRelation(C6A, Bilan);
  const std::string avant = Etat();
  EXPECT_THROW(Classes->ModifierBulletin(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->ModifierBulletin(lien, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->ModifierBulletin(999, Autre), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// With ADateClotureVS, a closing date on the former council's day (any
// time of day) follows the council; another closing date stays; without
// the flag only the council date moves.
TEST_F(RelationsPeriodesNotation, ModifierDateConseilClasse) {
  struct TCas {
    const char* Nom;
    TDateTime Cloture;
    bool AvecCloture;
    bool ClotureSuit;
  };
  const TDateTime ancien = EncodeDate(2026, 3, 20), nouveau = EncodeDate(2026, 3, 27);
  const TCas cas[] = {
      {"même jour, le soir", ancien + 0.75, true, true},
      {"même jour, minuit", ancien, true, true},
      {"lendemain", ancien + 1, true, false},
      {"veille au soir", ancien - 0.25, true, false},
      {"sans la clôture", ancien + 0.5, false, false},
  };
  const uint32_t classes[] = {C6A, C6B, C6C, NouvelleClasse(u"5A"), NouvelleClasse(u"5B")};
  static_assert(std::size(cas) == std::size(classes));
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    const uint32_t classe = classes[i];
    const uint32_t lien = LienDates(classe, c.Cloture, ancien);
    Classes->ModifierDateConseilClasse(classe, nouveau, Bilan, c.AvecCloture);
    const TRelation r = Relation(lien);
    EXPECT_EQ(r.DateConseilSaisie, nouveau) << c.Nom;
    EXPECT_EQ(r.DateClotureVS, c.ClotureSuit ? nouveau : c.Cloture) << c.Nom;
  }
}

// No link of the class and the period: nothing changes, no error. The class
// must exist and be modifiable; a refusal changes nothing.
TEST_F(RelationsPeriodesNotation, ModifierDateConseilClasseSansLienOuRefuse) {
  LienDates(C6A, EncodeDate(2026, 3, 20), EncodeDate(2026, 3, 20));
  const std::string avant = Etat();
  Classes->ModifierDateConseilClasse(C6B, EncodeDate(2026, 3, 27), Bilan, true);
  Classes->ModifierDateConseilClasse(C6A, EncodeDate(2026, 3, 27), Predefinies[pnTrimestre1], true);
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Classes->ModifierDateConseilClasse(0, EncodeDate(2026, 3, 27), Bilan, true),
               EExceptionArticleInexistant);
  EXPECT_THROW(Classes->ModifierDateConseilClasse(999, EncodeDate(2026, 3, 27), Bilan, true),
               EExceptionArticleInexistant);
  Base().XiClasse()->SetNumeroClasseVide(C6A);
  EXPECT_THROW(Classes->ModifierDateConseilClasse(C6A, EncodeDate(2026, 3, 27), Bilan, true), EResultat);
  EXPECT_EQ(Etat(), avant);
}

// Each link with a council date takes it as its closing date; a link
// without is left, and counted as done all the same.
TEST_F(RelationsPeriodesNotation, ClotureParLaDateConseil) {
  const TDateTime conseil = EncodeDate(2026, 3, 24), cloture = EncodeDate(2026, 3, 7);
  const uint32_t avec = LienDates(C6A, cloture, conseil);
  const uint32_t sans = LienDates(C6B, cloture, 0);
  const IPtr<IResultat> r =
      Classes->ModifierDateClotureVSDuTableauParLaDateConseil({avec, sans}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(Relation(avec).DateClotureVS, conseil);
  EXPECT_EQ(Relation(sans).DateClotureVS, cloture);
  // A missing link is the element's failure.
  const IPtr<IResultat> erreur =
      Classes->ModifierDateClotureVSDuTableauParLaDateConseil({999, avec}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(erreur));
  EXPECT_TRUE(erreur->EstErreur());
  EXPECT_EQ(Partiel(erreur)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(erreur)->NumerosEnErreur()), std::vector<uint32_t>{999});
}

// The counted array forms over three links whose second is gone: under
// each option, the first and (unless stopped) the third changed, the
// success count as done.
TEST_F(RelationsPeriodesNotation, TableauxComptes) {
  struct TCas {
    const char* Nom;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> Appel;
    std::function<bool(const TRelation&)> Fait;
  };
  const TDateTime date = EncodeDate(2026, 5, 5);
  const TCas cas[] = {
      {"notes",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Classes->ModifierNoteClotureDuTableau(T, true, O);
       },
       [](const TRelation& R) { return bool(R.NoteCloturee); }},
      {"appréciations",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Classes->ModifierApprClotureDuTableau(T, true, O);
       },
       [](const TRelation& R) { return bool(R.AppCloturee); }},
      {"B2I",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Classes->ModifierB2IClotureDuTableau(T, true, O);
       },
       [](const TRelation& R) { return bool(R.B2ICloture); }},
      {"bulletin",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Classes->ModifierBulletinDuTableau(T, Autre, O);
       },
       [&](const TRelation& R) { return R.NumeroBulletin == Autre; }},
      {"clôture",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return Classes->ModifierDateClotureVSDuTableau(T, date, O);
       },
       [&](const TRelation& R) { return R.DateClotureVS == date; }},
  };
  for (const TCas& c : cas) {
    for (const TypeOptionOperationTableau option : cOptions) {
      const auto [premier, second, troisieme] = TroisLiensSansLeSecond();
      const std::string nom = std::string(c.Nom) + " option " + std::to_string(option);
      if (option == OOT_AnnulerSiErreur) {
        EXPECT_THROW(c.Appel({premier, second, troisieme}, option), EResultat) << nom;
        EXPECT_FALSE(c.Fait(Relation(troisieme))) << nom;
      } else {
        const IPtr<IResultat> r = c.Appel({premier, second, troisieme}, option);
        ASSERT_TRUE(Partiel(r)) << nom;
        EXPECT_EQ(Partiel(r)->NombreReussites(), 2) << nom;
        EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), std::vector<uint32_t>{second}) << nom;
        EXPECT_TRUE(c.Fait(Relation(troisieme))) << nom;
      }
      EXPECT_TRUE(c.Fait(Relation(premier))) << nom;
    }
    // All done: nil unless the success is asked for.
    Liens().Vider();
    const uint32_t seul = Lien(Bilan, C6A);
    EXPECT_FALSE(c.Appel({seul}, OOT_ContinuerSiErreur)) << c.Nom;
    const IPtr<IResultat> succes = c.Appel({seul}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(succes)) << c.Nom;
    EXPECT_EQ(Partiel(succes)->NombreReussites(), 1) << c.Nom;
  }
}

// The four ModifierTableau... are plain loops: over three links whose
// second is gone, the first changed, EExceptionArticleInexistant reaches
// the caller and the third is left, whatever AOption.
TEST_F(RelationsPeriodesNotation, TableauxEnBoucleSimple) {
  struct TCas {
    const char* Nom;
    std::function<void(TOpenArray<uint32_t>, TypeOptionOperationTableau)> Appel;
    std::function<bool(const TRelation&)> Fait;
  };
  const TDateTime date = EncodeDate(2026, 6, 6);
  const TCas cas[] = {
      {"bulletin publié",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         Classes->ModifierTableauPublierBulletin(T, false, O);
       },
       [](const TRelation& R) { return !R.BulletinPublie; }},
      {"relevé publié",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         Classes->ModifierTableauPublierReleve(T, false, O);
       },
       [](const TRelation& R) { return !R.RelevePublie; }},
      {"date du bulletin",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         Classes->ModifierTableauDatePublicationBulletin(T, date, O);
       },
       [&](const TRelation& R) { return R.DatePublicationBulletin == date; }},
      {"date du relevé",
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         Classes->ModifierTableauDatePublicationReleve(T, date, O);
       },
       [&](const TRelation& R) { return R.DatePublicationReleve == date; }},
  };
  for (const TCas& c : cas) {
    for (const TypeOptionOperationTableau option : cOptions) {
      const auto [premier, second, troisieme] = TroisLiensSansLeSecond();
      const std::string nom = std::string(c.Nom) + " option " + std::to_string(option);
      EXPECT_THROW(c.Appel({premier, second, troisieme}, option), EExceptionArticleInexistant) << nom;
      EXPECT_TRUE(c.Fait(Relation(premier))) << nom;
      EXPECT_FALSE(c.Fait(Relation(troisieme))) << nom;
      c.Appel({premier, troisieme}, option);
      EXPECT_TRUE(c.Fait(Relation(troisieme))) << nom;
    }
  }
}

TEST_F(RelationsPeriodesNotation, SupprimerLienDeClasse) {
  const uint32_t lien = Lien(Bilan, C6A), autre = Lien(Bilan, C6B);
  Classes->Supprimer(lien);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(autre));
  EXPECT_THROW(Classes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Classes->Supprimer(lien), EExceptionArticleInexistant);
}

// ---- Pupils' distinctions, levels of a period, pupils' bonuses

class RelationsPeriodesEleves : public RelationsPeriodesNotation {
 protected:
  void SetUp() override {
    RelationsPeriodesNotation::SetUp();
    Eleve = B.CreerEleve(u"DUPONT", 0);
    Martin = B.CreerEleve(u"MARTIN", 0);
    TypeMention mention{};
    mention.Libelle = u"Félicitations";
    Felicitations = LigneBrute(*Base().XiMention(), mention);
    mention.Libelle = u"Encouragements";
    Encouragements = LigneBrute(*Base().XiMention(), mention);
    TypeNiveau niveau{};
    niveau.Libelle = u"Troisième";
    Troisieme = LigneBrute(*Base().XiNiveau(), niveau);
    TypeRelationPeriodeNotationService lien{};
    lien.NumeroPeriodeNotation = Bilan;
    ServicePeriode1 = LigneBrute(*Base().XiRelationPeriodeNotationService(), lien);
    lien.NumeroPeriodeNotation = Predefinies[pnTrimestre1];
    ServicePeriode2 = LigneBrute(*Base().XiRelationPeriodeNotationService(), lien);
  }

  TXiRelationPeriodeNotationEleve& Mentions() const { return *Base().XiRelationPeriodeNotationEleve(); }
  TXiRelationEleveService& Bonifications() const { return *Base().XiRelationEleveService(); }
  TXiRelationNiveauPeriodeNotation& NiveauxPeriodes() const { return *Base().XiRelationNiveauPeriodeNotation(); }

  uint32_t Eleve = 0;
  uint32_t Martin = 0;
  uint32_t Felicitations = 0;
  uint32_t Encouragements = 0;
  uint32_t Troisieme = 0;
  uint32_t ServicePeriode1 = 0;
  uint32_t ServicePeriode2 = 0;
};

// A distinction needs its pupil, its period and the distinction itself (0
// refused for each); the period and the distinction change only to existing
// ones, the comment freely.
TEST_F(RelationsPeriodesEleves, DistinctionsDesEleves) {
  uint32_t cree = 0;
  const std::vector<std::function<void()>> refus = {
      [&] { Eleves->Creer(0, Bilan, Felicitations, cree); }, [&] { Eleves->Creer(999, Bilan, Felicitations, cree); },
      [&] { Eleves->Creer(Eleve, 0, Felicitations, cree); }, [&] { Eleves->Creer(Eleve, 999, Felicitations, cree); },
      [&] { Eleves->Creer(Eleve, Bilan, 0, cree); },         [&] { Eleves->Creer(Eleve, Bilan, 999, cree); },
  };
  for (size_t i = 0; i < refus.size(); ++i) EXPECT_THROW(refus[i](), EExceptionArticleInexistant) << i;
  EXPECT_EQ(Mentions().NbArticles(), 0);

  Eleves->Creer(Eleve, Bilan, Felicitations, cree);
  ASSERT_NE(cree, 0u);
  TypeRelationPeriodeNotationEleve lien = Lire(Mentions(), cree);
  EXPECT_EQ(lien.NumeroEleve, Eleve);
  EXPECT_EQ(lien.NumeroPeriodeNotation, Bilan);
  EXPECT_EQ(lien.NumeroMention, Felicitations);

  Eleves->ModifierPeriodeNotation(cree, Predefinies[pnTrimestre2]);
  Eleves->ModifierMention(cree, Encouragements);
  Eleves->ModifierCommentaire(cree, u"Bon trimestre");
  lien = Lire(Mentions(), cree);
  EXPECT_EQ(lien.NumeroPeriodeNotation, Predefinies[pnTrimestre2]);
  EXPECT_EQ(lien.NumeroMention, Encouragements);
  EXPECT_EQ(lien.Commentaire, u"Bon trimestre");
  const std::string avant = TBaseServicesEssai::Etat({&Mentions()});
  EXPECT_THROW(Eleves->ModifierPeriodeNotation(cree, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Eleves->ModifierMention(cree, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Eleves->ModifierMention(cree, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Eleves->ModifierCommentaire(999, u"x"), EExceptionArticleInexistant);
  EXPECT_EQ(TBaseServicesEssai::Etat({&Mentions()}), avant);

  TypeRelationPeriodeNotationEleve modele{0, Bilan, Martin, Felicitations, u"Modèle"};
  uint32_t copie = 0;
  Eleves->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Mentions(), copie).Commentaire, u"Modèle");
}

// The array deletions of distinctions and bonuses count what they delete;
// a missing row is its element's failure.
TEST_F(RelationsPeriodesEleves, SuppressionsEnTableau) {
  uint32_t m1 = 0, m2 = 0;
  Eleves->Creer(Eleve, Bilan, Felicitations, m1);
  Eleves->Creer(Martin, Bilan, Felicitations, m2);
  IPtr<IResultat> r = Eleves->SupprimerTableau({m1, 999, m2}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_EQ(Mentions().NbArticles(), 0);

  uint32_t b1 = 0, b2 = 0;
  Bonus->Creer(Eleve, ServicePeriode1, 256, b1);
  Bonus->Creer(Martin, ServicePeriode1, 256, b2);
  EXPECT_THROW(Bonus->SupprimerTableau({b1, 999, b2}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Bonifications().ArticleExiste(b1));
  EXPECT_TRUE(Bonifications().ArticleExiste(b2));
  r = Bonus->SupprimerTableau({b2}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 1);
  EXPECT_EQ(Bonifications().NbArticles(), 0);
  EXPECT_THROW(Eleves->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Bonus->Supprimer(b2), EExceptionArticleInexistant);
}

// A level's link with a period needs both (0 refused) and is the user's.
TEST_F(RelationsPeriodesEleves, NiveauxDesPeriodes) {
  uint32_t cree = 0;
  EXPECT_THROW(Niveaux->Creer(0, Troisieme, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->Creer(Bilan, 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->Creer(Bilan, 999, cree), EExceptionArticleInexistant);
  EXPECT_EQ(NiveauxPeriodes().NbArticles(), 0);
  Niveaux->Creer(Bilan, Troisieme, cree);
  const TypeRelationNiveauPeriodeNotation lien = Lire(NiveauxPeriodes(), cree);
  EXPECT_EQ(lien.NumeroPeriodeNotation, Bilan);
  EXPECT_EQ(lien.NumeroNiveau, Troisieme);
  EXPECT_EQ(lien.OrigineCreation, OCRNPN_Utilisateur);
  EXPECT_EQ(NiveauxPeriodes().NumeroRelation(Bilan, Troisieme), cree);

  TypeRelationNiveauPeriodeNotation modele{0, OCRNPN_Expl_3iemeBrevetBlanc, Troisieme, Predefinies[pnTrimestre1]};
  uint32_t copie = 0;
  Niveaux->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(NiveauxPeriodes(), copie).OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
  Niveaux->Supprimer(cree);
  EXPECT_FALSE(NiveauxPeriodes().ArticleExiste(cree));
  EXPECT_THROW(Niveaux->Supprimer(cree), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->Supprimer(0), EExceptionArticleInexistant);
}

// A bonus needs its pupil and its service's period link (0 refused); the
// bonus changes freely, the link only to an existing one.
TEST_F(RelationsPeriodesEleves, BonusDesEleves) {
  uint32_t cree = 0;
  EXPECT_THROW(Bonus->Creer(0, ServicePeriode1, 256, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Bonus->Creer(Eleve, 0, 256, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Bonus->Creer(Eleve, 999, 256, cree), EExceptionArticleInexistant);
  EXPECT_EQ(Bonifications().NbArticles(), 0);
  Bonus->Creer(Eleve, ServicePeriode1, 256, cree);
  TypeRelationEleveService lien = Lire(Bonifications(), cree);
  EXPECT_EQ(lien.NumeroEleve, Eleve);
  EXPECT_EQ(lien.NumeroRelationPeriodeNotationService, ServicePeriode1);
  EXPECT_EQ(lien.Bonus, 256);
  Bonus->ModifierBonus(cree, 384);
  Bonus->ModifierRelationPeriodeNotationService(cree, ServicePeriode2);
  lien = Lire(Bonifications(), cree);
  EXPECT_EQ(lien.Bonus, 384);
  EXPECT_EQ(lien.NumeroRelationPeriodeNotationService, ServicePeriode2);
  EXPECT_THROW(Bonus->ModifierRelationPeriodeNotationService(cree, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Bonus->ModifierBonus(999, 1), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Bonifications(), cree).NumeroRelationPeriodeNotationService, ServicePeriode2);
}

}  // namespace ServicesRelationsPeriodesNotationTest
