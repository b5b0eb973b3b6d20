// The business checks of the administrative import's mirror tables, over a
// generated school base read with the product's local services (the
// corrections call them through the base's own list): each seeded fault is
// reported in the check's words and corrected under 13, and 12 then finds
// nothing.
#include "verification/VerificationsTrv_MiroirsGEP.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/Erreur.h"
#include "foundation/I_Resultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_MiroirsGEPTest {

namespace {

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;
using BaseScolaireVerifieeEssai::N;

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

  // What the declarations name, registered and checked as at the
  // program's start.
  static void SetUpTestSuite() { Fabrique = new BaseScolaireVerifieeEssai::TFabriqueEnregistree(); }
  static void TearDownTestSuite() {
    delete Fabrique;
    Fabrique = nullptr;
  }

  void SetUp() override { Rouvrir(); }
  void TearDown() override { FBase.reset(); }
  // The generated base as it was written, for the next case of a table,
  // read as the verification tool opens a base.
  void Rouvrir() {
    FBase.reset();
    BaseScolaireVerifieeEssai::TOptionsBase options;
    options.CommeLOutil = true;
    FBase = std::make_unique<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee>(options);
  }

  TBaseXiVlm& Base() const { return FBase->Base(); }

  // One run of the table verifier the program declares for the table
  // (references, then business checks), the report's text; empty when
  // nothing is found.
  std::string Verifier(TXiClientServeur_* ATable, const Chaine& AVerificateur, TypeOptionsVerification AOptions) {
    const TDeclarationVerificateur* declaration = nullptr;
    for (const TDeclarationVerificateur& d : Fabrique->Declarations().Verificateurs())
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
    return BaseScolaireVerifieeEssai::TexteArbre(IPtr<IResultat>(references)) +
           BaseScolaireVerifieeEssai::TexteArbre(IPtr<IResultat>(metier));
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

  uint32_t EleveGEP(const Chaine& ANom, const Chaine& APrenom, double ANaissance) const {
    TXiEleveGEP* table = Base().XiEleveGEP();
    TypeEleveGEP eleve;
    table->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.InfoNaissance.Date = ANaissance;
    return table->Creer(eleve);
  }

  uint32_t MatiereGEP(const Chaine& ACode, const Chaine& ALibelle) const {
    TXiMatiereGEP* table = Base().XiMatiereGEP();
    TypeMatiereGEP matiere;
    table->InitialiserArticle(matiere);
    matiere.Code = ACode;
    matiere.Matricule = u"M" + ACode;
    matiere.Libelle = ALibelle;
    return table->Creer(matiere);
  }

  uint32_t ProfesseurGEP(const Chaine& ANom, const Chaine& APrenom, const Chaine& AIndividu) const {
    TXiProfesseurGEP* table = Base().XiProfesseurGEP();
    TypeProfesseurGEP professeur;
    table->InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroIndividu = AIndividu;
    return table->Creer(professeur);
  }

  uint32_t ResponsableGEP(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1) const {
    TXiResponsableGEP* table = Base().XiResponsableGEP();
    TypeResponsableGEP responsable;
    table->InitialiserArticle(responsable);
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.Adresse1 = AAdresse1;
    return table->Creer(responsable);
  }

  uint32_t SalleGEP(const Chaine& ANom) const {
    TXiSalleGEP* table = Base().XiSalleGEP();
    TypeSalleGEP salle;
    table->InitialiserArticle(salle);
    salle.Nom = ANom;
    return table->Creer(salle);
  }

  template <class TTable, class TRecord>
  static TRecord Lire(TTable* ATable, uint32_t ANumero) {
    TRecord record;
    ATable->LireArticle(ANumero, record);
    return record;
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

  static BaseScolaireVerifieeEssai::TFabriqueEnregistree* Fabrique;
  std::unique_ptr<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee> FBase;
};
BaseScolaireVerifieeEssai::TFabriqueEnregistree* MiroirsGEP::Fabrique = nullptr;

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

// The unique texts of the mirrors, free of outer blanks: the trimmed text,
// or with the first free suffix when a row already holds it; the row is
// tested again and passes.

TEST_F(MiroirsGEP, NomDeDivisionSansEspaces) {
  uint32_t division = 0;
  const auto nom = [&](MiroirsGEP& A) {
    return Utf8V(Lire<TXiDivisionGEP, TypeDivisionGEP>(A.Base().XiDivisionGEP(), division).Nom);
  };
  const std::vector<TCas> cas = {
      {"\" 6A\" libre: 6A",
       [&](MiroirsGEP& A) {
         division = A.DivisionGEP(u" 6A", false);
         return "Le nom de la division gep numéro " + N(division) +
                " contient des espaces\r\nCorrection Nom pour la division GEP numéro " + N(division);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "6A"); }},
      {"6A et 6A_1 pris: 6A_2",
       [&](MiroirsGEP& A) {
         A.DivisionGEP(u"6A", false);
         A.DivisionGEP(u"6A_1", false);
         division = A.DivisionGEP(u" 6A", false);
         return "Le nom de la division gep numéro " + N(division) +
                " existe déjà sans espace\r\nCorrection Nom pour la division GEP numéro " + N(division);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "6A_2"); }},
      // The name is unique per kind: a part may bear a division's name.
      {"partie \"6A \" quand la division 6A existe: 6A",
       [&](MiroirsGEP& A) {
         const uint32_t mere = A.DivisionGEP(u"6A", false);
         division = A.DivisionGEP(u"6A ", true);
         A.RelationGroupeDivision(tgr_ClassePartie, mere, division);
         return "Le nom de la division gep numéro " + N(division) +
                " contient des espaces\r\nCorrection Nom pour la division GEP numéro " + N(division);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "6A"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiDivisionGEP, u"TVerificateurDivisionGEP");
}

TEST_F(MiroirsGEP, NomEtPrenomDEleveGEPSansEspaces) {
  constexpr double cNaissance = 40000.0, cAutreNaissance = 40001.0;
  uint32_t eleve = 0;
  const auto nomPrenom = [&](MiroirsGEP& A) {
    const auto record = Lire<TXiEleveGEP, TypeEleveGEP>(A.Base().XiEleveGEP(), eleve);
    return Utf8V(record.Nom) + "/" + Utf8V(record.Prenom);
  };
  const std::vector<TCas> cas = {
      {"\"Dupont \" Marie, pris le même jour: Dupont_1 Marie_1",
       [&](MiroirsGEP& A) {
         A.EleveGEP(u"Dupont", u"Marie", cNaissance);
         eleve = A.EleveGEP(u"Dupont ", u"Marie", cNaissance);
         return "L'élève GEP numéro " + N(eleve) +
                " existe déjà sans espace\r\nCorrection nom et prénom de l'élève GEP numéro " + N(eleve);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nomPrenom(A), "Dupont_1/Marie_1"); }},
      {"\"Dupont \" Marie, pris un autre jour: Dupont Marie",
       [&](MiroirsGEP& A) {
         A.EleveGEP(u"Dupont", u"Marie", cAutreNaissance);
         eleve = A.EleveGEP(u"Dupont ", u"Marie", cNaissance);
         return "Le nom ou prénom de l'élève GEP numéro " + N(eleve) +
                " contient des espaces\r\nCorrection nom et prénom de l'élève GEP numéro " + N(eleve);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nomPrenom(A), "Dupont/Marie"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiEleveGEP, u"TVerificateurEleveGEP");
}

TEST_F(MiroirsGEP, NomDeGroupeGEPSansEspaces) {
  uint32_t groupe = 0;
  const auto nom = [&](MiroirsGEP& A) {
    return Utf8V(Lire<TXiGroupeGEP, TypeGroupeGEP>(A.Base().XiGroupeGEP(), groupe).Nom);
  };
  const std::vector<TCas> cas = {
      {"\"G1\\t\" libre: G1",
       [&](MiroirsGEP& A) {
         groupe = A.GroupeGEP(u"G1\t");
         return "Le nom du groupe gep numéro " + N(groupe) +
                " contient des espaces\r\nCorrection Nom pour le groupe GEP numéro " + N(groupe);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "G1"); }},
      {"\" G1\" quand G1 existe: G1_1",
       [&](MiroirsGEP& A) {
         A.GroupeGEP(u"G1");
         groupe = A.GroupeGEP(u" G1");
         return "Le nom du groupe gep numéro " + N(groupe) +
                " existe déjà sans espace\r\nCorrection Nom pour le groupe GEP numéro " + N(groupe);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "G1_1"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiGroupeGEP, u"TVerificateurGroupeGEP");
}

// A subject whose label alone has blanks keeps its code: the lookup of that
// code used to find the subject itself, report it as existing and give its
// code a suffix it did not need.
TEST_F(MiroirsGEP, CodeEtLibelleDeMatiereGEPSansEspaces) {
  uint32_t matiere = 0;
  const auto codeLibelle = [&](MiroirsGEP& A) {
    const auto record = Lire<TXiMatiereGEP, TypeMatiereGEP>(A.Base().XiMatiereGEP(), matiere);
    return Utf8V(record.Code) + "/" + Utf8V(record.Libelle);
  };
  const std::vector<TCas> cas = {
      {"code \" MATH\" libre: MATH",
       [&](MiroirsGEP& A) {
         matiere = A.MatiereGEP(u" MATH", u"Mathématiques");
         return "La matière GEP numéro " + N(matiere) +
                " contient des espaces sur code et/ou libellé\r\nCorrection d'espaces pour la matière GEP numéro " +
                N(matiere);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(codeLibelle(A), "MATH/Mathématiques"); }},
      {"libellé seul: le code reste",
       [&](MiroirsGEP& A) {
         matiere = A.MatiereGEP(u"MATH", u" Mathématiques ");
         return "La matière GEP numéro " + N(matiere) +
                " contient des espaces sur code et/ou libellé\r\nCorrection d'espaces pour la matière GEP numéro " +
                N(matiere);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(codeLibelle(A), "MATH/Mathématiques"); }},
      {"code pris: suffixe sur le code seul",
       [&](MiroirsGEP& A) {
         A.MatiereGEP(u"MATH", u"Maths");
         matiere = A.MatiereGEP(u"MATH ", u" Algèbre");
         return "La matière GEP numéro " + N(matiere) +
                " existe déjà avec code sans espace\r\nCorrection d'espaces pour la matière GEP numéro " + N(matiere);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(codeLibelle(A), "MATH_1/Algèbre"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiMatiereGEP, u"TVerificateurMatiereGEP");
}

TEST_F(MiroirsGEP, NomEtPrenomDeProfesseurGEPSansEspaces) {
  uint32_t professeur = 0;
  const auto nomPrenom = [&](MiroirsGEP& A) {
    const auto record = Lire<TXiProfesseurGEP, TypeProfesseurGEP>(A.Base().XiProfesseurGEP(), professeur);
    return Utf8V(record.Nom) + "/" + Utf8V(record.Prenom);
  };
  const auto attendu = [&] {
    return "Le nom ou prénom du prof gep numéro " + N(professeur) +
           " contient des espaces\r\nCorrection nom et prénom du professeur gep numéro " + N(professeur);
  };
  const std::vector<TCas> cas = {
      {"\" Martin\" Paul: Martin, le prénom intact",
       [&](MiroirsGEP& A) {
         professeur = A.ProfesseurGEP(u" Martin", u"Paul", u"I1");
         return attendu();
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nomPrenom(A), "Martin/Paul"); }},
      {"\" Martin\" Paul quand Martin Paul existe: Martin_1 Paul_1",
       [&](MiroirsGEP& A) {
         A.ProfesseurGEP(u"Martin", u"Paul", u"I1");
         professeur = A.ProfesseurGEP(u" Martin", u"Paul", u"I2");
         return attendu();
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nomPrenom(A), "Martin_1/Paul_1"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiProfesseurGEP, u"TVerificateurProfesseurGEP");
}

// The guardians' finder ignores outer blanks: it must not answer the
// guardian under verification as the holder of its own trimmed key.
TEST_F(MiroirsGEP, ClesUniquesDeResponsableGEPSansEspaces) {
  uint32_t responsable = 0;
  const auto cle = [&](MiroirsGEP& A) {
    const auto record = Lire<TXiResponsableGEP, TypeResponsableGEP>(A.Base().XiResponsableGEP(), responsable);
    return Utf8V(record.Nom) + "/" + Utf8V(record.Prenoms) + "/" + Utf8V(record.Adresse1);
  };
  const std::vector<TCas> cas = {
      {"\"Durand \" libre: Durand",
       [&](MiroirsGEP& A) {
         responsable = A.ResponsableGEP(u"Durand ", u"Anne", u"1 rue Haute");
         return "Une des clés uniques du responsable gep numéro " + N(responsable) +
                " contient des espaces\r\nTrim sur clés uniques du responsable gep numéro " + N(responsable);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(cle(A), "Durand/Anne/1 rue Haute"); }},
      {"adresse \"1 rue Haute \" quand la clé existe sans accents: suffixe sur les trois",
       [&](MiroirsGEP& A) {
         A.ResponsableGEP(u"Durand", u"Anne", u"1 rue Haute");
         responsable = A.ResponsableGEP(u"Durand", u"Anne", u"1 rue Haute ");
         return "Le responsable gep numéro " + N(responsable) +
                " existe déjà sans espace\r\nTrim sur clés uniques du responsable gep numéro " + N(responsable);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(cle(A), "Durand_1/Anne_1/1 rue Haute_1"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiResponsableGEP, u"TVerificateurResponsableGEP");
}

TEST_F(MiroirsGEP, NomDeSalleGEPSansEspaces) {
  uint32_t salle = 0;
  const auto nom = [&](MiroirsGEP& A) { return Utf8V(Lire<TXiSalleGEP, TypeSalleGEP>(A.Base().XiSalleGEP(), salle).Nom); };
  const std::vector<TCas> cas = {
      {"\" B12\" libre: B12",
       [&](MiroirsGEP& A) {
         salle = A.SalleGEP(u" B12");
         return "Le nom de la salle gep numéro " + N(salle) +
                " contient des espaces\r\nCorrection Nom pour la salle gep numéro " + N(salle);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "B12"); }},
      {"\" B12\" quand B12 existe: B12_1",
       [&](MiroirsGEP& A) {
         A.SalleGEP(u"B12");
         salle = A.SalleGEP(u" B12");
         return "La salle gep numéro " + N(salle) +
                " existe déjà sans espace\r\nCorrection Nom pour la salle gep numéro " + N(salle);
       },
       [&](MiroirsGEP& A) { EXPECT_EQ(nom(A), "B12_1"); }},
  };
  Derouler(cas, &TBaseXiTrv::XiSalleGEP, u"TVerificateurSalleGEP");
}

namespace {

// The rooms' service of the base's list, standing in for the local one: a
// rename is refused, or answered without being made; a deletion goes to the
// local service and is counted.
class TServiceSalleGEPEssai : public TObjetInterfacable, public IServiceSalleGEP {
 public:
  TServiceSalleGEPEssai(IPtr<IServiceSalleGEP> ALocal, bool ARefuser)
      : TObjetInterfacable(true), FLocal(std::move(ALocal)), FRefuser(ARefuser) {}
  IServiceSalleGEP* CommeService() { return this; }
  void ModifierNom(uint32_t, const Chaine&) override {
    ++Renommages;
    if (FRefuser) throw Exception(u"nom refusé");
  }
  void Supprimer(uint32_t ANumeroSalleGEP) override {
    ++Suppressions;
    FLocal->Supprimer(ANumeroSalleGEP);
  }
  int32_t Renommages = 0;
  int32_t Suppressions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSalleGEPEssai, IServiceSalleGEP>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IServiceSalleGEP> FLocal;
  bool FRefuser;
};

}  // namespace

// A refused rename leaves the key at fault: the second pass reports it and
// keeps the row (it used to delete it with everything that hangs on it). A
// rename that went through without curing the fault deletes the row
// through the service, with the rooms' deletion account.
TEST_F(MiroirsGEP, RenommageRefuseOuSansEffet) {
  for (const bool refuser : {true, false}) {
    SCOPED_TRACE(refuser ? "refusé" : "sans effet");
    Rouvrir();
    const uint32_t salle = SalleGEP(u" B12");
    const IPtr<IInterface> origine = Base().Services()->Proxy(IServiceSalleGEP::IID);
    IPtr<IServiceSalleGEP> local;
    ServiceTrv_SalleGEP::ServiceSalleGEP(Base().Services(), local);
    auto* essai = new TServiceSalleGEPEssai(local, refuser);
    const IPtr<IServiceSalleGEP> garde(essai->CommeService());
    Base().Services()->SetProxy(IServiceSalleGEP::IID, essai->CommeService());
    const std::string defaut = "Le nom de la salle gep numéro " + N(salle) + " contient des espaces";
    const std::string correction = "Correction Nom pour la salle gep numéro " + N(salle);
    const std::string fin = refuser ? "La clé de l'article numéro " + N(salle) +
                                          " (Table TXiSalleGEP) n'a pas pu être corrigée : l'article est conservé"
                                    : "Suppression de la Salle GEP numéro " + N(salle);
    EXPECT_EQ(Verifier(Base().XiSalleGEP(), u"TVerificateurSalleGEP", cCorrection),
              defaut + "\r\n" + correction + "\r\n" + defaut + "\r\n" + fin);
    EXPECT_EQ(essai->Renommages, 1);
    EXPECT_EQ(essai->Suppressions, refuser ? 0 : 1);
    EXPECT_EQ(Base().XiSalleGEP()->ArticleExiste(salle), refuser);
    Base().Services()->SetProxy(IServiceSalleGEP::IID, origine.get());
  }
}

}  // namespace VerificationsTrv_MiroirsGEPTest
