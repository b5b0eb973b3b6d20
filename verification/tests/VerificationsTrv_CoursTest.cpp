// The business checks of the courses, over the generated school base read
// from its file with the product's local services: each check is given its
// fault on a course of that base (or on child courses cut from one), finds
// it under 12, repairs it under 13 with its exact account, and finds
// nothing afterwards. The corrections that go through the course services
// meet doubles of those services on the verified base's list, which do
// what the product's course rules would and keep a journal of the calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Ressource.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Cours.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_CoursTest {

namespace {

using BaseScolaireVerifieeEssai::cModificationEffectuee;
using BaseScolaireVerifieeEssai::cSuppressionEffectuee;
using BaseScolaireVerifieeEssai::N;

constexpr TypeOptionsVerification cDetection = 1U << OV_AvecMessage;
constexpr TypeOptionsVerification cCorrection =
    (1U << OV_AvecCorrection) | (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);

bool Place(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// ---- Doubles of the course services, writing straight into the tables as
// the product's rules would, with a journal of the calls.

struct TJournal {
  std::vector<std::string> Appels;
  // Refusals answered by CoursPereEnSimple, in order (accepted when empty).
  std::vector<bool> RefusPereEnSimple;
  bool RefuserModifierRessource = false;
  // A service that raises: the un-placing, the precise-group rename.
  bool LeverDeposer = false;
  bool LeverModifierPrecision = false;
};

TypeRefus Refus(bool ARefuse) {
  TypeRefus refus;
  if (ARefuse) refus.Inclure(1);
  return refus;
}

// What the doubles share: the base they write into, the journal, and the
// one interface they answer for.
template <class I>
class TDoubleServiceEssai : public TObjetInterfacable, public I {
 public:
  TDoubleServiceEssai(TBaseXiVlm* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), FBase(ABase), FJournal(AJournal) {}
  I* CommeService() { return this; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDoubleServiceEssai, I>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

  TBaseXiVlm* FBase;
  TJournal* FJournal;
};

class TServiceCoursEssai : public TDoubleServiceEssai<IServiceCours> {
 public:
  using TDoubleServiceEssai::TDoubleServiceEssai;

  TypeRefus Deposer(uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptions) override {
    FJournal->Appels.push_back("Deposer(" + N(ACours) + "," + Utf8V(ADomaine.VersChaineCourte()) + "," +
                               (AOptions.Contient(cExtraireCoursDepose) ? "extraire" : "") + ")");
    if (FJournal->LeverDeposer) throw Exception(u"Dépose refusée par l'essai");
    TypeCours cours;
    if (FBase->XiCours()->TryLireArticle(ACours, cours)) {
      VerificateurTrv_Cours::RendreCoursNonPlace(FBase, cours);
      FBase->XiCours()->ModifierArticle(ACours, cours);
    }
    return TypeRefus{};
  }
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ARemplacante,
                              const TypeDomaine&, TypeOptionsModifRessource) override {
    FJournal->Appels.push_back("ModifierRessource(" + N(ACours) + "," + N(static_cast<uint32_t>(AGenre)) + "," +
                               N(ARemplacee) + "," + N(ARemplacante) + ")");
    if (FJournal->RefuserModifierRessource) return Refus(true);
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    if (ARemplacee != 0) {
      const TypeListeCardinal anciens = liens->NumerosRelationsCoursRessource(ACours, AGenre, ARemplacee);
      for (int32_t i = 0; i < anciens.Count(); ++i) liens->Supprimer(anciens.Element(i));
    }
    if (ARemplacante != 0) {
      TypeRelationCoursRessource lien;
      liens->InitialiserArticle(lien);
      lien.NumeroCours = ACours;
      lien.GenreRessource = AGenre;
      lien.NumeroRessource = ARemplacante;
      lien.DomaineRelation = DomaineComplet;
      liens->Creer(lien);
    }
    return TypeRefus{};
  }
  TypeRefus CoursPereEnSimple(uint32_t ACours, bool AAutoriserDepose) override {
    FJournal->Appels.push_back("CoursPereEnSimple(" + N(ACours) + "," + (AAutoriserDepose ? "oui" : "non") + ")");
    bool refuse = false;
    if (!FJournal->RefusPereEnSimple.empty()) {
      refuse = FJournal->RefusPereEnSimple.front();
      FJournal->RefusPereEnSimple.erase(FJournal->RefusPereEnSimple.begin());
    }
    return Refus(refuse);
  }
};

class TServiceCoursDirectEssai : public TDoubleServiceEssai<IServiceCoursDirect> {
 public:
  using TDoubleServiceEssai::TDoubleServiceEssai;
  void ModifierSurModele(uint32_t ACours, const TypeCours& AModele) override {
    FJournal->Appels.push_back("ModifierSurModele(" + N(ACours) + ",Periode " + N(AModele.Periode) + ")");
    FBase->XiCours()->ModifierArticle(ACours, AModele);
  }
};

class TServiceRessourceCoursEssai : public TDoubleServiceEssai<IServiceRessourceCoursDirect> {
 public:
  using TDoubleServiceEssai::TDoubleServiceEssai;
  void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation APrecisions, uint32_t AMatiere,
                                   uint32_t AAlternance, uint32_t APonderation, const Chaine& ANomGroupe) override {
    FJournal->Appels.push_back("ModifierPrecisionDeRelation(" + N(ARelation) + "," +
                               (APrecisions.Contient(cccNomGroupeRelation) ? "nom" : "") + "," + N(AMatiere) + "," +
                               N(AAlternance) + "," + N(APonderation) + ",\"" + Utf8V(ANomGroupe) + "\")");
    if (FJournal->LeverModifierPrecision) throw Exception(u"Précision refusée par l'essai");
    TypeRelationCoursRessource lien;
    FBase->XiRelationCoursRessource()->LireArticle(ARelation, lien);
    lien.NomGroupe = ANomGroupe;
    FBase->XiRelationCoursRessource()->ModifierArticle(ARelation, lien);
  }
};

class TServiceBasNiveauEssai : public TDoubleServiceEssai<IServiceCours_DirectBasNiveau> {
 public:
  using TDoubleServiceEssai::TDoubleServiceEssai;
  void DoModifierCours(uint32_t ACours, TypeCours& AContenu) override {
    FJournal->Appels.push_back("DoModifierCours(" + N(ACours) + ",Identifiant " + N(AContenu.IdentifiantCours) + ")");
    FBase->XiCours()->ModifierArticle(ACours, AContenu);
  }
};

struct TCasCheck;

// Its cases were picked in the school of seed 7, read as the verification
// tool opens a base.
class CoursVerifies : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = TJournal{};
    EnregistrerVerificationsCours();
    BaseScolaireVerifieeEssai::TOptionsBase options;
    options.Graine = 7;
    options.CommeLOutil = true;
    FBase = std::make_unique<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee>(options);
    FFichier = FBase->Fichier();
  }
  void TearDown() override {
    FFichier = nullptr;
    FBase.reset();
  }

  TBaseXiVlm& B() { return *FFichier->BaseXi(); }
  TXiCours* C() { return B().XiCours(); }
  uint32_t NonPlace() { return static_cast<uint32_t>(B().ParametresGrille()->GetPlacesParSemaine()); }
  uint32_t PlacesParJour() { return B().ParametresGrille()->GetPlacesParJour(); }

  TypeCours Lire(uint32_t ANumero) {
    TypeCours cours;
    C()->LireArticle(ANumero, cours);
    return cours;
  }
  // Below the table's checks: the fixture names on purpose what is wrong.
  void Endommager(uint32_t ANumero, const std::function<void(TypeCours&)>& AChangement) {
    TypeCours cours = Lire(ANumero);
    AChangement(cours);
    ASSERT_TRUE(C()->ModifierArticle(ANumero, cours));
  }
  // The n-th course (from 0) that satisfies the condition.
  uint32_t Cours(const std::function<bool(const TypeCours&, uint32_t)>& ACondition, int32_t ARang = 0) {
    TDynArray<uint32_t> numeros;
    C()->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i)
      if (ACondition(Lire(numeros[i]), numeros[i]) && ARang-- == 0) return numeros[i];
    ADD_FAILURE() << "pas de cours de ce genre dans la base générée";
    return 0;
  }
  // A normal simple placed course with a teacher.
  uint32_t UnCoursSimple(int32_t ARang = 0) {
    return Cours(
        [this](const TypeCours& A, uint32_t AN) {
          return A.StatutCours == EnseignementNormal && A.Parente == CoursSimple && Place(A) &&
                 B().XiRelationCoursRessource()->NumerosProfesseursDeCours(AN).Count() > 0;
        },
        ARang);
  }
  // Makes APere a father (if it is not yet) and cuts a child from it at the
  // relative place, with its own identifier and no resource.
  uint32_t CreerFils(uint32_t APere, uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode) {
    TypeCours pere = Lire(APere);
    if (pere.Parente != CoursPere) {
      pere.Parente = CoursPere;
      pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      C()->ModifierArticle(APere, pere);
    }
    TypeCours fils = pere;
    fils.Ident = 800000 + ++FIdents;
    fils.Parente = CoursFils;
    fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    fils.Place = APlace;
    fils.Duree = ADuree;
    fils.Periode = APeriode;
    fils.IdentifiantCours = C()->NouvelIdentifiantCours();
    const uint32_t numero = C()->CreerArticle(fils);
    Endommager(numero, [&](TypeCours& A) { A.NumeroCoursPere = APere; });
    B().XiRelationCours()->CreerArticle(TypeRelationCours{800000 + ++FIdents, APere, numero});
    return numero;
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const Chaine& ANomGroupe = Chaine()) {
    TXiRelationCoursRessource* liens = B().XiRelationCoursRessource();
    TypeRelationCoursRessource lien;
    liens->InitialiserArticle(lien);
    lien.Ident = 800000 + ++FIdents;
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = DomaineComplet;
    lien.NomGroupe = ANomGroupe;
    return liens->CreerArticle(lien);
  }
  // A new normal course placed as the generated ones, that nothing names
  // (the table deletes only such a course), changed as asked.
  uint32_t NouveauCours(const std::function<void(TypeCours&)>& AChangement) {
    TypeCours cours = Lire(UnCoursSimple(2));
    cours.Ident = 800000 + ++FIdents;
    AChangement(cours);
    const uint32_t n = C()->CreerArticle(cours);
    Endommager(n, [&](TypeCours& A) { A.NumeroCoursPere = n; });
    return n;
  }
  // The first resource of the kind linked to some course, or the first row
  // of its table.
  uint32_t Ressource(TypeGenreRessource AGenre, int32_t ARang = 0) {
    const int32_t rang = ARang;
    TXiRelationCoursRessource* liens = B().XiRelationCoursRessource();
    TDynArray<uint32_t> numeros;
    liens->GetNumerosArticles(numeros);
    TypeEnsembleCardinal vues;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeRelationCoursRessource lien;
      liens->LireArticle(numeros[i], lien);
      if (lien.GenreRessource == AGenre && vues.Ajouter(lien.NumeroRessource) && ARang-- == 0)
        return lien.NumeroRessource;
    }
    // None linked: the rows of its table.
    TXiClientServeur_* table = B().RequetesRessource()->TableDuGenre(AGenre);
    if (table != nullptr) {
      table->GetNumerosArticles(numeros);
      if (rang < numeros.Length()) return numeros[rang];
    }
    ADD_FAILURE() << "pas de ressource de ce genre";
    return 0;
  }

  // The checks given, alone, over the whole course table, as the verifier
  // runs them; the report's text (CR LF), "(nil)" when nothing is found.
  std::string Passer(const std::vector<std::function<TVerificationArticle*()>>& AChecks,
                     TypeOptionsVerification AOptions) {
    TVerificateurTable verificateur(&B(), false, C(), u"TVerificateurCours", nullptr);
    for (const auto& fabrique : AChecks) {
      TVerificationArticle* verification = fabrique();
      verification->Init(&B(), C());
      verificateur.AjouterVerificationArticle(verification);
    }
    IPtr<IErreur> erreur;
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(AOptions);
    verificateur.VerifierSpecifiques(options.get(), nullptr, erreur);
    if (!erreur) return "(nil)";
    std::string texte = Utf8V(erreur->GetMessage());
    const IResultats fils = erreur->GetTousLesResultats();
    for (int32_t i = 0; i < fils.Length(); ++i) texte += "\n" + Utf8V(fils[i]->GetMessage());
    return texte;
  }
  std::string Passer(const std::function<TVerificationArticle*()>& ACheck, TypeOptionsVerification AOptions) {
    return Passer(std::vector<std::function<TVerificationArticle*()>>{ACheck}, AOptions);
  }
  // Each case on a base of its own: its fault under 12, its account under
  // 13, then what 12 finds. In the texts "%f" stands for the fault, "%n"
  // for the case's course and each mark of AMarques for its value, read
  // once the case's damage is done.
  void JouerCas(const std::vector<TCasCheck>& ACas,
                const std::vector<std::pair<std::string, std::function<std::string()>>>& AMarques = {});
  // The one check's test on one course.
  std::string Tester(TVerificationArticle* ACheck, uint32_t ANumero) {
    std::unique_ptr<TVerificationArticle> check(ACheck);
    check->Init(&B(), C());
    IPtr<IErreur> erreur;
    check->Tester(ANumero, nullptr, erreur);
    return erreur ? Utf8V(erreur->GetMessage()) : std::string();
  }

  TJournal& Doubles() {
    TListeProxiesServicesInvocables* liste = B().Services();
    auto* cours = new TServiceCoursEssai(&B(), &FJournal);
    liste->SetProxy(IServiceCours::IID, cours->CommeService());
    auto* direct = new TServiceCoursDirectEssai(&B(), &FJournal);
    liste->SetProxy(IServiceCoursDirect::IID, direct->CommeService());
    auto* ressources = new TServiceRessourceCoursEssai(&B(), &FJournal);
    liste->SetProxy(IServiceRessourceCoursDirect::IID, ressources->CommeService());
    return FJournal;
  }

  std::unique_ptr<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee> FBase;
  VerificationBase::TBaseFichier* FFichier = nullptr;
  TJournal FJournal;
  uint32_t FIdents = 0;
};

