// The subject constraints of the classes and the clock times of the council
// sessions on a small school base: the symmetric kinds stored both ways, the
// contradicted constraints replaced, the checks of the values against the
// kind, the default set spread over the classes, the deletions with their
// mirror and violations (the violation service a recording double that
// deletes the rows it is given), and the session times' operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_HoraireSession.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/meetings/ImplServiceTrv_HoraireSession.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_ContrainteMatiereClasse.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace ServicesContraintesMatieresTest {

using DoublesServicesEssai::Methode;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using K = TypeIncompatibiliteMatiereClasse;

const Chaine cInexistant = u"Article inexistant";
const Chaine cValeurIncompatible = u"Valeur de la contrainte incompatible avec le type de contrainte";
const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// One constraint as the tests compare them: class, subject 1, kind,
// subject 2, hours, kind of succession.
struct Ligne {
  uint32_t Classe;
  uint32_t Matiere1;
  K Genre;
  uint32_t Matiere2;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee Succession = gsiAucune;
  bool operator==(const Ligne&) const = default;
  auto operator<=>(const Ligne&) const = default;
};
void PrintTo(const Ligne& L, std::ostream* AFlux) {
  *AFlux << "{" << L.Classe << "," << L.Matiere1 << "," << static_cast<int>(L.Genre) << "," << L.Matiere2 << ","
         << L.MaxHeures << "," << static_cast<int>(L.Succession) << "}";
}

class Contraintes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceContrainteMatiereClasse>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceContrainteMatiereClasse>(B.Liste());
    // The violation service deletes the rows it is given.
    D.Simuler(DescriptionServiceViolation, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceViolation, ASlot, u"Supprimer"))
        Base().XiViolation()->Supprimer(*static_cast<uint32_t*>(A[0]));
    });
    TypeNiveau niveau{};
    niveau.Libelle = u"5e";
    Niveau = LigneBrute(*Base().XiNiveau(), niveau);
    ClasseVide = Classe(u"");
    Base().XiClasse()->SetNumeroClasseVide(ClasseVide);
    Classe5 = Classe(u"5A");
    MatiereVide = Matiere(u"");
    Base().XiMatiere()->SetNumeroMatiereVide(MatiereVide);
    Maths = Matiere(u"MATHS");
    Francais = Matiere(u"FRANCAIS");
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiContrainteMatiereClasse& Xi() const { return *Base().XiContrainteMatiereClasse(); }
  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = Niveau;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Matiere(const Chaine& ALibelle) {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.substr(0, 3);
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  // Freed numbers are reused: compared regardless of order.
  static std::vector<Ligne> Triees(std::vector<Ligne> ALignes) {
    std::sort(ALignes.begin(), ALignes.end());
    return ALignes;
  }
  // Every constraint of the base, in number order.
  std::vector<Ligne> Lignes() const {
    std::vector<Ligne> lignes;
    for (const uint32_t n : NumerosArticles(Xi())) {
      const TypeContrainteMatiereClasse c = Lire(Xi(), n);
      lignes.push_back({c.NumeroClasse, c.NumeroMatiere1, c.Incompatibilite, c.NumeroMatiere2, c.MaxHeures,
                        c.GenreSuccessionImposee});
    }
    return lignes;
  }
  uint32_t Creer(uint32_t AClasse, uint32_t AMatiere1, K AGenre, uint32_t AMatiere2, uint32_t AMaxHeures = 0,
                 bool ASupprimerIncoherence = true, bool AUniquementSiPossible = false,
                 TypeGenreSuccessionImposee ASuccession = gsiAucune) {
    uint32_t numero = 99;
    S->Creer(AClasse, AMatiere1, AMatiere2, AGenre, AMaxHeures, ASuccession, ASupprimerIncoherence,
             AUniquementSiPossible, numero);
    return numero;
  }
  uint32_t Numero(uint32_t AClasse, uint32_t AMatiere1, K AGenre, uint32_t AMatiere2) {
    uint32_t numero = 0;
    EXPECT_TRUE(Xi().ChercherContrainte(AClasse, AMatiere1, AMatiere2, AGenre, numero));
    return numero;
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), Base().XiViolation()}); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceContrainteMatiereClasse> S;
  uint32_t Niveau = 0, ClasseVide = 0, Classe5 = 0, MatiereVide = 0, Maths = 0, Francais = 0;
};

TEST_F(Contraintes, SymetriqueCreeeDeuxFoisSupprimeeAvecOuSansSonMiroir) {
  const uint32_t cree = Creer(Classe5, Maths, K::MemeJournee, Francais);
  EXPECT_NE(cree, 0u);
  EXPECT_EQ(Lignes(), (std::vector<Ligne>{{Classe5, Maths, K::MemeJournee, Francais},
                                          {Classe5, Francais, K::MemeJournee, Maths}}));
  EXPECT_EQ(Numero(Classe5, Maths, K::MemeJournee, Francais), cree);
  // Without the mirror: the other row stays.
  S->Supprimer(cree, false);
  EXPECT_EQ(Lignes(), (std::vector<Ligne>{{Classe5, Francais, K::MemeJournee, Maths}}));
  Creer(Classe5, Maths, K::MemeJournee, Francais);
  S->Supprimer(Numero(Classe5, Francais, K::MemeJournee, Maths), true);
  EXPECT_TRUE(Lignes().empty());
  // An oriented kind, or a subject with itself: one row.
  Creer(Classe5, Maths, K::SuccessionInterdite, Francais);
  Creer(Classe5, Maths, K::MemeJournee, Maths);
  EXPECT_EQ(Triees(Lignes()),
            Triees({{Classe5, Maths, K::SuccessionInterdite, Francais}, {Classe5, Maths, K::MemeJournee, Maths}}));
}

TEST_F(Contraintes, CreationRemplaceLesContraintesQueSonGenreContredit) {
  struct Cas {
    K Genre;
    bool SupprimerIncoherence;
    bool MaxHJourneeGardee;
  };
  // Another class keeps its own.
  const uint32_t autre = Classe(u"5B");
  for (const Cas& cas :
       {Cas{K::MemeJournee, true, false}, Cas{K::MemeJournee, false, true}, Cas{K::MemeDemiJournee, true, true}}) {
    SCOPED_TRACE(static_cast<int>(cas.Genre));
    S->SupprimerToutes(OOT_AnnulerSiErreur);
    Creer(Classe5, Maths, K::MaxHJournee, Francais, 3);
    Creer(autre, Maths, K::MaxHJournee, Francais, 2);
    EXPECT_NE(Creer(Classe5, Maths, cas.Genre, Francais, 0, cas.SupprimerIncoherence), 0u);
    std::vector<Ligne> attendues;
    if (cas.MaxHJourneeGardee)
      attendues = {{Classe5, Maths, K::MaxHJournee, Francais, 3}, {Classe5, Francais, K::MaxHJournee, Maths, 3}};
    attendues.push_back({autre, Maths, K::MaxHJournee, Francais, 2});
    attendues.push_back({autre, Francais, K::MaxHJournee, Maths, 2});
    attendues.push_back({Classe5, Maths, cas.Genre, Francais});
    attendues.push_back({Classe5, Francais, cas.Genre, Maths});
    EXPECT_EQ(Triees(Lignes()), Triees(attendues));
  }
}

TEST_F(Contraintes, OrdreHebdoRemplaceLOrdreInverse) {
  Creer(Classe5, Francais, K::OrdreHebdo, Maths);
  EXPECT_NE(Creer(Classe5, Maths, K::OrdreHebdo, Francais), 0u);
  EXPECT_EQ(Lignes(), (std::vector<Ligne>{{Classe5, Maths, K::OrdreHebdo, Francais}}));
  // Asked not to, it keeps both.
  Creer(Classe5, Francais, K::OrdreHebdo, Maths, 0, false);
  EXPECT_EQ(Lignes().size(), 2u);
}

TEST_F(Contraintes, ValeursIncompatiblesAvecLeGenreRefuseesSansRienCreer) {
  struct Cas {
    K Genre;
    uint32_t Matiere2;
    uint32_t MaxHeures;
    TypeGenreSuccessionImposee Succession;
    Chaine Message;
  };
  const Chaine ordre = u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes";
  const Chaine imposee = u"SuccessionImposee s'applique nécessairement à des matières identiques";
  for (const Cas& cas : {Cas{K::MemeJournee, Francais, 3, gsiAucune, cValeurIncompatible},
                         Cas{K::MemeJournee, Francais, 0, gsiJplus1, cValeurIncompatible},
                         Cas{K::OrdreHebdo, Maths, 0, gsiAucune, ordre},
                         Cas{K::SuccessionImposee, Francais, 0, gsiDemiJournee, imposee}}) {
    SCOPED_TRACE(static_cast<int>(cas.Genre));
    uint32_t numero = 99;
    EXPECT_EQ(MessageDe([&] {
                S->Creer(Classe5, Maths, cas.Matiere2, cas.Genre, cas.MaxHeures, cas.Succession, true, false, numero);
              }),
              cas.Message);
    EXPECT_EQ(numero, 0u);
    EXPECT_TRUE(Lignes().empty());
  }
  // The same check on a whole record.
  TypeContrainteMatiereClasse modele{};
  modele.NumeroClasse = Classe5;
  modele.NumeroMatiere1 = modele.NumeroMatiere2 = Maths;
  modele.Incompatibilite = K::MemeDemiJournee;
  modele.MaxHeures = 2;
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { S->CreerSurModele(modele, numero); }), cValeurIncompatible);
  EXPECT_TRUE(Lignes().empty());
  // The kinds that take them accept them.
  EXPECT_NE(Creer(Classe5, Maths, K::MaxHJournee, Francais, 3), 0u);
  EXPECT_NE(Creer(Classe5, Maths, K::SuccessionImposee, Maths, 0, true, false, gsiJplus1), 0u);
  modele.Incompatibilite = K::MaxHDemiJournee;
  S->CreerSurModele(modele, numero);
  EXPECT_NE(numero, 0u);
  EXPECT_EQ(Lignes().size(), 4u);
}

TEST_F(Contraintes, IdentiqueOuSuccessionInterditeNeCreeRien) {
  Creer(Classe5, Maths, K::MaxHJournee, Francais, 3);
  const std::string avant = Etat();
  // An identical one, even with other hours: 0, rows unchanged.
  EXPECT_EQ(Creer(Classe5, Maths, K::MaxHJournee, Francais, 5), 0u);
  EXPECT_EQ(Etat(), avant);
  // Only if possible: a forbidden succession of the pair stops it.
  Creer(Classe5, Maths, K::SuccessionInterdite, Francais, 0, false);
  const std::string interdite = Etat();
  EXPECT_EQ(Creer(Classe5, Maths, K::MemeJournee, Francais, 0, true, true), 0u);
  EXPECT_EQ(Etat(), interdite);
}

TEST_F(Contraintes, HeuresEtSuccessionSuiventLeMiroir) {
  const uint32_t n = Creer(Classe5, Maths, K::MaxHJournee, Francais, 3);
  const uint32_t miroir = Numero(Classe5, Francais, K::MaxHJournee, Maths);
  S->ModifierMaxHeures(n, 4);
  EXPECT_EQ(Lire(Xi(), n).MaxHeures, 4u);
  EXPECT_EQ(Lire(Xi(), miroir).MaxHeures, 4u);
  // Not checked against the kind.
  S->ModifierGenreSuccessionImposee(miroir, gsiJplus1);
  EXPECT_EQ(Lire(Xi(), n).GenreSuccessionImposee, gsiJplus1);
  EXPECT_EQ(Lire(Xi(), miroir).GenreSuccessionImposee, gsiJplus1);
  // An oriented kind has none.
  const uint32_t ordre = Creer(Classe5, Maths, K::OrdreHebdo, Francais);
  S->ModifierMaxHeures(ordre, 2);
  EXPECT_EQ(Lire(Xi(), ordre).MaxHeures, 2u);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierMaxHeures(999, 1); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierGenreSuccessionImposee(999, gsiAucune); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(999, true); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Contraintes, SuppressionEmporteLesViolationsEtSAnnuleEntiere) {
  const uint32_t n = Creer(Classe5, Maths, K::MemeJournee, Francais);
  const uint32_t miroir = Numero(Classe5, Francais, K::MemeJournee, Maths);
  const auto violation = [&](uint32_t AContrainte, TypeDiagnostic ADiagnostic) {
    TypeViolation v{};
    v.FIdentite.FNumeroRessource = Classe5;
    v.FIdentite.FDiagnostic = ADiagnostic;
    v.FIdentite.FNumeroContrainteMatiere = AContrainte;
    return LigneBrute(*Base().XiViolation(), v);
  };
  const uint32_t v1 = violation(n, static_cast<TypeDiagnostic>(1));
  const uint32_t v2 = violation(miroir, static_cast<TypeDiagnostic>(2));
  // The second violation's deletion fails: the mirror and the first
  // violation come back.
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(n, true); }), u"refus");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  S->Supprimer(n, true);
  EXPECT_TRUE(Lignes().empty());
  EXPECT_EQ(Base().XiViolation()->NbArticles(), 0u);
  const std::vector<std::string> journal = D.Journal();
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2], "IServiceViolation.Supprimer(" + std::to_string(v2) + ")");
  EXPECT_EQ(journal[3], "IServiceViolation.Supprimer(" + std::to_string(v1) + ")");
}

TEST_F(Contraintes, ReinitialisationAnnuleeEntiere) {
  const uint32_t n = Creer(Classe5, Maths, K::OrdreHebdo, Francais);
  TypeViolation v{};
  v.FIdentite.FNumeroRessource = Classe5;
  v.FIdentite.FNumeroContrainteMatiere = n;
  LigneBrute(*Base().XiViolation(), v);
  Creer(Classe5, Maths, K::MemeJournee, Francais);
  const std::string avant = Etat();
  // The deletion of every constraint fails on the violation: nothing of
  // the reset stays.
  D.EchouerAuAppel(1, [] { throw Exception(u"refus"); });
  EXPECT_NE(MessageDe([&] { S->Reinitialiser(); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Contraintes, TableauEtToutesSansCompterLesSucces) {
  Creer(Classe5, Maths, K::MemeJournee, Francais);
  const uint32_t ordre = Creer(Classe5, Maths, K::OrdreHebdo, Francais);
  const IPtr<IResultat> r = S->SupprimerTableau({ordre, 999}, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Lignes().size(), 2u);
  S->SupprimerToutes(OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(Contraintes, DefautsDesMatieresEtDesClasses) {
  const uint32_t classe6 = Classe(u"6A");
  const uint32_t histoire = Matiere(u"HISTOIRE");
  // An earlier constraint goes with the reset.
  Creer(Classe5, Maths, K::OrdreHebdo, Francais);
  // The reset keeps none; the forbidden succession of a class is set
  // before the defaults are spread again by Initialiser.
  S->Reinitialiser();
  std::vector<Ligne> attendues;
  for (const uint32_t m : {Maths, Francais, histoire})
    for (const uint32_t c : {0u, Classe5, classe6}) attendues.push_back({c, m, K::MemeJournee, m});
  EXPECT_EQ(Triees(Lignes()), Triees(attendues));
  // The built-in subject with itself: nothing.
  S->Initialiser(MatiereVide, MatiereVide, K::MemeJournee);
  EXPECT_EQ(Triees(Lignes()), Triees(attendues));
  // A class whose pair has a forbidden succession does not take the
  // default; a contradicted constraint of a class is replaced.
  Creer(Classe5, Maths, K::SuccessionInterdite, Francais, 0, false);
  Creer(classe6, Maths, K::MaxHJournee, Francais, 2);
  S->Initialiser(Maths, Francais, K::MemeJournee);
  for (const Ligne& l :
       {Ligne{0, Maths, K::MemeJournee, Francais}, Ligne{0, Francais, K::MemeJournee, Maths},
        Ligne{classe6, Maths, K::MemeJournee, Francais}, Ligne{classe6, Francais, K::MemeJournee, Maths}})
    EXPECT_TRUE(Xi().EstContrainte(l.Classe, l.Matiere1, l.Matiere2, l.Genre));
  EXPECT_FALSE(Xi().EstContrainte(Classe5, Maths, Francais, K::MemeJournee));
  EXPECT_FALSE(Xi().EstContrainte(classe6, Maths, Francais, K::MaxHJournee));
  // A new class takes the general constraints.
  const uint32_t classe4 = Classe(u"4A");
  S->InitialiserDeLaClasse(classe4);
  for (const uint32_t m : {Maths, Francais, histoire}) EXPECT_TRUE(Xi().EstContrainte(classe4, m, m, K::MemeJournee));
  EXPECT_TRUE(Xi().EstContrainte(classe4, Maths, Francais, K::MemeJournee));
  EXPECT_TRUE(Xi().EstContrainte(classe4, Francais, Maths, K::MemeJournee));
  EXPECT_EQ(Xi().NumerosContraintesDeClasse(classe4).Count(), Xi().NumerosContraintesDeClasse(0).Count());
  // The built-in class is refused, an absent one too.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->InitialiserDeLaClasse(ClasseVide); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { S->InitialiserDeLaClasse(999); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

class HorairesSession : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceHoraireSession>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceHoraireSession>(B.Liste());
    TypeSessionConseil session{};
    session.Libelle = u"Trimestre 1";
    Session = LigneBrute(*B.Base().XiSessionConseil(), session);
  }
  void TearDown() override { S.reset(); }
  TXiHoraireSession& Xi() const { return *B.Base().XiHoraireSession(); }

  TBaseServicesEssai B;
  IPtr<IServiceHoraireSession> S;
  uint32_t Session = 0;
};

TEST_F(HorairesSession, CreerModifierSupprimer) {
  uint32_t debut = 0;
  S->Creer(Session, 2, H_Debut, 0.375, debut);
  ASSERT_NE(debut, 0u);
  TypeHoraireSession h = Lire(Xi(), debut);
  EXPECT_EQ(h.NumeroSession, Session);
  EXPECT_EQ(h.PlaceDansJour, 2u);
  EXPECT_EQ(h.PositionPlage, H_Debut);
  EXPECT_EQ(h.Horaire, 0.375);
  // The table's defaults: shown on screen and on print.
  EXPECT_TRUE(h.AffichageHeure[0]);
  EXPECT_TRUE(h.AffichageHeure[1]);
  // A copy of a row onto the same session at the end of the place.
  h.PositionPlage = H_Fin;
  h.Horaire = 0.4;
  uint32_t fin = 0;
  S->CreerSurModele(h, fin);
  ASSERT_NE(fin, 0u);
  EXPECT_EQ(Lire(Xi(), fin).PositionPlage, H_Fin);
  S->ModifierHoraire(fin, 0.5);
  EXPECT_EQ(Lire(Xi(), fin).Horaire, 0.5);
  const std::string avant = TBaseServicesEssai::Etat({&Xi()});
  EXPECT_EQ(MessageDe([&] { S->ModifierHoraire(999, 0.5); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(TBaseServicesEssai::Etat({&Xi()}), avant);
  S->Supprimer(debut);
  EXPECT_EQ(Xi().NbArticles(), 1u);
  // The array: a missing row fails, the others go.
  const IPtr<IResultat> r = S->SupprimerTableau({999, fin}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesContraintesMatieresTest
