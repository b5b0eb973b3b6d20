// The business checks of the administrative import's mirror tables, over a
// generated school base read with the product's local services (the
// corrections call them through the base's own list): each seeded fault is
// reported in the check's words and corrected under 13, and 12 then finds
// nothing.
#include "verification/VerificationsTrv_MiroirsGEP.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/Erreur.h"
#include "foundation/I_Resultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/NetFichierParametresVLM.h"
#include "tables/reference/TableTrv_Contrat.h"
#include "tables/reference/TableTrv_DivisionGEP.h"
#include "tables/reference/TableTrv_GroupeGEP.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/reference/TableTrv_ProfesseurGEP.h"
#include "tables/reference/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/reference/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_MiroirsGEPTest {

namespace {

namespace fs = std::filesystem;

constexpr TypeOptionsVerification cDetection = (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);
constexpr TypeOptionsVerification cCorrection =
    (1U << OV_AvecCorrection) | (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// A result and what it holds, depth first, one message a line (CR LF).
void Texte(const IPtr<IResultat>& AResultat, std::string& ATexte) {
  if (!AResultat) return;
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += Utf8V(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) Texte(fils[i], ATexte);
}

// The generated school base, read from its file with the product's local
// services, at rank 0 of the program's list of bases (where the services
// find their base), as the verification tool holds it.
class TBaseEssai {
 public:
  explicit TBaseEssai(const Chaine& AFichier)
      : FPersonnalisation(new TPersonnalisationViraMelEssai()), FBaseXi(TBaseXi::Creer<TBaseXiVlm>(0)) {
    FBase = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                       nullptr, FPersonnalisation->CommeInterface(), 0,
                                                       FBaseXi.get());
    IPtr<IResultat> erreur;
    FBase->Ouvrir(AFichier, {GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
    if (erreur && erreur->EstErreur()) throw Exception(u"Lecture de la base d'essai impossible");
    FBase->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FBaseXi.get(), FBase.get()));
    TypeCoupleBaseXiNetBase couple;
    couple.NetBase = FBase.get();
    couple.BaseXi = FBaseXi.get();
    ListeNetBases::ListeNetBases()->AjouterNetBase(0, couple);
  }
  ~TBaseEssai() {
    ListeNetBases::ListeNetBases()->RetirerNetBase(0);
    FBase->FermerBase(false, 0, nullptr, 0);
    FBase.reset();
    FBaseXi.reset();
  }
  TBaseEssai(const TBaseEssai&) = delete;
  TBaseEssai& operator=(const TBaseEssai&) = delete;

  TBaseXiVlm* BaseXi() const { return FBaseXi.get(); }

 private:
  IPtr<TPersonnalisationViraMelEssai> FPersonnalisation;
  std::unique_ptr<TBaseXiVlm> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FBase;
};

class MiroirsGEP;

// A case: the rows it seeds in a fresh copy of the base, answering the
// report expected under 13 (numbers filled in), then what must hold once
// corrected (may be empty).
struct TCas {
  const char* Nom;
  std::function<std::string(MiroirsGEP&)> Semer;
  std::function<void(MiroirsGEP&)> Apres;
};

class MiroirsGEP : public ::testing::Test {
 public:
  // Each case over the base as generated: its report under 13 is the one
  // expected, and 12 then finds nothing in the table.
  template <class TTable>
  void Derouler(const std::vector<TCas>& ACas, TTable* (TBaseXiTrv::*ATable)() const, const Chaine& AVerificateur) {
    for (const TCas& c : ACas) {
      SCOPED_TRACE(c.Nom);
      Rouvrir();
      const std::string attendu = c.Semer(*this);
      EXPECT_EQ(Verifier((Base().*ATable)(), AVerificateur, cCorrection), attendu);
      if (c.Apres) c.Apres(*this);
      EXPECT_EQ(Verifier((Base().*ATable)(), AVerificateur, cDetection), "");
    }
  }