template <class T>
std::function<TVerificationArticle*()> Check() {
  return [] { return new T(); };
}

// The table deletes no course that a link still names.
const std::string cRefuse = "\r\nSuppression article impossible (Tentative de suppression d'un article référencé)";

}  // namespace

// The generated base is clean for every check of the table; the declared
// verifier holds the 26 entries and the one reference corrector.
TEST_F(CoursVerifies, BaseGenereePropreEtVerificateurDeclare) {
  EXPECT_EQ(Passer({Check<TVerificateurReferencementCorrigeableDeCours>(),
                    Check<TVerificateurParenteEtCoursPereDeCours>(),
                    Check<TVerificateurDureeNulleDeCours>(),
                    Check<TVerificateurNumeroCalendrierDeCours>(),
                    Check<TVerificateurEtatDeCoursFils>(),
                    Check<TVerificateurCoursPereSansFils>(),
                    Check<TVerificateurRessourcesDeCoursFils>(),
                    Check<TVerificateurDomainePotentielDeCours>(),
                    Check<TVerificateurDomaineCoursDeCours>(),
                    Check<TVerificateurNonPlaceDeCours>(),
                    Check<TVerificateurPeriodeEtDomaineDeCoursPlace>(),
                    Check<TVerificateurCoursSansRessource>(),
                    Check<TVerificateurConseilDeCours>(),
                    Check<TVerificateurCoursFilsNonPlace>(),
                    Check<TVerificateurDepassementGrilleDeCours>(),
                    Check<TVerificateurChampsDeCoursFilsOuSimple>(),
                    Check<TVerificateurCoenseignementDeCours>(),
                    Check<TVerificateurModeRepartitionReelDeCours>(),
                    Check<TVerificateurNomDeGroupePreciseDeCours>(),
                    Check<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(),
                    Check<TVerificateurCoursNormalDeCoursSubstitut>(),
                    Check<TVerificateurEtatDeCoursSubstitut>(),
                    Check<TVerificateurIdentifiantCoursFils>(),
                    Check<TVerificateurDureeDeCoursTropGrande>(),
                    Check<TVerificateurVerrouJauneSurCoursPlace>()},
                   cDetection),
            "(nil)");

  // What the declarations name, as at the program's start.
  const BaseScolaireVerifieeEssai::TFabriqueEnregistree fabrique(7);
  const TDeclarationsVerification* declarations = &fabrique.Declarations();
  declarations->Valider(&B());
  const TDeclarationVerificateur* cours = nullptr;
  for (const TDeclarationVerificateur& declaration : declarations->Verificateurs())
    if (declaration.Nom == u"TVerificateurCours") cours = &declaration;
  ASSERT_NE(cours, nullptr);
  ASSERT_EQ(cours->Verifications.size(), 26u);
  EXPECT_EQ(Utf8V(cours->Verifications[10].Classe), "TVerificateurPeriodeEtDomaineDeCoursPlace");
  EXPECT_EQ(Utf8V(cours->Verifications[11].Classe), "TVerificateurPeriodeEtDomaineDeCoursPlace");
  EXPECT_EQ(Utf8V(cours->Verifications[25].Classe), "TVerificateurVerrouJauneSurCoursPlace");
  TVerificateurTable verificateur(&B(), true, C(), u"TVerificateurCours", cours);
  EXPECT_EQ(verificateur.NombreVerificationsArticles(), 26);
  EXPECT_EQ(verificateur.NombreVerificationsTable(), 0);
  EXPECT_EQ(verificateur.NombreCorrecteurs(), 1);
  EXPECT_NE(verificateur.Correcteur(C()->GetInfosChamps()->GetInfoChamp(u"NumeroLibelle")), nullptr);
}

namespace {

// One check's case: the fault given to a course, the text under 12, the
// account under 13 (the fault's text followed by what was done), and what
// the course holds then.
struct TCasCheck {
  const char* Nom;
  std::function<TVerificationArticle*()> Fabrique;
  // Damages the base; answers the course whose number the texts name.
  std::function<uint32_t()> Endommager;
  std::string Faute;
  std::string Compte;
  std::function<void(uint32_t)> Apres;
  // What 12 finds afterwards: nothing, or the fault still there ("%f")
  // when the table refuses to delete a course that links still name.
  std::string Propre = "(nil)";
};

}  // namespace

void CoursVerifies::JouerCas(const std::vector<TCasCheck>& ACas,
                             const std::vector<std::pair<std::string, std::function<std::string()>>>& AMarques) {
  for (const TCasCheck& c : ACas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    const uint32_t numero = c.Endommager();
    std::vector<std::pair<std::string, std::string>> marques = {{"%f", c.Faute}, {"%n", N(numero)}};
    for (const auto& [motif, valeur] : AMarques) marques.emplace_back(motif, valeur());
    // Twice: a mark may stand in the fault's own text.
    const auto texte = [&](std::string AModele) {
      for (int32_t tour = 0; tour < 2; ++tour)
        for (const auto& [motif, valeur] : marques)
          for (size_t p = AModele.find(motif); p != std::string::npos; p = AModele.find(motif, p + valeur.size()))
            AModele.replace(p, motif.size(), valeur);
      return AModele;
    };
    EXPECT_EQ(Passer(c.Fabrique, cDetection), texte(c.Faute));
    EXPECT_EQ(Passer(c.Fabrique, cCorrection), texte(c.Compte));
    c.Apres(numero);
    EXPECT_EQ(Passer(c.Fabrique, cDetection), texte(c.Propre));
  }
}

// The structure, parentage and placement checks, each on the generated
// base: found under 12, repaired under 13 with its exact account, clean
// afterwards.
TEST_F(CoursVerifies, ChecksDeStructureEtDePlacement) {
  const uint32_t absent = 0x0FFFFFF0u;
  const auto nonPlacer = [this](TypeCours& A) {
    A.Etat = TypeEtatCours::APoser;
    A.Place = NonPlace();
    A.DomaineCours = DomaineVide;
  };
  uint32_t pere = 0;
  const std::vector<TCasCheck> cas = {
      {"site inexistant", Check<TVerificateurReferencementCorrigeableDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         InjecterValeur(C(), n, u"NumeroSite", absent);
         return n;
       },
       "NumeroSite  : référencement incorrrect pour le cours numero = %n", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).NumeroSite, 0u); }},
      {"matière et modalité inexistantes", Check<TVerificateurReferencementCorrigeableDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         InjecterValeur(C(), n, u"NumeroMatiere", absent);
         InjecterValeur(C(), n, u"NumeroModalite", absent);
         return n;
       },
       "NumeroMatiere NumeroModalite  : référencement incorrrect pour le cours numero = %n", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         EXPECT_EQ(Lire(n).NumeroMatiere, B().XiMatiere()->GetNumeroMatiereVide());
         EXPECT_EQ(Lire(n).NumeroModalite, B().XiModalite()->NumeroModaliteVide());
       }},
      {"cours simple sans son propre numéro", Check<TVerificateurParenteEtCoursPereDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [](TypeCours& A) { A.NumeroCoursPere = 0; });
         return n;
       },
       "Désynchronisation entre Parente / NumeroCoursPere et les relations cours ", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         EXPECT_EQ(Lire(n).NumeroCoursPere, n);
         EXPECT_EQ(Lire(n).Parente, CoursSimple);
       }},
      {"fils qui a des fils", Check<TVerificateurParenteEtCoursPereDeCours>(),
       [&] {
         pere = UnCoursSimple();
         const uint32_t fils = CreerFils(pere, 0, 1, SemaineAB);
         CreerFils(fils, 0, 1, SemaineAB);
         return fils;
       },
       "Désynchronisation entre Parente / NumeroCoursPere et les relations cours ",
       "%f" + cModificationEffectuee + "\r\n%f" + cRefuse, [&](uint32_t n) { EXPECT_TRUE(C()->ArticleExiste(n)); }, "%f"},
      {"durée nulle", Check<TVerificateurDureeNulleDeCours>(),
       [&] { return NouveauCours([](TypeCours& A) { A.Duree = 0; }); }, "Duree 0", "%f" + cSuppressionEffectuee,
       [&](uint32_t n) { EXPECT_FALSE(C()->ArticleExiste(n)); }},
      {"fils non normal d'un autre état que son père", Check<TVerificateurEtatDeCoursFils>(),
       [&] {
         pere = UnCoursSimple();
         const uint32_t fils = CreerFils(pere, 0, 1, SemaineAB);
         Endommager(fils, [](TypeCours& A) {
           A.StatutCours = EnseignementPermanence;
           A.Etat = TypeEtatCours::APoser;
         });
         return fils;
       },
       "Etat de cours fils différent du père", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).Etat, Lire(pere).Etat); }},
      {"père sans fils", Check<TVerificateurCoursPereSansFils>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [](TypeCours& A) {
           A.Parente = CoursPere;
           A.Periode = SemaineA;
           A.ModeRepartition = TypeModeRepartition::Alterne;
         });
         return n;
       },
       "Cours père sans fils", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         const TypeCours c = Lire(n);
         EXPECT_EQ(c.Parente, CoursSimple);
         EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
         EXPECT_EQ(c.Place, NonPlace());
         EXPECT_EQ(c.DomaineCours.Image(), 0u);
         EXPECT_EQ(c.ModeRepartition, TypeModeRepartition::Aucun);
         EXPECT_EQ(c.Periode, SemaineQ);
       }},
      {"semaine au-delà de 55 dans les semaines d'un cours non placé", Check<TVerificateurDomaineCoursDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           nonPlacer(A);
           A.DomaineCours = TypeDomaine::DepuisImage(1ull << 60);
         });
         return n;
       },
       "DomaineCours non vide", "%f" + cModificationEffectuee, [&](uint32_t n) { EXPECT_EQ(Lire(n).DomaineCours.Image(), 0u); }},
      {"cours non placé sur la grille", Check<TVerificateurNonPlaceDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           nonPlacer(A);
           A.Place = 3;
         });
         return n;
       },
       "Place < NONPLACE pour état non placé", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).Place, NonPlace()); }},
      {"cours placé sans semaines", Check<TVerificateurPeriodeEtDomaineDeCoursPlace>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [](TypeCours& A) {
           A.Periode = SemaineAB;
           A.DomaineCours = DomaineVide;
         });
         return n;
       },
       "Cours placé avec domaine vide", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         const TypeCours c = Lire(n);
         EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
         EXPECT_EQ(c.Place, NonPlace());
         EXPECT_EQ(c.Periode, SemaineAB);
       }},
      {"fils placé hors de la grille", Check<TVerificateurCoursFilsNonPlace>(),
       [&] {
         const uint32_t fils = CreerFils(UnCoursSimple(), 0, 1, SemaineAB);
         Endommager(fils, [&](TypeCours& A) { A.Place = NonPlace() + 7; });
         return fils;
       },
       "Cours fils en place NONPLACE", "%f" + cRefuse, [&](uint32_t n) { EXPECT_TRUE(C()->ArticleExiste(n)); }, "%f"},
      {"cours débordant de sa journée", Check<TVerificateurDepassementGrilleDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           A.Place = PlacesParJour() + PlacesParJour() - 1;
           A.Duree = 3;
         });
         return n;
       },
       "Cours débordant de la grille", "%f" + cModificationEffectuee, [&](uint32_t n) { EXPECT_EQ(Lire(n).Duree, 1u); }},
      {"cours placé loin au-delà de la grille", Check<TVerificateurDepassementGrilleDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           A.Place = 0xFFFFFFF0u;
           A.Duree = 0xFFFFFFF0u;
         });
         return n;
       },
       "Cours débordant de la grille", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).Duree, PlacesParJour() - 0xFFFFFFF0u % PlacesParJour()); }},
      {"fils débordant de son père", Check<TVerificateurDepassementGrilleDeCours>(),
       [&] {
         pere = UnCoursSimple();
         return CreerFils(pere, 0, Lire(pere).Duree + 2, SemaineAB);
       },
       "Cours fils débordant de son père", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).Duree, Lire(pere).Duree); }},
      {"fils commençant après la fin de son père", Check<TVerificateurDepassementGrilleDeCours>(),
       [&] {
         pere = UnCoursSimple();
         CreerFils(pere, 0, 1, SemaineA);
         return CreerFils(pere, Lire(pere).Duree, 1, SemaineB);
       },
       "Cours fils débordant de son père", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         // The family is off the grid; the father's own record is not written.
         for (const uint32_t fils : C()->NumerosCoursFils(pere)) {
           EXPECT_EQ(Lire(fils).Etat, TypeEtatCours::APoser);
           EXPECT_EQ(Lire(fils).Place, NonPlace());
         }
         EXPECT_EQ(Lire(n).Duree, 1u);
         EXPECT_TRUE(Place(Lire(pere)));
       }},
      {"infos d'un cours simple", Check<TVerificateurChampsDeCoursFilsOuSimple>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [](TypeCours& A) { A.InfosCours.Inclure(0).Inclure(3); });
         return n;
       },
       "InfosCours (pour cours fils ou simple)", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         EXPECT_FALSE(Lire(n).InfosCours.Contient(0));
         EXPECT_TRUE(Lire(n).InfosCours.Contient(3));
       }},
      {"père sans répartition réelle", Check<TVerificateurModeRepartitionReelDeCours>(),
       [&] {
         pere = UnCoursSimple();
         CreerFils(pere, 0, 1, SemaineAB);
         Endommager(pere, [](TypeCours& A) { A.ModeRepartitionReel = TypeModeRepartition::Aucun; });
         return pere;
       },
       "ModeRepartitionReel", "%f" + cModificationEffectuee,
       [&](uint32_t n) { EXPECT_EQ(Lire(n).ModeRepartitionReel, TypeModeRepartition::Personnalise); }},
      {"fils alterné en co-enseignement", Check<TVerificateurModeRepartitionReelDeCours>(),
       [&] {
         const uint32_t fils = CreerFils(UnCoursSimple(), 0, 1, SemaineAB);
         Endommager(fils, [](TypeCours& A) {
           A.ModeRepartitionReel = TypeModeRepartition::Alterne;
           A.CoEnseignement = true;
         });
         return fils;
       },
       "ModeRepartitionReel", "%f" + cModificationEffectuee,
       [&](uint32_t n) {
         EXPECT_EQ(Lire(n).ModeRepartitionReel, TypeModeRepartition::Aucun);
         EXPECT_FALSE(Lire(n).CoEnseignement);
       }},
      {"cours non placé plus long qu'une journée", Check<TVerificateurDureeDeCoursTropGrande>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           nonPlacer(A);
           A.Duree = PlacesParJour() + 1;
         });
         return n;
       },
       "Duree > Places Par Jour", "%f" + cModificationEffectuee, [&](uint32_t n) { EXPECT_EQ(Lire(n).Duree, PlacesParJour()); }},
      {"verrou jaune sur un cours non placé", Check<TVerificateurVerrouJauneSurCoursPlace>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [&](TypeCours& A) {
           nonPlacer(A);
           A.VerrouJaune = true;
         });
         return n;
       },
       "Verrou jaune sur cours non placé", "%f" + cModificationEffectuee, [&](uint32_t n) { EXPECT_FALSE(Lire(n).VerrouJaune); }},
  };
  JouerCas(cas);
}

// Check 1 by status and field: a council course is checked on its subject
// only; the site may be 0; the weighting may not.
TEST_F(CoursVerifies, ReferencesParStatut) {
  const uint32_t n = UnCoursSimple();
  const uint32_t absent = 0x0FFFFFF0u;
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    const char16_t* Champ;
    uint32_t Valeur;
    std::string Faute;
  };
  const TCas cas[] = {
      {"site 0", EnseignementNormal, u"NumeroSite", 0, ""},
      {"pondération 0", EnseignementNormal, u"NumeroPonderation", 0,
       "NumeroPonderation  : référencement incorrrect pour le cours numero = " + N(n)},
      {"alternance 0", EnseignementNormal, u"NumeroAlternance", 0,
       "NumeroAlternance  : référencement incorrrect pour le cours numero = " + N(n)},
      {"conseil sans matière", ConseilDeClasse, u"NumeroMatiere", absent,
       "NumeroMatiere  : référencement incorrrect pour le cours numero = " + N(n)},
      {"conseil sans pondération", ConseilDeClasse, u"NumeroPonderation", absent, ""},
      {"remplacement sans site", EnseignementRemplacement, u"NumeroSite", absent, ""},
  };
  const TypeCours propre = Lire(n);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(C()->ModifierArticle(n, propre));
    Endommager(n, [&](TypeCours& A) { A.StatutCours = c.Statut; });
    InjecterValeur(C(), n, c.Champ, c.Valeur);
    EXPECT_EQ(Tester(new TVerificateurReferencementCorrigeableDeCours(), n), c.Faute);
  }
}

// The calendar of a normal course: the generated school's courses follow
// its year's calendar; once the base has calendars, a normal course naming
// none, or one gone, is given the first calendar whose periods its weeks
// follow, else the first by rank; a course that is not normal names none.
TEST_F(CoursVerifies, CalendrierDesCours) {
  const uint32_t n = UnCoursSimple();
  TXiCalendrier* calendriers = B().XiCalendrier();
  ASSERT_EQ(calendriers->NbArticles(), 1u);
  const uint32_t annee = calendriers->NumeroCalendrierParDefaut();
  EXPECT_EQ(Lire(n).NumeroCalendrier, annee);
  EXPECT_EQ(Tester(new TVerificateurNumeroCalendrierDeCours(), n), "");
  // A second calendar, without periods, ranked after the year's.
  TypeCalendrier calendrier{};
  calendrier.Libelle = u"Trimestres";
  calendrier.Rang = 2;
  calendrier.Ident = 800999;
  const uint32_t trimestres = calendriers->CreerArticle(calendrier);
  ASSERT_NE(trimestres, annee);
  EXPECT_EQ(Tester(new TVerificateurNumeroCalendrierDeCours(), n), "");
  InjecterValeur(C(), n, u"NumeroCalendrier", 0);
  EXPECT_EQ(Tester(new TVerificateurNumeroCalendrierDeCours(), n), "NumeroCalendrier");
  // A course that is not normal names no calendar.
  const uint32_t permanence = NouveauCours([](TypeCours& A) {
    A.StatutCours = EnseignementPermanence;
    A.NumeroCalendrier = 0;
  });
  EXPECT_EQ(Tester(new TVerificateurNumeroCalendrierDeCours(), permanence), "");
  InjecterValeur(C(), n, u"NumeroCalendrier", 0x0FFFFFF0u);
  EXPECT_EQ(Tester(new TVerificateurNumeroCalendrierDeCours(), n), "NumeroCalendrier");
  const std::string compte = Passer(Check<TVerificateurNumeroCalendrierDeCours>(), cCorrection);
  // The one course at fault: every other names the year's calendar.
  EXPECT_EQ(compte, "NumeroCalendrier" + cModificationEffectuee);
  EXPECT_EQ(Lire(n).NumeroCalendrier, annee);
  EXPECT_EQ(Lire(permanence).NumeroCalendrier, 0u);
  EXPECT_EQ(Passer(Check<TVerificateurNumeroCalendrierDeCours>(), cDetection), "(nil)");
}

// The period-and-weeks check is declared twice: without correction a
// placed fortnight course with a working potential week reports twice;
// corrected once, it is no longer placed; a course whose potential weeks
// have no open day, or lie beyond week 52, passes.
TEST_F(CoursVerifies, PeriodeQEtSemainesSansJourOuvre) {
  const auto deuxFois = std::vector<std::function<TVerificationArticle*()>>{
      Check<TVerificateurPeriodeEtDomaineDeCoursPlace>(), Check<TVerificateurPeriodeEtDomaineDeCoursPlace>()};
  const uint32_t n = UnCoursSimple();
  Endommager(n, [](TypeCours& A) { A.Periode = SemaineQ; });
  EXPECT_EQ(Passer(deuxFois, cDetection), "Cours PeriodeQ et placé\r\nCours PeriodeQ et placé");
  const TypeDomaine fermees = B().RequetesDomaines()->SemainesFermees();
  TypeDomaine au53;
  au53.Inclure(53);
  for (const TypeDomaine& potentiel : {au53, fermees}) {
    if (potentiel.Image() == 0) continue;
    Endommager(n, [&](TypeCours& A) { A.DomainePotentiel = potentiel; });
    EXPECT_EQ(Tester(new TVerificateurPeriodeEtDomaineDeCoursPlace(), n), "") << Utf8V(potentiel.VersChaineCourte());
  }
  Endommager(n, [](TypeCours& A) { A.DomainePotentiel = DomaineComplet; });
  EXPECT_EQ(Passer(deuxFois, cCorrection), "Cours PeriodeQ et placé" + cModificationEffectuee);
  EXPECT_EQ(Lire(n).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lire(n).Periode, SemaineQ);
  EXPECT_EQ(Passer(deuxFois, cDetection), "(nil)");
}

// With 8 places a day, a placed course at place 13 (second day, position
// 5) lasting 4 runs past its day and is cut to 3.
TEST_F(CoursVerifies, DepassementSurUneGrilleDeHuitPlaces) {
  TParametresGrille* grille = B().ParametresGrille();
  grille->SetPlacesParSequence(1);
  grille->SetSequencesParJour(8);
  ASSERT_EQ(grille->GetPlacesParJour(), 8u);
  const uint32_t n = UnCoursSimple();
  Endommager(n, [](TypeCours& A) {
    A.Place = 13;
    A.Duree = 4;
  });
  EXPECT_EQ(Tester(new TVerificateurDepassementGrilleDeCours(), n), "Cours débordant de la grille");
  TVerificateurDepassementGrilleDeCours check;
  check.Init(&B(), C());
  TypeCours copie = Lire(n);
  ASSERT_TRUE(check.CorrigerArticleNumero(&copie, n));
  EXPECT_EQ(copie.Duree, 3u);
  Endommager(n, [](TypeCours& A) { A.Duree = 3; });
  EXPECT_EQ(Tester(new TVerificateurDepassementGrilleDeCours(), n), "");
}

// The checks that delete: a normal simple course without resource, a
// council course holding no council, a substitute whose normal course
// cannot be cancelled over the substituted weeks or that is not placed.
TEST_F(CoursVerifies, ChecksDeRessourcesConseilsEtSubstituts) {
  uint32_t normal = 0;
  const auto substitut = [this](TypeStatutCours AStatut, bool APlace) {
    TypeCours cours = Lire(UnCoursSimple(2));
    cours.Ident = 800000 + ++FIdents;
    cours.StatutCours = AStatut;
    if (!APlace) {
      cours.Etat = TypeEtatCours::APoser;
      cours.Place = NonPlace();
      cours.DomaineCours = DomaineVide;
    }
    const uint32_t n = C()->CreerArticle(cours);
    Endommager(n, [&](TypeCours& A) { A.NumeroCoursPere = n; });
    return n;
  };
  const auto substituer = [this](uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    B().XiRelationCoursSubstitut()->CreerArticle(
        TypeRelationCoursSubstitut{800000 + ++FIdents, ANormal, ASubstitut, ADomaine});
  };
  const std::vector<TCasCheck> cas = {
      {"cours simple sans ressource", Check<TVerificateurCoursSansRessource>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         const TypeListeCardinal liens = B().XiRelationCoursRessource()->NumerosRelationsDeCours(n);
         for (int32_t i = 0; i < liens.Count(); ++i) B().XiRelationCoursRessource()->Supprimer(liens.Element(i));
         return n;
       },
       "Cours sans ressource", "%f" + cSuppressionEffectuee, [&](uint32_t n) { EXPECT_FALSE(C()->ArticleExiste(n)); }},
      {"cours de conseil sans conseil", Check<TVerificateurConseilDeCours>(),
       [&] { return NouveauCours([](TypeCours& A) { A.StatutCours = ConseilDeClasse; }); },
       "ConseilDeClasse inexistant", "%f" + cSuppressionEffectuee, [&](uint32_t n) { EXPECT_FALSE(C()->ArticleExiste(n)); }},
      {"co-enseignement à un professeur", Check<TVerificateurCoenseignementDeCours>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         Endommager(n, [](TypeCours& A) { A.CoEnseignement = true; });
         return n;
       },
       "CoEnseignement", "%f" + cModificationEffectuee, [&](uint32_t n) { EXPECT_FALSE(Lire(n).CoEnseignement); }},
      {"substitut d'un cours hors de ses semaines", Check<TVerificateurCoursNormalDeCoursSubstitut>(),
       [&] {
         normal = UnCoursSimple();
         TypeDomaine semaine;
         semaine.Inclure(Lire(normal).DomaineCours.PremiereSemaine());
         Endommager(normal, [&](TypeCours& A) { A.DomaineCours = A.DomaineCours - semaine; });
         const uint32_t n = substitut(EnseignementAnnule, true);
         substituer(normal, n, semaine);
         return n;
       },
       "Cours normal %c de substitut %n: pas annulable sur le domaine substitué", "%f" + cRefuse,
       [&](uint32_t n) { EXPECT_TRUE(C()->ArticleExiste(n)); }, "%f"},
      {"substitut non placé", Check<TVerificateurEtatDeCoursSubstitut>(),
       [&] { return substitut(EnseignementRemplacement, false); }, "Cours substitut non placé", "%f" + cSuppressionEffectuee,
       [&](uint32_t n) { EXPECT_FALSE(C()->ArticleExiste(n)); }},
      {"précision de groupe d'un cours à un professeur", Check<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(),
       [&] {
         const uint32_t n = UnCoursSimple();
         const TypeListeCardinal profs =
             B().XiRelationCoursRessource()->NumerosRelationsDeCoursEtGenre(n, TypeGenreRessource::Professeur);
         TypeRelationCoursRessource lien;
         B().XiRelationCoursRessource()->LireArticle(profs.Element(0), lien);
         lien.NomGroupe = u"G9";
         B().XiRelationCoursRessource()->ModifierArticle(profs.Element(0), lien);
         return n;
       },
       "Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP", "%f",
       [&](uint32_t n) {
         const TypeListeCardinal profs =
             B().XiRelationCoursRessource()->NumerosRelationsDeCoursEtGenre(n, TypeGenreRessource::Professeur);
         TypeRelationCoursRessource lien;
         B().XiRelationCoursRessource()->LireArticle(profs.Element(0), lien);
         EXPECT_TRUE(lien.NomGroupe.empty());
       }},
  };
  JouerCas(cas, {{"%c", [&] { return N(normal); }}});
}

// A substitute with two failing links, without correction: the second
// link's normal course stands in the message.
TEST_F(CoursVerifies, SubstitutADeuxLiensEnEchec) {
  const uint32_t premier = UnCoursSimple(0);
  const uint32_t second = UnCoursSimple(1);
  for (const uint32_t n : {premier, second}) Endommager(n, [](TypeCours& A) { A.DomaineCours = DomaineVide; });
  TypeCours cours = Lire(UnCoursSimple(2));
  cours.Ident = 800500;
  cours.StatutCours = EnseignementRemplacement;
  const uint32_t substitut = C()->CreerArticle(cours);
  Endommager(substitut, [&](TypeCours& A) { A.NumeroCoursPere = substitut; });
  TypeDomaine semaine;
  semaine.Inclure(10);
  B().XiRelationCoursSubstitut()->CreerArticle(TypeRelationCoursSubstitut{800501, premier, substitut, semaine});
  B().XiRelationCoursSubstitut()->CreerArticle(TypeRelationCoursSubstitut{800502, second, substitut, semaine});
  const TypeListeCardinal liens = B().XiRelationCoursSubstitut()->NumerosRelationsDeCoursSubstitut(substitut);
  ASSERT_EQ(liens.Count(), 2);
  TypeRelationCoursSubstitut dernier;
  B().XiRelationCoursSubstitut()->LireArticle(liens.Element(1), dernier);
  EXPECT_EQ(Tester(new TVerificateurCoursNormalDeCoursSubstitut(), substitut),
            "Cours normal " + N(dernier.NumeroCoursNormal) + " de substitut " + N(substitut) +
                ": pas annulable sur le domaine substitué");
}

// A simple course with two teachers passes the single-teacher check
// whatever their group names; a course whose teacher's group is its GEP
// group (none here: the empty name) passes too.
TEST_F(CoursVerifies, PrecisionDeGroupeAvecDeuxProfesseurs) {
  const uint32_t n = UnCoursSimple();
  const uint32_t professeur = Ressource(TypeGenreRessource::Professeur, 1);
  Lien(n, TypeGenreRessource::Professeur, professeur, u"G7");
  EXPECT_EQ(Tester(new TVerificateurPrecisionDeGroupeUnSeulProfesseur(), n), "");
  EXPECT_EQ(Tester(new TVerificateurPrecisionDeGroupeUnSeulProfesseur(), UnCoursSimple(1)), "");
}

// Check 7: a child's teacher that its father lacks is added to the
// father, once the father is taken off the grid (the child is placed);
// a class part whose class is in the father, or a group, passes; a
// refused change is reported and the child deleted at the next pass.
TEST_F(CoursVerifies, RessourcesDeCoursFils) {
  TJournal& journal = Doubles();
  const uint32_t pere = UnCoursSimple();
  const uint32_t fils = CreerFils(pere, 0, 1, SemaineAB);
  const uint32_t professeur = Ressource(TypeGenreRessource::Professeur, 3);
  ASSERT_FALSE(B().XiRelationCoursRessource()->NumerosProfesseursDeCours(pere).Contient(professeur));
  Lien(fils, TypeGenreRessource::Professeur, professeur);
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cDetection),
            "Cours fils avec ressources pas dans le père");
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cCorrection),
            "Cours fils avec ressources pas dans le père");
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"Deposer(" + N(pere) + ",[1..52],extraire)",
                                                      "ModifierRessource(" + N(pere) + ",0,0," + N(professeur) + ")"}));
  EXPECT_TRUE(B().XiRelationCoursRessource()->NumerosProfesseursDeCours(pere).Contient(professeur));
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cDetection), "(nil)");

  // A class part of a class the father has, and a group it lacks.
  const uint32_t classe = B().XiRelationCoursRessource()->PremiereClasseDeCours(pere);
  if (classe != 0) {
    const TypeListeCardinal parties = B().XiPartieDeClasse()->GetPartiesDeClasse(classe);
    if (parties.Count() > 0) Lien(fils, TypeGenreRessource::PartieDivision, parties.Element(0));
  }
  Lien(fils, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 0));
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cDetection), "(nil)");

  // Refused: reported, then the child goes.
  journal.Appels.clear();
  journal.RefuserModifierRessource = true;
  const uint32_t salle = Ressource(TypeGenreRessource::Salle, 2);
  if (B().XiRelationCoursRessource()->NumerosRessourcesDeCours(pere, TypeGenreRessource::Salle).Contient(salle))
    GTEST_SKIP() << "salle déjà dans le père";
  Lien(fils, TypeGenreRessource::Salle, salle);
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cCorrection),
            "Cours fils avec ressources pas dans le père\r\n"
            "Erreur à la correction TVerificateurRessourcesDeCoursFils\r\n"
            "Cours fils avec ressources pas dans le père" +
                cRefuse);
  EXPECT_TRUE(C()->ArticleExiste(fils));
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"ModifierRessource(" + N(pere) + ",4,0," + N(salle) + ")"}));
}

// Services that raise inside checks 7 and 20 (the father's un-placing, a
// precise-group rename): each is told as a repair not done, and the
// verification of the course table goes on to its end.
TEST_F(CoursVerifies, ServicesQuiLevent) {
  TJournal& journal = Doubles();
  const uint32_t pere = UnCoursSimple();
  const uint32_t fils = CreerFils(pere, 0, 1, SemaineAB);
  const uint32_t professeur = Ressource(TypeGenreRessource::Professeur, 3);
  ASSERT_FALSE(B().XiRelationCoursRessource()->NumerosProfesseursDeCours(pere).Contient(professeur));
  Lien(fils, TypeGenreRessource::Professeur, professeur);
  journal.LeverDeposer = true;
  EXPECT_EQ(Passer(Check<TVerificateurRessourcesDeCoursFils>(), cCorrection),
            "Cours fils avec ressources pas dans le père\r\n"
            "Erreur à la correction TVerificateurRessourcesDeCoursFils\r\n"
            "Cours fils avec ressources pas dans le père" +
                cRefuse);
  EXPECT_FALSE(B().XiRelationCoursRessource()->NumerosProfesseursDeCours(pere).Contient(professeur));

  const uint32_t n = UnCoursSimple(1);
  Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 0), u"G1");
  Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 1), u"G1");
  journal.LeverModifierPrecision = true;
  const std::string faute = "Duplication de nom(s) de groupe précisé : \"G1\"";
  EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cCorrection),
            faute + "\r\nModification article impossible (Précision refusée par l'essai)");
  journal.LeverModifierPrecision = false;
  EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cDetection), faute);
}

// Check 20: two links named "G1" are reported once; the correction clears
// the names through the course-resource service.
TEST_F(CoursVerifies, NomsDeGroupePrecisesDupliques) {
  TJournal& journal = Doubles();
  const uint32_t n = UnCoursSimple();
  const uint32_t l1 = Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 0), u"G1");
  const uint32_t l2 = Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 1), u"G1");
  const std::string faute = "Duplication de nom(s) de groupe précisé : \"G1\"";
  EXPECT_EQ(Tester(new TVerificateurNomDeGroupePreciseDeCours(), n), faute);
  EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cDetection), faute);
  EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cCorrection), faute);
  EXPECT_EQ(journal.Appels,
            (std::vector<std::string>{"ModifierPrecisionDeRelation(" + N(std::min(l1, l2)) + ",nom,0,0,0,\"\")",
                                      "ModifierPrecisionDeRelation(" + N(std::max(l1, l2)) + ",nom,0,0,0,\"\")"}));
  EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cDetection), "(nil)");
  // Names sorted, each once.
  Lien(n, TypeGenreRessource::Salle, Ressource(TypeGenreRessource::Salle, 0), u"B");
  Lien(n, TypeGenreRessource::Salle, Ressource(TypeGenreRessource::Salle, 1), u"B");
  Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 0), u"A");
  Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 1), u"A");
  Lien(n, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 2), u"C");
  EXPECT_EQ(Tester(new TVerificateurNomDeGroupePreciseDeCours(), n),
            "Duplication de nom(s) de groupe précisé : \"A\" \"B\"");
}

// Check 20 on a father: children colliding in a week once the names are
// cleared make the father simple; a refusal of a placed SemaineA father
// un-places it, makes it a fortnight course and asks again. A child placed
// outside its father's duration takes no slot (and nothing is written
// beyond the occupied places).
TEST_F(CoursVerifies, NomsDupliquesDUnPere) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<uint32_t, TypeGenrePeriode>> Fils;  // place, period
    std::vector<bool> Refus;
    bool AttenduPereEnSimple;
    std::string Compte;  // after the fault's line
  };
  const std::string faute = "Duplication de nom(s) de groupe précisé : \"G1\"";
  const std::vector<TCas> cas = {
      {"fils en A et en B à la même place", {{0, SemaineA}, {0, SemaineB}}, {}, false, ""},
      {"deux fils en A à la même place, accepté", {{0, SemaineA}, {0, SemaineA}}, {false}, true, ""},
      {"fils AB et A, refusé puis accepté", {{0, SemaineAB}, {0, SemaineA}}, {true, false}, true, ""},
      {"refusé deux fois",
       {{0, SemaineAB}, {0, SemaineB}},
       {true, true},
       true,
       "\r\nSuppression du mode de répartition impossible pour le cours numéro %n"},
      {"fils hors de la durée du père", {{0, SemaineAB}, {40000, SemaineAB}, {40000, SemaineAB}}, {}, false, ""},
      {"fils en quinzaine", {{0, SemaineQ}, {0, SemaineQ}}, {}, false, ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    TJournal& journal = Doubles();
    const uint32_t pere = UnCoursSimple();
    Endommager(pere, [](TypeCours& A) { A.Periode = SemaineA; });
    for (const auto& [place, periode] : c.Fils) CreerFils(pere, place, 1, periode);
    Lien(pere, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 0), u"G1");
    Lien(pere, TypeGenreRessource::Groupe, Ressource(TypeGenreRessource::Groupe, 1), u"G1");
    journal.RefusPereEnSimple = c.Refus;
    std::string compte = faute + c.Compte;
    const size_t p = compte.find("%n");
    if (p != std::string::npos) compte.replace(p, 2, N(pere));
    EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cCorrection), compte);
    std::vector<std::string> attendus{"ModifierPrecisionDeRelation", "ModifierPrecisionDeRelation"};
    if (c.AttenduPereEnSimple) attendus.push_back("CoursPereEnSimple(" + N(pere) + ",non)");
    if (c.Refus.size() == 2) {
      attendus.push_back("Deposer(" + N(pere) + "," + Utf8V(Lire(pere).DomainePotentiel.VersChaineCourte()) + ",)");
      attendus.push_back("ModifierSurModele(" + N(pere) + ",Periode " + N(SemaineQ) + ")");
      attendus.push_back("CoursPereEnSimple(" + N(pere) + ",non)");
    }
    std::vector<std::string> appels;
    // The links cleared are those of the simple case above.
    for (const std::string& appel : journal.Appels)
      appels.push_back(appel.rfind("ModifierPrecisionDeRelation(", 0) == 0 ? "ModifierPrecisionDeRelation" : appel);
    EXPECT_EQ(appels, attendus);
    EXPECT_EQ(Passer(Check<TVerificateurNomDeGroupePreciseDeCours>(), cDetection), "(nil)");
  }
}

// Check 24: two children of one father sharing an identifier each name the
// other. Corrected, the first is asked to take identifier 0 and the other
// then passes; the product's low-level service gives a course asked for 0
// a new identifier, a service that keeps 0 leaves it with none, and
// siblings without identifier share nothing (a third sibling is repaired
// as well). Without the service on the list the correction says so.
TEST_F(CoursVerifies, FreresDeMemeIdentifiant) {
  const uint32_t pere = UnCoursSimple();
  const uint32_t a = CreerFils(pere, 0, 1, SemaineA);
  const uint32_t b = CreerFils(pere, 0, 1, SemaineB);
  const uint32_t identifiant = Lire(a).IdentifiantCours;
  Endommager(b, [&](TypeCours& A) { A.IdentifiantCours = identifiant; });
  EXPECT_EQ(Tester(new TVerificateurIdentifiantCoursFils(), a), "Frère de même identifiant (" + N(b) + ")");
  EXPECT_EQ(Tester(new TVerificateurIdentifiantCoursFils(), b), "Frère de même identifiant (" + N(a) + ")");
  EXPECT_EQ(Passer(Check<TVerificateurIdentifiantCoursFils>(), cDetection),
            "Frère de même identifiant (" + N(b) + ")\r\nFrère de même identifiant (" + N(a) + ")");

  // The product's service of the base's list.
  IPtr<IServiceCours_DirectBasNiveau> produit;
  VerificateurTrv_Cours::ServiceCoursDirectBasNiveau(&B(), produit);
  ASSERT_TRUE(produit);
  EXPECT_EQ(Passer(Check<TVerificateurIdentifiantCoursFils>(), cCorrection),
            "Frère de même identifiant (" + N(b) + ")");
  EXPECT_NE(Lire(a).IdentifiantCours, identifiant);
  EXPECT_EQ(Lire(b).IdentifiantCours, identifiant);
  EXPECT_EQ(Passer(Check<TVerificateurIdentifiantCoursFils>(), cDetection), "(nil)");

  // A service that writes what it is given; three siblings, through the
  // one-off correction.
  auto* basNiveau = new TServiceBasNiveauEssai(&B(), &FJournal);
  B().Services()->SetProxy(IServiceCours_DirectBasNiveau::IID, basNiveau->CommeService());
  const uint32_t c = CreerFils(pere, 0, 1, SemaineAB);
  Endommager(a, [&](TypeCours& A) { A.IdentifiantCours = identifiant; });
  Endommager(c, [&](TypeCours& A) { A.IdentifiantCours = identifiant; });
  IPtr<IErreur> comptes;
  TVerificateurCours::VerifierIdentifiantCoursFils(&B(), comptes);
  ASSERT_TRUE(comptes);
  EXPECT_EQ(Utf8V(comptes->GetMessage()), "RÉSUMÉ CORRECTIONS");
  ASSERT_EQ(comptes->GetResultats().Length(), 1);
  EXPECT_EQ(Utf8V(comptes->GetResultats()[0]->GetMessage()),
            "Frère de même identifiant (" + N(b) + ")\r\nFrère de même identifiant (" + N(c) + ")");
  EXPECT_EQ(FJournal.Appels, (std::vector<std::string>{"DoModifierCours(" + N(a) + ",Identifiant 0)",
                                                       "DoModifierCours(" + N(b) + ",Identifiant 0)"}));
  EXPECT_EQ(Lire(a).IdentifiantCours, 0u);
  EXPECT_EQ(Lire(b).IdentifiantCours, 0u);
  EXPECT_EQ(Lire(c).IdentifiantCours, identifiant);
  EXPECT_EQ(Passer(Check<TVerificateurIdentifiantCoursFils>(), cDetection), "(nil)");

  B().Services()->SetProxy(IServiceCours_DirectBasNiveau::IID, nullptr);
  Endommager(a, [&](TypeCours& A) { A.IdentifiantCours = identifiant; });
  EXPECT_EQ(Passer(Check<TVerificateurIdentifiantCoursFils>(), cCorrection),
            "Frère de même identifiant (" + N(c) +
                ")\r\nErreur à la correction TVerificateurIdentifiantCoursFils\r\n"
                "Frère de même identifiant (" +
                N(a) + ")\r\nErreur à la correction TVerificateurIdentifiantCoursFils");
}

// The program's declarations, through the whole verification of the base
// file: seeded course faults are reported under the course verifier,
// repaired by 13, and 12 then finds the base clean.
TEST_F(CoursVerifies, VerificationDeLaBaseParLesDeclarations) {
  // What the declarations name, as at the program's start.
  const BaseScolaireVerifieeEssai::TFabriqueEnregistree fabrique(7);
  const TDeclarationsVerification* declarations = &fabrique.Declarations();
  EXPECT_EQ(VerificationBase::VerifierBase(*FFichier, 12, *declarations), "");
  const uint32_t infos = UnCoursSimple(0);
  const uint32_t quinzaine = UnCoursSimple(1);
  Endommager(infos, [](TypeCours& A) { A.InfosCours.Inclure(0); });
  Endommager(quinzaine, [](TypeCours& A) { A.Periode = SemaineQ; });
  // Each line names the course it speaks of, its number and its ident.
  const auto contexte = [&](uint32_t ANumero) {
    return "  " + VerificationBase::ContexteDeLigne(u"TXiCours", ANumero, C()->GetIdentDeNumero(ANumero));
  };
  const std::string detection = VerificationBase::VerifierBase(*FFichier, 12, *declarations);
  EXPECT_NE(detection.find("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCours)"), std::string::npos)
      << detection;
  EXPECT_NE(detection.find(contexte(infos) + "InfosCours (pour cours fils ou simple)\n"), std::string::npos)
      << detection;
  EXPECT_NE(detection.find(contexte(quinzaine) + "Cours PeriodeQ et placé\n" + contexte(quinzaine) +
                           "Cours PeriodeQ et placé\n"),
            std::string::npos)
      << detection;
  const std::string correction = VerificationBase::VerifierBase(*FFichier, 13, *declarations);
  EXPECT_NE(correction.find(contexte(infos) + "InfosCours (pour cours fils ou simple)\n" + contexte(infos) +
                            "Modification article effectuée\n"),
            std::string::npos)
      << correction;
  EXPECT_NE(correction.find(contexte(quinzaine) + "Cours PeriodeQ et placé\n" + contexte(quinzaine) +
                            "Modification article effectuée\n"),
            std::string::npos)
      << correction;
  EXPECT_EQ(correction.find('\r'), std::string::npos) << correction;
  EXPECT_EQ(VerificationBase::VerifierBase(*FFichier, 12, *declarations), "");
}

// Limits of the checks: a child starting past a father a whole day long
// cannot be cut and goes (the table refuses while its link names it); a
// child whose father is gone passes the state check; co-teaching that
// nothing prevents passes, a weighted link prevents it.
TEST_F(CoursVerifies, CasLimites) {
  {
    SCOPED_TRACE("fils au-delà d'un père d'une journée");
    const uint32_t pere = UnCoursSimple();
    Endommager(pere, [&](TypeCours& A) {
      A.Place = PlacesParJour();
      A.Duree = PlacesParJour();
    });
    const uint32_t fils = CreerFils(pere, 2 * PlacesParJour() - 1, 2, SemaineAB);
    EXPECT_EQ(Passer(Check<TVerificateurDepassementGrilleDeCours>(), cCorrection),
              "Cours fils débordant de son père" + cRefuse);
    EXPECT_TRUE(Place(Lire(fils)));
  }
  {
    SCOPED_TRACE("fils dont le père n'existe plus");
    const uint32_t fils = CreerFils(UnCoursSimple(1), 0, 1, SemaineAB);
    Endommager(fils, [](TypeCours& A) {
      A.StatutCours = EnseignementPermanence;
      A.Etat = TypeEtatCours::APoser;
      A.NumeroCoursPere = 0x0FFFFFF0u;
    });
    EXPECT_EQ(Tester(new TVerificateurEtatDeCoursFils(), fils), "");
    EXPECT_EQ(Tester(new TVerificateurDepassementGrilleDeCours(), fils), "");
  }
  {
    SCOPED_TRACE("co-enseignement à deux professeurs");
    const uint32_t n = UnCoursSimple(3);
    Endommager(n, [](TypeCours& A) { A.CoEnseignement = true; });
    const uint32_t lien = Lien(n, TypeGenreRessource::Professeur, Ressource(TypeGenreRessource::Professeur, 5));
    EXPECT_EQ(Tester(new TVerificateurCoenseignementDeCours(), n), "");
    InjecterValeur(B().XiRelationCoursRessource(), lien, u"NumeroPonderation",
                   B().XiPonderation()->NumeroPonderationParDefaut());
    EXPECT_EQ(Tester(new TVerificateurCoenseignementDeCours(), n), "CoEnseignement");
  }
}

}  // namespace VerificationsTrv_CoursTest
