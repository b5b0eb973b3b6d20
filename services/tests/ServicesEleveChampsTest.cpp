// The pupil's one-field setters and their array twins, one row per setter
// as the service's own table has them (the field, the check, the twin and
// whether it counts its successes), each row run through the same cases;
// then the fields held in the pupil's contact record, over the real contact
// service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

namespace ServicesEleveChampsTest {

using namespace ResultatsServicesEssai;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

// A number no row of the test base has.
constexpr uint32_t cNumeroMort = 9999;

constexpr TDateTime cDate = 45000;

// Counts the changes of its table's rows.
class TCompteurEcritures final : public THookXi {
 public:
  explicit TCompteurEcritures(TXi* AXi) : THookXi(AXi) {}
  bool AvantCreation(uint32_t, const void*) override {
    ++Creations;
    return true;
  }
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++Modifications;
    return true;
  }
  bool AvantSuppression(uint32_t, const void*) override {
    ++Suppressions;
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Creations = 0;
  int32_t Modifications = 0;
  int32_t Suppressions = 0;
};

// The base, the pupil and contact services, three pupils and one row of
// each table the setters refer to.
class Banc : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_Eleve::ServiceEleve(B.Liste(), S);
    TBaseXiTrv& b = B.Base();
    for (uint32_t& eleve : Eleves) eleve = B.CreerEleve(u"ELEVE" + IntToStr(&eleve - Eleves), 0);
    Pays = LigneBrute<TypePays>(*b.XiPays(), {});
    Ville = LigneBrute<TypeVille>(*b.XiVille(), {});
    MEF = LigneBrute<TypeMEF>(*b.XiMEF(), {});
    Statut = LigneBrute<TypeStatutEleve>(*b.XiStatutEleve(), {});
    RegimeSortie = LigneBrute<TypeRegimeSortie>(*b.XiRegimeSortie(), {0, u"RS", u""});
    Etablissement = LigneBrute<TypeEtablissement>(*b.XiEtablissement(), {});
    EtablissementBase = LigneBrute<TypeEtablissementBase>(*b.XiEtablissementBase(), {});
    Provenance = LigneBrute<TypeProvenance>(*b.XiProvenance(), {});
    Motif = LigneBrute<TypeMotifDeSortie>(*b.XiMotifDeSortie(), {});
    EleveGEP = LigneBrute<TypeEleveGEP>(*b.XiEleveGEP(), {});
    DossierMedical = LigneBrute<TypeDossierMedical>(*b.XiDossierMedical(), {});
    Compagnie = LigneBrute<TypeCompagnieAssurance>(*b.XiCompagnieAssurance(), {});
    Civilite = LigneBrute<TypeCivilite>(*b.XiCivilite(), {});
    TypeDivisionGEP division{};
    division.Nom = u"3A";
    LigneBrute<TypeDivisionGEP>(*b.XiDivisionGEP(), division);
    for (const uint32_t numero : {Pays, Ville, MEF, Statut, RegimeSortie, Etablissement, EtablissementBase, Provenance,
                                  Motif, EleveGEP, DossierMedical, Compagnie, Civilite})
      ASSERT_NE(numero, 0u);
  }
  void TearDown() override { S.reset(); }

  TypeEleve Eleve(uint32_t ANumero) { return Lire(*B.Base().XiEleve(), ANumero); }
  std::string Etat() { return TBaseServicesEssai::Etat({B.Base().XiEleve(), B.Base().XiCoordonnees()}); }

  TBaseServicesEssai B;
  IPtr<IServiceEleve> S;
  uint32_t Eleves[3] = {};
  uint32_t Pays = 0, Ville = 0, MEF = 0, Statut = 0, RegimeSortie = 0, Etablissement = 0, EtablissementBase = 0,
           Provenance = 0, Motif = 0, EleveGEP = 0, DossierMedical = 0, Compagnie = 0, Civilite = 0;
};

// ---- The pupil's own fields

enum class Controle { Aucun, Existence, ExistenceApresLecture, Modifiable, DivisionGEP };
enum class Jumeau { Aucun, Compte, SansCompte };

struct CasChamp {
  const char* Methode;
  // The setter with the row's value, and its twin (nil when none).
  std::function<void(uint32_t)> Simple;
  std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> Tableau;
  // The field holds the row's value.
  std::function<bool(const TypeEleve&)> Vaut;
  // The field given back its value in the other record.
  std::function<void(TypeEleve&, const TypeEleve&)> Remettre;
  // A reference field: the setter with a given number, and the field's value.
  std::function<void(uint32_t, uint32_t)> AvecNumero;
  std::function<uint32_t(const TypeEleve&)> Numero;
  Controle Verification;
  TXi* TableVerifiee;  // the table of the existence check
  bool SeulementSiDifferent;
  Jumeau FormeTableau;
};

#define MK_SIMPLE(AMethode, AValeur) [this](uint32_t E) { S->Modifier##AMethode(E, AValeur); }
#define MK_TABLEAU(AMethode, AValeur) \
  [this](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return S->Modifier##AMethode##Tableau(T, AValeur, O); }
#define MK_VAUT(AChemin, AValeur)                              \
  [this](const TypeEleve& E) { return E.AChemin == AValeur; }, \
      [](TypeEleve& E, const TypeEleve& A) { E.AChemin = A.AChemin; }
#define MK_NUMERO(AMethode, AChemin) \
  [this](uint32_t E, uint32_t N) { S->Modifier##AMethode(E, N); }, [](const TypeEleve& E) { return E.AChemin; }

// The service's table, row by row.
class ChampsEleve : public Banc {
 protected:
  std::vector<CasChamp> Cas() {
    TBaseXiTrv& b = B.Base();
    return {
        {"ModifierCivilite", MK_SIMPLE(Civilite, Civilite), nullptr, MK_VAUT(NumeroCivilite, Civilite),
         MK_NUMERO(Civilite, NumeroCivilite), Controle::Aucun, nullptr, false, Jumeau::Aucun},
        {"ModifierSexe", MK_SIMPLE(Sexe, true), MK_TABLEAU(Sexe, true), MK_VAUT(InfoNaissance.Sexe, true), nullptr,
         nullptr, Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierPaysNationalite", MK_SIMPLE(PaysNationalite, Pays), MK_TABLEAU(PaysNationalite, Pays),
         MK_VAUT(InfoNaissance.NumeroPaysNat, Pays), MK_NUMERO(PaysNationalite, InfoNaissance.NumeroPaysNat),
         Controle::Existence, b.XiPays(), false, Jumeau::SansCompte},
        {"ModifierPaysNaissance", MK_SIMPLE(PaysNaissance, Pays), MK_TABLEAU(PaysNaissance, Pays),
         MK_VAUT(InfoNaissance.NumeroPaysNaissance, Pays), MK_NUMERO(PaysNaissance, InfoNaissance.NumeroPaysNaissance),
         Controle::Existence, b.XiPays(), false, Jumeau::Compte},
        {"ModifierVilleNaissance", MK_SIMPLE(VilleNaissance, Ville), MK_TABLEAU(VilleNaissance, Ville),
         MK_VAUT(InfoNaissance.NumeroVilleNaissance, Ville),
         MK_NUMERO(VilleNaissance, InfoNaissance.NumeroVilleNaissance), Controle::Existence, b.XiVille(), false,
         Jumeau::Compte},
        {"ModifierNumeroNational", MK_SIMPLE(NumeroNational, u" 123 "), nullptr, MK_VAUT(NumeroNational, u" 123 "),
         nullptr, nullptr, Controle::Aucun, nullptr, false, Jumeau::Aucun},
        {"ModifierNumeroDansEtablissement", MK_SIMPLE(NumeroDansEtablissement, u"N7"), nullptr,
         MK_VAUT(NumeroDansEtablissement, u"N7"), nullptr, nullptr, Controle::Aucun, nullptr, false, Jumeau::Aucun},
        {"ModifierMEFScolariteActive", MK_SIMPLE(MEFScolariteActive, MEF), MK_TABLEAU(MEFScolariteActive, MEF),
         MK_VAUT(ScolariteActive.NumeroMEF, MEF), MK_NUMERO(MEFScolariteActive, ScolariteActive.NumeroMEF),
         Controle::Existence, b.XiMEF(), false, Jumeau::Compte},
        {"ModifierStatutEleveScolariteActive", MK_SIMPLE(StatutEleveScolariteActive, Statut),
         MK_TABLEAU(StatutEleveScolariteActive, Statut), MK_VAUT(ScolariteActive.NumeroStatutEleve, Statut),
         MK_NUMERO(StatutEleveScolariteActive, ScolariteActive.NumeroStatutEleve), Controle::Existence,
         b.XiStatutEleve(), false, Jumeau::Compte},
        {"ModifierRedoublant", MK_SIMPLE(Redoublant, true), MK_TABLEAU(Redoublant, true),
         MK_VAUT(ScolariteActive.Redoublant, true), nullptr, nullptr, Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierRegimeSortie", MK_SIMPLE(RegimeSortie, RegimeSortie), MK_TABLEAU(RegimeSortie, RegimeSortie),
         MK_VAUT(ScolariteActive.NumeroRegimeSortie, RegimeSortie),
         MK_NUMERO(RegimeSortie, ScolariteActive.NumeroRegimeSortie), Controle::Existence, b.XiRegimeSortie(), false,
         Jumeau::SansCompte},
        {"ModifierDateDebutScolariteActive", MK_SIMPLE(DateDebutScolariteActive, cDate),
         MK_TABLEAU(DateDebutScolariteActive, cDate), MK_VAUT(ScolariteActive.DateDebutScolarite, cDate), nullptr,
         nullptr, Controle::Aucun, nullptr, false, Jumeau::SansCompte},
        {"ModifierDateFinScolariteActive", MK_SIMPLE(DateFinScolariteActive, cDate),
         MK_TABLEAU(DateFinScolariteActive, cDate), MK_VAUT(ScolariteActive.DateFinScolarite, cDate), nullptr, nullptr,
         Controle::Aucun, nullptr, false, Jumeau::SansCompte},
        {"ModifierMEFScolaritePrecedente", MK_SIMPLE(MEFScolaritePrecedente, MEF),
         MK_TABLEAU(MEFScolaritePrecedente, MEF), MK_VAUT(ScolaritePrecedente.NumeroMEF, MEF),
         MK_NUMERO(MEFScolaritePrecedente, ScolaritePrecedente.NumeroMEF), Controle::Existence, b.XiMEF(), true,
         Jumeau::Compte},
        {"ModifierStatutEleveScolaritePrecedente", MK_SIMPLE(StatutEleveScolaritePrecedente, Statut),
         MK_TABLEAU(StatutEleveScolaritePrecedente, Statut), MK_VAUT(ScolaritePrecedente.NumeroStatutEleve, Statut),
         MK_NUMERO(StatutEleveScolaritePrecedente, ScolaritePrecedente.NumeroStatutEleve), Controle::Existence,
         b.XiStatutEleve(), false, Jumeau::Compte},
        {"ModifierDateDebutScolaritePrecedente", MK_SIMPLE(DateDebutScolaritePrecedente, cDate),
         MK_TABLEAU(DateDebutScolaritePrecedente, cDate), MK_VAUT(ScolaritePrecedente.DateDebutScolarite, cDate),
         nullptr, nullptr, Controle::Aucun, nullptr, false, Jumeau::SansCompte},
        {"ModifierDateFinScolaritePrecedente", MK_SIMPLE(DateFinScolaritePrecedente, cDate),
         MK_TABLEAU(DateFinScolaritePrecedente, cDate), MK_VAUT(ScolaritePrecedente.DateFinScolarite, cDate), nullptr,
         nullptr, Controle::Aucun, nullptr, false, Jumeau::SansCompte},
        {"ModifierEtablissementAnneePrecedente", MK_SIMPLE(EtablissementAnneePrecedente, Etablissement),
         MK_TABLEAU(EtablissementAnneePrecedente, Etablissement),
         MK_VAUT(ScolaritePrecedente.NumeroEtablissement, Etablissement),
         MK_NUMERO(EtablissementAnneePrecedente, ScolaritePrecedente.NumeroEtablissement), Controle::Existence,
         b.XiEtablissement(), true, Jumeau::Compte},
        {"ModifierNomClasseScolaritePrecedente", MK_SIMPLE(NomClasseScolaritePrecedente, u" 4B "),
         MK_TABLEAU(NomClasseScolaritePrecedente, u" 4B "), MK_VAUT(ScolaritePrecedente.NomClasse, u" 4B "), nullptr,
         nullptr, Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierDernierEtablissement", MK_SIMPLE(DernierEtablissement, Etablissement),
         MK_TABLEAU(DernierEtablissement, Etablissement), MK_VAUT(NumeroDernierEtablissement, Etablissement),
         MK_NUMERO(DernierEtablissement, NumeroDernierEtablissement), Controle::Existence, b.XiEtablissement(), false,
         Jumeau::Compte},
        {"ModifierNumeroDefautEtablissementBase", MK_SIMPLE(NumeroDefautEtablissementBase, EtablissementBase), nullptr,
         MK_VAUT(NumeroDefautEtablissementBase, EtablissementBase),
         MK_NUMERO(NumeroDefautEtablissementBase, NumeroDefautEtablissementBase), Controle::ExistenceApresLecture,
         b.XiEtablissementBase(), false, Jumeau::Aucun},
        {"ModifierProvenance", MK_SIMPLE(Provenance, Provenance), MK_TABLEAU(Provenance, Provenance),
         MK_VAUT(NumeroProvenance, Provenance), MK_NUMERO(Provenance, NumeroProvenance), Controle::Existence,
         b.XiProvenance(), false, Jumeau::Compte},
        {"ModifierMotifDeSortie", MK_SIMPLE(MotifDeSortie, Motif), MK_TABLEAU(MotifDeSortie, Motif),
         MK_VAUT(NumeroMotifDeSortie, Motif), MK_NUMERO(MotifDeSortie, NumeroMotifDeSortie), Controle::Existence,
         b.XiMotifDeSortie(), false, Jumeau::Compte},
        {"ModifierDateEntreeEtablissement", MK_SIMPLE(DateEntreeEtablissement, cDate),
         MK_TABLEAU(DateEntreeEtablissement, cDate), MK_VAUT(DateEntreeEtablissement, cDate), nullptr, nullptr,
         Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierEleveGEP", MK_SIMPLE(EleveGEP, EleveGEP), MK_TABLEAU(EleveGEP, EleveGEP),
         MK_VAUT(NumeroEleveGEP, EleveGEP), MK_NUMERO(EleveGEP, NumeroEleveGEP), Controle::Existence, b.XiEleveGEP(),
         false, Jumeau::SansCompte},
        {"ModifierNomDivisionGEP", MK_SIMPLE(NomDivisionGEP, u"3A"), MK_TABLEAU(NomDivisionGEP, u"3A"),
         MK_VAUT(NomDivisionGEP, u"3A"), nullptr, nullptr, Controle::DivisionGEP, b.XiDivisionGEP(), false,
         Jumeau::SansCompte},
        {"ModifierAppel", MK_SIMPLE(Appel, true), MK_TABLEAU(Appel, true), MK_VAUT(Appel, true), nullptr, nullptr,
         Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierAdhesionTransport", MK_SIMPLE(AdhesionTransport, true), MK_TABLEAU(AdhesionTransport, true),
         MK_VAUT(AdhesionTransport, true), nullptr, nullptr, Controle::Aucun, nullptr, false, Jumeau::Compte},
        {"ModifierRencontresSepareesDesResponsables", MK_SIMPLE(RencontresSepareesDesResponsables, true),
         MK_TABLEAU(RencontresSepareesDesResponsables, true), MK_VAUT(RencontresSepareesDesResponsables, true), nullptr,
         nullptr, Controle::Aucun, nullptr, false, Jumeau::SansCompte},
        {"ModifierDossierMedical", MK_SIMPLE(DossierMedical, DossierMedical), nullptr,
         MK_VAUT(NumeroDossierMedical, DossierMedical), MK_NUMERO(DossierMedical, NumeroDossierMedical),
         Controle::Existence, b.XiDossierMedical(), false, Jumeau::Aucun},
        {"ModifierCompagnieAssurance", MK_SIMPLE(CompagnieAssurance, Compagnie),
         MK_TABLEAU(CompagnieAssurance, Compagnie), MK_VAUT(NumeroCompagnieAssurance, Compagnie),
         MK_NUMERO(CompagnieAssurance, NumeroCompagnieAssurance), Controle::Modifiable, nullptr, false, Jumeau::Compte},
        {"ModifierPoliceAssurance", MK_SIMPLE(PoliceAssurance, u"P-1"), nullptr, MK_VAUT(PoliceAssurance, u"P-1"),
         nullptr, nullptr, Controle::Modifiable, nullptr, false, Jumeau::Aucun},
    };
  }
};

#undef MK_SIMPLE
#undef MK_TABLEAU
#undef MK_VAUT
#undef MK_NUMERO

std::string Texte(const TypeEleve& AEleve) { return TDoublesServices::Valeur(&AEleve, &TypeInfo_TypeEleve); }

// The table EExceptionArticleInexistant names for the call; nil when the
// call raises none.
const TXi* TableInexistante(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const EExceptionArticleInexistant& e) {
    return e.Table();
  }
  return nullptr;
}

bool ReferenceRefusee(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const EExceptionReferencementInvalide&) {
    return true;
  }
  return false;
}