  static void SetUpTestSuite() {
    GenerateurBaseScolaire::PreparerProgramme();
    Dossier = fs::temp_directory_path() / ("mk-miroirs-gep-" + std::to_string(::getpid()));
    fs::create_directories(Dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 5;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((Dossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    // What the declarations name, registered and checked as at the
    // program's start.
    TFabriqueVerificateurBaseVlm::Enregistrer();
    Declarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase()).release();
  }
  static void TearDownTestSuite() {
    delete Declarations;
    Declarations = nullptr;
    TFabriqueVerificateurBaseVlm::Retirer();
    fs::remove_all(Dossier);
  }

  void SetUp() override { Rouvrir(); }
  void TearDown() override { FBase.reset(); }
  // The generated base as it was written, for the next case of a table.
  void Rouvrir() {
    FBase.reset();
    FBase = std::make_unique<TBaseEssai>(DepuisUtf8((Dossier / "base.vlm").string()));
  }

  TBaseXiVlm& Base() const { return *FBase->BaseXi(); }

  // One run of the table verifier the program declares for the table
  // (references, then business checks), the report's text; empty when
  // nothing is found.
  std::string Verifier(TXiClientServeur_* ATable, const Chaine& AVerificateur, TypeOptionsVerification AOptions) {
    const TDeclarationVerificateur* declaration = nullptr;
    for (const TDeclarationVerificateur& d : Declarations->Verificateurs())
      if (!d.Completion && d.Nom == AVerificateur) declaration = &d;
    EXPECT_NE(declaration, nullptr) << Utf8V(AVerificateur);
    if (declaration == nullptr) return "(sans déclaration)";
    TVerificateurTable verificateur(&Base(), true, ATable, AVerificateur, declaration);
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(AOptions);
    IPtr<IErreur> references;
    verificateur.VerifierReferencements(options.get(), nullptr, references);
    IPtr<IErreur> metier;
    verificateur.VerifierSpecifiques(options.get(), nullptr, metier);
    // The references' report ends its lines; the business report follows.
    std::string texte;
    Texte(IPtr<IResultat>(references), texte);
    std::string texteMetier;
    Texte(IPtr<IResultat>(metier), texteMetier);
    return texte + texteMetier;
  }

  // A teacher of the generated base (the first, the second, ...).
  uint32_t Professeur(int32_t ARang) const {
    TDynArray<uint32_t> numeros;
    Base().XiProfesseur()->GetNumerosArticles(numeros);
    EXPECT_GT(numeros.Length(), ARang);
    return numeros.Length() > ARang ? numeros[ARang] : 0;
  }

  // The contract a mirror division or group names: the generated base has
  // none of its own.
  uint32_t Contrat() const {
    TDynArray<uint32_t> numeros;
    Base().XiContrat()->GetNumerosArticles(numeros);
    if (numeros.Length() > 0) return numeros[0];
    TypeContrat contrat;
    Base().XiContrat()->InitialiserArticle(contrat);
    contrat.Code = u"C1";
    return Base().XiContrat()->Creer(contrat);
  }

  uint32_t DivisionGEP(const Chaine& ANom, bool APartie) const {
    TXiDivisionGEP* table = Base().XiDivisionGEP();
    TypeDivisionGEP division;
    table->InitialiserArticle(division);
    if (division.NumeroContrat == 0) division.NumeroContrat = Contrat();
    division.Nom = ANom;
    division.Partie = APartie;
    return table->Creer(division);
  }

  uint32_t GroupeGEP(const Chaine& ANom) const {
    TXiGroupeGEP* table = Base().XiGroupeGEP();
    TypeGroupeGEP groupe;
    table->InitialiserArticle(groupe);
    if (groupe.NumeroContrat == 0) groupe.NumeroContrat = Contrat();
    groupe.Nom = ANom;
    return table->Creer(groupe);
  }

  // Below the table's checks: a relation may name what does not exist.
  uint32_t RelationGroupeDivision(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) const {
    TypeRelationGroupeDivisionGEP relation{};
    relation.GenreRelationRessourceGEP = AGenre;
    relation.NumeroGroupe = AGroupe;
    relation.NumeroDivision = ADivision;
    relation.Ident = 0x7000000u + AGroupe * 1000u + ADivision;
    return Base().XiRelationGroupeDivisionGEP()->CreerArticle(relation);
  }

  uint32_t ProfesseurGEP(const Chaine& ANom, const Chaine& AIndividu) const {
    TXiProfesseurGEP* table = Base().XiProfesseurGEP();
    TypeProfesseurGEP professeur;
    table->InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = u"Paul";
    professeur.NumeroIndividu = AIndividu;
    return table->Creer(professeur);
  }

  uint32_t RelationProfesseur(uint32_t AProfesseur, uint32_t AProfesseurGEP, const Chaine& AIndividu) const {
    TXiRelationProfesseurProfesseurGEP* table = Base().XiRelationProfesseurProfesseurGEP();
    TypeRelationProfesseurProfesseurGEP relation;
    table->InitialiserArticle(relation);
    relation.NumeroProfesseur = AProfesseur;
    relation.NumeroProfesseurGEP = AProfesseurGEP;
    relation.NumeroIndividuGEP = AIndividu;
    return table->Creer(relation);
  }

  static fs::path Dossier;
  static TDeclarationsVerification* Declarations;
  std::unique_ptr<TBaseEssai> FBase;
};
fs::path MiroirsGEP::Dossier;
TDeclarationsVerification* MiroirsGEP::Declarations = nullptr;

}  // namespace

// Divisions: a part must be the part of a division.
TEST_F(MiroirsGEP, PartieDeDivisionSansDivision) {
  uint32_t partieOrpheline = 0, partieLiee = 0, division = 0;
  const std::vector<TCas> cas = {
      {"partie sans relation: supprimée",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u"6A", false);
         partieOrpheline = A.DivisionGEP(u"6A G1", true);
         return "Partie de DivisionGEP sans divisionGEP numéro " + N(partieOrpheline) +
                "\r\nSuppression article effectuée";
       },
       [&](MiroirsGEP& A) {
         EXPECT_FALSE(A.Base().XiDivisionGEP()->ArticleExiste(partieOrpheline));
         EXPECT_TRUE(A.Base().XiDivisionGEP()->ArticleExiste(division));
       }},
      {"partie d'une division, division entière: rien",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u"6B", false);
         partieLiee = A.DivisionGEP(u"6B G1", true);
         A.RelationGroupeDivision(tgr_ClassePartie, division, partieLiee);
         return std::string();
       },
       [&](MiroirsGEP& A) { EXPECT_TRUE(A.Base().XiDivisionGEP()->ArticleExiste(partieLiee)); }},
  };
  Derouler(cas, &TBaseXiTrv::XiDivisionGEP, u"TVerificateurDivisionGEP");
}

// Group-division relations: the group must exist in the table of the kind.
TEST_F(MiroirsGEP, GroupeDeRelationGroupeDivision) {
  uint32_t relation = 0, division = 0;
  // A group whose number names no division: the generated base has no
  // mirror rows, so the third group is past the only division.
  const auto groupeHorsDivisions = [](MiroirsGEP& A) {
    A.GroupeGEP(u"G1");
    A.GroupeGEP(u"G2");
    const uint32_t groupe = A.GroupeGEP(u"G3");
    EXPECT_FALSE(A.Base().XiDivisionGEP()->ArticleExiste(groupe));
    return groupe;
  };
  const std::string enTete =
      "---------------------------\r\nTABLE TXiRelationGroupeDivisionGEP\r\n---------------------------\r\n";
  const std::string reference = " TXiRelationGroupeDivisionGEP : NumeroGroupe -> Table du genre GenreRelationRessourceGEP";
  const std::vector<TCas> cas = {
      {"partie de classe nommant un groupe: supprimée",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u"6A", false);
         const uint32_t groupe = groupeHorsDivisions(A);
         const uint32_t partie = A.DivisionGEP(u"6A G1", true);
         relation = A.RelationGroupeDivision(tgr_ClassePartie, groupe, partie);
         return enTete + "Article numéro " + N(relation) + " : " + reference +
                "\r\nGroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + N(relation) +
                "\r\nSuppression article effectuée";
       },
       [&](MiroirsGEP& A) {
         EXPECT_FALSE(A.Base().XiRelationGroupeDivisionGEP()->ArticleExiste(relation));
         EXPECT_TRUE(A.Base().XiDivisionGEP()->ArticleExiste(division));
       }},
      {"composante nommant une division et pas un groupe: supprimée",
       [&](MiroirsGEP& A) {
         A.DivisionGEP(u"6A", false);
         A.DivisionGEP(u"6B", false);
         division = A.DivisionGEP(u"6C", false);
         EXPECT_FALSE(A.Base().XiGroupeGEP()->ArticleExiste(division));
         relation = A.RelationGroupeDivision(tgr_GroupeComposante, division, division);
         return enTete + "Article numéro " + N(relation) + " : " + reference +
                "\r\nGroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + N(relation) +
                "\r\nSuppression article effectuée";
       },
       [&](MiroirsGEP& A) { EXPECT_FALSE(A.Base().XiRelationGroupeDivisionGEP()->ArticleExiste(relation)); }},
      {"composante d'un groupe existant: rien",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u"6A", false);
         relation = A.RelationGroupeDivision(tgr_GroupeComposante, groupeHorsDivisions(A), division);
         return std::string();
       },
       [&](MiroirsGEP& A) { EXPECT_TRUE(A.Base().XiRelationGroupeDivisionGEP()->ArticleExiste(relation)); }},
      {"partie d'une division existante: rien",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u"6A", false);
         relation = A.RelationGroupeDivision(tgr_ClassePartie, division, A.DivisionGEP(u"6A G1", true));
         return std::string();
       },
       [&](MiroirsGEP& A) { EXPECT_TRUE(A.Base().XiRelationGroupeDivisionGEP()->ArticleExiste(relation)); }},
  };
  Derouler(cas, &TBaseXiTrv::XiRelationGroupeDivisionGEP, u"TVerificateurRelationGroupeDivisionGEP");
}

// One relation per GEP teacher. The correction keeps the relations whose
// individual number is the teacher's (ignoring case) and deletes the
// others, whichever relation is being verified; it used to delete the
// relation under verification once per other relation, the one that
// agreed with the import included.
TEST_F(MiroirsGEP, UnSeulProfesseurParProfesseurGEP) {
  uint32_t professeurGEP = 0, r1 = 0, r2 = 0;
  const auto message = [&](uint32_t ARelation, uint32_t AProfesseur) {
    return "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " + N(ARelation) +
           " (professeurGEP=" + N(professeurGEP) + " professeur=" + N(AProfesseur) + ")";
  };
  const auto existe = [](MiroirsGEP& A, uint32_t ARelation) {
    return A.Base().XiRelationProfesseurProfesseurGEP()->ArticleExiste(ARelation);
  };
  const std::vector<TCas> cas = {
      {"la relation vérifiée concorde: l'autre est supprimée",
       [&](MiroirsGEP& A) {
         professeurGEP = A.ProfesseurGEP(u"Martin", u"ABC123");
         r1 = A.RelationProfesseur(A.Professeur(0), professeurGEP, u"abc123");
         r2 = A.RelationProfesseur(A.Professeur(1), professeurGEP, u"XYZ999");
         return message(r1, A.Professeur(0)) + "\r\nSuppression du RelationProfesseurProfesseurGEP numéro " + N(r2);
       },
       [&](MiroirsGEP& A) {
         EXPECT_TRUE(existe(A, r1));
         EXPECT_FALSE(existe(A, r2));
       }},
      {"la relation vérifiée ne concorde pas: elle seule est supprimée",
       [&](MiroirsGEP& A) {
         professeurGEP = A.ProfesseurGEP(u"Martin", u"ABC123");
         r1 = A.RelationProfesseur(A.Professeur(0), professeurGEP, u"XYZ999");
         r2 = A.RelationProfesseur(A.Professeur(1), professeurGEP, u"ABC123");
         return message(r1, A.Professeur(0)) + "\r\nSuppression du RelationProfesseurProfesseurGEP numéro " + N(r1);
       },
       [&](MiroirsGEP& A) {
         EXPECT_FALSE(existe(A, r1));
         EXPECT_TRUE(existe(A, r2));
       }},
      {"aucune ne concorde: toutes supprimées, chacune dans le compte",
       [&](MiroirsGEP& A) {
         professeurGEP = A.ProfesseurGEP(u"Martin", u"ABC123");
         r1 = A.RelationProfesseur(A.Professeur(0), professeurGEP, u"X1");
         r2 = A.RelationProfesseur(A.Professeur(1), professeurGEP, u"X2");
         return message(r1, A.Professeur(0)) + "\r\nSuppression du RelationProfesseurProfesseurGEP numéro " + N(r1) +
                "\r\nSuppression du RelationProfesseurProfesseurGEP numéro " + N(r2);
       },
       [&](MiroirsGEP& A) {
         EXPECT_FALSE(existe(A, r1));
         EXPECT_FALSE(existe(A, r2));
       }},
      {"une seule relation: rien",
       [&](MiroirsGEP& A) {
         professeurGEP = A.ProfesseurGEP(u"Martin", u"ABC123");
         r1 = A.RelationProfesseur(A.Professeur(0), professeurGEP, u"X1");
         return std::string();
       },
       [&](MiroirsGEP& A) { EXPECT_TRUE(existe(A, r1)); }},
      // A relation whose GEP teacher was taken away names 0: two of them
      // share no teacher.
      {"relations sans professeur GEP: rien",
       [&](MiroirsGEP& A) {
         r1 = A.RelationProfesseur(A.Professeur(0), 0, u"X1");
         r2 = A.RelationProfesseur(A.Professeur(1), 0, u"X2");
         return std::string();
       },
       [&](MiroirsGEP& A) {
         EXPECT_TRUE(existe(A, r1));
         EXPECT_TRUE(existe(A, r2));
       }},
  };
  Derouler(cas, &TBaseXiTrv::XiRelationProfesseurProfesseurGEP, u"TVerificateurRelationProfesseurProfesseurGEP");
}

// Without correction each relation of the teacher reports the fault with
// its own number, and nothing changes; when every relation agrees with the
// import there is nothing the correction may delete: the fault stays.
TEST_F(MiroirsGEP, UniciteProfesseurGEPSansCorrectionOuSansDiscordance) {
  const uint32_t professeurGEP = ProfesseurGEP(u"Martin", u"ABC123");
  const uint32_t r1 = RelationProfesseur(Professeur(0), professeurGEP, u"ABC123");
  const uint32_t r2 = RelationProfesseur(Professeur(1), professeurGEP, u"abc123");
  const auto message = [&](uint32_t ARelation, uint32_t AProfesseur) {
    return "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " + N(ARelation) +
           " (professeurGEP=" + N(professeurGEP) + " professeur=" + N(AProfesseur) + ")";
  };
  const std::string deux = message(r1, Professeur(0)) + "\r\n" + message(r2, Professeur(1));
  EXPECT_EQ(Verifier(Base().XiRelationProfesseurProfesseurGEP(), u"TVerificateurRelationProfesseurProfesseurGEP",
                     cDetection),
            deux);
  EXPECT_EQ(Verifier(Base().XiRelationProfesseurProfesseurGEP(), u"TVerificateurRelationProfesseurProfesseurGEP",
                     cCorrection),
            deux);
  EXPECT_TRUE(Base().XiRelationProfesseurProfesseurGEP()->ArticleExiste(r1));
  EXPECT_TRUE(Base().XiRelationProfesseurProfesseurGEP()->ArticleExiste(r2));
}

}  // namespace VerificationsTrv_MiroirsGEPTest