// The setter stores its value in its field alone, in this pupil alone, and
// writes the pupil again with the same value unless it stores only a
// change.
TEST_F(ChampsEleve, ChaqueSetterEcritSonChampSeul) {
  auto* compteur = new TCompteurEcritures(B.Base().XiEleve());
  B.Base().XiEleve()->AjouterHook(compteur);
  for (const CasChamp& c : Cas()) {
    const TypeEleve avant = Eleve(Eleves[0]);
    const std::string autre = Texte(Eleve(Eleves[1]));
    compteur->Modifications = 0;
    c.Simple(Eleves[0]);
    TypeEleve apres = Eleve(Eleves[0]);
    EXPECT_TRUE(c.Vaut(apres)) << c.Methode;
    c.Remettre(apres, avant);
    EXPECT_EQ(Texte(apres), Texte(avant)) << c.Methode;
    EXPECT_EQ(Texte(Eleve(Eleves[1])), autre) << c.Methode;
    EXPECT_EQ(compteur->Modifications, 1) << c.Methode;
    c.Simple(Eleves[0]);
    EXPECT_EQ(compteur->Modifications, c.SeulementSiDifferent ? 1 : 2) << c.Methode;
  }
}

// An existence check refuses a number without row before anything
// changes, and accepts 0; the other references are left to the table's own
// check.
TEST_F(ChampsEleve, LesReferencesVerifiees) {
  for (const CasChamp& c : Cas()) {
    if (!c.AvecNumero) continue;
    c.Simple(Eleves[0]);
    const std::string avant = Etat();
    if (c.Verification == Controle::Existence || c.Verification == Controle::ExistenceApresLecture) {
      EXPECT_EQ(TableInexistante([&] { c.AvecNumero(Eleves[0], cNumeroMort); }), c.TableVerifiee) << c.Methode;
      // Checked before the pupil is read, or once he is.
      const TXi* premiere =
          c.Verification == Controle::Existence ? c.TableVerifiee : static_cast<TXi*>(B.Base().XiEleve());
      EXPECT_EQ(TableInexistante([&] { c.AvecNumero(cNumeroMort, cNumeroMort); }), premiere) << c.Methode;
    } else {
      EXPECT_TRUE(ReferenceRefusee([&] { c.AvecNumero(Eleves[0], cNumeroMort); })) << c.Methode;
    }
    EXPECT_EQ(Etat(), avant) << c.Methode;
    if (c.Methode == std::string("ModifierRegimeSortie")) {
      // The check accepts 0, but a pupil always has a leave-taking regime.
      EXPECT_TRUE(ReferenceRefusee([&] { c.AvecNumero(Eleves[0], 0); }));
      EXPECT_EQ(Etat(), avant);
      continue;
    }
    c.AvecNumero(Eleves[0], 0);
    EXPECT_EQ(c.Numero(Eleve(Eleves[0])), 0u) << c.Methode;
  }
}

TEST_F(ChampsEleve, UnEleveInexistantEstRefuse) {
  const std::string avant = Etat();
  for (const CasChamp& c : Cas()) {
    EXPECT_EQ(TableInexistante([&] { c.Simple(cNumeroMort); }), B.Base().XiEleve()) << c.Methode;
    EXPECT_EQ(Etat(), avant) << c.Methode;
  }
}

// Under OOT_ContinuerSiErreurRetourSucces every twin changes the three
// pupils; the result counts three successes, or none for the twins that
// leave the count out.
TEST_F(ChampsEleve, LesJumeauxEtLeurComptage) {
  for (const CasChamp& c : Cas()) {
    if (!c.Tableau) {
      EXPECT_EQ(c.FormeTableau, Jumeau::Aucun) << c.Methode;
      continue;
    }
    EXPECT_NE(c.FormeTableau, Jumeau::Aucun) << c.Methode;
    const IPtr<IResultat> resultat = c.Tableau({Eleves[0], Eleves[1], Eleves[2]}, OOT_ContinuerSiErreurRetourSucces);
    for (const uint32_t eleve : Eleves) EXPECT_TRUE(c.Vaut(Eleve(eleve))) << c.Methode;
    const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
    ASSERT_TRUE(partiel) << c.Methode;
    EXPECT_EQ(partiel->NombreReussites(), c.FormeTableau == Jumeau::Compte ? 3 : 0) << c.Methode;
    EXPECT_EQ(partiel->NombreErreurs(), 0) << c.Methode;
    // A pupil that does not exist fails alone.
    const IPtr<IResultatOperationTableau> echec =
        Partiel(c.Tableau({Eleves[0], cNumeroMort, Eleves[2]}, OOT_ContinuerSiErreur));
    ASSERT_TRUE(echec) << c.Methode;
    EXPECT_EQ(echec->NombreErreurs(), 1) << c.Methode;
  }
}

TEST_F(ChampsEleve, LaDivisionGEPParSonNom) {
  S->ModifierNomDivisionGEP(Eleves[0], u"3A");
  const std::string avant = Etat();
  EXPECT_EQ(TableInexistante([&] { S->ModifierNomDivisionGEP(Eleves[0], u"3Z"); }), B.Base().XiDivisionGEP());
  EXPECT_EQ(Etat(), avant);
  // An empty name takes the pupil out of any division, unchecked.
  S->ModifierNomDivisionGEP(Eleves[0], u"");
  EXPECT_EQ(Eleve(Eleves[0]).NomDivisionGEP, u"");
}

// ---- The fields of the contact record

struct CasCoordonnees {
  const char* Methode;
  std::function<void(uint32_t)> Simple;
  std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> Tableau;
  // The contact record given the value, as the setter must leave it.
  std::function<void(TypeCoordonnees&)> Appliquer;
  Jumeau FormeTableau;
};

class CoordonneesEleve : public Banc {
 protected:
  std::vector<CasCoordonnees> Cas() {
    return {
        {"ModifierAdresse1", [this](uint32_t E) { S->ModifierAdresse1(E, u"1 rue"); }, nullptr,
         [](TypeCoordonnees& C) { C.Adresse1 = u"1 rue"; }, Jumeau::Aucun},
        {"ModifierAdresse2", [this](uint32_t E) { S->ModifierAdresse2(E, u"bât. 2"); }, nullptr,
         [](TypeCoordonnees& C) { C.Adresse2 = u"bât. 2"; }, Jumeau::Aucun},
        {"ModifierAdresse3", [this](uint32_t E) { S->ModifierAdresse3(E, u"3"); }, nullptr,
         [](TypeCoordonnees& C) { C.Adresse3 = u"3"; }, Jumeau::Aucun},
        {"ModifierAdresse4", [this](uint32_t E) { S->ModifierAdresse4(E, u"4"); }, nullptr,
         [](TypeCoordonnees& C) { C.Adresse4 = u"4"; }, Jumeau::Aucun},
        {"ModifierCodePostal", [this](uint32_t E) { S->ModifierCodePostal(E, u"75001"); }, nullptr,
         [](TypeCoordonnees& C) { C.CodePostal = u"75001"; }, Jumeau::Aucun},
        {"ModifierVille", [this](uint32_t E) { S->ModifierVille(E, Ville); }, nullptr,
         [this](TypeCoordonnees& C) { C.NumeroVille = Ville; }, Jumeau::Aucun},
        {"ModifierPays", [this](uint32_t E) { S->ModifierPays(E, Pays); },
         [this](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return S->ModifierPaysTableau(T, Pays, O); },
         [this](TypeCoordonnees& C) { C.NumeroPays = Pays; }, Jumeau::Compte},
        {"ModifierEmailAutorise", [this](uint32_t E) { S->ModifierEmailAutorise(E, true); },
         [this](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
           return S->ModifierEmailAutoriseTableau(T, true, O);
         },
         [](TypeCoordonnees& C) { C.EmailAutorise = true; }, Jumeau::Compte},
        {"ModifierSMSAutorise", [this](uint32_t E) { S->ModifierSMSAutorise(E, true); },
         [this](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
           return S->ModifierSMSAutoriseTableau(T, true, O);
         },
         [](TypeCoordonnees& C) { C.SMSAutorise = true; }, Jumeau::Compte},
        {"ModifierAccepteCourrier", [this](uint32_t E) { S->ModifierAccepteCourrier(E, false); },
         [this](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
           return S->ModifierAccepteCourrierTableau(T, false, O);
         },
         [](TypeCoordonnees& C) { C.CourrierPapierAutorise = false; }, Jumeau::SansCompte},
        {"ModifierTelephonePortable", [this](uint32_t E) { S->ModifierTelephonePortable(E, u"0601020304"); }, nullptr,
         [](TypeCoordonnees& C) { C.TelephonePortable.Numero = u"0601020304"; }, Jumeau::Aucun},
        {"ModifierIndicatifTelephonique", [this](uint32_t E) { S->ModifierIndicatifTelephonique(E, u"+262"); }, nullptr,
         [](TypeCoordonnees& C) { C.TelephonePortable.Indicatif = u"+262"; }, Jumeau::Aucun},
    };
  }

  TypeCoordonnees Coordonnees(uint32_t AEleve) {
    return Lire(*B.Base().XiCoordonnees(), Eleve(AEleve).NumeroCoordonnees);
  }
  static std::string Texte(const TypeCoordonnees& C) { return TDoublesServices::Valeur(&C, &TypeInfo_TypeCoordonnees); }
};

// A pupil without contact record gets one of the table's defaults holding
// only the value; a pupil with one has the value set there, the rest kept.
TEST_F(CoordonneesEleve, ChaqueChampDansLaFicheDeContact) {
  int32_t rang = 0;
  for (const CasCoordonnees& c : Cas()) {
    const uint32_t sans = B.CreerEleve(u"SANS" + IntToStr(rang), 0);
    TypeCoordonnees attendu;
    B.Base().XiCoordonnees()->InitialiserArticle(attendu);
    c.Appliquer(attendu);
    c.Simple(sans);
    ASSERT_NE(Eleve(sans).NumeroCoordonnees, 0u) << c.Methode;
    TypeCoordonnees cree = Coordonnees(sans);
    attendu.Ident = cree.Ident;
    EXPECT_EQ(Texte(cree), Texte(attendu)) << c.Methode;

    const uint32_t avec = B.CreerEleve(u"AVEC" + IntToStr(rang), B.CreerCoordonnees(u"a@b.fr"));
    LignesEssai::Changer(*B.Base().XiCoordonnees(), Eleve(avec).NumeroCoordonnees, [](TypeCoordonnees& C) {
      C.TelephonePortable = {u"+33", u"0700000000"};
    });
    attendu = Coordonnees(avec);
    c.Appliquer(attendu);
    const uint32_t numero = Eleve(avec).NumeroCoordonnees;
    c.Simple(avec);
    EXPECT_EQ(Eleve(avec).NumeroCoordonnees, numero) << c.Methode;
    EXPECT_EQ(Texte(Coordonnees(avec)), Texte(attendu)) << c.Methode;
    ++rang;
  }
}

TEST_F(CoordonneesEleve, LesJumeauxEtLeurComptage) {
  for (const CasCoordonnees& c : Cas()) {
    if (!c.Tableau) continue;
    const IPtr<IResultatOperationTableau> partiel =
        Partiel(c.Tableau({Eleves[0], Eleves[1], Eleves[2]}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(partiel) << c.Methode;
    EXPECT_EQ(partiel->NombreReussites(), c.FormeTableau == Jumeau::Compte ? 3 : 0) << c.Methode;
    for (const uint32_t eleve : Eleves) {
      TypeCoordonnees attendu = Coordonnees(eleve);
      c.Appliquer(attendu);
      EXPECT_EQ(Texte(Coordonnees(eleve)), Texte(attendu)) << c.Methode;
    }
  }
}

TEST_F(CoordonneesEleve, UneVilleOuUnPaysInexistantEstRefuse) {
  const std::string avant = Etat();
  EXPECT_EQ(TableInexistante([&] { S->ModifierVille(Eleves[0], cNumeroMort); }), B.Base().XiVille());
  EXPECT_EQ(TableInexistante([&] { S->ModifierPays(Eleves[0], cNumeroMort); }), B.Base().XiPays());
  EXPECT_EQ(Etat(), avant);
  S->ModifierVille(Eleves[0], 0);
  EXPECT_EQ(Coordonnees(Eleves[0]).NumeroVille, 0u);
}

// The e-mail goes through the contact service's rule on the permission,
// on a record created for the pupil too.
TEST_F(CoordonneesEleve, LEmailSuitLaRegleDeLaPermission) {
  S->ModifierEmail(Eleves[0], u"eleve@exemple.fr", true);
  ASSERT_NE(Eleve(Eleves[0]).NumeroCoordonnees, 0u);
  EXPECT_EQ(Coordonnees(Eleves[0]).Email, u"eleve@exemple.fr");
  EXPECT_TRUE(Coordonnees(Eleves[0]).EmailAutorise);
  S->ModifierEmail(Eleves[0], u"", true);
  EXPECT_FALSE(Coordonnees(Eleves[0]).EmailAutorise);
}

TEST_F(CoordonneesEleve, ModifierCoordonnees) {
  const uint32_t fiche = B.CreerCoordonnees(u"x@y.fr");
  S->ModifierCoordonnees(Eleves[0], fiche, true);
  EXPECT_EQ(Eleve(Eleves[0]).NumeroCoordonnees, fiche);
  // The stored number again: the contact table is left alone.
  auto* compteur = new TCompteurEcritures(B.Base().XiCoordonnees());
  B.Base().XiCoordonnees()->AjouterHook(compteur);
  S->ModifierCoordonnees(Eleves[0], fiche, true);
  EXPECT_EQ(compteur->Creations + compteur->Modifications + compteur->Suppressions, 0);
  // Another record: the old one goes with the deletion flag.
  const uint32_t autre = B.CreerCoordonnees(u"z@y.fr");
  S->ModifierCoordonnees(Eleves[0], autre, true);
  EXPECT_EQ(Eleve(Eleves[0]).NumeroCoordonnees, autre);
  EXPECT_FALSE(B.Base().XiCoordonnees()->ArticleExiste(fiche));
  // A record another pupil owns is refused, and nothing changes.
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { S->ModifierCoordonnees(Eleves[1], autre, false); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesEleveChampsTest
